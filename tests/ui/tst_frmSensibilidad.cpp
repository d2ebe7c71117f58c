// The sensitivity window, opened from the Análisis menu of the main window
// on the bundled example: the menu's items follow the project's complete
// alternatives; a node clicked in the tree shows the library's lines,
// current weight, crossings and changes of winner; the window follows the
// project as it changes; chart and table are saved through the file dialogs.
#include "analysis/SalidaAnalisis.hpp"
#include "core/Archivos.hpp"
#include "support/Controles.hpp"
#include "support/PrincipalAnalisis.hpp"
#include "ui/EditorValor.hpp"
#include "ui/GraficoSensibilidad.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/frmAlternativas.hpp"
#include "ui/frmSensibilidad.hpp"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Returns the first series of the chart whose object name matches. The result is null both when no
// series has that name and when the series found is not an XY series, so callers must check it
// before use.
QXYSeries* Serie(QChart* grafico, const QString& nombre) {
    for (QAbstractSeries* serie : grafico->series())
        if (serie->objectName() == nombre)
            return qobject_cast<QXYSeries*>(serie);
    return nullptr;
}

// The library's sensitivity of the node, on the project as the session holds it.
SensibilidadNodo Esperada(SesionDePrueba& prueba, const std::string& codigo, DatosAnalisis& datos) {
    // The prepared data goes into the caller's variable rather than staying local, because the
    // node and the alternative indices in the result only make sense against that same data, and
    // the caller reads names and totals from it.
    datos = PrepararAnalisis(prueba.sesion.proyecto());
    return Sensibilidad(datos, datos.BuscarNodo(codigo));
}

// Checks the window's chart and its table of changes against the library's result for the node.
// That result is recomputed from the session's project at the time of the call, so the check still
// holds after the project changes.
void ComprobarGrafico(frmSensibilidad& ventana, SesionDePrueba& prueba, const std::string& codigo) {
    DatosAnalisis datos;
    const SensibilidadNodo s = Esperada(prueba, codigo, datos);
    // The window must have a result before it is dereferenced. QVERIFY returns from this helper on
    // failure, so the lines below never see a null pointer.
    QVERIFY(ventana.sensibilidad());
    QCOMPARE(ventana.sensibilidad()->nodo, s.nodo);
    QChart* grafico = Hijo<QChartView>(&ventana, "graficoSensibilidad")->chart();
    for (std::size_t a = 0; a < datos.numAlternativas(); ++a) {
        QXYSeries* linea = Serie(grafico, QString::fromStdString(datos.alternativas[a]));
        QVERIFY(linea);
        // Each alternative's line runs from weight zero to s.hermanos. For example, with
        // s.hermanos at 1, conPesoCero[a] at 0.4 and conPesoTotal[a] at 0.7, the expected points
        // are (0, 0.4) and (1, 0.7).
        QCOMPARE(linea->points(), (QList<QPointF>{{0.0, s.conPesoCero[a]}, {s.hermanos, s.conPesoTotal[a]}}));
    }
    // The current weight is drawn as a vertical marker, so only the x of its first two points is
    // compared, and both must equal s.peso.
    QXYSeries* actual = Serie(grafico, QLatin1String(kSeriePesoActual));
    QVERIFY(actual);
    QCOMPARE(actual->at(0).x(), s.peso);
    QCOMPARE(actual->at(1).x(), s.peso);
    QList<QPointF> cruces;
    for (const Cruce& c : s.cruces)
        cruces << QPointF(c.peso, TotalConPeso(datos, s.nodo, std::size_t(c.a), c.peso));
    QXYSeries* marcados = Serie(grafico, QLatin1String(kSerieCruces));
    // With no crossings the window may leave the series out. A missing series then compares as an
    // empty list, which matches only an empty list of crossings.
    QCOMPARE(marcados ? marcados->points() : QList<QPointF>{}, cruces);

    auto* tabla = Hijo<QTableWidget>(&ventana, "tblCambios");
    QCOMPARE(tabla->rowCount(), int(s.cambios.size()));
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        const CambioGanadora& c = s.cambios[std::size_t(fila)];
        // Weights in the table have two decimals and a comma, so a weight of 0.5 must read 0,50.
        // Rows follow the library's order of changes.
        QCOMPARE(tabla->item(fila, 0)->text(), QString::number(c.peso, 'f', 2).replace('.', ','));
        // Column 1 names the alternative indexed by c.de, and column 2 the one indexed by c.a.
        QCOMPARE(tabla->item(fila, 1)->text(), QString::fromStdString(datos.alternativas[std::size_t(c.de)]));
        QCOMPARE(tabla->item(fila, 2)->text(), QString::fromStdString(datos.alternativas[std::size_t(c.a)]));
    }
}

} // namespace

