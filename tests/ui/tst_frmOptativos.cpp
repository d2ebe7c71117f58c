// The optional-indicators window opened from the value-entry window: the
// selection limit, editing only ticked options, what "Aceptar" stores and
// where, the notice about empty options, and "Cancelar".
#include "support/Controles.hpp"
#include "support/VentanaValores.hpp"
#include "ui/EdicionRejilla.hpp"
#include "ui/ModeloOptativos.hpp"
#include "ui/Rotulos.hpp"
#include "ui/frmOptativos.hpp"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Position of the optional indicator under test; the fixture, every valor() lookup and Valores()
// below all use it, so they reach the same stored values.
const PosicionIndicador kOptativo{1, 1, 0, 2};
// Grid cell of the value-entry window whose click opens the optional window; ColorOrigen reads the
// background of this same cell.
constexpr int kFila = 1;
constexpr int kTodo = 3;
// Message for edited text that does not read as a number; the edit is dropped and texto() keeps
// the old value, as the tests check.
const QString kNoEsNumero = QStringLiteral(
    "El valor introducido no es correcto, debería ser un número. Se mantendrá el valor anterior.");

// Value-entry fixture where alternative 0 holds 4 in slot 1. The window shows that as row 1,
// already ticked, so one more option may be ticked.
struct Optativos : VentanaValores {
    Optativos() {
        valor(0, kOptativo, 3, 2, 1) = ValorEntrada::Numero(4);
        // The window is shown before any click reaches its grid; the returned flag is not checked.
        [[maybe_unused]] bool activa = Mostrar();
    }
    // Calling it again, as incompletoAvisaHastaQueSeApaga does, finds the window again and hooks
    // its notice once more.
    frmOptativos& Abrir() {
        Clic(rejilla("grdComponentes"), kFila, kTodo);
        auto* w = ventana->findChild<frmOptativos*>();
        // Each call to the empty-options notice is counted and answered with seguirAvisando; a
        // false answer turns later notices off.
        w->avisoVacios = [this](QWidget*) {
            ++avisos;
            return seguirAvisando;
        };
        return *w;
    }
    // Clicks the centre of a cell through the viewport, so the grid's own mouse handling decides
    // whether to tick, edit or refuse, instead of the test writing to the model.
    void ClicOpcion(frmOptativos& w, int fila, int columna) {
        QTableView& r = w.rejilla();
        QTest::mouseClick(r.viewport(), Qt::LeftButton, {},
                          r.visualRect(r.model()->index(fila, columna)).center());
    }
    // Text of the label counting how many more options may still be ticked.
    QString Restantes(frmOptativos& w) { return w.findChild<QLabel*>("lblRestantes")->text(); }
    // Background of the origin cell, compared with kColorConValor and kColorSinValor to see what
    // Aceptar reported back to the value window.
    QColor ColorOrigen() {
        return rejilla("grdComponentes")
            .model()
            ->index(kFila, kTodo)
            .data(Qt::BackgroundRole)
            .value<QColor>();
    }
    // Number of times the empty-options notice was raised.
    int avisos = 0;
    // Answer the notice gives; false asks not to be warned again.
    bool seguirAvisando = true;
};

} // namespace

