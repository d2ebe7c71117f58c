/*
 * Starts the program in a fixed order. Any command-line argument ends it at once, and a lock file
 * in the temporary folder detects another running instance. The settings and folders then build
 * the Sesion, and the main window is created before the start-up windows are shown and Qt's event
 * loop runs. AplicacionZenta's exception handler is tied to the session only while that loop runs.
 */
#include "ui/Arranque.hpp"

#include "core/Configuracion.hpp"
#include "core/Rutas.hpp"
#include "ui/AplicacionZenta.hpp"
#include "ui/InterlocutorQt.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmAvisoVersionBeta.hpp"
#include "ui/frmInicio.hpp"
#include "ui/frmPrincipal.hpp"
#include "ui/frmSplash.hpp"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QTranslator>

namespace zenta {
namespace {

FormatoNumero FormatoDelSistema() {
    const QString decimal = QLocale::system().decimalPoint();
    FormatoNumero formato;
    // Only a single ASCII character can be stored; a locale whose decimal point is anything else
    // keeps FormatoNumero's default.
    if (decimal.size() == 1 && decimal[0].unicode() < 128)
        formato.decimal = char(decimal[0].unicode());
    return formato;
}

} // namespace

bool TerminarPorArgumentos(const QStringList& argumentos) {
    return argumentos.size() > 1;
}

bool PermitirInstancia(QLockFile& cerrojo, Interlocutor& interlocutor) {
    // A stale time of 0 means Qt never treats an existing lock as abandoned, and tryLock(0) tries
    // once without waiting, so a lock held by a running instance leads to the question.
    cerrojo.setStaleLockTime(0);
    if (cerrojo.tryLock(0))
        return true;
    return interlocutor.Mostrar(
               {"Proyecto ZENTA",
                "Ya existe una instancia abierta de la aplicación. Desea iniciar una instancia "
                "nueva?",
                Icono::Pregunta, Botones::SiNo}) == Respuesta::Si;
}

void Esperar(int segundos) {
    int anterior = QTime::currentTime().second();
    for (int cambios = 0; cambios < segundos;) {
        // Events are handled in slices of up to 20 ms between 15 ms sleeps, so the splash window
        // keeps painting while the program waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(15);
        const int ahora = QTime::currentTime().second();
        // This counts changes of the second rather than elapsed time. With n = 3 the first change
        // can come right after the start, so the wait lasts between 2 and 3 seconds.
        if (ahora != anterior) {
            anterior = ahora;
            ++cambios;
        }
    }
}

void MostrarVentanasDeInicio(Sesion& sesion, frmPrincipal& principal, int segundosPresentacion) {
    auto* splash = new frmSplash;
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        splash->move(pantalla->availableGeometry().center() - splash->rect().center());
    splash->show();
    Esperar(segundosPresentacion);
    if (sesion.ajustes().mostrarAvisoBeta) {
        frmAvisoVersionBeta aviso(sesion, nullptr);
        aviso.exec();
    }
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        principal.setGeometry(pantalla->availableGeometry());
    principal.showMaximized();
    splash->hide();
    if (sesion.ajustes().mostrarInicio) {
        frmInicio inicio(sesion, &principal);
        QObject::connect(&inicio, &frmInicio::nuevoPedido, &principal, &frmPrincipal::Nuevo);
        QObject::connect(&inicio, &frmInicio::existentePedido, &principal, &frmPrincipal::Abrir);
        inicio.exec();
    }
    delete splash;
}

int EjecutarPrograma(const QStringList& argumentos) {
    if (TerminarPorArgumentos(argumentos))
        return 0;
    // The standard buttons of message boxes and file dialogs speak Spanish
    // ("Sí", "No", "Cancelar") like every text of the program.
    QTranslator botones;
    if (botones.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&botones);
    InterlocutorQt interlocutor;
    QLockFile cerrojo(
        QDir::temp().filePath(QStringLiteral("zenta-usuario-%1.lock")
                                  .arg(qEnvironmentVariable("USER", QStringLiteral("usuario")))));
    if (!PermitirInstancia(cerrojo, interlocutor))
        return 0;

    const CarpetasPrograma carpetas = ResolverCarpetas(QCoreApplication::applicationDirPath().toStdString());
    Ajustes ajustes = LeerAjustes(ArchivoConfiguracion(carpetas.configuracion), "True");
    Sesion sesion(interlocutor, carpetas, std::move(ajustes), FormatoDelSistema());
    frmPrincipal principal(sesion);
    interlocutor.setPadre(&principal);
    // An exception that escapes a window is shown, with the offer to save,
    // instead of ending the program with the user's work.
    auto* aplicacion = qobject_cast<AplicacionZenta*>(QCoreApplication::instance());
    if (aplicacion)
        aplicacion->setAlFallar(
            [&sesion](const std::string& descripcion) { RecuperarTrasFallo(sesion, descripcion); });
    MostrarVentanasDeInicio(sesion, principal, 3);
    const int salida = QApplication::exec();
    // The handler refers to sesion, a local of this function, so it is removed before sesion is
    // destroyed on return.
    if (aplicacion)
        aplicacion->setAlFallar(nullptr);
    return salida;
}

} // namespace zenta
