// How the value-entry grids share the window: a value wider than its column
// widens it; in a window too narrow for every name the values keep their
// room, the names wrap, what is still cut has its tooltip, and the rows of
// both grids stay aligned; once
// the window is wide again every name reads whole; the cell editor follows
// its cell as columns and rows are resized.
#include "support/LecturaPrueba.hpp"
#include "support/TextosRecortados.hpp"
#include "support/VentanaValores.hpp"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// The bundled example in a window of its own.
void AbrirEjemplo(VentanaValores& v) {
    auto proyecto = LeerArchivoProyecto(ZENTA_EXAMPLES "/proyecto-edificio.txt", v.interlocutor);
    QVERIFY(proyecto);
    v.sesion.proyecto() = *proyecto;
    v.ventana->LlenarControles();
}

void Redimensionar(VentanaValores& v, QSize tamano) {
    v.ventana->resize(tamano);
    QCoreApplication::processEvents();
}

void FilasAlineadas(QTableView& arbol, QTableView& valores) {
    QCOMPARE(arbol.model()->rowCount(), valores.model()->rowCount());
    for (int f = 0; f < arbol.model()->rowCount(); ++f)
        QCOMPARE(arbol.rowHeight(f), valores.rowHeight(f));
}

void NadaRecortado(QTableView& rejilla) {
    const QStringList recortados = TextosRecortados(rejilla);
    QVERIFY2(recortados.isEmpty(), qPrintable(recortados.join(QLatin1Char('\n'))));
}

// Every caption and name in full in its tooltip.
void ConSusTooltips(QTableView& rejilla) {
    const QAbstractItemModel& modelo = *rejilla.model();
    for (int c = 0; c < modelo.columnCount(); ++c)
        QCOMPARE(modelo.headerData(c, Qt::Horizontal, Qt::ToolTipRole),
                 modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole));
    for (int f = 0; f < modelo.rowCount(); ++f)
        for (int c = 0; c < modelo.columnCount(); ++c)
            QCOMPARE(modelo.index(f, c).data(Qt::ToolTipRole), modelo.index(f, c).data());
}

} // namespace

class PruebaPanelValores : public QObject {
    Q_OBJECT
private slots:
    void unValorAnchoEnsanchaSuColumna() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Escribir(r, 0, 0, "123456789012,25");
        // The values on screen are measured once the grid has repainted.
        QCoreApplication::processEvents();
        QCOMPARE(r.model()->index(0, 0).data().toString(), QStringLiteral("123456789012,25"));
        NadaRecortado(r);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    void anchoDeLaVentana_data() {
        QTest::addColumn<bool>("tabla");
        QTest::addColumn<QString>("arbol");
        QTest::addColumn<QString>("valores");
        QTest::newRow("fichas") << false << "grdRequerimientosFichas"
                                << "grdComponentes";
        QTest::newRow("tabla") << true << "grdRequerimientosTabla"
                               << "grdIndicadores";
    }

    void anchoDeLaVentana() {
        QFETCH(bool, tabla);
        QFETCH(QString, arbol);
        QFETCH(QString, valores);
        VentanaValores v;
        QVERIFY(v.Mostrar());
        AbrirEjemplo(v);
        v.ventana->setFormatoTabla(tabla);
        auto& rejillaArbol = v.rejilla(qPrintable(arbol));
        auto& rejillaValores = v.rejilla(qPrintable(valores));
        // Narrow: the values keep their room and scroll sideways; the tree's
        // names give way, whole in their tooltips.
        Redimensionar(v, {640, 480});
        FilasAlineadas(rejillaArbol, rejillaValores);
        ConSusTooltips(rejillaArbol);
        NadaRecortado(rejillaValores);
        // As wide as in a 1280 x 800 main window.
        Redimensionar(v, {1070, 690});
        FilasAlineadas(rejillaArbol, rejillaValores);
        NadaRecortado(rejillaArbol);
        NadaRecortado(rejillaValores);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    void elEditorSigueASuCelda() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        AbrirEjemplo(v);
        auto& r = v.rejilla("grdComponentes");
        v.Clic(r, 2, 1);
        QVERIFY(v.editor().isVisible());
        const QRect antes = v.editor().geometry();
        // Narrower: the names wrap, the rows above grow and the columns shrink.
        Redimensionar(v, {640, 480});
        const QModelIndex celda = r.model()->index(2, 1);
        QCOMPARE(v.editor().geometry(), r.visualRect(celda).adjusted(1, 1, -1, -1));
        QVERIFY(v.editor().geometry() != antes);
        QTest::keyClick(&v.editor(), Qt::Key_Escape);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }
};

QTEST_MAIN(PruebaPanelValores)
#include "tst_PanelValores.moc"