class PruebaFrmSensibilidad : public QObject {
    Q_OBJECT
private slots:
    // The menu holds exactly these three items in this order. Sensibilidad is inactive before the
    // example is opened, active with it open, and inactive again once a value is cleared.
    void menuSoloConAlternativaCompleta() {
        PrincipalAnalisis e(false);
        QVERIFY(e.activa);
        QStringList elementos;
        for (QAction* accion : Hijo<QMenu>(&e.principal, "mnuAnalisis")->actions())
            elementos << accion->text();
        QCOMPARE(elementos, QStringList({"&Sensibilidad…", "&Tornado…", "&Robustez…"}));
        QVERIFY(!e.ElementoActivo("mnuSensibilidad"));
        // The path is queued first, so the open dialog shown by Archivo > Abrir receives the copy
        // of the example.
        e.prueba.interlocutor.ElegirRuta(
            e.prueba.CopiarProyectoEjemplo(QStringLiteral("Archivos de proyecto/edificio.zet")));
        e.Menu("mnuArchivo", "mnuAbrir");
        for (const char* elemento : {"mnuSensibilidad", "mnuTornado", "mnuRobustez"})
            QVERIFY2(e.ElementoActivo(elemento), elemento);
        // Every alternative loses a value, as a cleared cell loses it.
        for (Alternativa& alternativa : e.prueba.sesion.proyecto().alternativas)
            Valores(alternativa, {1, 1, 0, 1})->total(0) = {};
        // The values were changed on the project directly, not through the grid, so the session is
        // marked changed before the menu's state is read again.
        e.prueba.sesion.marcarCambios();
        QVERIFY(!e.ElementoActivo("mnuSensibilidad"));
        ComprobarSinSorpresas(e.prueba);
    }

