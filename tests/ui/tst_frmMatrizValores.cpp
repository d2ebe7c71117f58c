// The life-cycle value matrix: headers, sums while typing, refused totals,
// clearing, the full stop, cancelling, and a model without stages.
#include "core/Archivos.hpp"
#include "persistence/Cifrado.hpp"
#include "support/InterlocutorQtTest.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/ProyectoValores.hpp"
#include "support/VentanaValores.hpp"
#include "ui/EdicionRejilla.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Totales.hpp"
#include "ui/frmMatrizValores.hpp"

#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Two stages and components A and B: a 3 x 3 matrix of values.
struct Matriz {
    explicit Matriz(std::vector<std::string> etapas = {"Etapa 1", "Etapa 2"})
        : sesion(interlocutor, {}, {}, FormatoNumero{','}), valores(3, int(etapas.size()) + 1, 1) {
        sesion.proyecto() = ProyectoValores({{{"A", {}}, {"B", {}}}, etapas, 0});
        if (etapas.empty())
            valores = ValoresIndicador(3, 1, 1);
    }
    frmMatrizValores& Abrir() {
        ventana = std::make_unique<frmMatrizValores>(sesion, valores, nullptr);
        ventana->show();
        ventana->activateWindow();
        [[maybe_unused]] bool activa = QTest::qWaitForWindowActive(ventana.get());
        return *ventana;
    }
    void Escribir(int fila, int columna, const QString& texto) {
        QTableView& r = ventana->rejilla();
        QTest::mouseClick(r.viewport(), Qt::LeftButton, {},
                          r.visualRect(r.model()->index(fila, columna)).center());
        QTest::keyClicks(r.viewport()->findChild<QLineEdit*>("txtValor"), texto);
        QTest::keyClick(r.viewport()->findChild<QLineEdit*>("txtValor"), Qt::Key_Return);
    }
    QString Texto(int fila, int columna) { return ventana->matriz().index(fila, columna).data().toString(); }
    QColor Color(int fila, int columna) {
        return ventana->matriz().index(fila, columna).data(Qt::BackgroundRole).value<QColor>();
    }
    InterlocutorQtTest interlocutor;
    Sesion sesion;
    ValoresIndicador valores;
    std::unique_ptr<frmMatrizValores> ventana;
};

} // namespace

