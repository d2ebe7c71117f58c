// The program's catch-all: an exception that escapes an event handler is
// shown and the open project can be saved under another name, instead of
// the program ending with the user's work.
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/AplicacionZenta.hpp"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <stdexcept>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// A button whose handler fails the way an unforeseen fault would.
struct BotonQueFalla {
    // The slot throws out of Qt's signal dispatch, so the exception reaches the application's
    // catch-all. The button is shown so that the simulated click reaches it.
    BotonQueFalla() {
        QObject::connect(&boton, &QPushButton::clicked, [] { throw std::runtime_error("fallo de prueba"); });
        boton.show();
    }
    void Pulsar() { QTest::mouseClick(&boton, Qt::LeftButton); }
    QPushButton boton;
};

// Relies on main having constructed an AplicacionZenta as the application instance.
AplicacionZenta& Aplicacion() {
    return *qobject_cast<AplicacionZenta*>(QCoreApplication::instance());
}

// Clicks a button that fails, with the program's catch-all at work.
void PulsarUnBotonQueFalla(SesionDePrueba& prueba) {
    // The handler captures `prueba` by reference, so it is cleared right after the click.
    // Otherwise a later test could reach a destroyed session.
    Aplicacion().setAlFallar([&](const std::string& d) { RecuperarTrasFallo(prueba.sesion, d); });
    BotonQueFalla boton;
    boton.Pulsar();
    Aplicacion().setAlFallar(nullptr);
}

} // namespace

class PruebaAplicacionZenta : public QObject {
    Q_OBJECT
private slots:
    // The test scripts Sí and a path ahead of time. It expects an error message with Sí/No
    // buttons, then a confirmation naming the copy. The save dialog should propose "obra
    // (recuperado).zet" in the project's own folder.
    void elFalloSeMuestraYSeGuardaUnaCopia() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B"});
        prueba.sesion.marcarProyectoAbierto();
        prueba.sesion.proyecto().ruta = prueba.Ruta("obra.zet");
        const std::string copia = prueba.Ruta("obra (recuperado).zet");
        prueba.interlocutor.Responder(Respuesta::Si);
        prueba.interlocutor.ElegirRuta(copia);
        PulsarUnBotonQueFalla(prueba);

        const auto& mensajes = prueba.interlocutor.mensajes();
        QCOMPARE(mensajes.size(), std::size_t(2));
        QCOMPARE(mensajes[0].titulo, std::string("ZENTA USUARIO: Error"));
        QCOMPARE(mensajes[0].texto,
                 std::string("Ha ocurrido un error inesperado:\nfallo de prueba\n\nEs posible "
                             "que la última operación no se haya completado.\nDesea guardar "
                             "una copia del proyecto con otro nombre?"));
        QCOMPARE(mensajes[0].botones, Botones::SiNo);
        QCOMPARE(mensajes[1].texto, "Se ha guardado una copia del proyecto en:\n" + copia);
        // at(0) throws if no file dialog was shown, failing the test.
        const DialogoArchivo& dialogo = prueba.interlocutor.dialogos().at(0);
        QCOMPARE(dialogo.nombreArchivo, std::string("obra (recuperado).zet"));
        QCOMPARE(dialogo.carpetaInicial, prueba.carpeta.path().toStdString());
        // The copy holds the project; its own file was not touched.
        auto leido = LeerArchivoProyecto(copia, prueba.interlocutor);
        QVERIFY(leido);
        QCOMPARE(leido->alternativas, prueba.sesion.proyecto().alternativas);
        // obra.zet was only assigned as the project's path and never written, so its absence shows
        // the recovery wrote only the copy.
        QVERIFY(!std::filesystem::exists(prueba.Ruta("obra.zet")));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    // The project is marked as partly read, and the chosen path is its own file. The second
    // message must be the partial-read warning, and the file must keep its original bytes.
    void laCopiaNoVaSobreElArchivoQueNoSeLeyoEntero() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A"});
        prueba.sesion.marcarProyectoAbierto();
        const std::string ruta = prueba.Ruta("obra.zet");
        prueba.sesion.proyecto().ruta = ruta;
        prueba.sesion.proyecto().lecturaParcial = true;
        QFile archivo(QString::fromStdString(ruta));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("lo que no se pudo leer");
        archivo.close();
        prueba.interlocutor.Responder(Respuesta::Si);
        prueba.interlocutor.ElegirRuta(ruta);
        PulsarUnBotonQueFalla(prueba);
        const auto& mensajes = prueba.interlocutor.mensajes();
        QCOMPARE(mensajes.size(), std::size_t(2));
        QCOMPARE(mensajes[1].texto, AvisoLecturaParcial(ruta).texto);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.readAll(), QByteArray("lo que no se pudo leer"));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    // Without PrepararProyecto there is no open project: a single message with an Aceptar button
    // and no file dialog.
    void sinProyectoSoloSeMuestra() {
        SesionDePrueba prueba;
        PulsarUnBotonQueFalla(prueba);
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(prueba.interlocutor.mensajes()[0].botones, Botones::Aceptar);
        QVERIFY(prueba.interlocutor.dialogos().empty());
    }

    // After No, only the error message appears and no dialog opens. The handler is then
    // reinstalled and another No queued, and a second click raises the count to 2. This shows the
    // program keeps handling events after a failure.
    void noGuardarNoEscribeNada() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A"});
        prueba.sesion.marcarProyectoAbierto();
        Aplicacion().setAlFallar([&](const std::string& d) { RecuperarTrasFallo(prueba.sesion, d); });
        prueba.interlocutor.Responder(Respuesta::No);
        BotonQueFalla boton;
        boton.Pulsar();
        Aplicacion().setAlFallar(nullptr);
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));
        QVERIFY(prueba.interlocutor.dialogos().empty());
        // The program goes on: the next click is handled (and fails) again.
        prueba.interlocutor.Responder(Respuesta::No);
        Aplicacion().setAlFallar([&](const std::string& d) { RecuperarTrasFallo(prueba.sesion, d); });
        boton.Pulsar();
        Aplicacion().setAlFallar(nullptr);
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(2));
    }
};

// The application object must exist before the tests run, since Aplicacion() casts the current
// instance.
int main(int argc, char* argv[]) {
    AplicacionZenta aplicacion(argc, argv);
    PruebaAplicacionZenta prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_AplicacionZenta.moc"
