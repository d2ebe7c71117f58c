// The bundled example's report in its three formats, read back: every
// alternative and every total as the compilation prints it in the PDF, the
// web page's totals and node values equal to the library's, the workbook's
// sheets holding numbers as numbers.
#include "LecturaInformes.hpp"

#include "core/Archivos.hpp"
#include "core/Numeros.hpp"
#include "evaluation/Agregacion.hpp"
#include "informe/ComponerInforme.hpp"
#include "report/EscritorPdf.hpp"
#include "report/Informe.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::CeldaXlsx;

// Each test runs once with ',' and once with '.' as the decimal character.
class InformeEjemplo : public ::testing::TestWithParam<char> {
protected:
    char decimal() const { return GetParam(); }

    // The report is prepared from the project as read. The evaluated copy gives the totals and
    // node values the report is compared with.
    const Proyecto proyecto_ = prueba::ProyectoEjemplo();
    const Proyecto evaluado_ = prueba::Evaluado(proyecto_);
    prueba::CarpetaTemporal carpeta_{"informe-ejemplo"};

    ContenidoInforme Contenido() const {
        // The date is fixed so the PDF test can search for it.
        PedidoInforme pedido{"01/02/2025", decimal(), {}};
        ResultadoContenido r = PrepararContenido(proyecto_, pedido);
        EXPECT_EQ(r.estado, EstadoAnalisis::Listo);
        return r.contenido;
    }

    std::string Escribir(FormatoInforme formato) {
        // Each format writes to its own file in the test's temporary folder, named by the format's
        // extension.
        const std::string ruta = carpeta_ / (std::string("informe.") + ExtensionInforme(formato));
        GuardarArchivoAtomico(ruta, GenerarInforme(formato, proyecto_, Contenido(), decimal()));
        return ruta;
    }

    // Every node's value as the evaluation gives it, by code.
    std::map<std::string, double> ValoresNodo(int a) const {
        // Codes are built from 1-based positions for requirements, criteria and subcriteria;
        // indicators are left out. Keying the map by code lets a table row be matched by its
        // leading code.
        std::map<std::string, double> valores;
        const Alternativa& alt = evaluado_.alternativas[std::size_t(a)];
        const auto& reqs = proyecto_.modelo.requerimientos;
        for (std::size_t r = 0; r < reqs.size(); ++r) {
            valores[CodigoRequerimiento(int(r) + 1)] = alt.requerimientos[r].valor.valor();
            for (std::size_t c = 0; c < reqs[r].hijos.size(); ++c) {
                const auto& vc = alt.requerimientos[r].criterios[c];
                valores[CodigoCriterio(int(r) + 1, int(c) + 1)] = vc.valor.valor();
                for (std::size_t s = 0; s < vc.subcriterios.size(); ++s)
                    valores[CodigoSubcriterio(int(r) + 1, int(c) + 1, int(s) + 1)] =
                        vc.subcriterios[s].valor.valor();
            }
        }
        return valores;
    }
};

