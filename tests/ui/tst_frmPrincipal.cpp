// The main window: menus and tool bar, captions, and the project commands
// new, open, save, save as and exit with their questions.
#include "support/Controles.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/ComandosProyecto.hpp"
#include "ui/ExploradorModelos.hpp"
#include "ui/FondoPrincipal.hpp"
#include "ui/PanelEtapas.hpp"
#include "ui/frmAbrirModelo.hpp"
#include "ui/frmPrincipal.hpp"
#include "ui/frmPropiedades.hpp"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Expected caption once a project has a path: the product name with the path in square brackets.
QString Titulo(const std::string& ruta) {
    return QStringLiteral("ZENTA USUARIO - [%1]").arg(QString::fromStdString(ruta));
}

// Reads a saved project back through its own interlocutor, so its messages never reach the test's
// record. An unreadable file stops the whole run through qFatal, since nothing after it could be
// compared.
Proyecto Leer(const std::string& ruta) {
    InterlocutorQtTest interlocutor;
    auto proyecto = LeerArchivoProyecto(ruta, interlocutor);
    if (!proyecto)
        qFatal("Cannot read %s", ruta.c_str());
    return std::move(*proyecto);
}

// Opens the way the menu does. If a project is already open, a No to its save question is scripted
// first, then the file choice; both are queued before Abrir consumes them.
void AbrirCon(SesionDePrueba& prueba, frmPrincipal& ventana, const std::string& ruta) {
    if (prueba.sesion.proyectoAbierto())
        prueba.interlocutor.Responder(Respuesta::No);
    prueba.interlocutor.ElegirRuta(ruta);
    ventana.Abrir();
}

// Opens a copy of the example project and forgets the messages on the way.
std::string AbrirEjemplo(SesionDePrueba& prueba, frmPrincipal& ventana, const QString& nombre) {
    const std::string ruta = prueba.CopiarProyectoEjemplo(nombre);
    AbrirCon(prueba, ventana, ruta);
    // Clearing the messages lets each test's own message checks start at index 0.
    prueba.interlocutor.Olvidar();
    return ruta;
}

// Ends a test. It calls ComprobarGuionAgotado on the interlocutor, then fails with every recorded
// failure, one per line.
void Terminar(SesionDePrueba& prueba) {
    prueba.interlocutor.ComprobarGuionAgotado();
    QVERIFY2(prueba.interlocutor.fallos().isEmpty(), qPrintable(prueba.interlocutor.fallos().join('\n')));
}

// Closes the model selection the new-project command opens, if it opens one.
void CancelarVentanaModal() {
    // Must be called before the blocking command. The 50 ms timer fires inside the modal's event
    // loop and rejects whatever modal widget is active; with none active it does nothing.
    QTimer::singleShot(50, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(modal, "reject");
    });
}

} // namespace

