// The compilation window's load sequence, without the window.
#include "evaluation/SecuenciaCompilacion.hpp"
#include "ConstructorProyecto.hpp"
#include "core/Archivos.hpp"
#include "persistence/Cifrado.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace zenta {
namespace {

using namespace prueba;
namespace fs = std::filesystem;
using D = DesenlaceCompilacion;

class SecuenciaCompilacion : public ::testing::Test {
protected:
    void SetUp() override {
        // Using one folder per process, cleared before use, stops separate runs from seeing each
        // other's files.
        carpeta_ = fs::temp_directory_path() / ("zenta-secuencia-compilacion-" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        // Two requirements weighted 60 and 40, each with one criterion and one indicator; both
        // alternatives get 50 everywhere, so the project starts complete.
        proyecto_ = ProyectoCon({Nodo("R1", 60, {Nodo("C1", 100, {Indicador("I1", 100)})}),
                                 Nodo("R2", 40, {Nodo("C1", 100, {Indicador("I1", 100)})})},
                                {"A", "B"});
        // The save dialog derives its suggested name and folder from this .zet path.
        proyecto_.ruta = (carpeta_ / "obra.zet").string();
        for (int a = 1; a <= 2; ++a)
            for (int r = 1; r <= 2; ++r)
                Poner(proyecto_, a, {r, 1, 0, 1}, ValorEntrada::Numero(50));
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Passes the fixture folder as the program folder and records, in order, each busy flag the
    // sequence reports.
    ResultadoCompilacion Ejecutar() {
        return EjecutarCompilacion(
            proyecto_, {interlocutor_, carpeta_.string(), ',', [this](bool b) { ocupado_.push_back(b); }});
    }
    std::string Ruta(const char* nombre) const { return (carpeta_ / nombre).string(); }

    fs::path carpeta_;
    Proyecto proyecto_;
    InterlocutorGtest interlocutor_;
    std::vector<bool> ocupado_;
};

TEST_F(SecuenciaCompilacion, CompleteProjectAsksWhereAndWrites) {
    // The user answers yes to the create question, then chooses a path without an extension.
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(Ruta("salida"));
    ResultadoCompilacion r = Ejecutar();
    EXPECT_EQ(r.desenlace, D::Creado);
    EXPECT_TRUE(r.mostrarVentana());
    EXPECT_EQ(r.lista.errores, 0);
    ASSERT_EQ(interlocutor_.dialogos().size(), 1u);
    const DialogoArchivo& d = interlocutor_.dialogos()[0];
    EXPECT_EQ(d.titulo, "Guardar proyecto compilado como...");
    EXPECT_EQ(d.filtro, "Archivos compilados (*.zeu)|*.zeu");
    // The suggested name is the project path without its extension.
    EXPECT_EQ(fs::path(d.nombreArchivo), carpeta_ / "obra");
    // The .zeu extension is appended to the chosen path, and the result is stored on the project.
    EXPECT_EQ(proyecto_.rutaCompilado, Ruta("salida.zeu"));
    EXPECT_FALSE(EsTextoPlano(LeerArchivoCompleto(Ruta("salida.zeu"))));
    // Busy is raised once around the work and lowered at the end.
    EXPECT_EQ(ocupado_, (std::vector<bool>{true, false}));
    EXPECT_EQ(interlocutor_.Registro(),
              "ZENTA USUARIO: compilación correcta: El modelo no contiene errores.\nDesea crear el archivo "
              "compilado "
              "(*.zeu) utilizable por el módulo ZENTA REPORTE?\n"
              "ZENTA USUARIO: compilación correcta: Se ha creado el archivo compilado:\n" +
                  Ruta("salida.zeu") + "\n\nEste archivo será utilizable por el módulo ZENTA REPORTE.\n");
    EXPECT_EQ(proyecto_.evaluadas, 2);
}

TEST_F(SecuenciaCompilacion, NoOrCancelLeaveNothingAndKeepTheWindowHidden) {
    interlocutor_.Responder(Respuesta::No);
    // Answering no ends with NoCrear; answering yes and then cancelling the dialog ends with
    // Cancelado.
    EXPECT_EQ(Ejecutar().desenlace, D::NoCrear);
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(std::nullopt);
    ResultadoCompilacion r = Ejecutar();
    EXPECT_EQ(r.desenlace, D::Cancelado);
    EXPECT_FALSE(r.mostrarVentana());
    // Neither run raised the busy flag or wrote anything into the folder.
    EXPECT_TRUE(ocupado_.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()), 0);
}

TEST_F(SecuenciaCompilacion, MissingValuesShowTheListWithoutAsking) {
    // Clearing one value of alternative 2 shows up as two errors in the list, and no question or
    // dialog follows.
    Poner(proyecto_, 2, {2, 1, 0, 1}, ValorEntrada());
    ResultadoCompilacion r = Ejecutar();
    EXPECT_EQ(r.desenlace, D::ConErrores);
    EXPECT_TRUE(r.mostrarVentana());
    EXPECT_EQ(r.lista.errores, 2);
    EXPECT_EQ(interlocutor_.Registro(),
              "ZENTA USUARIO: compilación incorrecta: El modelo contiene errores.\n"
              "Corríjalos para poder crear el archivo utilizable por el módulo ZENTA "
              "REPORTE.\n");
}

TEST_F(SecuenciaCompilacion, EvaluationErrorWritesNothing) {
    // R1's weight becomes 100 beside R2's 40, so the requirement weights sum to 140, and
    // evaluation fails after the user has already said yes and chosen a path.
    proyecto_.modelo.requerimientos[0].peso = 100.0;
    for (int r = 1; r <= 2; ++r)
        Poner(proyecto_, 1, {r, 1, 0, 1}, ValorEntrada::Numero(100));
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(Ruta("x.zeu"));
    ResultadoCompilacion r = Ejecutar();
    EXPECT_EQ(r.desenlace, D::ErrorEvaluacion);
    EXPECT_FALSE(r.mostrarVentana());
    EXPECT_FALSE(fs::exists(Ruta("x.zeu")));
    ASSERT_EQ(interlocutor_.mensajes().size(), 3u);
    EXPECT_EQ(interlocutor_.mensajes()[2].titulo, "ZENTA USUARIO: compilación incorrecta");
    EXPECT_EQ(interlocutor_.mensajes()[2].texto, "No se ha podido crear el archivo compilado.");
    // Busy was still raised and lowered even though nothing was written.
    EXPECT_EQ(ocupado_, (std::vector<bool>{true, false}));
}

// The command line exits with the evaluation's code for it, so it is told apart.
TEST_F(SecuenciaCompilacion, AReportValueOutsideZeroToOneWritesNothing) {
    // With weights of -10 and 40 evaluation still succeeds, but one reported value falls outside
    // zero to one.
    proyecto_.modelo.requerimientos[0].peso = -10.0;
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(Ruta("x.zeu"));
    ResultadoCompilacion r = Ejecutar();
    EXPECT_EQ(r.desenlace, D::ReporteFueraDeIntervalo);
    EXPECT_FALSE(r.mostrarVentana());
    EXPECT_TRUE(r.evaluado());
    EXPECT_FALSE(fs::exists(Ruta("x.zeu")));
    ASSERT_FALSE(interlocutor_.mensajes().empty());
    EXPECT_NE(interlocutor_.mensajes().back().texto.find("fuera del intervalo de 0 a 1"), std::string::npos);
}

TEST_F(SecuenciaCompilacion, NeverWritesOverTheFileAProjectDidNotReadWholeFrom) {
    // The project claims to come from obra.zeu but was only partly read, and the user picks that
    // same file as the target.
    proyecto_.ruta = Ruta("obra.zeu");
    GuardarArchivoAtomico(proyecto_.ruta, "lo que no se pudo leer");
    proyecto_.lecturaParcial = true;
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(proyecto_.ruta);
    ResultadoCompilacion r = Ejecutar();
    // Choosing that file cancels the save, leaves its bytes untouched and shows a warning instead.
    EXPECT_EQ(r.desenlace, D::Cancelado);
    EXPECT_EQ(LeerArchivoCompleto(proyecto_.ruta), "lo que no se pudo leer");
    ASSERT_EQ(interlocutor_.mensajes().size(), 2u);
    EXPECT_EQ(interlocutor_.mensajes()[1].titulo, "ZENTA USUARIO");
    EXPECT_EQ(
        interlocutor_.mensajes()[1].texto,
        "El proyecto no se cargó entero desde " + proyecto_.ruta +
            ": guardarlo sobre ese archivo perdería lo que no se pudo leer.\nGuárdelo con otro nombre.");
    EXPECT_EQ(interlocutor_.mensajes()[1].icono, Icono::Advertencia);
    // Another file takes it.
    interlocutor_.Olvidar();
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(Ruta("otra.zeu"));
    EXPECT_EQ(Ejecutar().desenlace, D::Creado);
}

TEST_F(SecuenciaCompilacion, NewProjectStartsTheDialogInTheProgramFolder) {
    // A project that was never saved has no path, so the dialog opens in the program folder with
    // no suggested name.
    proyecto_.ruta.clear();
    interlocutor_.Responder(Respuesta::Si);
    interlocutor_.ElegirRuta(std::nullopt);
    Ejecutar();
    ASSERT_EQ(interlocutor_.dialogos().size(), 1u);
    EXPECT_EQ(interlocutor_.dialogos()[0].carpetaInicial, carpeta_.string());
    EXPECT_TRUE(interlocutor_.dialogos()[0].nombreArchivo.empty());
}

} // namespace
} // namespace zenta
