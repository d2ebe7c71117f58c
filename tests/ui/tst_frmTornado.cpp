// The tornado window, opened from the Análisis menu on the bundled example:
// the bars are the library's tornado of the alternative and percentage
// chosen in the window's own controls, largest span on top, from the
// alternative's total; chart and table are saved through the file dialogs.
#include "analysis/SalidaAnalisis.hpp"
#include "core/Archivos.hpp"
#include "support/Controles.hpp"
#include "support/PrincipalAnalisis.hpp"
#include "ui/GraficoTornado.hpp"
#include "ui/Graficos.hpp"
#include "ui/frmTornado.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QSpinBox>
#include <QTableWidget>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Finds the first series with the given object name and casts it to T. The result is null when no
// series has that name or when the series is of another type.
template <typename T> T* Serie(QChart* grafico, const char* nombre) {
    for (QAbstractSeries* serie : grafico->series())
        if (serie->objectName() == QLatin1String(nombre))
            return qobject_cast<T*>(serie);
    return nullptr;
}

// The chart and table against the library's tornado of that alternative and percentage.
void Comprobar(frmTornado& ventana, SesionDePrueba& prueba, int alternativa, double porcentaje,
               int factores) {
    // Recomputes the tornado from the session's project at call time, then checks that the window
    // holds the same alternative and percentage.
    const DatosAnalisis datos = PrepararAnalisis(prueba.sesion.proyecto());
    const ResultadoTornado t = Tornado(datos, alternativa, porcentaje);
    QVERIFY(ventana.tornado());
    QCOMPARE(ventana.tornado()->alternativa, alternativa);
    QCOMPARE(ventana.tornado()->porcentaje, porcentaje);

    QChart* grafico = Hijo<QChartView>(&ventana, "graficoTornado")->chart();
    auto* barras = Serie<QHorizontalStackedBarSeries>(grafico, kSerieTornado);
    QVERIFY(barras);
    // Only the first vertical axis is read. Its category count must equal factores, the number of
    // bars drawn, while the table below must list every factor of the result.
    auto* eje = qobject_cast<QBarCategoryAxis*>(grafico->axes(Qt::Vertical).front());
    QCOMPARE(eje->count(), factores);
    for (int k = 0; k < factores; ++k) {
        // Bottom up: the largest span is the last category, on top.
        const int fila = factores - 1 - k;
        const FactorTornado& f = t.factores[std::size_t(k)];
        // Each category label is the factor's name, wrapped by RotuloEnLineas at kLetrasFactor.
        QCOMPARE(eje->at(fila), RotuloEnLineas(NombreFactor(f), kLetrasFactor));
        const auto partes = PartesBarra(f, t.total);
        double bajo = 0, alto = 0;
        // The four bar sets hold parts relative to the total. Even sets are summed as the low end
        // and odd sets as the high end.
        for (int j = 0; j < 4; ++j) {
            const double v = barras->barSets()[j]->at(fila);
            QCOMPARE(v, partes[std::size_t(j)]);
            (j % 2 == 0 ? bajo : alto) += v;
        }
        // Each end's parts add up to how far it moves the total.
        QCOMPARE(t.total + bajo, f.bajo);
        QCOMPARE(t.total + alto, f.alto);
    }
    // The origin line starts at x zero, which on this axis is the alternative's total. Its name
    // shows that total with four decimals and a comma.
    auto* origen = Serie<QLineSeries>(grafico, kSerieOrigen);
    QVERIFY(origen);
    QCOMPARE(origen->at(0).x(), 0.0);
    QVERIFY(origen->name().contains(QString::number(t.total, 'f', 4).replace('.', ',')));

    auto* tabla = Hijo<QTableWidget>(&ventana, "tblFactores");
    QCOMPARE(tabla->rowCount(), int(t.factores.size()));
    // Only the first and last rows are checked; the first row is the factor with the largest span.
    for (int fila : {0, tabla->rowCount() - 1}) {
        const FactorTornado& f = t.factores[std::size_t(fila)];
        QCOMPARE(tabla->item(fila, 0)->text(), NombreFactor(f));
        QCOMPARE(tabla->item(fila, 1)->text(), QString::number(f.bajo, 'f', 4).replace('.', ','));
        QCOMPARE(tabla->item(fila, 2)->text(), QString::number(f.alto, 'f', 4).replace('.', ','));
    }
}

} // namespace

class PruebaFrmTornado : public QObject {
    Q_OBJECT
private slots:
    // The parts of a bar for every way the two ends can lie about the total.
    void partesDeLaBarra_data() {
        QTest::addColumn<double>("bajo");
        QTest::addColumn<double>("alto");
        QTest::addColumn<QList<double>>("partes");
        // Every row is checked against a total of 0.5. In the first row, 0.4 and 0.7 lie on either
        // side of the total and give parts -0.1 and 0.2; an end equal to the total gives a zero
        // part.
        QTest::newRow("a cada lado") << 0.4 << 0.7 << QList<double>{-0.1, 0.2, 0, 0};
        QTest::newRow("alto hacia abajo") << 0.6 << 0.45 << QList<double>{0.1, -0.05, 0, 0};
        QTest::newRow("un extremo quieto") << 0.5 << 0.6 << QList<double>{0, 0.1, 0, 0};
        QTest::newRow("ambos arriba, bajo menor") << 0.55 << 0.75 << QList<double>{0.05, 0, 0, 0.2};
        QTest::newRow("ambos arriba, alto menor") << 0.8 << 0.6 << QList<double>{0, 0.1, 0.2, 0};
        QTest::newRow("ambos abajo, bajo menor") << 0.45 << 0.2 << QList<double>{-0.05, 0, 0, -0.25};
        QTest::newRow("ambos abajo, alto menor") << 0.1 << 0.4 << QList<double>{0, -0.1, -0.3, 0};
    }
    void partesDeLaBarra() {
        QFETCH(double, bajo);
        QFETCH(double, alto);
        QFETCH(QList<double>, partes);
        FactorTornado f;
        f.bajo = bajo;
        f.alto = alto;
        const auto calculadas = PartesBarra(f, 0.5);
        for (int j = 0; j < 4; ++j)
            QVERIFY2(std::abs(calculadas[std::size_t(j)] - partes[j]) < 1e-12,
                     qPrintable(QString::number(j)));
    }

