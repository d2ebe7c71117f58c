// The compiled project file: project text, then report block, scrambled.
#include "evaluation/ProyectoCompilado.hpp"
#include "ConstructorProyecto.hpp"
#include "core/Archivos.hpp"
#include "evaluation/Agregacion.hpp"
#include "evaluation/Reporte.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace zenta {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

class ProyectoCompilado : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the process id keeps concurrent test runs apart, and remove_all
        // first clears whatever an interrupted run left there.
        carpeta_ = fs::temp_directory_path() / ("zenta-proyecto-compilado-" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    std::string Ruta(const char* nombre) const { return (carpeta_ / nombre).string(); }
    fs::path carpeta_;
};

// Builds one requirement, one criterion and one indicator with the given weight, gives alternative
// 1 the value 40 and requires evaluation to report no errors, so every test starts from an
// evaluated project.
Proyecto Evaluado(double pesoIndicador) {
    Proyecto p = ProyectoCon({Nodo("R", 100, {Nodo("C", 100, {Indicador("I", pesoIndicador)})})}, {"Única"});
    Poner(p, 1, {1, 1, 0, 1}, ValorEntrada::Numero(40));
    InterlocutorGtest interlocutor;
    EXPECT_TRUE(EvaluarProyecto(p, {interlocutor, ','}).esVacio());
    return p;
}

TEST_F(ProyectoCompilado, ScrambledProjectThenReport) {
    Proyecto p = Evaluado(100);
    InterlocutorGtest interlocutor;
    ASSERT_TRUE(GuardarProyectoCompilado(Ruta("p.zeu"), p, ',', interlocutor));
    EscritorClaves escritor(',');
    EscribirProyecto(escritor, p);
    // The file must decrypt to exactly the plain project text followed by the report block, with
    // nothing between them or after them.
    EXPECT_EQ(AbrirCifrado(LeerArchivoCompleto(Ruta("p.zeu"))), escritor.texto() + EscribirReporte(p).texto);
    EXPECT_NE(escritor.texto().find("*****ALTERNATIVAS*****"), std::string::npos);
}

TEST_F(ProyectoCompilado, ReportValueOutsideZeroToOneWritesNothing) {
    // A negative weight passes the node sums, which have no lower bound.
    Proyecto p = Evaluado(-100);
    InterlocutorGtest interlocutor;
    // Refusing leaves no file behind and shows exactly one error message.
    EXPECT_FALSE(GuardarProyectoCompilado(Ruta("p.zeu"), p, ',', interlocutor));
    EXPECT_FALSE(fs::exists(Ruta("p.zeu")));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: Error ");
}

TEST_F(ProyectoCompilado, FailedWriteSaysSo) {
    Proyecto p = Evaluado(100);
    // A plain file named archivo makes archivo/p.zeu unwritable, because the parent of that path
    // is not a directory.
    GuardarArchivoAtomico(Ruta("archivo"), "no es una carpeta");
    InterlocutorGtest interlocutor;
    EXPECT_FALSE(GuardarProyectoCompilado(Ruta("archivo") + "/p.zeu", p, ',', interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    const Mensaje& m = interlocutor.mensajes()[0];
    EXPECT_EQ(m.titulo, "ZENTA: Error ");
    EXPECT_EQ(m.icono, Icono::Critico);
    // rfind from position 0 only checks that the text starts with this line, so whatever follows
    // it may vary.
    EXPECT_EQ(m.texto.rfind("Error 76 al guardar el proyecto compilado.\r\n", 0), 0u) << m.texto;
}

} // namespace
} // namespace zenta
