/*
 * Tests reading a values file into a copy of the project, the step before any merge. Leer converts
 * UTF-8 test text to CP1252 and calls the prueba wrapper of LeerValoresCSVBytes, which reports
 * through the interlocutor and can collect non-numeric fields into a CamposNoNumericos. A
 * successful read replaces the copy's alternatives with the file's and takes indicator names from
 * the file. A failed read must leave the copy's model and alternatives unchanged. The cases cover
 * both decimal separators, digit grouping, the listing of fields that are not numbers, encodings,
 * quoting, yes/no answers, reading from disk and each kind of malformed file.
 */
#include "exchange/LeerValoresCSV.hpp"

#include "AyudaCsv.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaValoresPrueba.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace zenta {
namespace {

using prueba::LeerValoresCSV;
using prueba::LeerValoresCSVBytes;
using prueba::ProyectoPrueba;
using prueba::Subcriterios;

const PosicionIndicador kSuperficie{1, 1, 0, 1};
const PosicionIndicador kAccesos{1, 1, 0, 3};
// Position of Valoración, whose Certificado yes/no answer is slot 0 and whose Nota element follows
// it.
const PosicionIndicador kValoracion{1, 2, 0, 1};

// The tests write UTF-8 literals; converting them gives the CP1252 bytes of a template, so
// accented names such as Diseño still match.
bool Leer(const std::string& textoUtf8, Proyecto& copia, char decimal,
          prueba::InterlocutorGtest& interlocutor) {
    return LeerValoresCSVBytes(Utf8ACp1252(textoUtf8), copia, decimal, interlocutor);
}

const ValorEntrada& Total(const Proyecto& p, std::size_t alt, const PosicionIndicador& pos, int ranura = 0) {
    return Valores(p.alternativas[alt], pos)->total(ranura);
}

class LeerValoresCSVDecimal : public ::testing::TestWithParam<char> {};

TEST_P(LeerValoresCSVDecimal, LeeNombresAlternativasYValoresEnLaCeldaTotal) {
    const char decimal = GetParam();
    // The source has A and B, filled from 0.5. The copy has X, Y and Z, which the read must
    // replace.
    Proyecto origen = ProyectoPrueba({Subcriterios::Ninguno, true, true}, {"A", "B"});
    prueba::RellenarTotales(origen, 0.5);
    Proyecto copia = ProyectoPrueba({Subcriterios::Ninguno, true, true}, {"X", "Y", "Z"});
    std::string texto = TextoPlantillaCSV(origen, decimal);
    // One row carries new names for requirement, criterion and indicator, 1.5 for A and the
    // non-number "abc" for B.
    texto = prueba::CambiarLinea(texto, 4, "Nuevo;Otro;Área;m2;1" + std::string(1, decimal) + "5;abc");

    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(texto, copia, decimal, interlocutor));
    // A good read shows nothing, even when it contains a non-number.
    EXPECT_TRUE(interlocutor.mensajes().empty());
    // The file's 2 alternatives replace the copy's 3.
    ASSERT_EQ(copia.alternativas.size(), 2u);
    EXPECT_EQ(copia.alternativas[1].nombre, "B");
    EXPECT_EQ(copia.modelo.requerimientos[0].nombre, "Calidad"); // the requirement's last row names it
    // The criterion also keeps Diseño, while the indicator takes Área from its own row.
    EXPECT_EQ(copia.modelo.requerimientos[0].hijos[0].nombre, "Diseño");
    EXPECT_EQ(copia.modelo.requerimientos[0].hijos[0].hijos[0].nombre, "Área");
    EXPECT_EQ(Total(copia, 0, kSuperficie), ValorEntrada::Numero(1.5));
    EXPECT_TRUE(Total(copia, 1, kSuperficie).esVacio()); // not a number
    // B's other totals come through as filled in the source; slot 2 was empty in the file and
    // stays empty.
    EXPECT_EQ(Total(copia, 1, kAccesos, 1), ValorEntrada::Numero(105.53125));
    EXPECT_TRUE(Total(copia, 1, kAccesos, 2).esVacio());
    // Only the total cell is filled.
    EXPECT_TRUE(Valores(copia.alternativas[0], kSuperficie)->valor(0, 0, 0).esVacio());
}

