// Ending an edit in the value-entry window: the sum question keeps the
// alternative shown, a text that cannot be stored is never lost in silence,
// a value outside its admissible range is marked, and the selection never
// hides a cell's colour.
#include "support/Controles.hpp"
#include "support/VentanaValores.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/Rotulos.hpp"
#include "ui/frmMatrizValores.hpp"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

const PosicionIndicador kContinuo{1, 1, 0, 1};

QColor Color(QTableView& r, int fila, int columna) {
    return r.model()->index(fila, columna).data(Qt::BackgroundRole).value<QColor>();
}

} // namespace

class PruebaAlternativasEdicion : public QObject {
    Q_OBJECT
private slots:
    // The sum question comes from the tab change that committed the total:
    // after "Sí" the edited alternative stays shown, tab and grid alike, and
    // the next value typed goes to it.
    void laPreguntaDeSumaNoCambiaDeAlternativa() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        v.valor(0, kContinuo, 0, 0) = ValorEntrada::Numero(10);
        v.valor(0, kContinuo, 0, 1) = ValorEntrada::Numero(20);
        auto& r = v.rejilla("grdComponentes");
        auto* pestanas = v.ventana->findChild<QTabBar*>("tspAlternativas");
        v.Clic(r, 0, 0);
        QTest::keyClicks(&v.editor(), "40");
        v.interlocutor.Responder(Respuesta::Si);
        bool matriz = false;
        AlAparecer<frmMatrizValores>([&](frmMatrizValores* m) {
            matriz = true;
            Pulsar(m, "cmdCancelar");
        });
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QVERIFY(matriz);
        QCOMPARE(pestanas->currentIndex(), 0);
        QCOMPARE(v.ventana->modeloFichas().alternativa(), 0);
        QCOMPARE(v.ventana->alternativaSeleccionada(), 0);
        v.Escribir(r, 0, 1, "5");
        QCOMPARE(v.valor(0, kContinuo, 1, 2).numero(), 5.0);
        QVERIFY(v.valor(1, kContinuo, 1, 2).esVacio());
        // Nothing pending now: the tab changes as asked.
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QCOMPARE(pestanas->currentIndex(), 1);
        QCOMPARE(v.ventana->modeloFichas().alternativa(), 1);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    // A text that is not a number is never stored and never dropped in
    // silence: Enter drops it saying so; a tab change stops, the editor
    // keeping the text until it is mended or cancelled. A refused key is said too.
    void unTextoQueNoEsNumeroNoSeGuarda() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        QSignalSpy aviso(&v.sesion, &Sesion::aviso);
        auto& r = v.rejilla("grdComponentes");
        auto* pestanas = v.ventana->findChild<QTabBar*>("tspAlternativas");
        v.Escribir(r, 0, 0, "+-");
        QVERIFY(!v.editor().isVisible());
        QVERIFY(v.valor(0, kContinuo, 0, 2).esVacio());
        QCOMPARE(aviso.count(), 1);
        QCOMPARE(aviso.at(0).at(0).toString(),
                 QStringLiteral("\"+-\" no es un valor válido: se mantiene el anterior."));
        v.Clic(r, 0, 0);
        QTest::keyClicks(&v.editor(), "+-");
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QCOMPARE(pestanas->currentIndex(), 0);
        QCOMPARE(v.ventana->modeloFichas().alternativa(), 0);
        QVERIFY(v.editor().isVisible());
        QCOMPARE(v.editor().text(), QStringLiteral("+-"));
        QCOMPARE(aviso.count(), 2);
        QVERIFY(aviso.at(1).at(0).toString().contains(QStringLiteral("corríjalo, o pulse Esc")));
        QTest::keyClick(&v.editor(), Qt::Key_Escape);
        QVERIFY(!v.editor().isVisible());
        QTest::keyClick(&r, 'q');
        QCOMPARE(aviso.count(), 3);
        QCOMPARE(aviso.at(2).at(0).toString(),
                 QStringLiteral("El carácter \"q\" no puede formar parte de un número."));
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QCOMPARE(v.ventana->modeloFichas().alternativa(), 1);
    }

    // A value the evaluation will refuse is marked as soon as it is typed, in
    // a colour of its own, with the admissible range in its tooltip.
    void unValorFueraDeRangoSeMarca() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        Modelo& modelo = v.sesion.proyecto().modelo;
        modelo.requerimientos[0].hijos[0].hijos[0].funcion.minimo = Cota{"<", 0.0};
        auto& r = v.rejilla("grdComponentes");
        v.Escribir(r, 0, 3, "-5");
        QCOMPARE(v.valor(0, kContinuo, 3, 2).numero(), -5.0);
        QCOMPARE(Color(r, 0, 3), kColorFueraDeRango);
        QVERIFY(kColorFueraDeRango != kColorSinValor && kColorFueraDeRango != kColorConValor);
        QCOMPARE(r.model()->index(0, 3).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Fuera del rango admisible: valor ≥ 0"));
        v.ventana->setFormatoTabla(true);
        QCOMPARE(Color(v.rejilla("grdIndicadores"), 0, 0), kColorFueraDeRango);
        v.ventana->setFormatoTabla(false);
        v.Escribir(r, 0, 3, "5");
        QCOMPARE(Color(r, 0, 3), kColorConValor);
        QVERIFY(!r.model()->index(0, 3).data(Qt::ToolTipRole).isValid());
        // Only the total the evaluation reads is tested: a stage's share may be negative.
        v.ventana->setEtapa(0);
        v.Escribir(r, 0, 0, "-1");
        QCOMPARE(Color(r, 0, 0), kColorConValor);
    }

    // The selection never hides a cell's colour: an empty cell stays pink
    // when the grid has lost the focus (white would say "answered").
    void laSeleccionConservaElColorSinFoco() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Clic(r, 0, 1);
        QTest::keyClick(&v.editor(), Qt::Key_Escape);
        QCOMPARE(r.currentIndex(), r.model()->index(0, 1));
        auto colorPintado = [&] {
            const QRect celda = r.visualRect(r.model()->index(0, 1));
            return r.viewport()->grab().toImage().pixelColor(celda.center() + QPoint(celda.width() / 4, 0));
        };
        QCOMPARE(colorPintado(), kColorSinValor);
        v.Clic(v.rejilla("grdRequerimientosFichas"), 0, 3);
        QVERIFY(!r.hasFocus());
        QCOMPARE(colorPintado(), kColorSinValor);
    }
};

QTEST_MAIN(PruebaAlternativasEdicion)
#include "tst_frmAlternativasEdicion.moc"
