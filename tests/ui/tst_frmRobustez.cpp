// The robustness window, opened from the Análisis menu on the bundled
// example: settings typed and clicked in the window give the library's
// result for the same settings; a long run is cancelled by its button or by
// closing the window, with the window responsive meanwhile; the session
// keeps the last result only while the project stays as it was; chart and
// tables are saved through the file dialogs.
#include "analysis/SalidaAnalisis.hpp"
#include "core/Archivos.hpp"
#include "support/Controles.hpp"
#include "support/PrincipalAnalisis.hpp"
#include "ui/ResultadosRobustez.hpp"
#include "ui/RobustezCalculada.hpp"
#include "ui/frmRobustez.hpp"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Upper bound for every signal wait in this file.
constexpr int kEspera = 120000; // ms; only a broken run waits this long

// Turns a fraction into a percentage with one decimal and a comma. For example, 0.4567 becomes
// 45.67, then "45.7", then "45,7".
QString Cuota(double cuota) {
    return QString::number(cuota * 100, 'f', 1).replace('.', ',');
}

// Types the settings into the window, as a user does.
void Ajustar(frmRobustez& ventana, int iteraciones, int semilla, bool simplex, int valores) {
    // The spin boxes are typed into in this order. The simplex radio is clicked only when
    // requested; otherwise the window keeps its current weight mode.
    TeclearNumero(*Hijo<QSpinBox>(&ventana, "spnIteraciones"), QString::number(iteraciones));
    TeclearNumero(*Hijo<QSpinBox>(&ventana, "spnSemilla"), QString::number(semilla));
    if (simplex)
        Pulsar(&ventana, "optPesosSimplex");
    TeclearNumero(*Hijo<QSpinBox>(&ventana, "spnValores"), QString::number(valores));
}

bool Calcular(frmRobustez& ventana) {
    // The spy is created before the click, so a run that ends quickly is not missed. The result
    // says whether calculoTerminado arrived within kEspera.
    QSignalSpy fin(&ventana, &frmRobustez::calculoTerminado);
    Pulsar(&ventana, "cmdCalcular");
    return fin.wait(kEspera);
}

void ComprobarResultado(frmRobustez& ventana, const DatosAnalisis& datos, const ResultadoRobustez& r) {
    ResultadosRobustez& resultados = *ventana.resultados();
    const std::size_t n = datos.numAlternativas();
    // The winner label must contain the winning alternative's name and its share followed by " %".
    QVERIFY(resultados.ganadora()->text().contains(
        QString::fromStdString(datos.alternativas[std::size_t(r.ganadora)])));
    QVERIFY(resultados.ganadora()->text().contains(Cuota(r.cuotaGanadora) + QStringLiteral(" %")));
    QTableWidget& aceptabilidad = *resultados.aceptabilidad();
    QTableWidget& victorias = *resultados.victorias();
    QCOMPARE(aceptabilidad.rowCount(), int(n));
    for (std::size_t a = 0; a < n; ++a) {
        // Column 0 is skipped. Columns 1..n hold rank shares, and column n+1 holds the mean with
        // four decimals and a comma.
        for (std::size_t k = 0; k < n; ++k)
            QCOMPARE(aceptabilidad.item(int(a), 1 + int(k))->text(), Cuota(r.aceptabilidad[a][k]));
        QCOMPARE(aceptabilidad.item(int(a), 1 + int(n))->text(),
                 QString::number(r.media[a], 'f', 4).replace('.', ','));
        // The victory table's diagonal is not compared.
        for (std::size_t b = 0; b < n; ++b)
            if (a != b)
                QCOMPARE(victorias.item(int(a), 1 + int(b))->text(), Cuota(r.victorias[a][b]));
    }
    // One stacked part per rank; the first alternative's bar on top.
    auto* barras =
        qobject_cast<QHorizontalStackedBarSeries*>(resultados.grafico()->chart()->series().front());
    QCOMPARE(barras->count(), int(n));
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t a = 0; a < n; ++a)
            QCOMPARE(barras->barSets()[int(k)]->at(int(n - 1 - a)), r.aceptabilidad[a][k] * 100);
}