TEST_P(LeerValoresCSVDecimal, ElOtroSeparadorNoEsNumero) {
    const char decimal = GetParam();
    // otro is the separator not chosen: '.' when reading with ',' and ',' when reading with '.'.
    const char otro = decimal == ',' ? '.' : ',';
    Proyecto origen = ProyectoPrueba({}, {"A"});
    // "2.5" read with ',' (or "2,5" read with '.') has a group of one digit, so it is neither 25
    // nor 2.5.
    std::string texto = prueba::CambiarLinea(TextoPlantillaCSV(origen, decimal), 4,
                                             std::string("Calidad;Diseño;Superficie;m2;2") + otro + "5");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(texto, copia, decimal, interlocutor));
    EXPECT_TRUE(Total(copia, 0, kSuperficie).esVacio());
}

// Spreadsheets save a formatted cell with its digit grouping: the other of
// "," and "." in groups of three is read; anywhere else it is no number.
TEST_P(LeerValoresCSVDecimal, AgrupacionDeMilesEnGruposDeTres) {
    const char decimal = GetParam();
    // g is the grouping character, the other of the two, and d is the decimal one.
    const std::string g(1, decimal == ',' ? '.' : ','), d(1, decimal);
    Proyecto origen = ProyectoPrueba({}, {"A", "B", "C", "D"});
    // Fields for A to D: "4g100", "1g250d00", "1g5" and "1g2345".
    const std::string texto = prueba::CambiarLinea(TextoPlantillaCSV(origen, decimal), 4,
                                                   "Calidad;Diseño;Superficie;m2;4" + g + "100;1" + g +
                                                       "250" + d + "00;1" + g + "5;1" + g + "2345");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    CamposNoNumericos noNumericos;
    ASSERT_TRUE(LeerValoresCSVBytes(Utf8ACp1252(texto), copia, decimal, interlocutor, &noNumericos));
    // A: the 4 is followed by one group of three digits, giving 4100.
    EXPECT_EQ(Total(copia, 0, kSuperficie), ValorEntrada::Numero(4100));
    // B: a group, then decimals: 1250.00 = 1250.
    EXPECT_EQ(Total(copia, 1, kSuperficie), ValorEntrada::Numero(1250));
    // C's group has one digit and D's group has four, so both are read as empty and counted, for a
    // total of 2.
    EXPECT_TRUE(Total(copia, 2, kSuperficie).esVacio());
    EXPECT_TRUE(Total(copia, 3, kSuperficie).esVacio());
    EXPECT_EQ(noNumericos.total, 2u);
}

// Each decimal test runs once with ',' and once with '.'.
INSTANTIATE_TEST_SUITE_P(ComaYPunto, LeerValoresCSVDecimal, ::testing::Values(',', '.'));

// A field that is no number is read as empty and listed: where, whose and
// what, the first 20 and how many. Empty fields and yes/no answers are not.
TEST(LeerValoresCSV, LosCamposQueNoSonNumerosSeListan) {
    Proyecto origen = ProyectoPrueba({}, {"A", "B", "C"});
    std::string texto = TextoPlantillaCSV(origen, ',');
    // A gets "doce", B an empty field (not listed), and C "1e400", which is beyond the double
    // range.
    texto = prueba::CambiarLinea(texto, 4, "Calidad;Diseño;Superficie;m2;doce;;1e400");
    // Rampa option of Accesos for A: a number followed by a unit.
    texto = prueba::CambiarLinea(texto, 7, ";;Rampa;m;1,5 m;;");
    // On a yes/no row the text is not parsed as a number, so "quizá" is not listed.
    texto = prueba::CambiarLinea(texto, 11, ";;Certificado;S/N;quizá;;");
    // Nota element for B.
    texto = prueba::CambiarLinea(texto, 12, ";;Nota;0<V<10;;1e303;");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    CamposNoNumericos noNumericos;
    ASSERT_TRUE(LeerValoresCSVBytes(Utf8ACp1252(texto), copia, ',', interlocutor, &noNumericos));
    // The reader itself shows nothing; the list is returned for the caller to show.
    EXPECT_TRUE(interlocutor.mensajes().empty()) << interlocutor.Registro();
    EXPECT_TRUE(Total(copia, 2, kSuperficie).esVacio()); // 1e400: no number, and no failure
    // Four entries in file order. Each gives the indicator, option or element with its number and
    // name, then the alternative and the field's text.
    EXPECT_EQ(TextoCamposNoNumericos(noNumericos),
              "4 campos del fichero no contienen un número y se han leído como valores vacíos:\r"
              "I1C1R1 (Superficie), alternativa \"A\": \"doce\"\r"
              "I1C1R1 (Superficie), alternativa \"C\": \"1e400\"\r"
              "I3C1R1 (Accesos), optativo 1 (Rampa), alternativa \"A\": \"1,5 m\"\r"
              "I1C2R1 (Valoración), elemento 2 (Nota), alternativa \"B\": \"1e303\"");

    CamposNoNumericos muchos;
    // 25 notes: primeros keeps only the first 20, while total counts all of them.
    for (int n = 0; n < 25; ++n)
        muchos.Anotar({"I1C1R1 (Superficie)", "A" + std::to_string(n), "x"});
    const std::string lista = TextoCamposNoNumericos(muchos);
    EXPECT_EQ(muchos.primeros.size(), 20u);
    EXPECT_EQ(lista.rfind("25 campos del fichero", 0), 0u);
    EXPECT_NE(lista.find("alternativa \"A19\""), std::string::npos);
    EXPECT_EQ(lista.find("alternativa \"A20\""), std::string::npos);
    // 25 − 20 = 5 fields are summed up in the last line.
    EXPECT_TRUE(lista.ends_with("\r... y 5 más.")) << lista;
}

