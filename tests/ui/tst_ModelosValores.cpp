// The row map, the item models of the value-entry windows, the totals check
// and the numeric key filter.
#include "support/InterlocutorQtTest.hpp"
#include "support/ProyectoValores.hpp"
#include "ui/FilasArbol.hpp"
#include "ui/FiltroNumerico.hpp"
#include "ui/MatrizSumas.hpp"
#include "ui/ModeloArbol.hpp"
#include "ui/ModeloOptativos.hpp"
#include "ui/ModeloPuntuacion.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"
#include "ui/Totales.hpp"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// A session with its own interlocutor, number format and generated project; interlocutor is
// declared first because sesion is built from it.
struct Entorno {
    // decimal is the separator numbers are shown with; forma and alternativas go to
    // ProyectoValores, which builds the project the models read.
    explicit Entorno(char decimal = ',', const FormaModelo& forma = {}, int alternativas = 2)
        : sesion(interlocutor, {}, {}, FormatoNumero{decimal}) {
        sesion.proyecto() = ProyectoValores(forma, alternativas);
    }
    InterlocutorQtTest interlocutor;
    Sesion sesion;
};

// Shorthand for a numeric entry.
ValorEntrada N(double v) {
    return ValorEntrada::Numero(v);
}

} // namespace

class PruebaModelos : public QObject {
    Q_OBJECT
private slots:
    void filasSiguenElOrdenDelModelo() {
        const Modelo m = ModeloDePrueba();
        const FilasArbol filas(m);
        // Four columns: requirement, criterion, subcriterion and indicator.
        QCOMPARE(filas.columnas(), 4);
        // Seven rows: the three direct indicators of C1R1, the two of S1C2R1, the one of S2C2R1
        // and the one of R2.
        QCOMPARE(filas.size(), 7);
        // Positions are requirement, criterion, subcriterion and indicator, counted from 1;
        // subcriterion 0 marks an indicator hung directly on its criterion.
        QCOMPARE(filas[0], (FilaArbol{1, 1, 0, 1}));
        QCOMPARE(filas[3], (FilaArbol{1, 2, 1, 1}));
        QCOMPARE(filas[5], (FilaArbol{1, 2, 2, 1}));
        QCOMPARE(filas[6], (FilaArbol{2, 1, 0, 1}));
        // Fila inverts the indexing, and a position not in the model gives -1.
        QCOMPARE(filas.Fila(PosicionIndicador{1, 2, 2, 1}), 5);
        QCOMPARE(filas.Fila(PosicionIndicador{9, 1, 0, 1}), -1);
    }

    void nodosSinHijosOcupanUnaFila() {
        Modelo m = ModeloDePrueba();
        m.requerimientos.push_back({});
        m.requerimientos.back().nombre = "Vacío";
        // Adds a childless criterion to R2; it and the childless R3 pushed above take one row each
        // at the end.
        m.requerimientos[1].hijos.push_back({});
        const FilasArbol filas(m);
        // Levels that do not exist are -1, so R3's row is {3, -1, -1, -1} and holds no indicator.
        QCOMPARE(filas[filas.size() - 2], (FilaArbol{2, 2, -1, -1}));
        QCOMPARE(filas[filas.size() - 1], (FilaArbol{3, -1, -1, -1}));
        QVERIFY(!filas[filas.size() - 1].esIndicador());
    }

    void fusionesPorNodo() {
        const FilasArbol filas(ModeloDePrueba());
        // Each fusion names a column, a first row and the number of rows one node's cell spans.
        const auto fusiones = filas.Fusiones();
        auto hay = [&](int columna, int fila, int n) {
            for (const auto& f : fusiones)
                if (f.columna == columna && f.fila == fila && f.filas == n)
                    return true;
            return false;
        };
        QVERIFY(hay(0, 0, 6)); // R1 over its six indicators
        QVERIFY(hay(1, 0, 3)); // C1R1
        QVERIFY(hay(1, 3, 3)); // C2R1
        QVERIFY(hay(2, 3, 2)); // S1C2R1
        QVERIFY(hay(2, 0, 3)); // the empty subcriterion cells of C1R1's direct indicators
        // Merges stay left of the indicator column, because each indicator has a row of its own.
        for (const auto& f : fusiones)
            QVERIFY(f.columna < filas.columnaIndicador());
    }