class PruebaOptativos : public QObject {
    Q_OBJECT
private slots:
    // The limit is 2 and row 1 starts ticked, so Restantes reads 1. Ticking row 0 brings it to 0,
    // and a tick on row 2 is refused with exactly one message, leaving the row unticked. Unticking
    // row 1 then frees one place again.
    void seleccionHastaElLimite() {
        Optativos v;
        auto& w = v.Abrir();
        QCOMPARE(w.windowTitle(), QStringLiteral("Valores de los indicadores optativos"));
        QCOMPARE(w.findChild<QLabel*>("lblSeleccionables")->text(),
                 QStringLiteral("Indicadores seleccionables: 2"));
        QCOMPARE(v.Restantes(w), QStringLiteral("1"));
        // Before anything is touched, row 1 shows the fixture's 4 with its units.
        QCOMPARE(w.modelo().index(1, ModeloOptativos::Valor).data().toString(), QStringLiteral("4"));
        QCOMPARE(w.modelo().index(1, ModeloOptativos::Unidades).data().toString(), QStringLiteral("uds"));
        v.ClicOpcion(w, 0, ModeloOptativos::Sel);
        QCOMPARE(v.Restantes(w), QStringLiteral("0"));
        v.ClicOpcion(w, 2, ModeloOptativos::Sel);
        QCOMPARE(v.Restantes(w), QStringLiteral("0"));
        QVERIFY(!w.modelo().seleccionado(2));
        QCOMPARE(v.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(Qs(v.interlocutor.mensajes()[0].titulo), QStringLiteral("ZENTA: indicadores optativos"));
        QCOMPARE(Qs(v.interlocutor.mensajes()[0].texto),
                 QStringLiteral(
                     "No es posible seleccionar más indicadores. Si desea algún otro, deseleccione alguno."));
        v.ClicOpcion(w, 1, ModeloOptativos::Sel);
        QCOMPARE(v.Restantes(w), QStringLiteral("1"));
    }

    // The value cell of an unticked row refuses the editor with a message. A ticked row opens on
    // its current text, and bad text is dropped.
    void soloSeEditanLosSeleccionados() {
        Optativos v;
        auto& w = v.Abrir();
        v.ClicOpcion(w, 2, ModeloOptativos::Valor);
        QVERIFY(!w.edicion().editando());
        QCOMPARE(Qs(v.interlocutor.mensajes().back().texto),
                 QStringLiteral("Para poder introducir el valor del indicador optativo, éste debe de estar "
                                "seleccionado en la primera columna"));
        v.ClicOpcion(w, 1, ModeloOptativos::Valor);
        QVERIFY(w.edicion().editando());
        QCOMPARE(w.edicion().editor().text(), QStringLiteral("4"));
        QTest::keyClicks(&w.edicion().editor(), "letras");
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
        QCOMPARE(Qs(v.interlocutor.mensajes().back().texto), kNoEsNumero);
        QCOMPARE(w.modelo().texto(1), QStringLiteral("4"));
        // A typed key only opens the editor.
        w.rejilla().setFocus();
        // The key '9' opens the editor on the current "4" without typing itself. Backspace clears
        // that text, so the new entry is only "4,50".
        QTest::keyClick(&w.rejilla(), '9');
        QCOMPARE(w.edicion().editor().text(), QStringLiteral("4"));
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Backspace);
        QTest::keyClicks(&w.edicion().editor(), "4,50");
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
        // A comma is the decimal separator, and the stored value shows without its trailing zero:
        // "4,50" becomes "4,5".
        QCOMPARE(w.modelo().texto(1), QStringLiteral("4,5"));
    }

    // A number too large to store is refused with its own message; a text
    // past the range of a double is no number.
    void numerosFueraDeRango() {
        Optativos v;
        auto& w = v.Abrir();
        v.ClicOpcion(w, 1, ModeloOptativos::Valor);
        // 1e303 still parses as a double but is refused as too large for the project; the old 4
        // remains.
        QTest::keyClicks(&w.edicion().editor(), "1e303");
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
        QCOMPARE(Qs(v.interlocutor.mensajes().back().texto),
                 QStringLiteral("El valor introducido es demasiado grande para guardarlo en el proyecto. Se "
                                "mantendrá el valor anterior."));
        QCOMPARE(w.modelo().texto(1), QStringLiteral("4"));
        v.ClicOpcion(w, 1, ModeloOptativos::Valor);
        // 1e400 overflows a double, so it is reported as no number at all, with kNoEsNumero.
        QTest::keyClicks(&w.edicion().editor(), "1e400");
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
        QCOMPARE(Qs(v.interlocutor.mensajes().back().texto), kNoEsNumero);
        QCOMPARE(w.modelo().texto(1), QStringLiteral("4"));
        // Exactly the two refusals were shown, one for each entry.
        QCOMPARE(v.interlocutor.mensajes().size(), std::size_t(2));
    }