// A spreadsheet saves UTF-8 without the byte-order mark: the names must come
// back as they were, or the import would create junk alternatives.
TEST(LeerValoresCSV, Utf8SinMarcaSeLeeComoUtf8) {
    Proyecto origen = ProyectoPrueba({}, {"Hormigón armado", "Opción €"});
    prueba::RellenarTotales(origen);
    Proyecto copia = ProyectoPrueba({}, {});
    prueba::InterlocutorGtest interlocutor;
    // The template text is passed as is: UTF-8 with no byte-order mark.
    ASSERT_TRUE(LeerValoresCSVBytes(TextoPlantillaCSV(origen, ','), copia, ',', interlocutor));
    // Accented names and € come back equal, so the bytes were not taken as CP1252.
    EXPECT_EQ(copia.alternativas, origen.alternativas);
    EXPECT_EQ(copia.modelo.requerimientos[0].hijos[0].nombre, "Diseño");
}

// A name that the project file could not keep (it would read back cut) is
// refused before anything changes.
TEST(LeerValoresCSV, UnaAlternativaConSignoIgualSeRechaza) {
    Proyecto origen = ProyectoPrueba({}, {"A"});
    // The header gets a second alternative whose name holds '='.
    const std::string texto =
        prueba::CambiarLinea(TextoPlantillaCSV(origen, ','), 3,
                             "Requerimientos;Criterios;Indicadores;unidades;A;Opción B = A + "
                             "10%");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    // The whole read is refused with a message naming the alternative, and the copy still has only
    // A.
    EXPECT_FALSE(Leer(texto, copia, ',', interlocutor));
    EXPECT_EQ(interlocutor.Registro(),
              "ZENTA: error: La alternativa \"Opción B = A + 10%\" contiene el signo \"=\", que los archivos "
              "del programa no pueden guardar. Escríbalo sin \"=\".\n");
    EXPECT_EQ(copia.alternativas, origen.alternativas);
}

TEST(LeerValoresCSV, SoloNMayusculaEsNoYVacioEsSinResponder) {
    Proyecto origen = ProyectoPrueba({}, {"A", "B", "C", "D", "E", "F"});
    // Answers for A to F: "N", "n", "s", empty, "S" and a single space.
    std::string texto =
        prueba::CambiarLinea(TextoPlantillaCSV(origen, ','), 11, ";;Certificado;S/N;N;n;s;;S; ");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(texto, copia, ',', interlocutor));
    // Only a capital N is no. Any other text, lowercase n included, is yes, and an empty field or
    // a single space is unanswered.
    const std::optional<bool> esperado[] = {false, true, true, std::nullopt, true, std::nullopt};
    for (std::size_t a = 0; a < 6; ++a)
        EXPECT_EQ(Total(copia, a, kValoracion),
                  esperado[a] ? ValorEntrada::Booleano(*esperado[a]) : ValorEntrada())
            << a;
}

