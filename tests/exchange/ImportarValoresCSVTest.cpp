/*
 * Tests merging a values file into an open project. Importar follows the dialog's order:
 * LeerValoresCSVBytes reads the bytes into a copy of the project, its incidences are shown first,
 * and only a successful read reaches ImportarValoresCSV together with the keep-or-overwrite flag.
 * Plantilla supplies the exported template as CP1252 bytes, and the tests edit single rows of it
 * with prueba::CambiarLinea before importing. The cases cover matching alternatives, options and
 * elements by name, the two modes, the summary text and the limit on alternatives. A parameterised
 * export-and-import round trip runs over every model shape, decimal separator and file form.
 */
#include "exchange/ImportarValoresCSV.hpp"

#include "AyudaCsv.hpp"
#include "core/MensajesLectura.hpp"
#include "exchange/LeerValoresCSV.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::FormaModelo;
using prueba::ProyectoPrueba;
using prueba::Subcriterios;

// Position of the indicator whose template row begins "Calidad;Diseño;Superficie;m2", the row the
// mode tests rewrite.
const PosicionIndicador kSuperficie{1, 1, 0, 1};
// Position of the optional indicator Accesos; its total has one slot per option, Rampa in slot 0
// and Ascensor in slot 1.
const PosicionIndicador kAccesos{1, 1, 0, 3};

// Reads the text into a copy of the project and merges it, as the import dialog does.
std::optional<ResumenImportacion> Importar(Proyecto& proyecto, const std::string& texto, bool sobrescribir,
                                           Interlocutor& interlocutor, char decimal = ',') {
    // Incidences are shown before the result is checked, so a failed read still reports why, and
    // the open project is never touched.
    const auto copia = LeerValoresCSVBytes(texto, proyecto, decimal);
    MostrarIncidencias(copia.incidencias, interlocutor);
    if (!copia)
        return std::nullopt;
    // The merge writes into proyecto in place and returns the summary, or nullopt when it refuses,
    // as when too many alternatives would result.
    return ImportarValoresCSV(proyecto, *copia, sobrescribir, interlocutor);
}

std::string Plantilla(const Proyecto& p, char decimal = ',') {
    // TextoPlantillaCSV yields UTF-8 text; the conversion gives its CP1252 form, one of the byte
    // forms the reader accepts.
    return Utf8ACp1252(TextoPlantillaCSV(p, decimal));
}

// Returns a reference so a test can both read and assign a total; ranura picks the slot, 0 for a
// plain indicator.
ValorEntrada& Total(Proyecto& p, std::size_t alt, const PosicionIndicador& pos, int ranura = 0) {
    return Valores(p.alternativas[alt], pos)->total(ranura);
}

TEST(ImportarValoresCSV, CreaActualizaYRespetaAlternativas) {
    // The file holds A and B, filled with 1000.0. The project holds B and C with the default fill,
    // so B is shared, A is only in the file and C is only in the project.
    Proyecto delFichero = ProyectoPrueba({}, {"A", "B"});
    prueba::RellenarTotales(delFichero, 1000.0);
    Proyecto proyecto = ProyectoPrueba({}, {"B", "C"});
    prueba::RellenarTotales(proyecto);
    // Copy of C taken before the import, to show afterwards that it was left as it was.
    const Alternativa c = proyecto.alternativas[1];

    prueba::InterlocutorGtest interlocutor;
    auto resumen = Importar(proyecto, Plantilla(delFichero), true, interlocutor);
    ASSERT_TRUE(resumen);
    // 2 existing alternatives plus 1 new one, A, gives 3. A matched alternative keeps its place
    // and a new one is appended.
    ASSERT_EQ(proyecto.alternativas.size(), 3u);
    EXPECT_EQ(proyecto.alternativas[0].requerimientos,
              delFichero.alternativas[1].requerimientos);            // B updated
    EXPECT_EQ(proyecto.alternativas[1], c);                          // C untouched
    EXPECT_EQ(proyecto.alternativas[2], delFichero.alternativas[0]); // A created
    // Both alternatives of the file count as updated, the new one included, and all six indicators
    // were matched.
    EXPECT_EQ(interlocutor.Registro(), "ZENTA: importación de valores: "
                                       "Número de alternativas existentes antes de la importación: 2\r"
                                       "Número de alternativas después de la importación: 3\r"
                                       "Número de alternativas actualizadas: 2\r"
                                       "Número de alternativas de nueva creación: 1\r"
                                       "\r"
                                       "Número de indicadores del proyecto: 6\r"
                                       "Número de indicadores actualizados: 6\n");
    // A successful summary carries the information icon.
    EXPECT_EQ(interlocutor.mensajes()[0].icono, Icono::Informacion);
}