TEST_P(InformeEjemplo, PdfNamesEveryAlternativeWithItsTotalAsTheCompilationPrintsIt) {
    // The PDF is read back through pdftotext, so the checks see the text as it appears on the
    // page.
    const std::string texto = prueba::TextoPdf(Escribir(FormatoInforme::Pdf));
    for (const Alternativa& alt : evaluado_.alternativas) {
        EXPECT_NE(texto.find(alt.nombre), std::string::npos) << alt.nombre;
        // Totals must appear with six decimals and the chosen decimal character.
        EXPECT_NE(texto.find(prueba::TotalComoCompilacion(alt.total.valor(), decimal())), std::string::npos)
            << alt.nombre;
    }
    // All six section titles must be present, whatever their content.
    for (const char* titulo : {"1. Proyecto y modelo", "2. Clasificación", "3. Comparación por nodo",
                               "4. Indicadores", "5. Alternativas excluidas", "6. Sensibilidad"})
        EXPECT_NE(texto.find(titulo), std::string::npos) << titulo;
    EXPECT_NE(texto.find("01/02/2025"), std::string::npos);
    // Yes/no answers, stored as -1 and 0, read as such.
    EXPECT_NE(texto.find("desde la vía"), std::string::npos);
    // A yes/no answer stored as -1 must read "Sí", and the raw number must never show.
    EXPECT_NE(texto.find("= Sí;"), std::string::npos);
    EXPECT_EQ(texto.find("= -1;"), std::string::npos);
    // The same document paginated again gives as many pages as pdftotext finds, each numbered.
    const int paginas = EscribirPdf(ComponerInforme(Contenido(), decimal())).paginas;
    EXPECT_EQ(prueba::PaginasPdf(texto), paginas);
    // The example fills at least six pages, one for each section title. The last page's footer
    // carries the total count.
    EXPECT_GE(paginas, 6);
    EXPECT_NE(texto.find("Página " + std::to_string(paginas) + " de " + std::to_string(paginas)),
              std::string::npos);
}

