// The value-entry window: building, typing into cells, totals, clearing,
// switching stage, component, alternative and layout, the cells of optional
// and scoring indicators, node descriptions, and a save-and-reopen round trip.
#include "support/LecturaPrueba.hpp"
#include "support/VentanaValores.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/Rotulos.hpp"
#include "ui/frmMatrizValores.hpp"
#include "ui/frmOptativos.hpp"
#include "ui/frmPuntuacion.hpp"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Two indicator positions used throughout: card row 0 holds kContinuo and card row 3 holds
// kSubcriterio, as the tests that write a row and read back the position show.
const PosicionIndicador kContinuo{1, 1, 0, 1};
const PosicionIndicador kSubcriterio{1, 2, 1, 1};

// Background colour of a cell, compared against the colours for empty and filled cells.
QColor Color(QTableView& r, int fila, int columna) {
    return r.model()->index(fila, columna).data(Qt::BackgroundRole).value<QColor>();
}

// Display text of a cell; an empty cell yields an empty string.
QString Texto(QTableView& r, int fila, int columna) {
    return r.model()->index(fila, columna).data().toString();
}

} // namespace

// Each test builds its own VentanaValores, so no values or messages carry over between tests.
class PruebaAlternativas : public QObject {
    Q_OBJECT
private slots:
    void construyePestanasYCabeceras() {
        VentanaValores v;
        QSignalSpy etapa(v.ventana.get(), &frmAlternativas::etapaPedida);
        v.ventana->LlenarControles();
        QCOMPARE(etapa.takeFirst().at(0).toInt(), 2);
        QCOMPARE(v.ventana->etapaSeleccionada(), 2);
        auto* alternativas = v.ventana->findChild<QTabBar*>("tspAlternativas");
        QCOMPARE(alternativas->count(), 2);
        QCOMPARE(alternativas->tabText(1), QStringLiteral("Alternativa 2"));
        auto* componentes = v.ventana->findChild<QTabBar*>("tspComponentes");
        QCOMPARE(componentes->count(), 4);
        QCOMPARE(componentes->tabText(2), QStringLiteral("B\n (B2)"));
        QCOMPARE(componentes->currentIndex(), 3);
        QCOMPARE(v.ventana->componenteSeleccionado(), 3);
        auto& arbol = v.rejilla("grdRequerimientosFichas");
        QCOMPARE(arbol.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Subcriterios"));
        // The first requirement's cell spans six rows, one per row beneath it.
        QCOMPARE(arbol.rowSpan(0, 0), 6);
        QCOMPARE(v.rejilla("grdComponentes").model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("TODO"));
        QCOMPARE(v.rejilla("grdIndicadores").model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Alternativa 1"));
    }

    void sinEtapasNiAlternativas() {
        // No components, stages or alternatives; every value grid must then be a single disabled
        // column that says so.
        VentanaValores v(',', {{}, {}, 0}, 0);
        QVERIFY(v.Mostrar());
        QCOMPARE(v.ventana->etapaSeleccionada(), 0);
        QVERIFY(!v.ventana->findChild<QTabBar*>("tspAlternativas")->isEnabled());
        QCOMPARE(v.ventana->findChild<QTabBar*>("tspAlternativas")->count(), 0);
        // Cards and table alike: one disabled column that says why.
        for (const char* nombre : {"grdComponentes", "grdIndicadores"}) {
            QTableView& rejilla = v.rejilla(nombre);
            QVERIFY(!rejilla.isEnabled());
            QCOMPARE(rejilla.model()->columnCount(), 1);
            QCOMPARE(rejilla.model()->headerData(0, Qt::Horizontal).toString(),
                     QStringLiteral("<sin alternativas>"));
            QCOMPARE(rejilla.model()->flags(rejilla.model()->index(0, 0)), Qt::NoItemFlags);
            // Switched on after the first pass, so the second pass checks the table layout.
            v.ventana->setFormatoTabla(true);
        }
        v.ventana->setFormatoTabla(false);
        v.Clic(v.rejilla("grdComponentes"), 0, 0);
        // Neither a click nor a key opens the editor on a cell with no item flags.
        QTest::keyClick(&v.rejilla("grdComponentes"), '7');
        QVERIFY(!v.editor().isVisible());
    }

    void teclearEnCeldas_data() {
        QTest::addColumn<QChar>("decimal");
        QTest::newRow("coma") << QChar(',');
        QTest::newRow("punto") << QChar('.');
    }
    // Runs once per decimal character, since the session's separator decides which one the editor
    // accepts.
    void teclearEnCeldas() {
        QFETCH(QChar, decimal);
        VentanaValores v(decimal.toLatin1());
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Clic(r, 0, 0);
        QVERIFY(v.editor().isVisible());
        QCOMPARE(v.editor().colorFondo(), kColorSinValor);
        // The decimal character passes once; a letter other than D or E is refused.
        QTest::keyClicks(&v.editor(), QString("1") + decimal + "5" + decimal + "x2");
        QCOMPARE(v.editor().text(), QString("1") + decimal + "52");
        QTest::keyClick(&v.editor(), Qt::Key_Return);
        QVERIFY(!v.editor().isVisible());
        // valor takes alternative, indicator position, component and stage; the window starts on
        // stage 2.
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 1.52);
        QCOMPARE(Texto(r, 0, 0), QString("1") + decimal + "52");
        QCOMPARE(Color(r, 0, 0), kColorConValor);
        // A committed value marks the session as having unsaved changes.
        QVERIFY(v.sesion.cambiosSinGuardar());
        // A click loads the text fully selected.
        v.Clic(r, 0, 0);
        QCOMPARE(v.editor().selectedText(), QString("1") + decimal + "52");
        QCOMPARE(v.editor().colorFondo(), kColorConValor);
        QTest::keyClick(&v.editor(), Qt::Key_Escape);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    void primeraTeclaYPunto() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        // Cell (0,1) holds 4 before the key is typed.
        v.Escribir(r, 0, 1, "4");
        r.setFocus();
        // A digit typed on the grid opens the editor with that digit replacing the old text and
        // the cursor after it.
        QTest::keyClick(&r, '7');
        QVERIFY(v.editor().isVisible());
        QCOMPARE(v.editor().text(), QStringLiteral("7"));
        QCOMPARE(v.editor().cursorPosition(), 1);
        // Escape discards the edit, so the stored 4 is untouched.
        QTest::keyClick(&v.editor(), Qt::Key_Escape);
        QVERIFY(!v.editor().isVisible());
        QCOMPARE(v.valor(0, kContinuo, 1, 2).numero(), 4.0);
        // A letter opens nothing; a full stop opens an empty editor.
        QTest::keyClick(&r, 'q');
        QVERIFY(!v.editor().isVisible());
        // A full stop opens the editor empty; committing empty text clears the 4 and the cell
        // returns to the empty colour.
        QTest::keyClick(&r, '.');
        QVERIFY(v.editor().isVisible());
        QCOMPARE(v.editor().text(), QString());
        QTest::keyClick(&v.editor(), Qt::Key_Return);
        QVERIFY(v.valor(0, kContinuo, 1, 2).esVacio());
        QCOMPARE(Color(r, 0, 1), kColorSinValor);
    }

    void flechasConfirmanYMueven() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Clic(r, 0, 0);
        QTest::keyClicks(&v.editor(), "3");
        // Right commits the 3 and moves to column 1.
        QTest::keyClick(&v.editor(), Qt::Key_Right);
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 3.0);
        QCOMPARE(r.currentIndex().column(), 1);
        QTest::keyClick(&r, '8');
        // Up on the first row commits but has nowhere to move.
        QTest::keyClick(&v.editor(), Qt::Key_Up); // first row: commits and stays
        QCOMPARE(v.valor(0, kContinuo, 1, 2).numero(), 8.0);
        QCOMPARE(r.currentIndex().row(), 0);
        QTest::keyClick(&r, '1');
        QTest::keyClick(&v.editor(), Qt::Key_Down);
        QCOMPARE(r.currentIndex().row(), 1);
        // Leaving the editor for another cell commits too.
        v.Clic(r, 0, 2);
        QTest::keyClicks(&v.editor(), "5");
        // Clicking another cell commits the open edit to its own cell, (0,2).
        v.Clic(r, 3, 0);
        QCOMPARE(v.valor(0, kContinuo, 2, 2).numero(), 5.0);
    }

    void sumaDeEtapasInconsistente() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        // Stages 0 and 1 get 10 and 20; stage 2 must then hold their sum, 30.
        v.ventana->setEtapa(0);
        v.Escribir(r, 0, 0, "10");
        v.ventana->setEtapa(1);
        v.Escribir(r, 0, 0, "20");
        v.ventana->setEtapa(2);
        // The answer is queued before the write, so the sum-matrix prompt is declined as it
        // appears.
        v.interlocutor.Responder(Respuesta::No);
        // 40 differs from 10 plus 20, so the value is refused, the cell stays empty and current,
        // and one message is shown.
        v.Escribir(r, 0, 0, "40");
        QCOMPARE(v.interlocutor.mensajes().back().texto,
                 std::string("La suma de los diferentes componentes en el ciclo de vida no es consistente.\n"
                             "Desea ver la matriz de sumas?"));
        QVERIFY(v.valor(0, kContinuo, 0, 2).esVacio());
        QCOMPARE(Color(r, 0, 0), kColorSinValor);
        QCOMPARE(r.currentIndex(), r.model()->index(0, 0));
        // 30 matches the sum, so it is accepted without a second message.
        v.Escribir(r, 0, 0, "30");
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 30.0);
        QCOMPARE(v.interlocutor.mensajes().size(), std::size_t(1));
    }

    void sumaDeComponentesExacta() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Escribir(r, 0, 0, "1");
        v.Escribir(r, 0, 1, "2");
        v.Escribir(r, 0, 2, "3");
        v.interlocutor.Responder(Respuesta::No);
        // Even a difference of 0.0000001 is refused; the check on the sum is exact.
        v.Escribir(r, 0, 3, "6,0000001");
        QVERIFY(v.valor(0, kContinuo, 3, 2).esVacio());
        v.Escribir(r, 0, 3, "6");
        QCOMPARE(v.valor(0, kContinuo, 3, 2).numero(), 6.0);
    }

    void laMatrizReparaElIndicador() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        // Stages 0 and 1 of component 0 in alternative 1 hold 1 and 2, so stage 2 must hold 3.
        v.valor(1, kContinuo, 0, 0) = ValorEntrada::Numero(1);
        v.valor(1, kContinuo, 0, 1) = ValorEntrada::Numero(2);
        v.ventana->findChild<QTabBar*>("tspAlternativas")->setCurrentIndex(1);
        // A queued yes opens the sum matrix when the 4 is refused.
        v.interlocutor.Responder(Respuesta::Si);
        bool vista = false;
        // Runs inside the matrix dialog's modal loop started by the write below.
        QTimer::singleShot(0, this, [&] {
            auto* matriz = qobject_cast<frmMatrizValores*>(QApplication::activeModalWidget());
            QVERIFY(matriz);
            vista = true;
            // Matrix row 2 is stage 2 and column 0 component 0; the refused 4 was not kept there.
            QCOMPARE(matriz->matriz().valor(2, 0).esVacio(), true); // the refused 4 is gone
            matriz->matriz().Confirmar(2, 0, "3");
            matriz->findChild<QPushButton*>("cmdAceptar")->click();
        });
        v.Escribir(r, 0, 0, "4");
        QVERIFY(vista);
        // The 3 confirmed in the matrix reaches the project and the cell, and the window stays on
        // alternative 1.
        QCOMPARE(v.valor(1, kContinuo, 0, 2).numero(), 3.0);
        QCOMPARE(Texto(r, 0, 0), QStringLiteral("3"));
        QCOMPARE(Color(r, 0, 0), kColorConValor);
        QCOMPARE(v.ventana->alternativaSeleccionada(), 1);
    }

    void vaciarArrastraSusTotales() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        v.valor(0, kContinuo, 1, 0) = ValorEntrada::Numero(2);
        v.valor(0, kContinuo, 1, 2) = ValorEntrada::Numero(2);
        v.valor(0, kContinuo, 3, 0) = ValorEntrada::Numero(2);
        v.valor(0, kContinuo, 0, 0) = ValorEntrada::Numero(9);
        v.ventana->setEtapa(0);
        auto& r = v.rejilla("grdComponentes");
        QCOMPARE(Texto(r, 0, 3), QStringLiteral("2"));
        v.Clic(r, 0, 1);
        QTest::keyClick(&v.editor(), Qt::Key_Delete);
        QVERIFY(v.valor(0, kContinuo, 1, 0).esVacio());
        QVERIFY(v.valor(0, kContinuo, 1, 2).esVacio());
        QVERIFY(v.valor(0, kContinuo, 3, 0).esVacio());
        QCOMPARE(v.valor(0, kContinuo, 0, 0).numero(), 9.0);
        QCOMPARE(Texto(r, 0, 3), QString());
        QCOMPARE(Color(r, 0, 3), kColorSinValor);
    }

    void cambiarEtapaAlternativaComponenteYFormato() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        // The 7 sits in alternative 1, so it shows only after that tab is chosen.
        v.valor(1, kSubcriterio, 1, 1) = ValorEntrada::Numero(7);
        auto& fichas = v.rejilla("grdComponentes");
        v.ventana->setEtapa(1);
        QCOMPARE(Texto(fichas, 3, 1), QString());
        v.ventana->findChild<QTabBar*>("tspAlternativas")->setCurrentIndex(1);
        QCOMPARE(v.ventana->alternativaSeleccionada(), 1);
        QCOMPARE(Texto(fichas, 3, 1), QStringLiteral("7"));

        // Table layout hides the cards and shows one column per alternative for the component
        // selected in the bar.
        v.ventana->setFormatoTabla(true);
        auto& tabla = v.rejilla("grdIndicadores");
        QVERIFY(tabla.isVisible());
        QVERIFY(!fichas.isVisible());
        QCOMPARE(Texto(tabla, 3, 1), QString()); // component TODO
        v.ventana->findChild<QTabBar*>("tspComponentes")->setCurrentIndex(1);
        QCOMPARE(v.ventana->componenteSeleccionado(), 1);
        QCOMPARE(Texto(tabla, 3, 1), QStringLiteral("7"));
        // Writing in the table's column 0 stores into alternative 0 and makes it the selected
        // alternative.
        v.Escribir(tabla, 3, 0, "5");
        QCOMPARE(v.valor(0, kSubcriterio, 1, 1).numero(), 5.0);
        QCOMPARE(v.ventana->alternativaSeleccionada(), 0);
        v.ventana->setEtapa(0);
        QCOMPARE(Texto(tabla, 3, 0), QString());

        v.ventana->setFormatoTabla(false);
        QVERIFY(fichas.isVisible());
        // The cards keep their own selected alternative, 1, which returns when the layout switches
        // back.
        QCOMPARE(v.ventana->alternativaSeleccionada(), 1);
        QCOMPARE(fichas.model()->index(0, 0).data(ModeloValores::RolTipo).toInt(), int(TipoCelda::Numero));
    }

    void optativosYPuntuacionSoloEnLosTotales_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("etapa");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("puntuación, etapa") << 2 << 0 << 3
                                           << "Las funciones de puntuación deben valorarse para el total del "
                                              "ciclo de vida.";
        QTest::newRow("puntuación, componente")
            << 2 << 2 << 1
            << "Las funciones de puntuación deben valorarse para el componente total de la "
               "alternativa.";
        QTest::newRow("optativos, etapa")
            << 1 << 1 << 3
            << "Las funciones con indicadores optativos deben valorarse para el "
               "total del ciclo de vida.";
        QTest::newRow("optativos, componente")
            << 1 << 2 << 0
            << "Las funciones con indicadores optativos deben valorarse para el componente total "
               "de la alternativa.";
        QTest::newRow("puntuación abre") << 2 << 2 << 3 << "";
        QTest::newRow("optativos abre") << 1 << 2 << 3 << "";
    }
    void optativosYPuntuacionSoloEnLosTotales() {
        QFETCH(int, fila);
        QFETCH(int, etapa);
        QFETCH(int, columna);
        QFETCH(QString, mensaje);
        VentanaValores v;
        QVERIFY(v.Mostrar());
        v.ventana->setEtapa(etapa);
        v.Clic(v.rejilla("grdComponentes"), fila, columna);
        QVERIFY(!v.editor().isVisible());
        // Either entry window counts as opened.
        const bool abierta = v.ventana->findChild<frmOptativos*>() || v.ventana->findChild<frmPuntuacion*>();
        if (mensaje.isEmpty()) {
            QVERIFY(v.interlocutor.mensajes().empty());
            QVERIFY(abierta);
            // A window of its own, owned by the value-entry window's and opened over its middle.
            QWidget* entrada = v.ventana->findChild<frmOptativos*>();
            if (!entrada)
                entrada = v.ventana->findChild<frmPuntuacion*>();
            QVERIFY(entrada->isWindow());
            QCOMPARE(entrada->parentWidget()->window(), v.ventana.get());
            // Centred over the value-entry window to within 10 pixels of Manhattan distance.
            QVERIFY(
                (entrada->frameGeometry().center() - v.ventana->frameGeometry().center()).manhattanLength() <
                10);
        } else {
            // A refused cell shows exactly one message, titled for scoring functions in both
            // cases.
            QCOMPARE(v.interlocutor.mensajes().size(), std::size_t(1));
            QCOMPARE(Qs(v.interlocutor.mensajes()[0].titulo),
                     QStringLiteral("ZENTA USUARIO: función de puntuación"));
            QCOMPARE(Qs(v.interlocutor.mensajes()[0].texto), mensaje);
            QVERIFY(!abierta);
        }
    }

    void descripcionDelNodo_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        // Nodes with no description show a fixed placeholder text instead.
        QTest::newRow("criterio sin descripción")
            << 3 << 1 << "Descripción del criterio C2R1"
            << "<No se ha introducido ninguna descripción para el elemento seleccionado>";
        QTest::newRow("requerimiento") << 0 << 0 << "Descripción del requerimiento R1"
                                       << "Lo que el edificio permite hacer";
        QTest::newRow("indicador")
            << 5 << 3 << "Descripción del indicador I1S2C2R1"
            << "<No se ha introducido ninguna descripción para el elemento seleccionado>";
    }
    void descripcionDelNodo() {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        VentanaValores v;
        QVERIFY(v.Mostrar());
        // Clicking a node in the requirements grid shows its description as an iconless message
        // titled with the node's code.
        v.Clic(v.rejilla("grdRequerimientosFichas"), fila, columna);
        QCOMPARE(v.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(Qs(v.interlocutor.mensajes()[0].titulo), titulo);
        QCOMPARE(Qs(v.interlocutor.mensajes()[0].texto), texto);
        QVERIFY(v.interlocutor.mensajes()[0].icono == Icono::Ninguno);
    }

    void guardarYReabrir() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        // A comma decimal, a negative and an exponent check that the file write and read keep
        // number formats.
        v.Escribir(r, 0, 0, "1,5");
        v.Escribir(r, 6, 3, "-20");
        v.ventana->setFormatoTabla(true);
        // Table column 1 is the second alternative; "2e3" is stored as 2000.
        v.Escribir(v.rejilla("grdIndicadores"), 3, 1, "2e3");
        QTemporaryDir carpeta;
        // A path containing spaces.
        const std::string ruta = (carpeta.path() + "/ida y vuelta.zet").toStdString();
        QVERIFY(GuardarProyecto(ruta, v.sesion.proyecto(), ',', v.interlocutor));
        auto leido = LeerArchivoProyecto(ruta, v.interlocutor);
        QVERIFY(leido);
        QCOMPARE(leido->alternativas.size(), std::size_t(2));
        for (std::size_t a = 0; a < 2; ++a)
            for (const auto& p : {kContinuo, kSubcriterio, PosicionIndicador{2, 1, 0, 1}})
                QVERIFY(Valores(leido->alternativas[a], p)->celdas() ==
                        Valores(v.sesion.proyecto().alternativas[a], p)->celdas());
        QCOMPARE(Valores(leido->alternativas[1], kSubcriterio)->total(0).numero(), 2000.0);
        // Loading the read-back project and refilling the window shows the value written as 2e3 as
        // "2000".
        v.sesion.proyecto() = *leido;
        v.ventana->LlenarControles();
        QCOMPARE(Texto(v.rejilla("grdIndicadores"), 3, 1), QStringLiteral("2000"));
    }

    void capturas() {
        // Two components, the second with two subcomponents, and two stages.
        VentanaValores v(',', {{{"Estructura", {}}, {"Instalaciones", {"Eléctrica", "Fontanería"}}},
                               {"Fabricación", "Uso"},
                               25});
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Escribir(r, 0, 0, "120,5");
        v.Escribir(r, 0, 1, "80");
        v.Escribir(r, 3, 2, "12");
        v.Clic(r, 4, 1);
        // The editor is left open with text so the capture shows it, then Escape discards it.
        QTest::keyClicks(&v.editor(), "3,7");
        v.Capturar(*v.ventana, "frmAlternativas-fichas");
        QTest::keyClick(&v.editor(), Qt::Key_Escape);
        v.ventana->setFormatoTabla(true);
        v.Capturar(*v.ventana, "frmAlternativas-tabla");
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(PruebaAlternativas)
#include "tst_frmAlternativas.moc"