// One row of the mode table: the flag, the project's total before the import (none means empty),
// the text of the file's field, and the expected total (none means empty).
struct CasoModo {
    bool sobrescribir;
    std::optional<double> enProyecto;
    std::string enFichero;
    std::optional<double> resultado;
};

TEST(ImportarValoresCSV, MantenerSoloRellenaVaciasYSobrescribirLoCopiaTodo) {
    // Keep mode (false) only fills empty totals: 5 stays against 7 or against an empty field, and
    // an empty total takes 7. Overwrite copies the field as read: 7 replaces 5, an empty field or
    // the non-number "nada" empties the total, and "7,5" with the comma separator gives 7.5.
    const CasoModo casos[] = {
        {false, 5, "7", 5}, {false, {}, "7", 7},   {false, 5, "", 5},      {true, 5, "7", 7},
        {true, 5, "", {}},  {true, 5, "nada", {}}, {true, {}, "7,5", 7.5},
    };
    for (const auto& caso : casos) {
        Proyecto proyecto = ProyectoPrueba({}, {"A"});
        if (caso.enProyecto)
            Total(proyecto, 0, kSuperficie) = ValorEntrada::Numero(*caso.enProyecto);
        // The Superficie row is rewritten with the case's field for the single alternative. The ñ
        // is escaped as a CP1252 byte because the template text is already converted.
        std::string texto =
            prueba::CambiarLinea(Plantilla(proyecto), 4, "Calidad;Dise\xF1o;Superficie;m2;" + caso.enFichero);
        prueba::InterlocutorGtest interlocutor;
        ASSERT_TRUE(Importar(proyecto, texto, caso.sobrescribir, interlocutor));
        const ValorEntrada esperado = caso.resultado ? ValorEntrada::Numero(*caso.resultado) : ValorEntrada();
        // Streams the case so that a failing row can be told apart.
        EXPECT_EQ(Total(proyecto, 0, kSuperficie), esperado)
            << caso.sobrescribir << " " << caso.enProyecto.value_or(-1) << " " << caso.enFichero;
    }
}

TEST(ImportarValoresCSV, IndicadorRenombradoNoSeActualizaYElResumenLoAvisa) {
    Proyecto proyecto = ProyectoPrueba({}, {"A"});
    Total(proyecto, 0, kSuperficie) = ValorEntrada::Numero(3);
    // The row's name no longer matches "Superficie", so the row is not matched by its position
    // either.
    std::string texto =
        prueba::CambiarLinea(Plantilla(proyecto), 4, "Calidad;Dise\xF1o;Superficie total;m2;9");
    prueba::InterlocutorGtest interlocutor;
    auto resumen = Importar(proyecto, texto, true, interlocutor);
    ASSERT_TRUE(resumen);
    // 6 indicators in the project, 5 matched.
    EXPECT_EQ(resumen->indicadoresActualizados, 5);
    // Even in overwrite mode the unmatched indicator keeps its 3.
    EXPECT_EQ(Total(proyecto, 0, kSuperficie), ValorEntrada::Numero(3));
    // The summary is the last message; a matched count below the project's count appends the
    // IMPORTANTE notice.
    const std::string& texto2 = interlocutor.mensajes().back().texto;
    EXPECT_TRUE(
        texto2.ends_with("Número de indicadores del proyecto: 6\rNúmero de indicadores actualizados: 5\r\r"
                         "IMPORTANTE: la cantidad de indicadores actualizados es diferente a la existente en "
                         "el proyecto.\rPosiblemente se deba a una modificación en los campos de texto del "
                         "fichero 'csv'.\r"))
        << texto2;
}