TEST(LeerValoresCSV, NombresEntreComillasYColumnasVacias) {
    // Names with ';' and with quotes, which the file writes doubled.
    Proyecto origen = ProyectoPrueba({}, {"A;B", "Di \"no\""});
    std::string texto = TextoPlantillaCSV(origen, ',');
    // Header with an empty column between the two names and a trailing separator.
    texto = prueba::CambiarLinea(texto, 3,
                                 "Requerimientos;Criterios;Indicadores;unidades;\"A;B\";;\"Di \"\"no\"\"\";");
    // The 99 sits under the empty header column.
    texto = prueba::CambiarLinea(texto, 4, "Calidad;Diseño;Superficie;m2;1;99;2;");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    // Padded by the spreadsheet: the other rows reach the last column too.
    ASSERT_TRUE(Leer(prueba::ComoHojaDeCalculo(texto, ','), copia, ',', interlocutor));
    ASSERT_EQ(copia.alternativas.size(), 2u);
    EXPECT_EQ(copia.alternativas[0].nombre, "A;B");
    EXPECT_EQ(copia.alternativas[1].nombre, "Di \"no\"");
    // Values follow the header's columns, so B gets 2 and the 99 is dropped.
    EXPECT_EQ(Total(copia, 1, kSuperficie), ValorEntrada::Numero(2)); // the empty column is skipped
}