// Starts a run long enough to be stopped while it runs.
void CalcularLargo(frmRobustez& ventana) {
    // Two million iterations, so the run is still going when the checks below and the cancel
    // happen.
    Ajustar(ventana, 2000000, 1, false, 50);
    Pulsar(&ventana, "cmdCalcular");
    QVERIFY(ventana.calculando());
    QVERIFY(!Hijo<QPushButton>(&ventana, "cmdCalcular")->isEnabled());
    QVERIFY(Hijo<QPushButton>(&ventana, "cmdCancelar")->isEnabled());
}

} // namespace

class PruebaFrmRobustez : public QObject {
    Q_OBJECT
private slots:
    void resultadoDeLaBiblioteca() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmRobustez>("mnuRobustez");
        QVERIFY(ventana);
        QVERIFY(!e.prueba.sesion.ultimaRobustez());
        Ajustar(*ventana, 500, 7, true, 5);
        // The window's result must match the library's Robustez for the same options on the same
        // prepared data. The progress bar ends at the iteration count, 500.
        QVERIFY(Calcular(*ventana));

        OpcionesRobustez opciones;
        opciones.iteraciones = 500;
        opciones.semilla = 7;
        opciones.pesos = ModoPesos::Simplex;
        opciones.porcentajeValores = 5;
        const DatosAnalisis datos = PrepararAnalisis(e.prueba.sesion.proyecto());
        const ResultadoRobustez esperado = Robustez(datos, opciones);
        ComprobarResultado(*ventana, datos, esperado);
        QCOMPARE(Hijo<QProgressBar>(ventana, "prgRobustez")->value(), 500);

