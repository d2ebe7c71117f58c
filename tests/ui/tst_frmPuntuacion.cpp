// The scoring window opened from the value-entry window: yes/no and numeric
// elements, each stored in its own element's value slot, answers read back
// by value, and the colour of the originating cell.
#include "support/VentanaValores.hpp"
#include "ui/EdicionRejilla.hpp"
#include "ui/ModeloPuntuacion.hpp"
#include "ui/Rotulos.hpp"
#include "ui/frmPuntuacion.hpp"

#include <QPushButton>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Yes/no, numeric, yes/no: the kinds interleaved.
const PosicionIndicador kIntercalado{1, 1, 0, 3};
// The row of grdComponentes whose scoring cell opens the window for kIntercalado. kFilaNumerico
// plays the same part for kNumerico.
constexpr int kFilaIntercalado = 2;
// Two numeric elements only.
const PosicionIndicador kNumerico{1, 2, 2, 1};
constexpr int kFilaNumerico = 5;
// The grdComponentes column whose cell is clicked to open the scoring window, and whose background
// colour is read back.
constexpr int kTodo = 3;

// A fixture on top of VentanaValores. The constructor shows the values window and ignores the
// result of Mostrar.
struct Puntuacion : VentanaValores {
    Puntuacion() { [[maybe_unused]] bool activa = Mostrar(); }
    // Clicking the cell creates the scoring window as a child of the values window. findChild
    // returns it, and the reference is used for the rest of the test.
    frmPuntuacion& Abrir(int fila) {
        Clic(rejilla("grdComponentes"), fila, kTodo);
        return *ventana->findChild<frmPuntuacion*>();
    }
    void ClicCelda(QTableView& r, int fila, int columna) {
        QTest::mouseClick(r.viewport(), Qt::LeftButton, {},
                          r.visualRect(r.model()->index(fila, columna)).center());
    }
    // A click on the Valor column starts the grid's editor. The typed text is committed with
    // Return, and a refused text leaves the previous value and a message.
    void EscribirNumero(frmPuntuacion& w, int fila, const QString& texto) {
        ClicCelda(w.rejillaNumericos(), fila, ModeloPuntuacion::Valor);
        QTest::keyClicks(&w.edicion().editor(), texto);
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
    }
    // Reads the background colour of the originating cell, which the tests compare with
    // kColorConValor or kColorSinValor.
    QColor ColorOrigen(int fila) {
        return rejilla("grdComponentes").model()->index(fila, kTodo).data(Qt::BackgroundRole).value<QColor>();
    }
};

} // namespace

class PruebaPuntuacion : public QObject {
    Q_OBJECT
private slots:
    void cadaElementoEnSuRanura() {
        Puntuacion v;
        auto& w = v.Abrir(kFilaIntercalado);
        QCOMPARE(w.windowTitle(), QStringLiteral("Valores de puntuación"));
        // Interleaved kinds split into two yes/no rows and one numeric row. The checks below show
        // the mapping: yes/no rows 0 and 1 go to element slots 0 and 2, and numeric row 0 goes to
        // slot 1.
        QCOMPARE(w.booleanos().rowCount(), 2);
        QCOMPARE(w.numericos().rowCount(), 1);
        QCOMPARE(w.booleanos().index(1, ModeloPuntuacion::Enunciado).data().toString(),
                 QStringLiteral("Señalización"));
        v.ClicCelda(w.rejillaBooleanos(), 0, ModeloPuntuacion::No);
        v.ClicCelda(w.rejillaBooleanos(), 1, ModeloPuntuacion::Si);
        // "6,5" uses a decimal comma and is stored as 6.5. With all three elements filled, the
        // cell shows kColorConValor.
        v.EscribirNumero(w, 0, "6,5");
        w.findChild<QPushButton*>("cmdAceptar")->click();
        QVERIFY(v.valor(0, kIntercalado, 3, 2, 0).esNo());
        QCOMPARE(v.valor(0, kIntercalado, 3, 2, 1).numero(), 6.5);
        QVERIFY(v.valor(0, kIntercalado, 3, 2, 2).esSi());
        QCOMPARE(v.ColorOrigen(kFilaIntercalado), kColorConValor);
    }

    void respuestasLeidasPorValorYCambiables() {
        Puntuacion v;
        // The stored numbers decide the answer shown: -1 shows as "X" under Si and 0 shows as "X"
        // under No.
        v.valor(0, kIntercalado, 3, 2, 0) = ValorEntrada::Numero(-1);
        v.valor(0, kIntercalado, 3, 2, 2) = ValorEntrada::Numero(0);
        auto& w = v.Abrir(kFilaIntercalado);
        auto texto = [&](int fila, int columna) {
            return w.booleanos().index(fila, columna).data().toString();
        };
        QCOMPARE(texto(0, ModeloPuntuacion::Si), QStringLiteral("X"));
        QCOMPARE(texto(0, ModeloPuntuacion::No), QString());
        QCOMPARE(texto(1, ModeloPuntuacion::No), QStringLiteral("X"));
        // Clicking No on row 0 moves its mark out of Si, so only one of the two columns holds "X".
        v.ClicCelda(w.rejillaBooleanos(), 0, ModeloPuntuacion::No);
        QCOMPARE(texto(0, ModeloPuntuacion::No), QStringLiteral("X"));
        QCOMPARE(texto(0, ModeloPuntuacion::Si), QString());
        w.findChild<QPushButton*>("cmdAceptar")->click();
        QVERIFY(v.valor(0, kIntercalado, 3, 2, 0).esNo());
        // The numeric element is still empty.
        QCOMPARE(v.ColorOrigen(kFilaIntercalado), kColorSinValor);
    }