    // The value being typed is part of the project analysed: a text that
    // cannot be stored stops the command, and the editor keeps it.
    void unTextoRechazadoNoAbreElAnalisis() {
        PrincipalAnalisis e;
        frmAlternativas* valores = e.principal.ventanaValores();
        QVERIFY(valores);
        auto* rejilla = Hijo<QTableView>(valores, "grdComponentes");
        QModelIndex celda;
        // Scans rows from the top and stops at the first row whose last column is a number cell,
        // so the editor opened below edits a value that feeds the analysis.
        for (int fila = 0; fila < rejilla->model()->rowCount() && !celda.isValid(); ++fila)
            if (const QModelIndex i = rejilla->model()->index(fila, rejilla->model()->columnCount() - 1);
                i.data(ModeloValores::RolTipo).toInt() == int(TipoCelda::Numero))
                celda = i;
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
        auto* editor = Hijo<EditorValor>(valores, "txtValor");
        QTest::keyClicks(editor, QStringLiteral("+-"));
        e.Menu("mnuAnalisis", "mnuSensibilidad");
        // findChild searches all descendants, so no sensitivity window may exist anywhere under
        // the main window.
        QVERIFY(!e.principal.findChild<frmSensibilidad*>());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QStringLiteral("+-"));
        // Escape drops the rejected text, so no pending edit is left for the final check.
        QTest::keyClick(editor, Qt::Key_Escape);
        ComprobarSinSorpresas(e.prueba);
    }

    void abreCentradaSobreLaVentanaPrincipal() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmSensibilidad>("mnuSensibilidad");
        QVERIFY(ventana);
        // The window is parented to the main window, which is also what lets findChildren count it
        // further down.
        QCOMPARE(ventana->parentWidget(), &e.principal);
        // Within the frame's few pixels, unknown until the window shows.
        QVERIFY(
            (ventana->frameGeometry().center() - e.principal.frameGeometry().center()).manhattanLength() <=
            8);
        // Chosen again, the same window comes forward.
        e.Menu("mnuAnalisis", "mnuSensibilidad");
        // Choosing the item a second time must not create a second window: exactly one window of
        // this type remains.
        QCOMPARE(e.principal.findChildren<frmSensibilidad*>().size(), 1);
        ComprobarSinSorpresas(e.prueba);
    }

    void nodoElegidoConElRaton() {
        PrincipalAnalisis e;
        // The wood alternative is made worse before opening so that some nodes give changes of
        // winner; on the unchanged example node C1R1 has none, as the next test shows.
        e.EmpeorarMadera();
        auto* ventana = e.Abrir<frmSensibilidad>("mnuSensibilidad");
        QVERIFY(ventana);
        // Right after opening, and without any click, the window shows node R1.
        ComprobarGrafico(*ventana, e.prueba, "R1");
        auto* arbol = Hijo<QTreeWidget>(ventana, "tvwRequerimientos");
        // The nodes span several levels and both branches, R1 and R2, and the chart is rechecked
        // after each click.
        for (const char* codigo : {"C1R1", "I1C1R1", "S2C2R1", "I1C1R2"}) {
            ClicNodo(*arbol, QLatin1String(codigo));
            ComprobarGrafico(*ventana, e.prueba, codigo);
        }
        // The last node clicked, I1C1R2, has at least one change of winner here, and the table
        // listing the changes must then be visible.
        QVERIFY(!ventana->sensibilidad()->cambios.empty());
        QVERIFY(Hijo<QTableWidget>(ventana, "tblCambios")->isVisible());
        ComprobarSinSorpresas(e.prueba);
    }

    void sigueLosCambiosDelProyecto() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmSensibilidad>("mnuSensibilidad");
        ClicNodo(*Hijo<QTreeWidget>(ventana, "tvwRequerimientos"), QStringLiteral("C1R1"));
        QVERIFY(ventana->sensibilidad()->cambios.empty());
        QVERIFY(Hijo<QLabel>(ventana, "lblCambios")->text().contains(QStringLiteral("es la misma")));
        e.EmpeorarMadera();
        // The window recomputes on its own after the project changes. QTRY_VERIFY polls, by
        // default for up to five seconds, until the changes appear, since the update need not be
        // immediate.
        QTRY_VERIFY(!ventana->sensibilidad()->cambios.empty());
        ComprobarGrafico(*ventana, e.prueba, "C1R1");
        ComprobarSinSorpresas(e.prueba);
    }

    void incompletasNombradas() {
        PrincipalAnalisis e;
        // An alternative without data is added before opening. It is named in the warning and gets
        // no line, while the complete alternatives keep theirs.
        e.AnadirIncompleta("Prefabricado sin datos");
        auto* ventana = e.Abrir<frmSensibilidad>("mnuSensibilidad");
        auto* aviso = Hijo<QLabel>(ventana, "lblAviso");
        QVERIFY(aviso->isVisible());
        QVERIFY(aviso->text().contains(QStringLiteral("Prefabricado sin datos")));
        QChart* grafico = Hijo<QChartView>(ventana, "graficoSensibilidad")->chart();
        QVERIFY(!Serie(grafico, QStringLiteral("Prefabricado sin datos")));
        QVERIFY(Serie(grafico, QStringLiteral("Hormigón armado")));
        ComprobarSinSorpresas(e.prueba);
    }

    void guardaGraficoYTabla() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmSensibilidad>("mnuSensibilidad");
        ClicNodo(*Hijo<QTreeWidget>(ventana, "tvwRequerimientos"), QStringLiteral("C2R1"));
        // Without an extension the program gives the file its own.
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("Archivos de proyecto/lineas")));
        // The button's save dialog receives the queued path, and the chart is then read back from
        // that path with .png added.
        Pulsar(ventana, "cmdGuardarGrafico");
        const QImage imagen(
            QString::fromStdString(e.prueba.Ruta(QStringLiteral("Archivos de proyecto/lineas.png"))));
        // The saved image must be at least 1600 by 1000 pixels.
        QVERIFY(imagen.width() >= 1600);
        QVERIFY(imagen.height() >= 1000);
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("Archivos de proyecto/lineas.csv")));
        Pulsar(ventana, "cmdGuardarTabla");
        DatosAnalisis datos;
        // The CSV must match, byte for byte, what CsvSensibilidad writes for the single result of
        // C2R1, with ',' passed as the last argument.
        const SensibilidadNodo s = Esperada(e.prueba, "C2R1", datos);
        QCOMPARE(LeerArchivoCompleto(e.prueba.Ruta(QStringLiteral("Archivos de proyecto/lineas.csv"))),
                 CsvSensibilidad(datos, {s}, ','));

        const auto& dialogos = e.prueba.interlocutor.dialogos();
        QCOMPARE(dialogos.size(), std::size_t(3)); // the project's, then the two saves
        QCOMPARE(dialogos[1].titulo, std::string("Guardar gráfico como..."));
        QCOMPARE(dialogos[1].filtro, std::string("Imágenes PNG (*.png)|*.png"));
        QCOMPARE(dialogos[2].titulo, std::string("Guardar tabla como..."));
        // The table's dialog opens in the project's folder.
        QCOMPARE(dialogos[2].carpetaInicial, e.prueba.Ruta(QStringLiteral("Archivos de proyecto")));
        // The suggested file name ends with the analysis and the node code, here Sensibilidad
        // C2R1.
        QVERIFY(
            QString::fromStdString(dialogos[2].nombreArchivo).endsWith(QStringLiteral("Sensibilidad C2R1")));
        ComprobarSinSorpresas(e.prueba);
    }

    void captura() {
        PrincipalAnalisis e;
        auto* ventana = e.Abrir<frmSensibilidad>("mnuSensibilidad");
        // The window is sized to kPantalla so the captures have a fixed size. Each qWait(50) gives
        // the chart time to lay itself out before it is captured.
        ventana->resize(kPantalla);
        ClicNodo(*Hijo<QTreeWidget>(ventana, "tvwRequerimientos"), QStringLiteral("C1R1"));
        QTest::qWait(50);
        Capturar(ventana, QStringLiteral("1280x800-sensibilidad"));
        e.EmpeorarMadera();
        QTest::qWait(50);
        Capturar(ventana, QStringLiteral("1280x800-sensibilidad-cambios"));
        e.prueba.interlocutor.ElegirRuta(RutaCaptura(QStringLiteral("impreso-sensibilidad.png")));
        Pulsar(ventana, "cmdGuardarGrafico");
        // Nine more alternatives fill the chart and the legend with many lines.
        e.AnadirVariantes(9);
        QTest::qWait(50);
        Capturar(ventana, QStringLiteral("1280x800-sensibilidad-12"));
        // The legend as wide as the longest line of its names.
        QLegend* leyenda = Hijo<QChartView>(ventana, "graficoSensibilidad")->chart()->legend();
        // A label may span several lines joined by <br>. Each line, measured in the legend's font,
        // must be narrower than the legend, so no name is cut.
        for (QLegendMarker* marca : leyenda->markers())
            for (const QString& linea : marca->label().split(QStringLiteral("<br>")))
                QVERIFY2(leyenda->geometry().width() >
                             QFontMetricsF(leyenda->font()).horizontalAdvance(linea),
                         qPrintable(linea));
        ComprobarSinSorpresas(e.prueba);
    }
};

QTEST_MAIN(PruebaFrmSensibilidad)
#include "tst_frmSensibilidad.moc"
