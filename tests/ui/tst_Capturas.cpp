// Pictures of the windows a user reads most, at 1280 x 800 on the bundled
// example: the cards and table views, the results of a compilation and the
// model preview. The names they show fit, or are elided with the whole text
// in a tooltip; in the value-entry window every name of the example reads
// whole, wrapped onto as many lines as it needs.
#include "persistence/ArchivoProyecto.hpp"
#include "support/Controles.hpp"
#include "support/SesionDePrueba.hpp"
#include "support/TextosRecortados.hpp"
#include "ui/AnchosColumnas.hpp"
#include "ui/ExploradorModelos.hpp"
#include "ui/PanelModelo.hpp"
#include "ui/ResultadosCompilacion.hpp"
#include "ui/frmAbrirModelo.hpp"
#include "ui/frmAlternativas.hpp"
#include "ui/frmCompilacion.hpp"
#include "ui/frmPrincipal.hpp"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

using namespace zenta;
using namespace zenta::prueba;

namespace {

constexpr QSize kPantalla(1280, 800);

struct Ejemplo {
    Ejemplo() : ventana(prueba.sesion) {
        ventana.resize(kPantalla);
        ventana.show();
        activa = QTest::qWaitForWindowActive(&ventana);
        ruta = prueba.CopiarProyectoEjemplo(QStringLiteral("Archivos de proyecto/edificio.zet"));
        prueba.interlocutor.ElegirRuta(ruta);
        Herramienta("Abrir");
    }
    void Herramienta(const char* nombre) {
        auto* barra = Hijo<QToolBar>(&ventana, "tlbPrincipal");
        QTest::mouseClick(barra->widgetForAction(Hijo<QAction>(&ventana, nombre)), Qt::LeftButton);
    }
    SesionDePrueba prueba;
    frmPrincipal ventana;
    std::string ruta;
    bool activa = false;
};

// Every caption and name of both grids whole in its cell, and the two grids'
// rows equally high, so each value stays beside its indicator.
void NombresEnteros(QWidget& ventana, const char* arbol, const char* valores) {
    auto* rejillaArbol = Hijo<QTableView>(&ventana, arbol);
    auto* rejillaValores = Hijo<QTableView>(&ventana, valores);
    for (QTableView* rejilla : {rejillaArbol, rejillaValores}) {
        const QStringList recortados = TextosRecortados(*rejilla);
        QVERIFY2(recortados.isEmpty(), qPrintable(recortados.join(QLatin1Char('\n'))));
    }
    QCOMPARE(rejillaArbol->horizontalHeader()->height(), rejillaValores->horizontalHeader()->height());
    QCOMPARE(rejillaArbol->model()->rowCount(), rejillaValores->model()->rowCount());
    for (int f = 0; f < rejillaArbol->model()->rowCount(); ++f)
        QCOMPARE(rejillaArbol->rowHeight(f), rejillaValores->rowHeight(f));
}

} // namespace

class PruebaCapturas : public QObject {
    Q_OBJECT
private slots:
    void fichasYTabla() {
        Ejemplo e;
        QVERIFY(e.activa);
        QTest::qWait(50);
        frmAlternativas& valores = *e.ventana.ventanaValores();
        Capturar(&e.ventana, QStringLiteral("1280x800-fichas"));
        NombresEnteros(valores, "grdRequerimientosFichas", "grdComponentes");
        if (QTest::currentTestFailed())
            return;
        valores.setFormatoTabla(true);
        QTest::qWait(50);
        Capturar(&e.ventana, QStringLiteral("1280x800-tabla"));
        NombresEnteros(valores, "grdRequerimientosTabla", "grdIndicadores");
        if (QTest::currentTestFailed())
            return;
        // Every tab caption whole, with its tooltip.
        for (const char* nombre : {"tspAlternativas", "tspComponentes"}) {
            auto* pestanas = Hijo<QTabBar>(&valores, nombre);
            for (int k = 0; k < pestanas->count(); ++k) {
                QVERIFY2(pestanas->tabRect(k).width() >
                             AnchoTexto(pestanas->fontMetrics(), pestanas->tabText(k)),
                         qPrintable(pestanas->tabText(k)));
                QCOMPARE(pestanas->tabToolTip(k), pestanas->tabText(k));
            }
        }
        // The table leaves room for the indicators' names and units on one
        // line (the alternatives' names wrap over their narrow columns).
        auto* arbol = Hijo<QTableView>(&valores, "grdRequerimientosTabla");
        const int indicadores = arbol->model()->columnCount() - 1;
        for (int f = 0; f < arbol->model()->rowCount(); ++f) {
            const QString texto = arbol->model()->index(f, indicadores).data().toString();
            QVERIFY2(arbol->columnWidth(indicadores) > AnchoTexto(arbol->fontMetrics(), texto),
                     qPrintable(texto));
            // Any name cut in the other columns is whole in its tooltip.
            for (int c = 0; c < indicadores; ++c)
                QCOMPARE(arbol->model()->index(f, c).data(Qt::ToolTipRole),
                         arbol->model()->index(f, c).data());
        }
    }

    void resultados() {
        Ejemplo e;
        QVERIFY(e.activa);
        e.prueba.interlocutor.Responder(Respuesta::Si);
        e.prueba.interlocutor.ElegirRuta(e.prueba.Ruta(QStringLiteral("edificio.zeu")));
        e.Herramienta("Compilar");
        frmCompilacion* compilacion = e.ventana.compilacion();
        QVERIFY(compilacion && compilacion->isVisible());
        compilacion->resize(kPantalla);
        QTest::qWait(50);
        Capturar(compilacion, QStringLiteral("1280x800-resultados"));
        // Names cut in a narrow window are whole in their tooltips.
        QTableWidget* tabla = compilacion->resultados()->tabla();
        for (int c = 0; c < tabla->columnCount(); ++c)
            QCOMPARE(tabla->horizontalHeaderItem(c)->toolTip(), tabla->horizontalHeaderItem(c)->text());
        for (int f = 0; f < tabla->rowCount(); ++f)
            QCOMPARE(tabla->item(f, 1)->toolTip(), tabla->item(f, 1)->text());
    }

    void previsualizacionDelModelo() {
        SesionDePrueba prueba;
        const QString modelo = QString::fromStdString(prueba.Ruta(QStringLiteral("Modelos/edificio.zep")));
        QVERIFY(QFile::copy(QStringLiteral(ZENTA_EXAMPLES "/edificio.txt"), modelo));
        frmAbrirModelo seleccion(prueba.sesion);
        seleccion.resize(kPantalla);
        seleccion.show();
        QVERIFY(seleccion.explorador()->setDirectorio(QFileInfo(modelo).path()));
        QVERIFY(seleccion.explorador()->SeleccionarArchivo(QStringLiteral("edificio.zep")));
        QTest::qWait(50);
        Capturar(&seleccion, QStringLiteral("1280x800-modelo"));
        // The components and the stages read whole, without scrolling sideways.
        QCOMPARE(seleccion.panel()->componentes()->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(seleccion.panel()->etapas()->horizontalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(PruebaCapturas)
#include "tst_Capturas.moc"