    void textosYEtiquetas_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<bool>("pesos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("etiqueta");
        // A node's text is its code in parentheses followed by its name; an indicator with a unit
        // adds " - (unit)".
        QTest::newRow("requerimiento") << 0 << 0 << false << "(R1) Funcionalidad"
                                       << "requerimiento R1";
        QTest::newRow("criterio") << 3 << 1 << false << "(C2R1) Confort"
                                  << "criterio C2R1";
        QTest::newRow("subcriterio") << 4 << 2 << false << "(S1C2R1) Térmico"
                                     << "subcriterio S1C2R1";
        QTest::newRow("indicador con unidad")
            << 4 << 3 << false << "(I2S1C2R1) Horas de sobrecalentamiento - (h)"
            << "indicador I2S1C2R1";
        QTest::newRow("indicador directo") << 0 << 3 << false << "(I1C1R1) Superficie útil - (m2)"
                                           << "indicador I1C1R1";
        // An indicator without a subcriterion leaves that cell empty, yet the cell's label still
        // names S0.
        QTest::newRow("sin subcriterio") << 0 << 2 << false << ""
                                         << "subcriterio S0C1R1";
        // With weights on, the weight follows on a new line as a percentage with two decimals and
        // the comma passed in.
        QTest::newRow("peso") << 0 << 0 << true << "(R1) Funcionalidad\nPeso: 50,00 %"
                              << "requerimiento R1";
    }
    void textosYEtiquetas() {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(bool, pesos);
        QFETCH(QString, texto);
        QFETCH(QString, etiqueta);
        const Modelo m = ModeloDePrueba();
        const FilasArbol filas(m);
        QCOMPARE(Qs(TextoCelda(m, filas, fila, columna, {true, pesos, true}, ',')), texto);
        QCOMPARE(Qs(EtiquetaCelda(filas, fila, columna)), etiqueta);
    }

    void tresColumnasSinSubcriterios() {
        Modelo m = ModeloDePrueba();
        // Drops C2R1, the only criterion with subcriteria, so the subcriterion column goes and
        // indicators move to column 2.
        m.requerimientos[0].hijos.pop_back();
        const FilasArbol filas(m);
        QCOMPARE(filas.columnas(), 3);
        QCOMPARE(Qs(EtiquetaCelda(filas, 0, 2)), QStringLiteral("indicador I1C1R1"));
        // I2C1R1 has no unit, so its text has no " - (unit)" part.
        QCOMPARE(Qs(TextoCelda(m, filas, 1, 2, {}, ',')), QStringLiteral("(I2C1R1) Equipamiento"));
    }

    void rotulosDeComponentesYEtapas() {
        const Modelo m = ModeloDePrueba();
        QCOMPARE(RotulosComponentes(m), (QStringList{"A", "B\n (B1)", "B\n (B2)", "TODO"}));
        QCOMPARE(RotulosEtapas(m), (QStringList{"Fabricación", "Uso", "TOTAL"}));
        QCOMPARE(RotulosComponentes(ModeloDePrueba({{}, {}, 0})), QStringList{"TODO"});
    }