        // The session keeps it, while the project stays as it was.
        auto guardada = e.prueba.sesion.ultimaRobustez();
        QVERIFY(guardada);
        QCOMPARE(guardada->resultado.aceptabilidad, esperado.aceptabilidad);
        QCOMPARE(guardada->resultado.media, esperado.media);
        QCOMPARE(guardada->opciones.iteraciones, 500);
        e.EmpeorarMadera();
        // Changing the project drops the session's stored result. The status label changes later,
        // so QTRY polls until it says "ha cambiado".
        QVERIFY(!e.prueba.sesion.ultimaRobustez());
        QTRY_VERIFY(Hijo<QLabel>(ventana, "lblEstado")->text().contains(QStringLiteral("ha cambiado")));
        ComprobarSinSorpresas(e.prueba);
    }

    void cajaDePesosYReapertura() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmRobustez>("mnuRobustez");
        // Here 0 goes into spnValores and 35 into spnPesos. The library options are set to match:
        // porcentajePesos 35 and porcentajeValores left unset.
        Ajustar(*ventana, 300, 3, false, 0);
        TeclearNumero(*Hijo<QSpinBox>(ventana, "spnPesos"), QStringLiteral("35"));
        QVERIFY(Calcular(*ventana));
        OpcionesRobustez opciones;
        opciones.iteraciones = 300;
        opciones.semilla = 3;
        opciones.porcentajePesos = 35;
        const DatosAnalisis datos = PrepararAnalisis(e.prueba.sesion.proyecto());
        const ResultadoRobustez esperado = Robustez(datos, opciones);
        ComprobarResultado(*ventana, datos, esperado);

        // Closed and opened again, the window shows the session's result and its settings.
        QPointer<frmRobustez> cerrada(ventana);
        ventana->close();
        // The QPointer becomes null only once the closed window has been deleted, which QTRY waits
        // for.
        QTRY_VERIFY(!cerrada);
        ventana = e.Abrir<frmRobustez>("mnuRobustez");
        QCOMPARE(Hijo<QSpinBox>(ventana, "spnPesos")->value(), 35);
        QCOMPARE(Hijo<QSpinBox>(ventana, "spnIteraciones")->value(), 300);
        ComprobarResultado(*ventana, datos, esperado);
        ComprobarSinSorpresas(e.prueba);
    }

    void cancelarUnCalculoLargo() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmRobustez>("mnuRobustez");
        CalcularLargo(*ventana);
        // The window answers while the analysis runs: the button is clicked through the event loop.
        QSignalSpy fin(ventana, &frmRobustez::calculoTerminado);
        QSignalSpy progreso(Hijo<QProgressBar>(ventana, "prgRobustez"), &QProgressBar::valueChanged);
        // The first progress change shows the run has started and the event loop is still handling
        // signals. Only then is cancel clicked.
        QVERIFY(progreso.wait(kEspera));
        Pulsar(ventana, "cmdCancelar");
        QVERIFY(fin.wait(kEspera));
        QVERIFY(!ventana->calculando());
        QCOMPARE(Hijo<QLabel>(ventana, "lblEstado")->text(), QStringLiteral("Cálculo cancelado."));
        // After a cancel nothing is shown or stored, calculation is enabled again and saving the
        // chart is not.
        QVERIFY(!ventana->mostrada());
        QVERIFY(!e.prueba.sesion.ultimaRobustez());
        QVERIFY(Hijo<QPushButton>(ventana, "cmdCalcular")->isEnabled());
        QVERIFY(!Hijo<QPushButton>(ventana, "cmdGuardarGrafico")->isEnabled());
        ComprobarSinSorpresas(e.prueba);
    }

    void cerrarLaVentanaCancela() {
        PrincipalAnalisis e;
        QPointer<frmRobustez> ventana = e.Abrir<frmRobustez>("mnuRobustez");
        CalcularLargo(*ventana);
        ventana->close();
        // Closing during a run deletes the window, and no result reaches the session.
        QTRY_VERIFY(!ventana);
        QVERIFY(!e.prueba.sesion.ultimaRobustez());
        ComprobarSinSorpresas(e.prueba);
    }

    void guardaGraficoYTablas() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmRobustez>("mnuRobustez");
        Ajustar(*ventana, 200, 11, false, 10);
        QVERIFY(Calcular(*ventana));
        // ElegirRuta sets the path that the next file dialog returns. The saved PNG must be at
        // least 1600 pixels wide.
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("robustez.png")));
        Pulsar(ventana, "cmdGuardarGrafico");
        QVERIFY(QImage(QString::fromStdString(e.prueba.Ruta(QStringLiteral("robustez.png")))).width() >=
                1600);
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("robustez.csv")));
        Pulsar(ventana, "cmdGuardarTabla");
        const auto guardada = e.prueba.sesion.ultimaRobustez();
        // The saved table must equal CsvRobustez of the session's stored result, with ',' as
        // separator.
        QCOMPARE(LeerArchivoCompleto(e.prueba.Ruta(QStringLiteral("robustez.csv"))),
                 CsvRobustez(*guardada->datos, guardada->resultado, ','));
        // A file that cannot be written is said so, and nothing else happens.
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("no existe/robustez.csv")));
        Pulsar(ventana, "cmdGuardarTabla");
        QCOMPARE(e.prueba.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(e.prueba.interlocutor.mensajes().front().titulo, std::string("ZENTA USUARIO: Error"));
        // Olvidar is called after the expected error has been checked, before the final
        // ComprobarSinSorpresas.
        e.prueba.interlocutor.Olvidar();
        ComprobarSinSorpresas(e.prueba);
    }

    void captura() {
        PrincipalAnalisis e;
        e.AnadirIncompleta("Prefabricado sin datos");
        auto* ventana = e.Abrir<frmRobustez>("mnuRobustez");
        // The added incomplete alternative must be named in lblAviso before any run.
        QVERIFY(Hijo<QLabel>(ventana, "lblAviso")->text().contains(QStringLiteral("Prefabricado sin datos")));
        ventana->resize(kPantalla);
        Ajustar(*ventana, 10000, 1, false, 10);
        QVERIFY(Calcular(*ventana));
        QTest::qWait(50);
        Capturar(ventana, QStringLiteral("1280x800-robustez"));
        e.prueba.interlocutor.ElegirRuta(RutaCaptura(QStringLiteral("impreso-robustez.png")));
        Pulsar(ventana, "cmdGuardarGrafico");
        // After variants are added, a second run is computed and captured under its own name.
        e.AnadirVariantes(9);
        QVERIFY(Calcular(*ventana));
        QTest::qWait(50);
        Capturar(ventana, QStringLiteral("1280x800-robustez-12"));
        ComprobarSinSorpresas(e.prueba);
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include follows because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PruebaFrmRobustez)
#include "tst_frmRobustez.moc"