    void alternativaYPorcentajeDesdeLosControles() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmTornado>("mnuTornado");
        QVERIFY(ventana);
        // Primera is computed from the same project, so the list's starting index must agree with
        // the library.
        const int primera = PrepararAnalisis(e.prueba.sesion.proyecto()).Primera();
        auto* alternativa = Hijo<QComboBox>(ventana, "cboAlternativa");
        auto* porcentaje = Hijo<QSpinBox>(ventana, "spnPorcentaje");
        auto* factores = Hijo<QSpinBox>(ventana, "spnFactores");
        QCOMPARE(alternativa->currentIndex(), primera);
        QCOMPARE(porcentaje->value(), frmTornado::kPorcentajeInicial);
        // Comprobar checks the starting percentage as 10 against the window's own result.
        Comprobar(*ventana, e.prueba, primera, 10, frmTornado::kFactoresInicial);

        // Each control is changed in turn and the result rechecked: typing 25 keeps the
        // alternative, picking index 0 keeps 25, and asking for six bars keeps both.
        TeclearNumero(*porcentaje, QStringLiteral("25"));
        Comprobar(*ventana, e.prueba, primera, 25, frmTornado::kFactoresInicial);
        ElegirEnLista(*alternativa, 0);
        QCOMPARE(alternativa->currentText(), QStringLiteral("Hormigón armado"));
        Comprobar(*ventana, e.prueba, 0, 25, frmTornado::kFactoresInicial);
        TeclearNumero(*factores, QStringLiteral("6"));
        Comprobar(*ventana, e.prueba, 0, 25, 6);
        ComprobarSinSorpresas(e.prueba);
    }

    void sigueLosCambiosDelProyecto() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmTornado>("mnuTornado");
        ElegirEnLista(*Hijo<QComboBox>(ventana, "cboAlternativa"), 1);
        e.EmpeorarMadera();
        // The alternative chosen stays chosen.
        QTRY_COMPARE(ventana->tornado()->total, PrepararAnalisis(e.prueba.sesion.proyecto()).totales[1]);
        Comprobar(*ventana, e.prueba, 1, 10, frmTornado::kFactoresInicial);

        e.AnadirIncompleta("Prefabricado sin datos");
        QTRY_VERIFY(
            Hijo<QLabel>(ventana, "lblAviso")->text().contains(QStringLiteral("Prefabricado sin datos")));
        QCOMPARE(Hijo<QComboBox>(ventana, "cboAlternativa")->count(), 3);
        ComprobarSinSorpresas(e.prueba);
    }

    void guardaGraficoYTabla_data() {
        // Each row runs the whole test with a comma or a point as the decimal character, given
        // both to the session and to CsvTornado.
        QTest::addColumn<char>("decimal");
        QTest::newRow("coma") << ',';
        QTest::newRow("punto") << '.';
    }
    void guardaGraficoYTabla() {
        QFETCH(char, decimal);
        PrincipalAnalisis e(true, decimal);
        auto* ventana = e.Abrir<frmTornado>("mnuTornado");
        // An upper-case extension is kept as it is: the image is read back from tornado.PNG.
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("tornado.PNG")));
        Pulsar(ventana, "cmdGuardarGrafico");
        const QImage imagen(QString::fromStdString(e.prueba.Ruta(QStringLiteral("tornado.PNG"))));
        QVERIFY(imagen.width() >= 1600);
        // Given a path without an extension, the table is saved as tornado.csv.
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("tornado")));
        Pulsar(ventana, "cmdGuardarTabla");
        const DatosAnalisis datos = PrepararAnalisis(e.prueba.sesion.proyecto());
        // The default tornado is that of the first alternative at 10 percent.
        const ResultadoTornado t = Tornado(datos, datos.Primera(), 10);
        QCOMPARE(LeerArchivoCompleto(e.prueba.Ruta(QStringLiteral("tornado.csv"))),
                 CsvTornado(datos, t, decimal));
        // The table writes numbers as the user does.
        QCOMPARE(Hijo<QTableWidget>(ventana, "tblFactores")->item(0, 1)->text(),
                 QString::number(t.factores[0].bajo, 'f', 4).replace('.', decimal));
        // The last dialog recorded is the table's save, and its suggested name ends with the
        // analysis and the alternative's name.
        QVERIFY(QString::fromStdString(e.prueba.interlocutor.dialogos().back().nombreArchivo)
                    .endsWith(QStringLiteral("Tornado Madera contralaminada (CLT)")));
        ComprobarSinSorpresas(e.prueba);
    }

    void captura() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmTornado>("mnuTornado");
        // A fixed size and a short wait let the chart lay itself out before it is captured and
        // printed.
        ventana->resize(kPantalla);
        QTest::qWait(50);
        Capturar(ventana, QStringLiteral("1280x800-tornado"));
        e.prueba.interlocutor.ElegirRuta(RutaCaptura(QStringLiteral("impreso-tornado.png")));
        Pulsar(ventana, "cmdGuardarGrafico");
        ComprobarSinSorpresas(e.prueba);
    }
};

QTEST_MAIN(PruebaFrmTornado)
#include "tst_frmTornado.moc"
