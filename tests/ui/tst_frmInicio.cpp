// Start-up and the small dialogs around the main window: the start dialog,
// preferences, the notices and the about box, with the switches they write.
#include "support/Controles.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/Arranque.hpp"
#include "ui/frmAcercaDe.hpp"
#include "ui/frmAvisoVersionBeta.hpp"
#include "ui/frmConfirmacion.hpp"
#include "ui/frmInicio.hpp"
#include "ui/frmPreferencias.hpp"
#include "ui/frmPrincipal.hpp"
#include "ui/frmSplash.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

// Each slot builds its own SesionDePrueba, so settings written by one test are not read by
// another.
class PruebaInicio : public QObject {
    Q_OBJECT
private slots:
    // Any argument after the program name ends start-up, even an empty string; the program name
    // alone does not.
    void cualquierArgumentoTermina_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("termina");
        QTest::newRow("sin argumentos") << QStringList{"zenta-usuario"} << false;
        QTest::newRow("un argumento") << QStringList{"zenta-usuario", "x.zet"} << true;
        QTest::newRow("vacio") << QStringList{"zenta-usuario", ""} << true;
    }
    void cualquierArgumentoTermina() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, termina);
        QCOMPARE(TerminarPorArgumentos(argumentos), termina);
    }

    // The first lock on the file is taken without asking. Each later attempt asks the yes/no
    // question and is allowed only when the queued answer is Si. Because segunda is destroyed at
    // the end of each pass, both passes meet the lock held by primera.
    void segundaInstanciaPregunta() {
        SesionDePrueba prueba;
        const QString cerrojo = prueba.carpeta.filePath(QStringLiteral("zenta.lock"));
        QLockFile primera(cerrojo);
        QVERIFY(PermitirInstancia(primera, prueba.interlocutor));
        QVERIFY(prueba.interlocutor.mensajes().empty());
        for (Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            QLockFile segunda(cerrojo);
            // Queues the answer the interlocutor gives to the next question.
            prueba.interlocutor.Responder(respuesta);
            QCOMPARE(PermitirInstancia(segunda, prueba.interlocutor), respuesta == Respuesta::Si);
        }
        // at(0) is the question asked in the No pass.
        const Mensaje& pregunta = prueba.interlocutor.mensajes().at(0);
        QCOMPARE(pregunta.titulo, std::string("Proyecto ZENTA"));
        QCOMPARE(pregunta.texto,
                 std::string(
                     "Ya existe una instancia abierta de la aplicación. Desea iniciar una instancia nueva?"));
        QCOMPARE(pregunta.icono, Icono::Pregunta);
        QCOMPARE(pregunta.botones, Botones::SiNo);
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    // Every combination of the beta-notice and start-dialog switches.
    void ventanasDeInicioSegunLosInterruptores_data() {
        QTest::addColumn<bool>("aviso");
        QTest::addColumn<bool>("inicio");
        QTest::newRow("ninguno") << false << false;
        QTest::newRow("aviso") << true << false;
        QTest::newRow("inicio") << false << true;
        QTest::newRow("ambos") << true << true;
    }
    // Handlers registered with AlAparecer record each dialog that appears and then close it. When
    // there is a notice, the start dialog is expected only after the notice is accepted, so its
    // handler is registered inside the notice's handler. The +principal suffix records that the
    // main window was already visible by then. Afterwards the main window must be shown, and no
    // splash window may remain among the top-level windows.
    void ventanasDeInicioSegunLosInterruptores() {
        QFETCH(bool, aviso);
        QFETCH(bool, inicio);
        SesionDePrueba prueba;
        prueba.sesion.ajustes().mostrarAvisoBeta = aviso;
        prueba.sesion.ajustes().mostrarInicio = inicio;
        frmPrincipal principal(prueba.sesion);
        QStringList vistas;
        AlAparecer<frmAvisoVersionBeta>([&](frmAvisoVersionBeta* v) {
            vistas << v->objectName();
            Pulsar(v, "cmdAceptar");
            // Reads the setting at run time rather than the row's inicio, so the handler follows
            // what the switch holds once the notice closes.
            if (prueba.sesion.ajustes().mostrarInicio)
                AlAparecer<frmInicio>([&](frmInicio* i) {
                    vistas << i->objectName() + (principal.isVisible() ? "+principal" : "");
                    i->reject();
                });
        });
        // Without a notice the start dialog is the first to appear, so its handler is registered
        // directly.
        if (!aviso)
            AlAparecer<frmInicio>([&](frmInicio* i) {
                vistas << i->objectName() + (principal.isVisible() ? "+principal" : "");
                i->reject();
            });
        MostrarVentanasDeInicio(prueba.sesion, principal, 0);
        QStringList esperadas;
        if (aviso)
            esperadas << "frmAvisoVersionBeta";
        if (inicio)
            esperadas << "frmInicio+principal";
        QCOMPARE(vistas, esperadas);
        QVERIFY(principal.isVisible());
        // Keeps the loop below from passing trivially on an empty list.
        QVERIFY(QApplication::topLevelWidgets().size() > 0);
        for (QWidget* ventana : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmSplash*>(ventana));
    }

    // Each click on the box writes MOSTRAR_INICIO at once, inverted: checking No mostrar stores
    // False. Three clicks from unchecked therefore store False, True, False, and the in-memory
    // setting follows each write.
    void noMostrarInicioEscribeCadaVez() {
        SesionDePrueba prueba;
        frmInicio inicio(prueba.sesion, nullptr);
        inicio.show();
        QCOMPARE(inicio.windowTitle(), QStringLiteral("Iniciar ZENTA"));
        auto* casilla = Hijo<QCheckBox>(&inicio, "chkNoMostrar");
        QCOMPARE(casilla->text(), QStringLiteral("No mostrar este cuadro de diálogo en el futuro"));
        for (const char* esperado : {"False", "True", "False"}) {
            QTest::mouseClick(casilla, Qt::LeftButton);
            QCOMPARE(prueba.LeerAjuste("GENERAL", "MOSTRAR_INICIO"), std::string(esperado));
            QCOMPARE(prueba.sesion.ajustes().mostrarInicio, std::string(esperado) == "True");
        }
        Capturar(&inicio, QStringLiteral("frmInicio"));
    }

    // Nuevo signals through nuevoPedido and hides the dialog, and the block destroys that dialog
    // before the second one is made. Existente closes the start dialog before the open-file dialog
    // is shown, which the rejected handler sees as an empty list of file dialogs. With the open
    // dialog cancelled, one file dialog is recorded, no message appears and no model path is set.
    void nuevoYExistenteLlamanALaVentanaPrincipal() {
        SesionDePrueba prueba;
        frmPrincipal principal(prueba.sesion);
        {
            frmInicio inicio(prueba.sesion, &principal);
            QSignalSpy nuevo(&inicio, &frmInicio::nuevoPedido);
            inicio.show();
            Pulsar(&inicio, "cmdNuevo");
            QCOMPARE(nuevo.count(), 1);
            QVERIFY(!inicio.isVisible());
        }
        frmInicio inicio(prueba.sesion, &principal);
        connect(&inicio, &frmInicio::existentePedido, &principal, &frmPrincipal::Abrir);
        inicio.show();
        // Cargado returns the shown start dialog, and null once it has closed.
        QCOMPARE(frmInicio::Cargado(), &inicio);
        // The open dialog finds the start dialog already closed.
        bool cerradoAntes = false;
        prueba.interlocutor.ElegirRuta(std::nullopt);
        connect(&inicio, &QDialog::rejected, this,
                [&] { cerradoAntes = prueba.interlocutor.dialogos().empty(); });
        Pulsar(&inicio, "cmdExistente");
        QVERIFY(cerradoAntes);
        QVERIFY(!inicio.isVisible());
        QVERIFY(!frmInicio::Cargado());
        QCOMPARE(prueba.interlocutor.dialogos().size(), std::size_t(1));
        QVERIFY(prueba.interlocutor.mensajes().empty());
        QVERIFY(prueba.sesion.proyecto().modelo.ruta.empty());
    }

    // Rows turn the start switch off and on and accept, or cancel.
    void preferenciasEscribenSoloAlAceptar_data() {
        QTest::addColumn<bool>("inicial");
        QTest::addColumn<bool>("aceptar");
        QTest::newRow("aceptar apagando") << true << true;
        QTest::newRow("aceptar encendiendo") << false << true;
        QTest::newRow("cancelar") << true << false;
    }
    // The click toggles the box from its initial state. Only Aceptar writes the new value;
    // Cancelar leaves the key unwritten, read back as -1, and the in-memory setting unchanged. The
    // colour, weight, reference and language controls are disabled, with Español shown.
    void preferenciasEscribenSoloAlAceptar() {
        QFETCH(bool, inicial);
        QFETCH(bool, aceptar);
        SesionDePrueba prueba;
        prueba.sesion.ajustes().mostrarInicio = inicial;
        frmPreferencias preferencias(prueba.sesion, nullptr);
        preferencias.show();
        auto* casilla = Hijo<QCheckBox>(&preferencias, "chkMostrarInicio");
        QCOMPARE(casilla->isChecked(), inicial);
        for (const char* nombre : {"chkColores", "chkPesos", "chkReferencias", "cbbIdioma"})
            QVERIFY2(!Hijo<QWidget>(&preferencias, nombre)->isEnabled(), nombre);
        QCOMPARE(Hijo<QComboBox>(&preferencias, "cbbIdioma")->currentText(), QStringLiteral("Español"));
        auto* pestanas = Hijo<QTabWidget>(&preferencias, "tspPreferencias");
        QCOMPARE(pestanas->tabText(0), QStringLiteral("General"));
        QCOMPARE(pestanas->tabText(1), QStringLiteral("Árbol de requerimientos"));
        Capturar(&preferencias, QStringLiteral("frmPreferencias"));
        QTest::mouseClick(casilla, Qt::LeftButton);
        Pulsar(&preferencias, aceptar ? "cmdAceptar" : "cmdCancelar");
        QCOMPARE(prueba.LeerAjuste("GENERAL", "MOSTRAR_INICIO"),
                 aceptar ? std::string(inicial ? "False" : "True") : std::string("-1"));
        QCOMPARE(prueba.sesion.ajustes().mostrarInicio, aceptar ? !inicial : inicial);
    }

    // Each click on chkAviso writes MOSTRAR_AVISO_BETA, False after the first click and True after
    // the second, while the start switch stays unwritten.
    void avisoBetaEscribeSuInterruptor() {
        SesionDePrueba prueba;
        frmAvisoVersionBeta aviso(prueba.sesion, nullptr);
        aviso.show();
        QCOMPARE(aviso.windowTitle(), QStringLiteral("ZENTA USUARIO"));
        QStringList textos;
        for (QLabel* etiqueta : aviso.findChildren<QLabel*>())
            textos << etiqueta->text();
        QVERIFY(textos.contains(QStringLiteral(
            "Esta aplicación se encuentra en proceso de desarrollo, por lo que pueden aparecer errores.")));
        auto* casilla = Hijo<QCheckBox>(&aviso, "chkAviso");
        QCOMPARE(casilla->text(), QStringLiteral("No volver a mostrar esta ventana."));
        for (const char* esperado : {"False", "True"}) {
            QTest::mouseClick(casilla, Qt::LeftButton);
            QCOMPARE(prueba.LeerAjuste("GENERAL", "MOSTRAR_AVISO_BETA"), std::string(esperado));
        }
        Capturar(&aviso, QStringLiteral("frmAvisoVersionBeta"));
        QCOMPARE(prueba.LeerAjuste("GENERAL", "MOSTRAR_INICIO"), std::string("-1"));
    }

    // The handler runs when the confirmation appears. SeguirConfirmando returns false when its box
    // was checked and true when it was not, and neither case creates the configuration file.
    void confirmacionDevuelveLaEleccionSinEscribir() {
        SesionDePrueba prueba;
        for (bool marcar : {true, false}) {
            AlAparecer<frmConfirmacion>([marcar](frmConfirmacion* aviso) {
                if (marcar)
                    QTest::mouseClick(Hijo<QCheckBox>(aviso, "chkAviso"), Qt::LeftButton);
                Pulsar(aviso, "cmdAceptar");
            });
            QCOMPARE(frmConfirmacion::SeguirConfirmando(nullptr), !marcar);
        }
        QVERIFY(!QFileInfo::exists(QString::fromStdString(prueba.sesion.carpetas().configuracion)));
    }

    // The version label must read Versión followed by three dot-separated numbers.
    void acercaDeMuestraLaVersion() {
        frmAcercaDe acercaDe(nullptr);
        QCOMPARE(acercaDe.windowTitle(), QStringLiteral("Acerca de ZENTA Usuario"));
        const QString version = Hijo<QLabel>(&acercaDe, "lblVersion")->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^Versión \\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(),
                 qPrintable(version));
        Capturar(&acercaDe, QStringLiteral("frmAcercaDe"));
    }
};

QTEST_MAIN(PruebaInicio)
#include "tst_frmInicio.moc"