class PruebaPrincipal : public QObject {
    Q_OBJECT
private slots:
    // One row per action: object name, text with its & mnemonic, visibility as "1" or "0", and the
    // shortcut in portable text, empty for none.
    void menusConSusTitulos_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("atajo");
        const char* const filas[][4] = {
            {"mnuNuevo", "&Nuevo", "1", "Ctrl+N"},
            {"mnuAbrir", "&Abrir", "1", "Ctrl+O"},
            {"mnuGuardar", "Gua&rdar", "1", "Ctrl+S"},
            {"mnuGuardarComo", "Guar&dar como...", "1", "Ctrl+Shift+S"},
            {"mnuVista", "&Vista preliminar", "0", ""},
            {"mnuImprimir", "&Imprimir", "1", ""},
            {"mnuPreferencias", "Pre&ferencias", "1", ""},
            {"mnuSalir", "&Salir", "1", "Ctrl+Q"},
            {"mnuCompilar", "Compilar", "1", ""},
            {"mnuPropiedades", "&Propiedades", "1", ""},
            {"mnuImportarValores", "Importar/Exportar valores", "1", ""},
            {"mnuFichas", "Introducción en formato fichas", "1", ""},
            {"mnuTabla", "Introducción en formato tabla", "1", ""},
            {"mnuManual", "&Manual de uso", "0", ""},
            {"mnuAcercaDe", "&Acerca de...", "1", ""},
            // Compiling afresh, as the tool-bar button does.
            {"Compilar", "Compilar", "1", "F5"},
        };
        // Each row is named after its action, and the visible flag is read from the first
        // character of its third field.
        for (const auto& fila : filas)
            QTest::newRow(fila[0]) << QString::fromUtf8(fila[0]) << QString::fromUtf8(fila[1])
                                   << (fila[2][0] == '1') << QString::fromUtf8(fila[3]);
    }
    void menusConSusTitulos() {
        QFETCH(QString, nombre);
        QFETCH(QString, titulo);
        QFETCH(bool, visible);
        QFETCH(QString, atajo);
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        // The action is found by its object name.
        auto* accion = Hijo<QAction>(&ventana, qPrintable(nombre));
        QCOMPARE(accion->text(), titulo);
        QCOMPARE(accion->isVisible(), visible);
        // PortableText spells the shortcut the same on every platform, e.g. "Ctrl+Shift+S".
        QCOMPARE(accion->shortcut().toString(QKeySequence::PortableText), atajo);
    }

    // Checks the empty window: menu order, and the cards format ticked with the table format
    // unticked by default. Then the tool-bar contents, the caption, the minimum size, and which
    // panel shows without a project.
    void barraDeMenusYHerramientas() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        QStringList menus;
        for (QAction* accion : ventana.menuBar()->actions())
            menus << accion->text();
        QCOMPARE(menus,
                 QStringList({"&Archivo", "&Proyecto", "&Valores", "Aná&lisis", "Ve&ntana", "Ay&uda"}));
        QVERIFY(Hijo<QAction>(&ventana, "mnuFichas")->isChecked());
        QVERIFY(!Hijo<QAction>(&ventana, "mnuTabla")->isChecked());

        QStringList botones;
        // Separators are listed as "|" and other buttons as objectName=toolTip, so both order and
        // grouping are compared in one list.
        for (QAction* accion : Hijo<QToolBar>(&ventana, "tlbPrincipal")->actions())
            botones << (accion->isSeparator() ? QStringLiteral("|")
                                              : accion->objectName() + "=" + accion->toolTip());
        QCOMPARE(botones,
                 QStringList({"Nuevo=Nuevo proyecto", "Abrir=Abrir proyecto", "Guardar=Guardar proyecto", "|",
                              "Vista=Vista preliminar", "Imprimir=Imprimir", "|", "Retroceder=Retroceder",
                              "Continuar=Continuar", "|", "Compilar=Compilar proyecto"}));
        QCOMPARE(ventana.windowTitle(), QStringLiteral("ZENTA USUARIO"));
        QVERIFY(ventana.minimumWidth() >= 833 && ventana.minimumHeight() >= 710);
        ventana.show();
        // Without a project the background shows and the stage panel stays hidden.
        QVERIFY(ventana.pctFondo()->isVisible());
        QVERIFY(!ventana.pctPrincipal()->isVisible());
        Capturar(&ventana, QStringLiteral("frmPrincipal_vacio"));
    }

    void abrirProyectoLoMuestraEntero() {
        SesionDePrueba prueba;
        const std::string ruta =
            prueba.CopiarProyectoEjemplo(QStringLiteral("Archivos de proyecto/edificio.zet"));
        frmPrincipal ventana(prueba.sesion);
        ventana.resize(1024, 768);
        ventana.show();
        AbrirCon(prueba, ventana, ruta);

        // The open dialog starts in the session's projects folder with no file name. Its filter
        // pairs each description with its pattern, separated by "|".
        const DialogoArchivo& dialogo = prueba.interlocutor.dialogos().at(0);
        QCOMPARE(dialogo.titulo, std::string("Abrir proyecto"));
        QCOMPARE(dialogo.filtro,
                 std::string(
                     "Archivos de proyectos (*.zet)|*.zet|Archivos de proyectos compilados (*.zeu)|*.zeu"));
        QCOMPARE(dialogo.carpetaInicial, prueba.sesion.carpetas().proyectos);
        QCOMPARE(dialogo.nombreArchivo, std::string());

        const Proyecto& proyecto = prueba.sesion.proyecto();
        QCOMPARE(ventana.windowTitle(), Titulo(ruta));
        QCOMPARE(proyecto.ruta, ruta);
        // Both the project path and its model path are the opened file.
        QCOMPARE(proyecto.modelo.ruta, ruta);
        QCOMPARE(proyecto.alternativas.size(), std::size_t(3));
        // Opening stores the file's folder as the projects folder in the settings.
        QCOMPARE(prueba.LeerAjuste("DIRECTORIOS", "PROYECTOS"),
                 prueba.Ruta(QStringLiteral("Archivos de proyecto")));
        QVERIFY(prueba.sesion.proyectoAbierto());
        QVERIFY(ventana.ventanaValores());
        QVERIFY(!ventana.pctFondo()->isVisible());
        QVERIFY(Hijo<QMenu>(&ventana, "mnuProyecto")->menuAction()->isVisible());

        PanelEtapas* etapas = ventana.pctPrincipal();
        QVERIFY(etapas->isVisible());
        // The stage panel has one button per model stage plus a last one, TOTAL, which starts
        // checked.
        QCOMPARE(etapas->numBotones(), int(proyecto.modelo.etapas.size()) + 1);
        QCOMPARE(etapas->optEtapas(0)->text(), QString::fromStdString(proyecto.modelo.etapas[0].nombre));
        QCOMPARE(etapas->optEtapas(etapas->numBotones() - 1)->text(), QStringLiteral("TOTAL"));
        QVERIFY(etapas->optEtapas(etapas->numBotones() - 1)->isChecked());
        Capturar(&ventana, QStringLiteral("frmPrincipal_proyecto"));
        Terminar(prueba);
    }

    // SeleccionarEtapa moves the panel without emitting etapaElegida; only a mouse click emits it,
    // here with index 0.
    void soloLaEleccionDelUsuarioCambiaDeEtapa() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        ventana.show();
        AbrirCon(prueba, ventana, prueba.CopiarProyectoEjemplo(QStringLiteral("edificio.zet")));
        PanelEtapas* etapas = ventana.pctPrincipal();
        QSignalSpy elegidas(etapas, &PanelEtapas::etapaElegida);
        etapas->SeleccionarEtapa(1);
        QCOMPARE(elegidas.count(), 0);
        QTest::mouseClick(etapas->optEtapas(0), Qt::LeftButton);
        QCOMPARE(elegidas.count(), 1);
        QCOMPARE(elegidas.at(0).at(0).toInt(), 0);
        Terminar(prueba);
    }

    // With a path already known, Guardar writes in place with no file dialog. It also clears the
    // unsaved-changes flag and keeps the caption.
    void guardarProyectoAbiertoNoPregunta() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        const std::string ruta = AbrirEjemplo(prueba, ventana, QStringLiteral("edificio.zet"));
        prueba.sesion.proyecto().nombre = "Cambiado";
        prueba.sesion.marcarCambios();
        Hijo<QAction>(&ventana, "mnuGuardar")->trigger();
        QVERIFY(prueba.interlocutor.dialogos().empty());
        QCOMPARE(Leer(ruta).nombre, std::string("Cambiado"));
        QVERIFY(!prueba.sesion.cambiosSinGuardar());
        QCOMPARE(ventana.windowTitle(), Titulo(ruta));
        Terminar(prueba);
    }

    // A compiled .ZEU file is not saved over. The tool-bar Guardar opens Save As with the .zet
    // filter only, in the file's folder, with its base name and with overwrite confirmation on.
    void guardarCompiladoPideUnNombreNuevo() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        const std::string compilado = AbrirEjemplo(prueba, ventana, QStringLiteral("resultados/torre.ZEU"));
        QCOMPARE(ventana.windowTitle(), Titulo(compilado));
        const std::string elegido = prueba.Ruta(QStringLiteral("resultados/torre2"));
        prueba.interlocutor.ElegirRuta(elegido);
        Hijo<QAction>(&ventana, "Guardar")->trigger();

        const DialogoArchivo& dialogo = prueba.interlocutor.dialogos().at(0);
        QCOMPARE(dialogo.titulo, std::string("Guardar proyecto como..."));
        QCOMPARE(dialogo.filtro, std::string("Archivos de proyecto (*.zet)|*.zet"));
        QCOMPARE(dialogo.carpetaInicial, prueba.Ruta(QStringLiteral("resultados")));
        QCOMPARE(dialogo.nombreArchivo, std::string("torre"));
        QVERIFY(dialogo.confirmarSobrescribir);
        // The chosen name had no extension, so ".zet" is appended. The project path, model path
        // and caption all move to the new file.
        const std::string guardado = elegido + ".zet";
        QCOMPARE(prueba.sesion.proyecto().ruta, guardado);
        QCOMPARE(prueba.sesion.proyecto().modelo.ruta, guardado);
        QCOMPARE(ventana.windowTitle(), Titulo(guardado));
        QCOMPARE(Leer(guardado).alternativas.size(), std::size_t(3));
        Terminar(prueba);
    }

    // A prepared project has no path, so the first save asks: in the Modelos folder, with the name
    // "edificio".
    void primerGuardadoProponeElModelo() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B", "C"});
        frmPrincipal ventana(prueba.sesion);
        prueba.interlocutor.ElegirRuta(std::nullopt);
        ventana.Guardar();
        const DialogoArchivo& dialogo = prueba.interlocutor.dialogos().at(0);
        QCOMPARE(dialogo.carpetaInicial, prueba.Ruta(QStringLiteral("Modelos")));
        QCOMPARE(dialogo.nombreArchivo, std::string("edificio"));
        // Cancelled: nothing assigned, so a later save still asks.
        QCOMPARE(prueba.sesion.proyecto().ruta, std::string());
        QCOMPARE(ventana.windowTitle(), QStringLiteral("ZENTA USUARIO"));

        const std::string ruta = prueba.Ruta(QStringLiteral("Archivos de proyecto/nuevo.zet"));
        prueba.interlocutor.ElegirRuta(ruta);
        // The second save asks again, making two dialogs in all, and the file holds the three
        // alternatives in order.
        ventana.Guardar();
        QCOMPARE(prueba.interlocutor.dialogos().size(), std::size_t(2));
        const Proyecto leido = Leer(ruta);
        QCOMPARE(leido.alternativas.size(), std::size_t(3));
        QCOMPARE(leido.alternativas[2].nombre, std::string("C"));
        QCOMPARE(ventana.windowTitle(), Titulo(ruta));
        Terminar(prueba);
    }

    // Save As proposes the project's own name and folder. Cancelling leaves path and caption as
    // they were; choosing a new path moves both and writes the file.
    void guardarComoProponeElProyectoYCancelarNoCambiaNada() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        const std::string ruta = AbrirEjemplo(prueba, ventana, QStringLiteral("edificio.zet"));
        prueba.interlocutor.ElegirRuta(std::nullopt);
        Hijo<QAction>(&ventana, "mnuGuardarComo")->trigger();
        QCOMPARE(prueba.interlocutor.dialogos().at(0).nombreArchivo, std::string("edificio"));
        QCOMPARE(prueba.interlocutor.dialogos().at(0).carpetaInicial,
                 prueba.Ruta(QString()).substr(0, ruta.rfind('/')));
        QCOMPARE(prueba.sesion.proyecto().ruta, ruta);
        QCOMPARE(ventana.windowTitle(), Titulo(ruta));

        const std::string copia = prueba.Ruta(QStringLiteral("copia.zet"));
        prueba.interlocutor.ElegirRuta(copia);
        ventana.GuardarComo();
        QCOMPARE(prueba.sesion.proyecto().ruta, copia);
        QCOMPARE(ventana.windowTitle(), Titulo(copia));
        QVERIFY(QFileInfo::exists(QString::fromStdString(copia)));
        Terminar(prueba);
    }

    void guardarUnProyectoLeidoAMediasPideOtroNombre_data() {
        QTest::addColumn<QString>("elegido"); // "otro", "mismo" (the file it was read from) or "" (cancelled)
        // escrito says whether recuperado.zet exists afterwards, and so whether the project's path
        // moves to it.
        QTest::addColumn<bool>("escrito");
        QTest::newRow("otro nombre") << QStringLiteral("otro") << true;
        QTest::newRow("el mismo archivo") << QStringLiteral("mismo") << false;
        QTest::newRow("cancelado") << QString() << false;
    }
    void guardarUnProyectoLeidoAMediasPideOtroNombre() {
        QFETCH(QString, elegido);
        QFETCH(bool, escrito);
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        ventana.show();
        // The example cut inside its second alternative: the first one reads,
        // the second keeps what it had, the third is lost.
        QFile ejemplo(QStringLiteral(ZENTA_EXAMPLES "/proyecto-edificio.txt"));
        QVERIFY(ejemplo.open(QIODevice::ReadOnly));
        const QByteArray texto = ejemplo.readAll();
        // Keeps everything before the first occurrence of that key. Reading the cut copy reports
        // error 62 and leaves two alternatives.
        const QByteArray cortado = texto.left(texto.indexOf("ALT_A2I1C1R1CC2EE3VV1_VAL"));
        const std::string ruta = prueba.Ruta(QStringLiteral("cortado.zet"));
        QFile archivo(QString::fromStdString(ruta));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(cortado);
        archivo.close();
        AbrirCon(prueba, ventana, ruta);
        QVERIFY(QString::fromStdString(prueba.interlocutor.Registro())
                    .contains("Error 62 al cargar alternativas."));
        QCOMPARE(prueba.sesion.proyecto().alternativas.size(), std::size_t(2));
        // Forgetting the load messages puts the save warning at index 0.
        prueba.interlocutor.Olvidar();

        const std::string otro = prueba.Ruta(QStringLiteral("recuperado.zet"));
        if (elegido.isEmpty())
            prueba.interlocutor.ElegirRuta(std::nullopt);
        else
            prueba.interlocutor.ElegirRuta(elegido == "mismo" ? ruta : otro);
        // The save is refused at once with a warning naming the file. Save As then opens in the
        // same folder, proposing "cortado (copia)".
        PulsarEnBarra(&ventana, "tlbPrincipal", "Guardar");

        const std::string aviso = "El proyecto no se cargó entero desde " + ruta +
                                  ": guardarlo sobre ese archivo perdería lo que no se pudo leer.\nGuárdelo "
                                  "con otro nombre.";
        const auto& mensajes = prueba.interlocutor.mensajes();
        QCOMPARE(mensajes.at(0).titulo, std::string("ZENTA USUARIO"));
        QCOMPARE(mensajes.at(0).texto, aviso);
        QCOMPARE(mensajes.at(0).icono, Icono::Advertencia);
        // Choosing the same file again is refused with the same words.
        QCOMPARE(mensajes.size(), std::size_t(elegido == "mismo" ? 2 : 1));
        const DialogoArchivo& dialogo = prueba.interlocutor.dialogos().at(0);
        QCOMPARE(dialogo.titulo, std::string("Guardar proyecto como..."));
        QCOMPARE(dialogo.carpetaInicial, prueba.Ruta(QString()).substr(0, ruta.rfind('/')));
        QCOMPARE(dialogo.nombreArchivo, std::string("cortado (copia)"));
        // In every row the cut file keeps its bytes; a failed reopen yields an empty array, which
        // fails this check.
        QCOMPARE(archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray(), cortado);
        archivo.close();
        QCOMPARE(QFileInfo::exists(QString::fromStdString(otro)), escrito);
        // Path and caption move only when the other file was written. Cancelling, or choosing the
        // same file, leaves them on the cut file.
        QCOMPARE(prueba.sesion.proyecto().ruta, escrito ? otro : ruta);
        QCOMPARE(ventana.windowTitle(), Titulo(escrito ? otro : ruta));
        if (escrito) {
            // The new file holds the whole project: the next save goes there without asking.
            prueba.interlocutor.Olvidar();
            // The second save asks nothing, and rereading gives the two alternatives.
            PulsarEnBarra(&ventana, "tlbPrincipal", "Guardar");
            QVERIFY(prueba.interlocutor.mensajes().empty());
            QVERIFY(prueba.interlocutor.dialogos().empty());
            QCOMPARE(Leer(otro).alternativas.size(), std::size_t(2));
        }
        Terminar(prueba);
    }

    void abrirFallidoConservaElProyecto_data() {
        QTest::addColumn<QByteArray>("linea"); // of the example, replaced by contenido
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        // With linea and contenido both empty no file is written, so the chosen path does not
        // exist.
        QTest::newRow("no existe") << QByteArray() << QByteArray()
                                   << "Error grave 53 en la carga del proyecto";
        QTest::newRow("modelo roto") << QByteArray("REQ_NUMR = 3") << QByteArray("REQ_NUMR = zz")
                                     << "Error en procedimiento 2533: ";
        QTest::newRow("sin numero de alternativas") << QByteArray("ALT_NUM = 3") << QByteArray("ALT_NUM = ")
                                                    << "(la clave ALT_NUM está vacía o no existe), pero el "
                                                       "archivo contiene alternativas (ALT_A1_NOM).";
        QTest::newRow("sin numero de valores")
            << QByteArray("ALT_A1I1C1R1_NUM = 1") << QByteArray("ALT_A1I1C1R1_NUM = ")
            << "(la clave ALT_A1I1C1R1_NUM está vacía o no existe), y sin él se perderían sus valores.";
    }
    void abrirFallidoConservaElProyecto() {
        QFETCH(QByteArray, linea);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        // A good project is open first; the failed open must leave it untouched.
        const std::string bueno = AbrirEjemplo(prueba, ventana, QStringLiteral("edificio.zet"));
        const std::string roto = prueba.Ruta(QStringLiteral("otra/roto.zet"));
        if (!contenido.isEmpty()) {
            QDir().mkpath(QString::fromStdString(prueba.Ruta(QStringLiteral("otra"))));
            // The example project with one broken count.
            QFile ejemplo(QStringLiteral(ZENTA_EXAMPLES "/proyecto-edificio.txt"));
            QVERIFY(ejemplo.open(QIODevice::ReadOnly));
            QFile archivo(QString::fromStdString(roto));
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            // replace changes every occurrence of linea in the example text.
            archivo.write(ejemplo.readAll().replace(linea, contenido));
        }
        prueba.interlocutor.Olvidar();
        // No answers the save question about the open project. For the missing file an Abortar
        // answer is queued as well.
        prueba.interlocutor.Responder(Respuesta::No);
        if (contenido.isEmpty())
            prueba.interlocutor.Responder(Respuesta::Abortar);
        prueba.interlocutor.ElegirRuta(roto);
        ventana.Abrir();
        // On failure, the whole log is printed.
        QVERIFY2(QString::fromStdString(prueba.interlocutor.Registro()).contains(mensaje),
                 prueba.interlocutor.Registro().c_str());
        QCOMPARE(prueba.sesion.proyecto().ruta, bueno);
        QCOMPARE(prueba.sesion.proyecto().alternativas.size(), std::size_t(3));
        QCOMPARE(ventana.windowTitle(), Titulo(bueno));
        // The folder is remembered before the file is read.
        QCOMPARE(prueba.LeerAjuste("DIRECTORIOS", "PROYECTOS"), prueba.Ruta(QStringLiteral("otra")));
        Terminar(prueba);
    }

    // A cancelled open shows no message and records no folder: the setting still reads "-1".
    void abrirCanceladoNoDiceNada() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        prueba.interlocutor.ElegirRuta(std::nullopt);
        Hijo<QAction>(&ventana, "Abrir")->trigger();
        QVERIFY(prueba.interlocutor.mensajes().empty());
        QCOMPARE(ventana.windowTitle(), QStringLiteral("ZENTA USUARIO"));
        QCOMPARE(prueba.LeerAjuste("DIRECTORIOS", "PROYECTOS"), std::string("-1"));
        Terminar(prueba);
    }

    // Cancelar on the save question ends the open before any file dialog. Exactly one message is
    // shown, with Yes/No/Cancel buttons and the question icon.
    void abrirPreguntaSiHayProyecto() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        const std::string ruta = AbrirEjemplo(prueba, ventana, QStringLiteral("edificio.zet"));
        prueba.interlocutor.Responder(Respuesta::Cancelar);
        ventana.Abrir();
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));
        const Mensaje& pregunta = prueba.interlocutor.mensajes().front();
        QCOMPARE(pregunta.titulo, std::string("ZENTA USUARIO"));
        QCOMPARE(pregunta.texto, std::string("Desea guardar los cambios realizados en el proyecto actual?"));
        QCOMPARE(pregunta.botones, Botones::SiNoCancelar);
        QCOMPARE(pregunta.icono, Icono::Pregunta);
        QVERIFY(prueba.interlocutor.dialogos().empty());
        Terminar(prueba);
    }

    // conProyecto prepares a project and conRuta gives it a path. respuesta is the scripted
    // answer, -1 for none. eligeArchivo says whether Save As gets a file, and cierra is the
    // expected result of close().
    void preguntaAlSalir_data() {
        QTest::addColumn<bool>("conProyecto");
        QTest::addColumn<bool>("conRuta");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("eligeArchivo");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("sin proyecto") << false << false << -1 << false << true;
        QTest::newRow("cancelar") << true << true << int(Respuesta::Cancelar) << false << false;
        QTest::newRow("no") << true << true << int(Respuesta::No) << false << true;
        QTest::newRow("si guarda") << true << true << int(Respuesta::Si) << false << true;
        QTest::newRow("si guardar como") << true << false << int(Respuesta::Si) << true << true;
        QTest::newRow("si y cancela el dialogo") << true << false << int(Respuesta::Si) << false << false;
    }
    void preguntaAlSalir() {
        QFETCH(bool, conProyecto);
        QFETCH(bool, conRuta);
        QFETCH(int, respuesta);
        QFETCH(bool, eligeArchivo);
        QFETCH(bool, cierra);
        SesionDePrueba prueba;
        if (conProyecto)
            prueba.PrepararProyecto({"A"});
        const std::string ruta = prueba.Ruta(QStringLiteral("salida.zet"));
        if (conRuta)
            prueba.sesion.proyecto().ruta = ruta;
        if (respuesta >= 0)
            prueba.interlocutor.Responder(Respuesta(respuesta));
        // A Yes on a project without a path leads to Save As, so a file choice, or a cancelled
        // one, is scripted.
        if (conProyecto && !conRuta && respuesta == int(Respuesta::Si))
            prueba.interlocutor.ElegirRuta(eligeArchivo ? std::optional<std::string>(ruta) : std::nullopt);
        // The window is built after the script is ready; close() consumes it.
        frmPrincipal ventana(prueba.sesion);
        ventana.show();
        QCOMPARE(ventana.close(), cierra);
        // Only a Yes that can save writes salida.zet. In "si y cancela el dialogo" the Yes has no
        // path and no file, so nothing is written and the window stays open.
        const bool guardado = respuesta == int(Respuesta::Si) && (conRuta || eligeArchivo);
        QCOMPARE(QFileInfo::exists(QString::fromStdString(ruta)), guardado);
        if (respuesta >= 0) {
            QCOMPARE(prueba.interlocutor.mensajes().at(0).texto,
                     std::string("Desea guardar los cambios realizados en el proyecto actual?"));
            QCOMPARE(prueba.interlocutor.mensajes().at(0).titulo, std::string("ZENTA USUARIO"));
        } else {
            QVERIFY(prueba.interlocutor.mensajes().empty());
        }
        Terminar(prueba);
    }

    void nuevoPreguntaTrasCambios_data() {
        // alternativas marks the alternatives as changed, valores is passed to marcarCambios, and
        // pregunta says whether Nuevo asks before discarding.
        QTest::addColumn<bool>("alternativas");
        QTest::addColumn<bool>("valores");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("sin cambios") << false << false << false;
        QTest::newRow("alternativas cambiadas") << true << false << true;
        QTest::newRow("valores o nombre cambiados") << false << true << true;
    }
    void nuevoPreguntaTrasCambios() {
        QFETCH(bool, alternativas);
        QFETCH(bool, valores);
        QFETCH(bool, pregunta);
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A"});
        if (alternativas)
            prueba.sesion.marcarAlternativasModificadas();
        // marcarCambios(false) runs in the first two rows; only the "sin cambios" row expects no
        // question from it.
        prueba.sesion.marcarCambios(valores);
        frmPrincipal ventana(prueba.sesion);
        if (pregunta) {
            // Cancelar keeps the project with its one alternative.
            prueba.interlocutor.Responder(Respuesta::Cancelar);
            ventana.Nuevo();
            QCOMPARE(prueba.interlocutor.mensajes().at(0).titulo,
                     std::string("ZENTA USUARIO: Nuevo proyecto"));
            QCOMPARE(prueba.interlocutor.mensajes().at(0).texto,
                     std::string("Desea guardar el proyecto activo?"));
            QCOMPARE(prueba.sesion.proyecto().alternativas.size(), std::size_t(1));
            // Yes whose save is cancelled keeps the project too.
            prueba.interlocutor.Responder(Respuesta::Si);
            prueba.interlocutor.ElegirRuta(std::nullopt);
            ventana.Nuevo();
            QCOMPARE(prueba.sesion.proyecto().alternativas.size(), std::size_t(1));
            // Finally No lets Nuevo go on, and the next call drops the project.
            prueba.interlocutor.Responder(Respuesta::No);
        }
        // Nuevo then opens the model selection; the timer rejects it so the call returns.
        CancelarVentanaModal();
        ventana.Nuevo();
        // With the selection rejected, the session is left with no alternatives, no model path and
        // no value window.
        QVERIFY(prueba.sesion.proyecto().alternativas.empty());
        QVERIFY(prueba.sesion.proyecto().modelo.ruta.empty());
        QCOMPARE(ventana.windowTitle(), QStringLiteral("ZENTA USUARIO"));
        QVERIFY(!ventana.ventanaValores());
        Terminar(prueba);
    }

    void nuevoGuardarCerrarYVolverAAbrir() {
        // The whole road of a first session: a new project on the bundled
        // model with three alternatives, saved, the program closed, reopened.
        SesionDePrueba prueba;
        const QString modelo = QString::fromStdString(prueba.Ruta(QStringLiteral("Modelos/edificio.zep")));
        // The bundled model is copied into Modelos as edificio.zep, where the selection window is
        // pointed.
        QVERIFY(QFile::copy(QStringLiteral(ZENTA_EXAMPLES "/edificio.txt"), modelo));
        const std::string ruta = prueba.Ruta(QStringLiteral("Archivos de proyecto/torre.zet"));
        {
            frmPrincipal ventana(prueba.sesion);
            ventana.show();
            // AlAparecer runs its callback when that window appears. The properties callback is
            // registered before Aceptar on the selection, since that click opens the properties
            // window.
            AlAparecer<frmAbrirModelo>([&](frmAbrirModelo* seleccion) {
                QVERIFY(seleccion->explorador()->setDirectorio(QFileInfo(modelo).path()));
                QVERIFY(seleccion->explorador()->SeleccionarArchivo(QStringLiteral("edificio.zep")));
                AlAparecer<frmPropiedades>([](frmPropiedades* propiedades) {
                    Hijo<QLineEdit>(propiedades, "txtProyecto")->setText(QStringLiteral("Torre"));
                    for (const char* nombre : {"Hormigón", "Acero", "Madera"})
                        propiedades->AgregarAlternativa(QString::fromUtf8(nombre));
                    Capturar(propiedades, QStringLiteral("frmPropiedades_nuevo"));
                    Pulsar(propiedades, "cmdAceptar");
                });
                Pulsar(seleccion, "cmdAceptar");
            });
            Hijo<QAction>(&ventana, "mnuNuevo")->trigger();
            // The project now holds the three alternatives but has no path, so the caption stays
            // plain.
            QCOMPARE(prueba.sesion.proyecto().alternativas.size(), std::size_t(3));
            QCOMPARE(ventana.windowTitle(), QStringLiteral("ZENTA USUARIO"));
            QVERIFY(ventana.ventanaValores());
            QVERIFY(ventana.pctPrincipal()->isVisible());
            QVERIFY(Hijo<QMenu>(&ventana, "mnuProyecto")->menuAction()->isVisible());
            Capturar(&ventana, QStringLiteral("frmPrincipal_nuevo"));

            prueba.interlocutor.ElegirRuta(ruta);
            Hijo<QAction>(&ventana, "Guardar")->trigger();
            // The first save proposes the model's base name, "edificio".
            QCOMPARE(prueba.interlocutor.dialogos().back().nombreArchivo, std::string("edificio"));
            QCOMPARE(ventana.windowTitle(), Titulo(ruta));
            // No answers the save question that close() asks.
            prueba.interlocutor.Responder(Respuesta::No);
            QVERIFY(ventana.close());
        }
        // A second session, after the block destroyed the first window, reopens the saved file
        // from scratch.
        SesionDePrueba otra;
        frmPrincipal ventana(otra.sesion);
        AbrirCon(otra, ventana, ruta);
        QCOMPARE(ventana.windowTitle(), Titulo(ruta));
        const Proyecto& proyecto = otra.sesion.proyecto();
        QCOMPARE(proyecto.nombre, std::string("Torre"));
        QCOMPARE(proyecto.alternativas.size(), std::size_t(3));
        QCOMPARE(proyecto.alternativas[0].nombre, std::string("Hormigón"));
        QCOMPARE(proyecto.alternativas[2].nombre, std::string("Madera"));
        QCOMPARE(proyecto.modelo.nombre, std::string("Sostenibilidad de edificios de oficinas"));
        Terminar(prueba);
        Terminar(otra);
    }

    // The two formats act as an exclusive pair: triggering the checked one keeps it checked, and
    // formatoTabla follows the table action.
    void fichasYTablaSeAlternan() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        auto* fichas = Hijo<QAction>(&ventana, "mnuFichas");
        auto* tabla = Hijo<QAction>(&ventana, "mnuTabla");
        struct Paso {
            QAction* accion;
            bool tablaMarcada;
        };
        for (const Paso& paso :
             {Paso{fichas, false}, Paso{tabla, true}, Paso{tabla, true}, Paso{fichas, false}}) {
            paso.accion->trigger();
            QCOMPARE(tabla->isChecked(), paso.tablaMarcada);
            QCOMPARE(fichas->isChecked(), !paso.tablaMarcada);
            QCOMPARE(ventana.formatoTabla(), paso.tablaMarcada);
        }
        // With no project, switching format creates no value window.
        QVERIFY(!ventana.ventanaValores());
        Terminar(prueba);
    }
};

// Generates main, which builds the application and runs each private slot as a test.
QTEST_MAIN(PruebaPrincipal)
#include "tst_frmPrincipal.moc"
