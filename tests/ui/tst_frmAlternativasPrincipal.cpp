// The value-entry window inside the main window: the stage panel and the
// cards/table menu items drive it.
#include "support/SesionDePrueba.hpp"
#include "ui/PanelEtapas.hpp"
#include "ui/frmAlternativas.hpp"
#include "ui/frmPrincipal.hpp"

#include <QAction>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

// Drives the value-entry window only through the main window, checking that the stage panel's
// buttons and the cards/table menu items reach it and stay in step with it.
class PruebaAlternativasPrincipal : public QObject {
    Q_OBJECT
private slots:
    void etapasYFormatoDesdeLaVentanaPrincipal() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"Hormigón", "Acero"});
        frmPrincipal ventana(prueba.sesion);
        ventana.resize(1280, 760);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ventana.MostrarVentanaValores();
        frmAlternativas* valores = ventana.ventanaValores();
        QVERIFY(valores);
        QCOMPARE(ventana.pctPrincipal()->numBotones(), 5);
        // The prepared project gives five stage buttons, and the window opens on the last one,
        // index 4, with that same button checked.
        QCOMPARE(valores->etapaSeleccionada(), 4);
        QVERIFY(ventana.pctPrincipal()->optEtapas(4)->isChecked());

        QTest::mouseClick(ventana.pctPrincipal()->optEtapas(1), Qt::LeftButton);
        QCOMPARE(valores->etapaSeleccionada(), 1);
        // Triggering the action switches the format directly, without opening the menu first.
        ventana.findChild<QAction*>("mnuTabla")->trigger();
        QVERIFY(valores->formatoTabla());
        QVERIFY(valores->findChild<QTableView*>("grdIndicadores")->isVisible());
        Capturar(&ventana, QStringLiteral("frmPrincipal-tabla"));
        ventana.findChild<QAction*>("mnuFichas")->trigger();
        QVERIFY(!valores->formatoTabla());
        // Processes events for 20 ms before the capture is taken.
        QTest::qWait(20);
        Capturar(&ventana, QStringLiteral("frmPrincipal-fichas"));
        // A refill after the project changed keeps the panel and the window in step.
        valores->LlenarControles();
        // The panel's checked button is back at index 4 after the refill, although stage 1 was
        // chosen earlier.
        QVERIFY(ventana.pctPrincipal()->optEtapas(4)->isChecked());
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }
};

QTEST_MAIN(PruebaAlternativasPrincipal)
#include "tst_frmAlternativasPrincipal.moc"