TEST(ImportarValoresCSV, OpcionesYElementosSeEmparejanPorNombre) {
    Proyecto proyecto = ProyectoPrueba({}, {"A"});
    std::string texto = Plantilla(proyecto);
    // The two option rows of Accesos come back with their names swapped, so Ascensor carries 4 and
    // Rampa carries 6.
    texto = prueba::CambiarLinea(texto, 7, ";;Ascensor;m;4"); // rows swapped in the file
    texto = prueba::CambiarLinea(texto, 8, ";;Rampa;s;6");
    // The element row renamed "Nota final" matches no element, so its 8 is dropped.
    texto = prueba::CambiarLinea(texto, 12, ";;Nota final;0<V<10;8"); // renamed element
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Importar(proyecto, texto, true, interlocutor));
    // Rampa's slot 0 gets 6 and Ascensor's slot 1 gets 4, which shows that options are matched by
    // name and not by row order.
    EXPECT_EQ(Total(proyecto, 0, kAccesos, 0), ValorEntrada::Numero(6));
    EXPECT_EQ(Total(proyecto, 0, kAccesos, 1), ValorEntrada::Numero(4));
    // The renamed element is slot 1 of Valoración, and it stays empty.
    EXPECT_TRUE(Total(proyecto, 0, {1, 2, 0, 1}, 1).esVacio());
    EXPECT_TRUE(Total(proyecto, 0, {1, 2, 0, 1}, 0).esVacio()); // never answered, in the file nor here
}

TEST(ImportarValoresCSV, DemasiadosOptativosMantienenLosValoresDeEsaAlternativa) {
    // Model with subcriteria, in which the indicator at {1,1,2,1} allows at most 2 selected
    // optional slots, as the counts below state.
    Proyecto proyecto = ProyectoPrueba({Subcriterios::Todos}, {"A", "B"});
    Total(proyecto, 0, {1, 1, 2, 1}, 0) = ValorEntrada::Numero(1);
    Proyecto delFichero = proyecto;
    // In the file A gets three optional slots filled, one over the limit, while B gets one, within
    // it.
    for (int j = 0; j < 3; ++j)
        Total(delFichero, 0, {1, 1, 2, 1}, j) = ValorEntrada::Numero(10 + j); // 3 of 2 for A
    Total(delFichero, 1, {1, 1, 2, 1}, 2) = ValorEntrada::Numero(20);         // 1 of 2 for B
    // Snapshot of A's values before the import, including the 1 in slot 0.
    const ValoresIndicador accesosA = *Valores(proyecto.alternativas[0], {1, 1, 2, 1});

    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Importar(proyecto, Plantilla(delFichero), true, interlocutor));
    // A's whole indicator is kept as before, not only the slot over the limit.
    EXPECT_EQ(*Valores(proyecto.alternativas[0], {1, 1, 2, 1}), accesosA);
    // B is still imported: the rejection applies to one alternative only.
    EXPECT_EQ(Total(proyecto, 1, {1, 1, 2, 1}, 2), ValorEntrada::Numero(20));
    // An error message, titled as an error but shown with the information icon, comes first; the
    // summary comes second.
    ASSERT_EQ(interlocutor.mensajes().size(), 2u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: error en la importación de valores");
    EXPECT_EQ(interlocutor.mensajes()[0].icono, Icono::Informacion);
    EXPECT_EQ(
        interlocutor.mensajes()[0].texto,
        "El indicador R1C1S2I1 de la alternativa 1 (A) tiene seleccionados más indicadores optativos de los "
        "permitidos.\nEn dicha alternativa se mantendrán los valores existentes anteriormente a la "
        "importación.");
}