    // An option whose value shows with 15 digits keeps all its stored digits
    // when it was not retyped.
    void unValorConMasCifrasNoCambiaSiNoSeToca() {
        Optativos v;
        // 0.1 + 0.2 is not exactly 0.3 as a double, yet with 15 significant digits it shows as
        // "0,3".
        v.valor(0, kOptativo, 3, 2, 1) = ValorEntrada::Numero(0.1 + 0.2);
        auto& w = v.Abrir();
        QCOMPARE(w.modelo().texto(1), QStringLiteral("0,3"));
        v.ClicOpcion(w, 1, ModeloOptativos::Valor);
        // Return without retyping leaves the shown text untouched. Aceptar must then keep the full
        // stored double, not "0,3" read back.
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
        w.findChild<QPushButton*>("cmdAceptar")->click();
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 1).numero(), 0.1 + 0.2);
    }

    // The values land in the alternative that opened the window, even after
    // the user moved to another one.
    void aceptarEscribeLaCeldaDeOrigen() {
        Optativos v;
        auto& w = v.Abrir();
        // Unticking row 1 drops its value, so slot 1 is empty after Aceptar.
        v.ClicOpcion(w, 1, ModeloOptativos::Sel); // untick: its value goes
        v.ClicOpcion(w, 0, ModeloOptativos::Sel);
        v.ClicOpcion(w, 0, ModeloOptativos::Valor);
        QTest::keyClicks(&w.edicion().editor(), "3,5");
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Return);
        v.ClicOpcion(w, 2, ModeloOptativos::Sel);
        v.ClicOpcion(w, 2, ModeloOptativos::Valor);
        // There is no Return after "7", yet the pending edit still reaches the store: slot 2 ends
        // holding 7.
        QTest::keyClicks(&w.edicion().editor(), "7");
        // The value window moves to alternative 1 before Aceptar. The values must still land in
        // alternative 0, and alternative 1 must stay empty.
        v.ventana->findChild<QTabBar*>("tspAlternativas")->setCurrentIndex(1);
        w.findChild<QPushButton*>("cmdAceptar")->click();
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 0).numero(), 3.5);
        QVERIFY(v.valor(0, kOptativo, 3, 2, 1).esVacio());
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 2).numero(), 7.0);
        QVERIFY(v.valor(1, kOptativo, 3, 2, 0).esVacio());
        // Every ticked option has a value, so the empty-options notice is never raised.
        QCOMPARE(v.avisos, 0);
        QVERIFY(v.sesion.cambiosSinGuardar());
        // Back on alternative 0, the origin cell takes the colour of a cell with values.
        v.ventana->findChild<QTabBar*>("tspAlternativas")->setCurrentIndex(0);
        QCOMPARE(v.ColorOrigen(), kColorConValor);
    }

    void incompletoAvisaHastaQueSeApaga() {
        Optativos v;
        // The notice will answer false, asking not to be warned again.
        v.seguirAvisando = false;
        // Aceptar right after opening, with one place still free, raises the notice once.
        v.Abrir().findChild<QPushButton*>("cmdAceptar")->click();
        QCOMPARE(v.avisos, 1);
        // The false answer switches the value window's confirmarIndicadoresVacios off. The origin
        // cell is coloured as without value, although the stored 4 is kept.
        QVERIFY(!v.ventana->confirmarIndicadoresVacios());
        QCOMPARE(v.ColorOrigen(), kColorSinValor);
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 1).numero(), 4.0);
        // Reopened and accepted again, the window counts no second notice.
        v.Abrir().findChild<QPushButton*>("cmdAceptar")->click();
        QCOMPARE(v.avisos, 1);
    }

    // Cancelar drops the new tick and the typed 2, so slot 0 stays empty. The window is either
    // destroyed or hidden.
    void cancelarNoGuarda() {
        Optativos v;
        auto& w = v.Abrir();
        v.ClicOpcion(w, 0, ModeloOptativos::Sel);
        v.ClicOpcion(w, 0, ModeloOptativos::Valor);
        QTest::keyClicks(&w.edicion().editor(), "2");
        w.findChild<QPushButton*>("cmdCancelar")->click();
        QVERIFY(v.valor(0, kOptativo, 3, 2, 0).esVacio());
        QVERIFY(!v.ventana->findChild<frmOptativos*>() ||
                !v.ventana->findChild<frmOptativos*>()->isVisible());
    }

    // A project may store more value slots than the function has options:
    // the window shows one row per option of the model, and Aceptar leaves
    // the slot without an option empty.
    void masRanurasGuardadasQueOpciones() {
        Optativos v;
        // Stored values that include a slot 3 beyond the three rows the model gives; slots 1 and 3
        // hold numbers.
        ValoresIndicador ancho(4, 3, 4);
        ancho.valor(3, 2, 1) = ValorEntrada::Numero(4);
        ancho.valor(3, 2, 3) = ValorEntrada::Numero(9);
        *Valores(v.sesion.proyecto().alternativas[0], kOptativo) = ancho;
        auto& w = v.Abrir();
        // The window shows one row per option, the last with its statement, and slot 3 gets no
        // row; Restantes still reads 1.
        QCOMPARE(w.modelo().rowCount(), 3);
        QCOMPARE(w.modelo().index(2, ModeloOptativos::Enunciado).data().toString(),
                 QStringLiteral("Aparcamiento"));
        QCOMPARE(v.Restantes(w), QStringLiteral("1"));
        v.ClicOpcion(w, 0, ModeloOptativos::Sel);
        v.ClicOpcion(w, 0, ModeloOptativos::Valor);
        QTest::keyClicks(&w.edicion().editor(), "2");
        Pulsar(&w, "cmdAceptar");
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 0).numero(), 2.0);
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 1).numero(), 4.0);
        // Aceptar writes rows 0 and 1 back to slots 0 and 1, leaves slot 3 empty and records no
        // failure.
        QVERIFY(v.valor(0, kOptativo, 3, 2, 3).esVacio());
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    // Values imported while the window is open reach it: untouched, it shows
    // them; touched, it asks whether to keep what was typed in it.
    void unaImportacionLlegaALaVentanaAbierta_data() {
        // tocada says whether a value is typed before the import. respuesta is the scripted answer
        // to the keep question, -1 for none. primera and segunda are the values expected in rows 0
        // and 1, and then in slots 0 and 1.
        QTest::addColumn<bool>("tocada");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<double>("primera");
        QTest::addColumn<double>("segunda");
        // Untouched, the window shows the imported 6 and 8 with no question. Touched and answered
        // Si, the typed 3 and the existing 4 stay. Answered No, the imported values replace them.
        QTest::newRow("sin tocar") << false << -1 << 6.0 << 8.0;
        QTest::newRow("tocada, conservar") << true << int(Respuesta::Si) << 3.0 << 4.0;
        QTest::newRow("tocada, tomar los nuevos") << true << int(Respuesta::No) << 6.0 << 8.0;
    }
    void unaImportacionLlegaALaVentanaAbierta() {
        QFETCH(bool, tocada);
        QFETCH(int, respuesta);
        QFETCH(double, primera);
        QFETCH(double, segunda);
        Optativos v;
        auto& w = v.Abrir();
        if (tocada) {
            v.ClicOpcion(w, 0, ModeloOptativos::Sel);
            v.ClicOpcion(w, 0, ModeloOptativos::Valor);
            QTest::keyClicks(&w.edicion().editor(), "3");
        }
        // A copy of the open project with totals 0 and 1 changed, imported as if read from a file.
        Proyecto fichero = v.sesion.proyecto();
        Valores(fichero.alternativas[0], kOptativo)->total(0) = ValorEntrada::Numero(6);
        Valores(fichero.alternativas[0], kOptativo)->total(1) = ValorEntrada::Numero(8);
        if (respuesta >= 0)
            v.interlocutor.Responder(Respuesta(respuesta));
        // Importing while the window is open; a touched window asks a Yes/No question before its
        // rows change.
        v.Importar(fichero);
        if (tocada) {
            const Mensaje& pregunta = v.interlocutor.mensajes().back();
            QCOMPARE(pregunta.titulo, std::string("ZENTA USUARIO"));
            QCOMPARE(pregunta.botones, Botones::SiNo);
            QVERIFY(Qs(pregunta.texto).contains(QStringLiteral("Desea conservar los que ha introducido")));
        }
        // QString::number prints 6.0 as "6" and 3.0 as "3", matching row texts that carry no
        // decimals.
        QCOMPARE(w.modelo().texto(0), QString::number(primera));
        QCOMPARE(w.modelo().texto(1), QString::number(segunda));
        Pulsar(&w, "cmdAceptar");
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 0).numero(), primera);
        QCOMPARE(v.valor(0, kOptativo, 3, 2, 1).numero(), segunda);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    void captura() {
        Optativos v;
        auto& w = v.Abrir();
        v.ClicOpcion(w, 0, ModeloOptativos::Sel);
        v.ClicOpcion(w, 0, ModeloOptativos::Valor);
        QTest::keyClicks(&w.edicion().editor(), "12");
        // Lets pending events run, so the typed "12" is drawn before the image is taken.
        QTest::qWait(10);
        VentanaValores::Capturar(w, "frmOptativos");
    }
};

// Generates main, which builds the application and runs each private slot as a test, with each
// _data slot feeding its rows.
QTEST_MAIN(PruebaOptativos)
#include "tst_frmOptativos.moc"