class PruebaMatriz : public QObject {
    Q_OBJECT
private slots:
    void cabecerasYTotalSinCalcular() {
        Matriz m;
        auto& v = m.Abrir();
        QCOMPARE(v.windowTitle(), QStringLiteral("Matriz de sumas"));
        QCOMPARE(v.matriz().rowCount(), 3);
        QCOMPARE(v.matriz().columnCount(), 3);
        QCOMPARE(v.matriz().headerData(2, Qt::Horizontal).toString(), QStringLiteral("TODO"));
        QCOMPARE(v.matriz().headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
        QCOMPARE(v.matriz().headerData(0, Qt::Vertical).toString(), QStringLiteral("Etapa 1"));
        QCOMPARE(v.matriz().headerData(2, Qt::Vertical).toString(), QStringLiteral("TOTAL"));
        QCOMPARE(m.Color(2, 2), kColorTotalSinCalcular);
        QCOMPARE(m.Color(0, 0), kColorSinValor);
    }

    void sumasAlEscribir() {
        Matriz m;
        m.Abrir();
        m.Escribir(0, 0, "1");
        m.Escribir(0, 1, "2");
        QCOMPARE(m.Texto(0, 2), QStringLiteral("3"));
        m.Escribir(1, 0, "4");
        m.Escribir(1, 1, "5");
        QCOMPARE(m.Texto(1, 2), QStringLiteral("9"));
        QCOMPARE(m.Texto(2, 0), QStringLiteral("5"));
        QCOMPARE(m.Texto(2, 1), QStringLiteral("7"));
        QCOMPARE(m.Texto(2, 2), QStringLiteral("12"));
        QCOMPARE(m.Color(2, 2), kColorConValor);
        m.ventana->findChild<QPushButton*>("cmdAceptar")->click();
        m.ventana->Volcar(m.valores);
        QCOMPARE(m.valores.valor(2, 2, 0).numero(), 12.0);
        QCOMPARE(m.valores.valor(0, 1, 0).numero(), 4.0);
    }

    void totalesQueContradicenLaSuma() {
        Matriz m;
        m.valores.valor(0, 0, 0) = ValorEntrada::Numero(1);
        m.valores.valor(0, 1, 0) = ValorEntrada::Numero(2);
        m.valores.valor(0, 2, 0) = ValorEntrada::Numero(3);
        m.Abrir();
        m.Escribir(2, 0, "4");
        QCOMPARE(m.Texto(2, 0), QStringLiteral("3"));
        QCOMPARE(m.Color(2, 0), kColorConValor);
        // No message box, but the matrix's status bar says why.
        QCOMPARE(
            m.ventana->estado().currentMessage(),
            QStringLiteral("El total no coincide con la suma de sus partes: se mantiene el valor anterior."));
        m.Escribir(2, 0, "3");
        QCOMPARE(m.ventana->estado().currentMessage(), QString());
        QCOMPARE(m.Texto(2, 0), QStringLiteral("3"));
        // Cleared while both stage values are there: their sum comes back.
        m.Escribir(2, 0, "");
        QCOMPARE(m.Texto(2, 0), QStringLiteral("3"));
        // A component total that contradicts its row is refused too.
        m.Escribir(0, 1, "5");
        m.Escribir(0, 2, "7");
        QCOMPARE(m.Texto(0, 2), QStringLiteral("6"));
        QVERIFY(m.interlocutor.mensajes().empty());
    }

    // A stage's component total is checked against the grand total through
    // the column of totals, and a component's life-cycle total through the
    // row of totals, even when its own sum is not complete.
    void totalQueRompeElTotalGeneral_data() {
        QTest::addColumn<bool>("componente"); // false: a stage's total; true: a component's
        QTest::newRow("total de una etapa") << false;
        QTest::newRow("total de un componente") << true;
    }
    void totalQueRompeElTotalGeneral() {
        QFETCH(bool, componente);
        Matriz m;
        // (stage, component) for a stage's total; the transpose for a component's.
        auto poner = [&](int etapa, int cmp, double numero) {
            if (componente)
                std::swap(etapa, cmp);
            m.valores.valor(cmp, etapa, 0) = ValorEntrada::Numero(numero);
        };
        poner(0, 1, 2); // stage 1 lacks A: its own sum is not complete
        poner(1, 0, 3);
        poner(1, 1, 4);
        poner(1, 2, 7);
        poner(2, 0, 5);
        poner(2, 1, 6); // grand total 11
        m.Abrir();
        const int fila = componente ? 2 : 0;
        const int columna = componente ? 0 : 2;
        QCOMPARE(m.Texto(2, 2), QStringLiteral("11"));
        // 5 + 7 would make the other total 12 against a grand total of 11.
        m.Escribir(fila, columna, "5");
        QCOMPARE(m.Texto(fila, columna), QString());
        QCOMPARE(m.Color(fila, columna), kColorSinValor);
        QCOMPARE(m.Texto(2, 2), QStringLiteral("11"));
        m.Escribir(fila, columna, "4");
        QCOMPARE(m.Texto(fila, columna), QStringLiteral("4"));
        QCOMPARE(m.Texto(2, 2), QStringLiteral("11"));
    }

    void puntoVaciaLaCelda() {
        Matriz m;
        m.valores.valor(1, 0, 0) = ValorEntrada::Numero(8);
        auto& v = m.Abrir();
        QTableView& r = v.rejilla();
        QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.visualRect(v.matriz().index(0, 1)).center());
        QTest::keyClick(&v.edicion().editor(), Qt::Key_Escape);
        QTest::keyClick(&r, '.');
        QVERIFY(v.edicion().editando());
        QCOMPARE(v.edicion().editor().text(), QString());
        QCOMPARE(m.Texto(0, 1), QString());
        QCOMPARE(m.Color(0, 1), kColorSinValor);
    }

    void cancelarDejaLosValores() {
        Matriz m;
        m.valores.valor(0, 0, 0) = ValorEntrada::Numero(2);
        const ValoresIndicador antes = m.valores;
        m.Abrir();
        m.Escribir(0, 0, "9");
        m.Escribir(1, 1, "1");
        m.ventana->findChild<QPushButton*>("cmdCancelar")->click();
        m.ventana->Volcar(m.valores);
        QVERIFY(m.valores == antes);
    }

    // A number whose stored form would not fit is refused with a word and the
    // cell keeps its value; a text past the range of a double is unreadable
    // and clears the cell, with no exception reaching the event loop.
    void numerosFueraDeRango() {
        Matriz m;
        m.valores.valor(0, 0, 0) = ValorEntrada::Numero(2);
        m.valores.valor(1, 0, 0) = ValorEntrada::Numero(8);
        m.Abrir();
        m.Escribir(0, 0, "1e303");
        QCOMPARE(m.Texto(0, 0), QStringLiteral("2"));
        QCOMPARE(m.interlocutor.Registro(), std::string("ZENTA: ") +
                                                "El valor introducido es demasiado grande para guardarlo en "
                                                "el proyecto. Se mantendrá el valor anterior." +
                                                "\n");
        m.Escribir(0, 1, "1e400");
        QCOMPARE(m.Texto(0, 1), QString());
        QCOMPARE(m.interlocutor.mensajes().size(), std::size_t(1));
    }