TEST(ImportarValoresCSV, PasarDe32767AlternativasSeRechazaSinCambiarNada) {
    // Counts are 16-bit in the files: a project past 32,767 could not be read back.
    std::vector<std::string> nombres;
    // 32,765 existing alternatives, two short of the 32,767 limit.
    for (int a = 1; a <= 32765; ++a)
        nombres.push_back("P" + std::to_string(a));
    Proyecto proyecto = ProyectoPrueba({}, nombres);
    const Proyecto antes = proyecto;
    struct Caso {
        std::vector<std::string> delFichero;
        bool importa;
    } casos[] = {
        {{"P1", "N1", "N2"}, true},        // 32,767 after: the most a file holds
        {{"N1", "N2", "N3"}, false},       // 32,768
        {{"P2", "N1", "N2", "N3"}, false}, // the one already there adds nothing
    };
    for (const auto& caso : casos) {
        // Each case starts from the same project, since an accepted case makes it grow.
        proyecto = antes;
        // The copy is built directly, without the CSV reader, so the limit is tested on the merge
        // alone.
        Proyecto copia = ProyectoPrueba({}, caso.delFichero);
        prueba::RellenarTotales(copia, 1000.0);
        prueba::InterlocutorGtest interlocutor;
        const auto resumen = ImportarValoresCSV(proyecto, copia, true, interlocutor);
        ASSERT_EQ(resumen.has_value(), caso.importa) << caso.delFichero.size();
        ASSERT_EQ(interlocutor.mensajes().size(), 1u);
        if (caso.importa) {
            // P1 matches and N1 and N2 are new: 32,765 + 2 = 32,767.
            EXPECT_EQ(proyecto.alternativas.size(), 32767u);
            EXPECT_EQ(resumen->alternativasDespues, 32767);
            continue;
        }
        // A refused merge leaves every alternative as it was. Both refused cases report 3 new
        // alternatives, since P2 already exists.
        EXPECT_EQ(proyecto.alternativas, antes.alternativas);
        const Mensaje& m = interlocutor.mensajes()[0];
        EXPECT_EQ(m.titulo, "ZENTA: error en la importación de valores");
        EXPECT_EQ(m.texto, "La importación crearía 3 alternativas nuevas y el proyecto, que tiene 32765, "
                           "pasaría del máximo de 32767 alternativas.\nNo se ha importado ningún valor.");
        // A refusal uses the critical icon, unlike the per-alternative error above.
        EXPECT_EQ(m.icono, Icono::Critico);
    }
}

TEST(ImportarValoresCSV, SinAlternativasLaPlantillaSeLeeYNoCreaNinguna) {
    Proyecto proyecto = ProyectoPrueba({}, {});
    prueba::InterlocutorGtest interlocutor;
    // Keep mode with no alternatives: the template still has its header and indicator rows.
    auto resumen = Importar(proyecto, Plantilla(proyecto), false, interlocutor);
    ASSERT_TRUE(resumen);
    EXPECT_EQ(resumen->alternativasDespues, 0);
    // All 6 indicators count as updated although no value was written.
    EXPECT_EQ(resumen->indicadoresActualizados, 6);
}

TEST(ImportarValoresCSV, BooleanoSinResponderSigueSinResponderYLaComprobacionLoVe) {
    Proyecto proyecto = ProyectoPrueba({}, {"A", "B"});
    // B answers no; A's boolean is left unanswered.
    Total(proyecto, 1, {1, 2, 0, 1}, 0) = ValorEntrada::Booleano(false);
    prueba::InterlocutorGtest interlocutor;
    // The project is imported from its own template twice, first in keep mode and then in
    // overwrite mode, with the same interlocutor.
    for (bool sobrescribir : {false, true}) {
        ASSERT_TRUE(Importar(proyecto, Plantilla(proyecto), sobrescribir, interlocutor));
        // An unanswered boolean that is exported and read back stays empty in both modes, and B's
        // no stays no.
        EXPECT_TRUE(Total(proyecto, 0, {1, 2, 0, 1}, 0).esVacio()) << sobrescribir;
        EXPECT_EQ(Total(proyecto, 1, {1, 2, 0, 1}, 0), ValorEntrada::Booleano(false)) << sobrescribir;
    }
}