TEST(LeerValoresCSV, LeeElArchivoEnDiscoEInformaSiNoExiste) {
    prueba::CarpetaTemporal carpeta("csv-" + std::to_string(__LINE__));
    Proyecto origen = ProyectoPrueba({}, {"Opción"});
    prueba::RellenarTotales(origen);
    // Writes the template to disk through the export.
    ExportarPlantillaCSV(origen, carpeta.Ruta("valores.csv"), ',');
    Proyecto copia = ProyectoPrueba({}, {});
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(LeerValoresCSV(carpeta.Ruta("valores.csv"), copia, ',', interlocutor));
    // Reading the file from disk gives the same alternatives.
    EXPECT_EQ(copia.alternativas, origen.alternativas);

    // A missing file fails with one error whose text begins with error 53.
    EXPECT_FALSE(LeerValoresCSV(carpeta.Ruta("otro.csv"), copia, ',', interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: error");
    EXPECT_EQ(interlocutor.mensajes()[0].texto.rfind("Error 53 al leer el fichero de valores.\r\n", 0), 0u);
}

// A failure case: a name for the test output, the edit applied to the exported template, and the
// exact log expected.
struct CasoFallo {
    const char* nombre;
    std::function<std::string(const std::string&)> cambiar;
    std::string registro; // "title: text" the user sees
};

TEST(LeerValoresCSV, CadaFalloSeInformaYNoCambiaLaCopia) {
    using prueba::CambiarLinea;
    const std::string cabecera = "Requerimientos;Criterios;Indicadores;unidades;";
    const CasoFallo casos[] = {
        {"alternativas repetidas",
         [&](const std::string& t) { return CambiarLinea(t, 3, cabecera + "A;B;A"); },
         "ZENTA: error: Existen dos alternativas con el mismo nombre.\n"},
        {"fin antes de tiempo", [](const std::string& t) { return t.substr(0, t.rfind("Entorno")); },
         "ZENTA: error: Error 62 al leer el fichero de valores.\r\nLa entrada pasa del final del archivo "
         "(línea 15).\n"},
        {"sin cabecera", [](const std::string& t) { return t.substr(0, t.find("Requerimientos")); },
         "ZENTA: error: Error 62 al leer el fichero de valores.\r\nLa entrada pasa del final del archivo "
         "(línea 4).\n"},
        {"archivo vacío", [](const std::string&) { return std::string(); },
         "ZENTA: error: Error 62 al leer el fichero de valores.\r\nLa entrada pasa del final del archivo "
         "(línea 4).\n"},
        {"fila corta", [](const std::string& t) { return CambiarLinea(t, 5, "Calidad;Diseño;Ruido;dB;1"); },
         "ZENTA: error: Error 9 al leer el fichero de valores.\r\nSubíndice fuera del intervalo (línea "
         "6).\n"},
        {"fila de opción corta", [](const std::string& t) { return CambiarLinea(t, 8, ";;Ascensor"); },
         "ZENTA: error: Error 9 al leer el fichero de valores.\r\nSubíndice fuera del intervalo (línea "
         "9).\n"},
        {"marca sin columnas", [](const std::string& t) { return CambiarLinea(t, 10, "Calidad;Coste"); },
         "ZENTA: error: Error 9 al leer el fichero de valores.\r\nSubíndice fuera del intervalo (línea "
         "11).\n"},
        {"cabecera con subcriterios",
         [](const std::string& t) {
             // A five-column header on a four-column model gives the user message about
             // subcriteria, not a read error.
             return CambiarLinea(t, 3, "Requerimientos;Criterios;Subcriterios;Indicadores;unidades;A;B");
         },
         "ZENTA USUARIO: Uno de los proyectos tiene subcriterios, y el otro no. Es imposible realizar la "
         "importación "
         "de datos\n"},
    };
    Proyecto origen = ProyectoPrueba({}, {"A", "B"});
    prueba::RellenarTotales(origen);
    const std::string texto = TextoPlantillaCSV(origen, ',');
    for (const auto& caso : casos) {
        Proyecto copia = origen;
        prueba::InterlocutorGtest interlocutor;
        EXPECT_FALSE(Leer(caso.cambiar(texto), copia, ',', interlocutor)) << caso.nombre;
        EXPECT_EQ(interlocutor.Registro(), caso.registro) << caso.nombre;
        // Every failure leaves the copy's model and alternatives as they were.
        EXPECT_EQ(copia.modelo, origen.modelo) << caso.nombre;
        EXPECT_EQ(copia.alternativas, origen.alternativas) << caso.nombre;
    }
}

TEST(LeerValoresCSV, ArchivoDeCuatroColumnasEnModeloConSubcriterios) {
    Proyecto cuatro = ProyectoPrueba({}, {"A"});
    Proyecto cinco = ProyectoPrueba({Subcriterios::Todos}, {"A"});
    prueba::InterlocutorGtest interlocutor;
    // The reverse case: a four-column file into a model with subcriteria gives the same message.
    EXPECT_FALSE(Leer(TextoPlantillaCSV(cuatro, ','), cinco, ',', interlocutor));
    EXPECT_EQ(interlocutor.Registro(),
              "ZENTA USUARIO: Uno de los proyectos tiene subcriterios, y el otro no. Es "
              "imposible realizar la importación de datos\n");
}

TEST(LeerValoresCSV, MarcaQueNoCorrespondeALaFuncionNoSeSaleDeSusRanuras) {
    // Optional indicators without options: a plain row where the marker should be.
    Proyecto origen = ProyectoPrueba({}, {"A"});
    // Clears the options of Accesos.
    auto& accesos = origen.modelo.requerimientos[0].hijos[0].hijos[2].funcion;
    accesos.optativos.clear();
    // The alternatives are rebuilt so that their value slots fit the changed model.
    origen.alternativas = {CrearAlternativa(origen.modelo, "A")};
    std::string texto = TextoPlantillaCSV(origen, ',');
    // A plain row with a value where the option marker would be.
    texto = prueba::CambiarLinea(texto, 6, "Calidad;Diseño;Accesos;ud;4");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    EXPECT_TRUE(Leer(texto, copia, ',', interlocutor));
    // The read succeeds and writes nothing into the indicator, which has no value slots.
    EXPECT_EQ(Valores(copia.alternativas[0], kAccesos)->numValores(), 0);
}

TEST(LeerValoresCSV, LineasSobrantesAlFinalNoCuentan) {
    Proyecto origen = ProyectoPrueba({}, {"A"});
    prueba::RellenarTotales(origen);
    Proyecto copia = ProyectoPrueba({}, {});
    prueba::InterlocutorGtest interlocutor;
    // A row of empty fields and a blank line after the last row are ignored.
    ASSERT_TRUE(Leer(TextoPlantillaCSV(origen, ',') + ";;;;\r\n\r\n", copia, ',', interlocutor));
    EXPECT_EQ(copia.alternativas, origen.alternativas);
}

} // namespace
} // namespace zenta