    void modelosPasanElProbador() {
        Entorno e;
        auto& alt = e.sesion.proyecto().alternativas[0];
        // A filled cell is put in first so the models hold values as well as empty cells.
        Valores(alt, {1, 1, 0, 1})->valor(0, 2, 0) = N(3.5);
        ModeloArbol arbol(e.sesion, {});
        arbol.Reconstruir(std::make_shared<FilasArbol>(e.sesion.proyecto().modelo));
        // The tester watches the model's signals and data for as long as it lives and fails the
        // test on any inconsistency; each tester is declared after its model so it is destroyed
        // first.
        QAbstractItemModelTester t1(&arbol, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (auto disposicion : {ModeloValores::Disposicion::Fichas, ModeloValores::Disposicion::Tabla}) {
            ModeloValores valores(e.sesion, disposicion);
            QAbstractItemModelTester t2(&valores, QAbstractItemModelTester::FailureReportingMode::QtTest);
            // Switching stage and component and rebuilding are the changes t2 checks, once for
            // each layout.
            valores.setEtapa(1);
            valores.setComponente(2);
            valores.Reconstruir();
        }
        const ValoresIndicador& v = *Valores(alt, {1, 1, 0, 1});
        MatrizSumas matriz(v, RotulosEtapas(e.sesion.proyecto().modelo),
                           RotulosComponentes(e.sesion.proyecto().modelo), ',');
        QAbstractItemModelTester t3(&matriz, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Commits the text "2" to the first cell while t3 watches.
        matriz.Confirmar(0, 0, "2");
        const auto& funcion = Indicador(e.sesion.proyecto().modelo, {1, 1, 0, 2})->funcion;
        ModeloOptativos optativos(funcion, {"", "4", ""});
        QAbstractItemModelTester t4(&optativos, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Choosing an option here, and answering a point below, change the models under their
        // testers.
        optativos.Seleccionar(0);
        const auto& puntos = Indicador(e.sesion.proyecto().modelo, {1, 1, 0, 3})->funcion;
        for (auto tipo : {TipoElemento::Booleana, TipoElemento::Numerica}) {
            ModeloPuntuacion p(puntos, tipo, nullptr, 3, 2, ',');
            QAbstractItemModelTester t5(&p, QAbstractItemModelTester::FailureReportingMode::QtTest);
            p.Responder(0, true);
        }
    }

    void celdasDeFichasYTabla() {
        Entorno e;
        auto& alt = e.sesion.proyecto().alternativas[1];
        // Component 1, stage 0 of the second alternative; the cells below read it back as "1,25"
        // with Entorno's comma separator.
        Valores(alt, {1, 1, 0, 1})->valor(1, 0, 0) = N(1.25);
        ModeloValores fichas(e.sesion, ModeloValores::Disposicion::Fichas);
        fichas.setAlternativa(1);
        fichas.setEtapa(0);
        QCOMPARE(fichas.columnCount(), 4);
        QCOMPARE(fichas.index(0, 1).data().toString(), QStringLiteral("1,25"));
        QCOMPARE(fichas.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), kColorConValor);
        QCOMPARE(fichas.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), kColorSinValor);
        // An empty cell shows "-".
        QCOMPARE(fichas.index(1, 0).data().toString(), QStringLiteral("-"));
        // Optional and points indicators show a placeholder instead of a number.
        QCOMPARE(fichas.index(1, 3).data().toString(), QStringLiteral("<optativos>"));
        QCOMPARE(fichas.index(2, 3).data().toString(), QStringLiteral("<puntuación>"));
        QCOMPARE(fichas.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B\n (B1)"));

        ModeloValores tabla(e.sesion, ModeloValores::Disposicion::Tabla);
        tabla.setComponente(1);
        tabla.setEtapa(0);
        // In the table layout the columns are the alternatives for one component and stage, headed
        // "Alternativa" with a number counted from 1.
        QCOMPARE(tabla.columnCount(), 2);
        QCOMPARE(tabla.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Alternativa 2"));
        QCOMPARE(tabla.index(0, 1).data().toString(), QStringLiteral("1,25"));
        QCOMPARE(tabla.index(1, 0).data().toString(), QStringLiteral("<optativos>"));
        QCOMPARE(tabla.index(2, 1).data().toString(), QStringLiteral("<puntuación>"));
    }

    void colorDeOptativosYPuntuacion() {
        Entorno e;
        auto& alt = e.sesion.proyecto().alternativas[0];
        ModeloValores fichas(e.sesion, ModeloValores::Disposicion::Fichas);
        // Stage 2 is TOTAL, the stage whose values the colours below follow.
        fichas.setEtapa(2);
        auto color = [&](int fila) { return fichas.index(fila, 3).data(Qt::BackgroundRole).value<QColor>(); };
        QCOMPARE(color(1), kColorSinValor);
        Valores(alt, {1, 1, 0, 2})->total(0) = N(1);
        // A value at index 0 alone leaves the row uncoloured; the colour changes only once index
        // 2, the stage on show, is set.
        QCOMPARE(color(1), kColorSinValor);
        Valores(alt, {1, 1, 0, 2})->total(2) = N(2);
        QCOMPARE(color(1), kColorConValor);
        auto& puntos = *Valores(alt, {1, 1, 0, 3});
        puntos.total(0) = ValorEntrada::Booleano(true);
        puntos.total(1) = N(4);
        QCOMPARE(color(2), kColorSinValor);
        puntos.total(2) = ValorEntrada::Booleano(false);
        // A false boolean still counts as a value and colours the row.
        QCOMPARE(color(2), kColorConValor);
    }

    // A criterion's direct indicators beside its subcriteria, and a
    // requirement without criteria, carry no values: no colour, not pink.
    void filasSinValoresSinColor() {
        Entorno e;
        Modelo& modelo = e.sesion.proyecto().modelo;
        // Copies C1R1's first indicator into C2R1 as a direct indicator beside its subcriteria;
        // the next line adds a requirement with no criteria.
        modelo.requerimientos[0].hijos[1].hijos.push_back(modelo.requerimientos[0].hijos[0].hijos[0]);
        modelo.requerimientos.push_back({});
        const auto filas = std::make_shared<const FilasArbol>(modelo);
        const int directo = filas->Fila(PosicionIndicador{1, 2, 0, 1});
        QVERIFY(directo > 0);
        for (auto disposicion : {ModeloValores::Disposicion::Fichas, ModeloValores::Disposicion::Tabla}) {
            ModeloValores valores(e.sesion, disposicion);
            valores.Reconstruir(filas);
            for (int fila : {directo, filas->size() - 1}) {
                // Both rows report SinValores through RolTipo and give no background at all,
                // rather than the no-value colour.
                QCOMPARE(valores.index(fila, 0).data(ModeloValores::RolTipo).toInt(),
                         int(TipoCelda::SinValores));
                QVERIFY(!valores.index(fila, 0).data(Qt::BackgroundRole).isValid());
            }
            // Row 0, an ordinary empty indicator, still gets the no-value colour.
            QCOMPARE(valores.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), kColorSinValor);
        }
    }

    void sinAlternativas() {
        Entorno e(',', {}, 0);
        ModeloValores tabla(e.sesion, ModeloValores::Disposicion::Tabla);
        QAbstractItemModelTester t(&tabla, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // With no alternatives the table still has one column, a placeholder whose cells take no
        // flags, so they can be neither selected nor edited.
        QCOMPARE(tabla.columnCount(), 1);
        QCOMPARE(tabla.headerData(0, Qt::Horizontal).toString(), QStringLiteral("<sin alternativas>"));
        QCOMPARE(tabla.flags(tabla.index(0, 0)), Qt::NoItemFlags);
    }

    // A refill paints only the rows on screen: switching stage and
    // alternative on a grid of 20,000 rows costs what it costs on a short one.
    void cambiarEtapaNoRecorreLasFilas() {
        auto tiempo = [](int extra) {
            // Two components, two stages plus TOTAL, extra further rows and three alternatives, so
            // k % 3 cycles through every stage and alternative.
            Entorno e(',', {{{"A", {}}, {"B", {}}}, {"E1", "E2"}, extra}, 3);
            ModeloValores fichas(e.sesion, ModeloValores::Disposicion::Fichas);
            QTableView vista;
            vista.setModel(&fichas);
            vista.resize(400, 300);
            vista.show();
            QElapsedTimer reloj;
            reloj.start();
            for (int k = 0; k < 200; ++k) {
                fichas.setEtapa(k % 3);
                fichas.setAlternativa(k % 3);
                // repaint paints synchronously, so each of the 200 switches is timed together with
                // its drawing.
                vista.viewport()->repaint();
            }
            return reloj.elapsed();
        };
        const qint64 corto = tiempo(10);
        const qint64 largo = tiempo(20000);
        // The long grid may take three times the short one plus 200 ms; a short run of 40 ms
        // allows up to 320 ms, which a cost per row over 20,000 rows would exceed.
        QVERIFY2(largo < 3 * corto + 200, qPrintable(QString("%1 ms / %2 ms").arg(largo).arg(corto)));
    }

    void totales_data() {
        QTest::addColumn<QList<double>>("etapasA"); // stage 1, stage 2, TOTAL; NaN = empty
        QTest::addColumn<bool>("consistente");
        const double vacio = qQNaN();
        // 10 + 20 = 30 matches the total; 40 does not.
        QTest::newRow("suma igual") << QList<double>{10, 20, 30} << true;
        QTest::newRow("suma distinta") << QList<double>{10, 20, 40} << false;
        // A missing part or a missing total leaves nothing to compare, so the values count as
        // consistent.
        QTest::newRow("parte vacía") << QList<double>{10, vacio, 40} << true;
        QTest::newRow("sin total") << QList<double>{10, 20, vacio} << true;
    }
    void totales() {
        QFETCH(QList<double>, etapasA);
        QFETCH(bool, consistente);
        // Four components by three stages; only component 0 is filled, stage 2 being its TOTAL.
        ValoresIndicador v(4, 3, 1);
        for (int e = 0; e < 3; ++e)
            if (!qIsNaN(etapasA[e]))
                v.valor(0, e, 0) = N(etapasA[e]);
        QCOMPARE(ComprobarTotales(v), consistente);
    }

    void totalesDeComponentesSinTolerancia() {
        ValoresIndicador v(4, 3, 1);
        v.valor(0, 0, 0) = N(1);
        v.valor(1, 0, 0) = N(2);
        v.valor(2, 0, 0) = N(3);
        v.valor(3, 0, 0) = N(6);
        QVERIFY(ComprobarTotales(v));
        v.valor(3, 0, 0) = N(6.0000001);
        QVERIFY(!ComprobarTotales(v));
    }

    void vaciarArrastraLosTotales() {
        ValoresIndicador v(4, 3, 1);
        for (int c = 0; c < 4; ++c)
            for (int e = 0; e < 3; ++e)
                v.valor(c, e, 0) = N(1);
        VaciarConTotales(v, 1, 0);
        QVERIFY(v.valor(1, 0, 0).esVacio());
        QVERIFY(v.valor(1, 2, 0).esVacio()); // its life-cycle total
        QVERIFY(v.valor(3, 0, 0).esVacio()); // the stage's TODO
        QVERIFY(!v.valor(0, 0, 0).esVacio());
        QVERIFY(!v.valor(3, 2, 0).esVacio());
        ValoresIndicador solo(1, 3, 1);
        solo.valor(0, 0, 0) = N(1);
        solo.valor(0, 2, 0) = N(1);
        VaciarConTotales(solo, 0, 0);
        // With a single component, clearing its stage-0 value clears its TOTAL too.
        QVERIFY(solo.valor(0, 2, 0).esVacio());
    }

    void filtroNumerico_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<int>("resultado");
        // Ignorada, given for a second separator, is told apart from Rechazada, given for
        // characters no number may hold.
        const int si = int(Tecla::Aceptada), ignorada = int(Tecla::Ignorada), no = int(Tecla::Rechazada);
        QTest::newRow("dígito") << ""
                                << "7"
                                << "," << si;
        QTest::newRow("coma decimal") << "1"
                                      << ","
                                      << "," << si;
        QTest::newRow("segunda coma") << "1,5"
                                      << ","
                                      << "," << ignorada;
        QTest::newRow("punto decimal") << "1"
                                       << "."
                                       << "." << si;
        QTest::newRow("segundo punto") << "1.5"
                                       << "."
                                       << "." << ignorada;
        // A point is accepted even when the decimal separator is the comma.
        QTest::newRow("punto con coma decimal") << "1"
                                                << "."
                                                << "," << si;
        // E is accepted, and so is d in lower case.
        QTest::newRow("exponente") << "1"
                                   << "E"
                                   << "," << si;
        QTest::newRow("d minúscula") << "1"
                                     << "d"
                                     << "," << si;
        QTest::newRow("signo") << ""
                               << "-"
                               << "," << si;
        // Backspace is accepted so the user can delete.
        QTest::newRow("retroceso") << "1"
                                   << "\b"
                                   << "," << si;
        QTest::newRow("letra") << "1"
                               << "x"
                               << "," << no;
        QTest::newRow("espacio") << "1"
                                 << " "
                                 << "," << no;
        // Digits of other scripts are digits to Unicode but not to the number reader.
        QTest::newRow("dígito árabe-índico") << "1"
                                             << "\u0663"
                                             << "," << no;
        QTest::newRow("dígito de ancho completo") << "1"
                                                  << "\uFF13"
                                                  << "," << no;
    }
    void filtroNumerico() {
        QFETCH(QString, texto);
        QFETCH(QString, tecla);
        QFETCH(QString, decimal);
        QFETCH(int, resultado);
        // Only the first character of each key and separator string is passed.
        QCOMPARE(int(FiltrarTeclaNumerica(texto, tecla.at(0), decimal.at(0))), resultado);
    }
};

QTEST_MAIN(PruebaModelos)
#include "tst_ModelosValores.moc"