    // The sum of 0,1 and 0,2 is stored as 0,3, with the 15 significant digits
    // every number the program makes has; saved and opened again, the total
    // still agrees with its parts.
    void sumaDeQuinceCifrasCuadraTrasGuardarYAbrir() {
        Matriz m;
        m.Abrir();
        m.Escribir(0, 0, "0,1");
        m.Escribir(1, 0, "0,2");
        QCOMPARE(m.Texto(2, 0), QStringLiteral("0,3"));
        m.ventana->findChild<QPushButton*>("cmdAceptar")->click();
        m.ventana->Volcar(m.valores);
        QCOMPARE(m.valores.valor(0, 2, 0).numero(), 0.3);

        const PosicionIndicador posicion{1, 1, 0, 1};
        Proyecto& p = m.sesion.proyecto();
        p.alternativas = {CrearAlternativa(p.modelo, "A")};
        *Valores(p.alternativas[0], posicion) = m.valores;
        QTemporaryDir carpeta;
        const std::string ruta = (carpeta.path() + "/suma.zet").toStdString();
        QVERIFY(GuardarProyecto(ruta, p, ',', m.interlocutor));
        QVERIFY(AbrirCifrado(LeerArchivoCompleto(ruta)).find("ALT_A1I1C1R1CC1EE3VV1_VAL = 300000\r\n") !=
                std::string::npos);
        auto leido = LeerArchivoProyecto(ruta, m.interlocutor);
        QVERIFY(leido);
        const ValoresIndicador& v = *Valores(leido->alternativas[0], posicion);
        QCOMPARE(v.valor(0, 2, 0).numero(), 0.3);
        QVERIFY(ComprobarTotales(v));
        // A total that an older version stored with 17 digits agrees too.
        ValoresIndicador antiguo = v;
        antiguo.valor(0, 2, 0) = ValorEntrada::Numero(0.1 + 0.2);
        QVERIFY(ComprobarTotales(antiguo));
        QVERIFY(m.interlocutor.fallos().isEmpty());
    }

    void textoIlegibleSeVacia() {
        Matriz m;
        auto& v = m.Abrir();
        v.matriz().Confirmar(0, 0, "1e");
        QCOMPARE(m.Texto(0, 0), QString());
        QCOMPARE(m.Color(0, 0), kColorSinValor);
        m.Escribir(0, 1, "1e");
        QCOMPARE(m.Texto(0, 1), QString());
        QCOMPARE(m.ventana->estado().currentMessage(),
                 QStringLiteral("\"1e\" no es un número: la celda queda vacía."));
    }

    // Without stages every cell is a life-cycle total with nothing to add up:
    // nothing may be refused for a sum that does not exist.
    void sinEtapas() {
        Matriz m(std::vector<std::string>{});
        auto& v = m.Abrir();
        QCOMPARE(v.matriz().rowCount(), 1);
        m.Escribir(0, 0, "1");
        m.Escribir(0, 1, "2");
        QCOMPARE(m.Texto(0, 0), QStringLiteral("1"));
        QCOMPARE(m.Texto(0, 2), QStringLiteral("3"));
    }

    void captura() {
        Matriz m({"Fabricación", "Uso", "Fin de vida"});
        m.sesion.proyecto() =
            ProyectoValores({{{"Estructura", {}}, {"Instalaciones", {"Eléctrica", "Fontanería"}}},
                             {"Fabricación", "Uso", "Fin de vida"},
                             0});
        m.valores = ValoresIndicador(4, 4, 1);
        m.valores.valor(0, 0, 0) = ValorEntrada::Numero(10);
        m.valores.valor(1, 0, 0) = ValorEntrada::Numero(2.5);
        m.valores.valor(2, 0, 0) = ValorEntrada::Numero(4);
        m.valores.valor(0, 3, 0) = ValorEntrada::Numero(40);
        auto& v = m.Abrir();
        v.resize(640, 300);
        QTest::qWait(10);
        VentanaValores::Capturar(v, "frmMatrizValores");
    }
};

QTEST_MAIN(PruebaMatriz)
#include "tst_frmMatrizValores.moc"
