// The completeness check's list, its error counter and the ".log" report.
#include "evaluation/ComprobacionValores.hpp"
#include "ConstructorProyecto.hpp"
#include "core/Archivos.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zenta {
namespace {

using namespace prueba;

// A scoring function with two boolean elements, "a" and "b". It starts from Continua(0, 10, 10),
// and only its type and elements are changed.
FuncionValor PuntuacionDeDos() {
    FuncionValor f = Continua(0, 10, 10);
    f.tipo = TipoFuncion::Puntuacion;
    f.elementos = {{TipoElemento::Booleana, "a", {}, {}, 0.0, 5.0},
                   {TipoElemento::Booleana, "b", {}, {}, 0.0, 5.0}};
    return f;
}

// An options function with three options, each continuous over 0 to 10, of which two must be
// valued.
FuncionValor OptativosDosDeTres() {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    f.optativosAValorar = 2;
    for (int i = 0; i < 3; ++i)
        f.optativos.push_back({"o", Continua(0, 10, 10)});
    return f;
}

// Three indicators: a plain one, a score of two elements, two of three options.
Proyecto TresIndicadores(std::vector<std::string> alternativas) {
    // The indicators are weighted 40, 30 and 30 under one criterion and one requirement.
    return ProyectoCon({Nodo("R1", 100,
                             {Nodo("C1", 100,
                                   {Indicador("I1", 40), Indicador("I2", 30, PuntuacionDeDos()),
                                    Indicador("I3", 30, OptativosDosDeTres())})})},
                       std::move(alternativas));
}

// Fills every indicator: the number 3 for I1, both score elements of I2 (the second with 0, which
// still counts as entered), and options 0 and 2 of I3, exactly the two that must be valued.
void Completar(Proyecto& p, int a) {
    Poner(p, a, {1, 1, 0, 1}, ValorEntrada::Numero(3));
    Poner(p, a, {1, 1, 0, 2}, ValorEntrada::Booleano(true), 0);
    Poner(p, a, {1, 1, 0, 2}, ValorEntrada::Numero(0), 1);
    Poner(p, a, {1, 1, 0, 3}, ValorEntrada::Numero(1), 0);
    Poner(p, a, {1, 1, 0, 3}, ValorEntrada::Numero(2), 2);
}

std::vector<std::string> Textos(const ListaComprobacion& lista) {
    std::vector<std::string> textos;
    for (const auto& l : lista.lineas)
        textos.push_back(l.texto);
    return textos;
}

TEST(Compilar, CompleteAlternativesGiveNoErrors) {
    Proyecto p = TresIndicadores({"Hormigón", "Acero"});
    Completar(p, 1);
    Completar(p, 2);
    Poner(p, 2, {1, 1, 0, 3}, ValorEntrada::Numero(5), 1); // three options: not counted here
    ListaComprobacion lista = Compilar(p);
    EXPECT_EQ(lista.errores, 0);
    // The list is a count line, a blank line, a heading, one line per alternative and a closing
    // blank line.
    EXPECT_EQ(Textos(lista),
              (std::vector<std::string>{"Errores: 0", "", "COMPROBACION DE INTRODUCCION DE VALORES",
                                        "     <alternativa 1: Hormigón NO contiene errores>",
                                        "     <alternativa 2: Acero NO contiene errores>", ""}));
    for (const auto& linea : lista.lineas)
        EXPECT_FALSE(linea.error);
}

// errores is the number of empty indicators plus one for the alternative that has them, so one
// alternative with nothing entered counts 3 + 1 = 4.
TEST(Compilar, MissingValuesAreCountedPerIndicator) {
    struct Caso {
        const char* nombre;
        void (*preparar)(Proyecto&);
        int vacios;
    } casos[] = {
        {"nothing entered", [](Proyecto&) {}, 3},
        {"two empty score elements count once",
         [](Proyecto& p) {
             Completar(p, 1);
             Poner(p, 1, {1, 1, 0, 2}, ValorEntrada(), 0);
             Poner(p, 1, {1, 1, 0, 2}, ValorEntrada(), 1);
         },
         1},
        // Each score element empty alone counts, the last one too.
        {"first score element empty alone",
         [](Proyecto& p) {
             Completar(p, 1);
             Poner(p, 1, {1, 1, 0, 2}, ValorEntrada(), 0);
         },
         1},
        {"last score element empty alone",
         [](Proyecto& p) {
             Completar(p, 1);
             Poner(p, 1, {1, 1, 0, 2}, ValorEntrada(), 1);
         },
         1},
        {"one option of two",
         [](Proyecto& p) {
             Completar(p, 1);
             // Clearing option 2 leaves one valued option where two are needed, which counts as
             // one empty indicator.
             Poner(p, 1, {1, 1, 0, 3}, ValorEntrada(), 2);
         },
         1},
        {"only a component slot filled",
         [](Proyecto& p) {
             Completar(p, 1);
             Poner(p, 1, {1, 1, 0, 1}, ValorEntrada());
         },
         1},
    };
    for (const auto& caso : casos) {
        Proyecto p = TresIndicadores({"Única"});
        caso.preparar(p);
        ListaComprobacion lista = Compilar(p);
        EXPECT_EQ(lista.errores, caso.vacios + 1) << caso.nombre;
        EXPECT_EQ(lista.lineas[0].texto, "Errores: " + std::to_string(caso.vacios + 1));
        // One alternative gives five lines; the fourth names it and its count of empty values.
        ASSERT_EQ(lista.lineas.size(), 5u);
        EXPECT_EQ(lista.lineas[3].texto, "     Error: la alternativa 1: Única contiene " +
                                             std::to_string(caso.vacios) + " valores vacios.");
        EXPECT_TRUE(lista.lineas[3].error);
    }
}

TEST(Compilar, TwoAlternativesWithOneMissingValueEachCountFour) {
    Proyecto p = TresIndicadores({"A", "B", "C"});
    for (int a = 1; a <= 3; ++a)
        Completar(p, a);
    // Alternatives 1 and 3 each count 1 empty value + 1, giving 4 in all, and only their lines are
    // marked as errors.
    Poner(p, 1, {1, 1, 0, 1}, ValorEntrada());
    Poner(p, 3, {1, 1, 0, 1}, ValorEntrada());
    ListaComprobacion lista = Compilar(p);
    EXPECT_EQ(lista.errores, 4);
    EXPECT_EQ(lista.lineas[0].texto, "Errores: 4");
    EXPECT_EQ((std::vector<bool>{lista.lineas[3].error, lista.lineas[4].error, lista.lineas[5].error}),
              (std::vector<bool>{true, false, true}));
}

TEST(InformeCompilacion, ReportHeadsTheListWithProjectModelAndDate) {
    Proyecto p = TresIndicadores({"Única"});
    p.nombre = "Nave";
    p.modelo.nombre = "Edificación";
    // The date is passed as text and copied as it is.
    std::string texto = TextoInformeCompilacion(p, Compilar(p), "12/12/2026");
    // The header lines end in CRLF and are followed by two blank lines, then the list lines, each
    // with CRLF. The text is Windows-1252, so "ó" becomes byte \xF3 and "Ú" byte \xDA.
    EXPECT_EQ(texto, "COMPILACION. INFORME DE ERRORES.\r\n"
                     "Proyecto: Nave / Modelo: Edificaci\xF3n\r\n"
                     "Fecha de compilado: 12/12/2026\r\n\r\n\r\n"
                     "Errores: 4\r\n\r\n"
                     "COMPROBACION DE INTRODUCCION DE VALORES\r\n"
                     "     Error: la alternativa 1: \xDAnica contiene 3 valores vacios.\r\n"
                     "\r\n");
}

TEST(InformeCompilacion, SaveAsksWhereAndWritesOrDoesNothing) {
    auto carpeta = std::filesystem::temp_directory_path() / "zenta-informe-compilacion";
    // Starts from an empty folder. The "modelos" folder is never created, since only the model
    // path's file name is used, for the suggested name.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    Proyecto p = TresIndicadores({"A"});
    p.modelo.ruta = (carpeta / "modelos" / "edificio.zep").string();
    ListaComprobacion lista = Compilar(p);

    InterlocutorGtest cancelar;
    // With no path chosen, nothing is written, no message is shown and the call returns false.
    cancelar.ElegirRuta(std::nullopt);
    EXPECT_FALSE(GuardarInformeCompilacion(p, lista, "1/1/2027", carpeta.string(), cancelar));
    EXPECT_TRUE(cancelar.mensajes().empty());
    ASSERT_EQ(cancelar.dialogos().size(), 1u);
    const DialogoArchivo& d = cancelar.dialogos()[0];
    EXPECT_EQ(d.titulo, "Guardar informe de compilación...");
    EXPECT_EQ(d.filtro, "Archivos compilados (*.log)|*.log");
    EXPECT_EQ(d.tipo, DialogoArchivo::Tipo::Guardar);
    EXPECT_TRUE(d.confirmarSobrescribir);
    // The suggested name is the model file's name without its extension, "edificio".
    EXPECT_EQ(std::filesystem::path(d.nombreArchivo).filename(), "edificio");

    InterlocutorGtest guardar;
    std::string ruta = (carpeta / "informe.log").string();
    guardar.ElegirRuta(ruta);
    EXPECT_TRUE(GuardarInformeCompilacion(p, lista, "1/1/2027", carpeta.string(), guardar));
    // The file holds exactly the report text for the same project, list and date.
    EXPECT_EQ(LeerArchivoCompleto(ruta), TextoInformeCompilacion(p, lista, "1/1/2027"));

    InterlocutorGtest fallar;
    // The chosen folder does not exist, so writing fails: the call returns false and shows one
    // critical message.
    fallar.ElegirRuta((carpeta / "no-existe" / "informe.log").string());
    EXPECT_FALSE(GuardarInformeCompilacion(p, lista, "1/1/2027", carpeta.string(), fallar));
    ASSERT_EQ(fallar.mensajes().size(), 1u);
    EXPECT_EQ(fallar.mensajes()[0].icono, Icono::Critico);
    std::filesystem::remove_all(carpeta);
}

} // namespace
} // namespace zenta