TEST(ImportarValoresCSV, IndicadoresJuntoASubcriteriosNoCuentanComoPendientes) {
    // Model with some subcriteria and the fourth shape flag set, as the round-trip cases also set
    // it for Algunos.
    Proyecto proyecto = ProyectoPrueba({Subcriterios::Algunos, false, false, true}, {"A"});
    prueba::InterlocutorGtest interlocutor;
    auto resumen = Importar(proyecto, Plantilla(proyecto), false, interlocutor);
    ASSERT_TRUE(resumen);
    // Indicators placed beside subcriteria are counted and matched like any others, giving 6 of 6.
    EXPECT_EQ(resumen->indicadoresProyecto, 6);
    EXPECT_EQ(resumen->indicadoresActualizados, 6);
}

// Export, then import of the unchanged file, in every form it may come back in.
enum class Forma { Plantilla, HojaDeCalculo, HojaDeCalculoUtf8 };

// One round-trip case: the model shape, the decimal separator used both to write and to read, and
// the form of the file.
struct CasoIdaYVuelta {
    FormaModelo modelo;
    char decimal;
    Forma forma;
};

class IdaYVuelta : public ::testing::TestWithParam<CasoIdaYVuelta> {};

TEST_P(IdaYVuelta, ActualizaTodosLosIndicadoresYNoCambiaNingunValor) {
    const auto& caso = GetParam();
    // The names with a semicolon and with double quotes force quoting in the file.
    Proyecto proyecto = ProyectoPrueba(caso.modelo, {"Norte", "Sur; este", "El \"mejor\""});
    prueba::RellenarValores(proyecto, 0.1);
    const std::string texto = TextoPlantillaCSV(proyecto, caso.decimal);
    // Plantilla form: the template in CP1252.
    std::string bytes = Utf8ACp1252(texto);
    if (caso.forma == Forma::HojaDeCalculo)
        bytes = Utf8ACp1252(prueba::ComoHojaDeCalculo(texto, caso.decimal));
    if (caso.forma == Forma::HojaDeCalculoUtf8)
        bytes = "\xEF\xBB\xBF" + prueba::ComoHojaDeCalculo(texto, caso.decimal);

    for (bool sobrescribir : {false, true}) {
        // Each mode starts from a fresh copy of the filled project.
        Proyecto importado = proyecto;
        prueba::InterlocutorGtest interlocutor;
        auto resumen = Importar(importado, bytes, sobrescribir, interlocutor, caso.decimal);
        ASSERT_TRUE(resumen);
        // Every indicator is matched, and the project's count equals the number of indicator
        // positions in the model.
        EXPECT_EQ(resumen->indicadoresActualizados, resumen->indicadoresProyecto);
        EXPECT_EQ(resumen->indicadoresProyecto, int(prueba::PosicionesIndicadores(proyecto.modelo).size()));
        EXPECT_EQ(resumen->alternativasDespues, 3);
        EXPECT_EQ(resumen->alternativasFichero, 3);
        // Only the summary is shown: no incidences and no errors.
        EXPECT_EQ(interlocutor.mensajes().size(), 1u) << interlocutor.Registro();
        // Importing unchanged values must leave every alternative equal, in both modes.
        EXPECT_EQ(importado.alternativas, proyecto.alternativas) << "sobrescribir " << sobrescribir;
    }
}

// 3 subcriteria settings × 2 × 2 × 2 separators × 3 forms gives 72 cases; the fourth model flag is
// set only with Algunos.
std::vector<CasoIdaYVuelta> CasosIdaYVuelta() {
    std::vector<CasoIdaYVuelta> casos;
    for (auto sub : {Subcriterios::Ninguno, Subcriterios::Todos, Subcriterios::Algunos})
        for (bool componentes : {false, true})
            for (bool etapas : {false, true})
                for (char decimal : {',', '.'})
                    for (auto forma : {Forma::Plantilla, Forma::HojaDeCalculo, Forma::HojaDeCalculoUtf8})
                        casos.push_back(
                            {{sub, componentes, etapas, sub == Subcriterios::Algunos}, decimal, forma});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Modelos, IdaYVuelta, ::testing::ValuesIn(CasosIdaYVuelta()));

} // namespace
} // namespace zenta