    void soloNumericos() {
        Puntuacion v;
        auto& w = v.Abrir(kFilaNumerico);
        // kNumerico has no yes/no elements, so the yes/no grid is disabled and shows the
        // placeholder " -".
        QVERIFY(!w.rejillaBooleanos().isEnabled());
        QCOMPARE(w.booleanos().index(0, ModeloPuntuacion::Enunciado).data().toString(), QStringLiteral(" -"));
        v.EscribirNumero(w, 0, "3");
        QCOMPARE(w.numericos().texto(0), QStringLiteral("3"));
        // Right in the last column commits and stays there.
        v.ClicCelda(w.rejillaNumericos(), 1, ModeloPuntuacion::Valor);
        QTest::keyClicks(&w.edicion().editor(), "x");
        // "x" is not a number. Right in the last column tries to commit it, shows the refusal and
        // keeps the current column.
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Right);
        QCOMPARE(w.rejillaNumericos().currentIndex().column(), int(ModeloPuntuacion::Valor));
        QCOMPARE(Qs(v.interlocutor.mensajes().back().texto),
                 QStringLiteral(
                     "El valor introducido no es correcto, debería ser un número. Se mantendrá el valor "
                     "anterior."));
        w.findChild<QPushButton*>("cmdAceptar")->click();
        QCOMPARE(v.valor(0, kNumerico, 3, 2, 0).numero(), 3.0);
        QVERIFY(v.valor(0, kNumerico, 3, 2, 1).esVacio());
        // Slot 1 is still empty, so the cell keeps kColorSinValor even though slot 0 holds 3.
        QCOMPARE(v.ColorOrigen(kFilaNumerico), kColorSinValor);
    }

    void numerosFueraDeRango() {
        Puntuacion v;
        auto& w = v.Abrir(kFilaNumerico);
        v.EscribirNumero(w, 0, "3");
        // "-1e303" is refused as too large to store, and the earlier 3 is kept.
        v.EscribirNumero(w, 0, "-1e303");
        QCOMPARE(Qs(v.interlocutor.mensajes().back().texto),
                 QStringLiteral("El valor introducido es demasiado grande para guardarlo en el proyecto. Se "
                                "mantendrá el valor anterior."));
        QCOMPARE(w.numericos().texto(0), QStringLiteral("3"));
        // A dot is read as a thousands separator, so "2.500" becomes 2500.
        v.EscribirNumero(w, 1, "2.500");
        QCOMPARE(w.numericos().texto(1), QStringLiteral("2500"));
        w.findChild<QPushButton*>("cmdAceptar")->click();
        QCOMPARE(v.valor(0, kNumerico, 3, 2, 0).numero(), 3.0);
        QCOMPARE(v.valor(0, kNumerico, 3, 2, 1).numero(), 2500.0);
    }

    void cancelarNoGuarda() {
        Puntuacion v;
        auto& w = v.Abrir(kFilaNumerico);
        v.EscribirNumero(w, 0, "3");
        // Cancelling discards the committed 3, so the stored slot stays empty.
        w.findChild<QPushButton*>("cmdCancelar")->click();
        QVERIFY(v.valor(0, kNumerico, 3, 2, 0).esVacio());
    }

    void captura() {
        Puntuacion v;
        v.valor(0, kIntercalado, 3, 2, 2) = ValorEntrada::Booleano(true);
        auto& w = v.Abrir(kFilaIntercalado);
        v.ClicCelda(w.rejillaBooleanos(), 0, ModeloPuntuacion::No);
        v.ClicCelda(w.rejillaNumericos(), 0, ModeloPuntuacion::Valor);
        // "8" is typed but not committed. The short wait lets the window repaint before the
        // capture.
        QTest::keyClicks(&w.edicion().editor(), "8");
        QTest::qWait(10);
        VentanaValores::Capturar(w, "frmPuntuacion");
    }

    // Values imported while the untouched window is open are what it shows and stores.
    void unaImportacionRecargaLaVentanaSinTocar() {
        Puntuacion v;
        auto& w = v.Abrir(kFilaNumerico);
        // A modified copy of the project stands in for the imported file. Its first alternative's
        // numeric slots get 4 and 5 before import.
        Proyecto fichero = v.sesion.proyecto();
        Valores(fichero.alternativas[0], kNumerico)->total(0) = ValorEntrada::Numero(4);
        Valores(fichero.alternativas[0], kNumerico)->total(1) = ValorEntrada::Numero(5);
        v.Importar(fichero);
        QCOMPARE(w.numericos().texto(0), QStringLiteral("4"));
        QCOMPARE(w.numericos().texto(1), QStringLiteral("5"));
        QTest::mouseClick(w.findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
        QCOMPARE(v.valor(0, kNumerico, 3, 2, 0).numero(), 4.0);
        QCOMPARE(v.valor(0, kNumerico, 3, 2, 1).numero(), 5.0);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }
};

QTEST_MAIN(PruebaPuntuacion)
#include "tst_frmPuntuacion.moc"