TEST_P(InformeEjemplo, WebPageTotalsAndNodeValuesAreTheLibrarys) {
    const std::string html = LeerArchivoCompleto(Escribir(FormatoInforme::Html));
    const auto clasificacion = prueba::TablaHtml(html, "clasificacion");
    // The table holds one heading row plus one row per alternative.
    ASSERT_EQ(clasificacion.size(), evaluado_.alternativas.size() + 1);
    for (std::size_t f = 1; f < clasificacion.size(); ++f) {
        const std::string nombre = clasificacion[f][1].texto;
        // The name begins with the alternative's number. stoi reads the leading digits, so "3.
        // Madera ..." gives index 2.
        const int a = std::stoi(nombre) - 1; // "3. Madera ..."
        const double total = evaluado_.alternativas[std::size_t(a)].total.valor();
        // data-valor carries the full number with '.', while the visible text follows the decimal
        // chosen for the report.
        EXPECT_EQ(clasificacion[f][2].valor, FormatearNumero(total, '.')) << nombre;
        EXPECT_EQ(clasificacion[f][2].texto, prueba::TotalComoCompilacion(total, decimal()));
    }

    const auto nodos = prueba::TablaHtml(html, "nodos");
    ASSERT_GE(nodos.size(), 2u);
    std::vector<int> columnas; // alternative of each column after "Nodo" and "Peso"
    // The column headings also begin with the alternative's number, and they may come in ranking
    // order.
    for (std::size_t k = 2; k < nodos[0].size(); ++k)
        columnas.push_back(std::stoi(nodos[0][k].texto) - 1);
    ASSERT_EQ(columnas.size(), evaluado_.alternativas.size());
    int comprobadas = 0;
    // Data rows start at the third row. The code is the row's text up to the first space.
    for (std::size_t f = 2; f < nodos.size(); ++f) {
        const std::string codigo = nodos[f][0].texto.substr(0, nodos[f][0].texto.find(' '));
        for (std::size_t k = 0; k < columnas.size(); ++k, ++comprobadas)
            EXPECT_EQ(nodos[f][k + 2].valor, FormatearNumero(ValoresNodo(columnas[k]).at(codigo), '.'))
                << codigo;
    }
    // The checked count must equal the nodes × columns, so the table has exactly one row per
    // evaluated node.
    EXPECT_EQ(comprobadas, int(ValoresNodo(0).size() * columnas.size()));
    // Self-contained: every picture inside the page, nothing fetched.
    EXPECT_EQ(html.find("src=\"http"), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_NE(html.find("src=\"data:image/png;base64,iVBOR"), std::string::npos);
}

TEST_P(InformeEjemplo, WorkbookHoldsItsSheetsWithNumbersAsNumbers) {
    const std::string ruta = Escribir(FormatoInforme::Excel);
    const auto hojas = prueba::HojasXlsx(ruta);
    std::vector<std::string> nombres;
    for (const auto& [nombre, parte] : hojas)
        nombres.push_back(nombre);
    // The four sheets must appear in this order.
    EXPECT_EQ(nombres, (std::vector<std::string>{"Resumen", "Desglose", "Valores", "Sensibilidad"}));

    const auto resumen = prueba::CeldasXlsx(prueba::ParteXlsx(ruta, hojas[0].second));
    // Rows 2 to n+1 of the summary hold the rank in A, the name in B and the total in C, stored as
    // a number.
    EXPECT_EQ(resumen.at("C1").valor, "Índice");
    for (int fila = 2; fila <= int(evaluado_.alternativas.size()) + 1; ++fila) {
        const std::string nombre = resumen.at("B" + std::to_string(fila)).valor;
        const auto alt = std::find_if(evaluado_.alternativas.begin(), evaluado_.alternativas.end(),
                                      [&](const Alternativa& a) { return a.nombre == nombre; });
        ASSERT_NE(alt, evaluado_.alternativas.end()) << nombre;
        const CeldaXlsx& total = resumen.at("C" + std::to_string(fila));
        EXPECT_EQ(total.tipo, CeldaXlsx::Tipo::Numero);
        EXPECT_DOUBLE_EQ(std::stod(total.valor), alt->total.valor());
        EXPECT_EQ(resumen.at("A" + std::to_string(fila)).valor, std::to_string(fila - 1));
    }
    // The bar chart lists the best alternative on top, on an index axis up to 1.
    const std::string grafico = prueba::ParteXlsx(ruta, "xl/charts/chart1.xml");
    // The chart must use horizontal stacked bars. maxMin on the category axis reverses it, which
    // puts the first listed alternative at the top.
    EXPECT_NE(grafico.find("<c:barDir val=\"bar\"/>"), std::string::npos);
    EXPECT_NE(grafico.find("<c:grouping val=\"stacked\"/>"), std::string::npos);
    const std::string categorias = grafico.substr(grafico.find("<c:catAx>"));
    EXPECT_NE(categorias.substr(0, categorias.find("</c:catAx>")).find("maxMin"), std::string::npos);

    // Every entered cell on "Valores", its value a number.
    long long introducidas = 0;
    for (const auto& alt : proyecto_.alternativas)
        RecorrerIndicadores(proyecto_.modelo, [&](const PosicionIndicador& p, const NodoRequerimiento&) {
            for (const ValorEntrada& v : Valores(alt, p)->celdas())
                introducidas += !v.esVacio();
        });
    const std::string valores = prueba::ParteXlsx(ruta, hojas[2].second);
    // The values sheet holds one row per entered value plus the heading.
    EXPECT_EQ(prueba::FilasXlsx(valores), introducidas + 1);
    const auto celdas = prueba::CeldasXlsx(valores);
    EXPECT_EQ(celdas.at("G1").valor, "Valor");
    // Column G must hold values as numbers or logical cells. At least one yes/no answer must be
    // logical, and no cell of G below the heading may be text.
    EXPECT_NE(celdas.at("G2").tipo, CeldaXlsx::Tipo::Texto);
    EXPECT_TRUE(std::any_of(celdas.begin(), celdas.end(),
                            [](const auto& c) { return c.second.tipo == CeldaXlsx::Tipo::Logico; }));
    EXPECT_TRUE(std::none_of(celdas.begin(), celdas.end(), [](const auto& c) {
        return c.first[0] == 'G' && c.first != "G1" && c.second.tipo == CeldaXlsx::Tipo::Texto;
    }));
    // The heading row must be frozen, and the autofilter must span columns A to H.
    EXPECT_NE(valores.find("<pane ySplit=\"1\""), std::string::npos);
    EXPECT_NE(valores.find("<autoFilter ref=\"A1:H"), std::string::npos);
}

// The suffixes name the instances after the decimal character, "coma" or "punto".
INSTANTIATE_TEST_SUITE_P(Decimales, InformeEjemplo, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "coma" : "punto"; });

} // namespace
} // namespace zenta
