// A project with more alternatives than a page holds: the PDF splits its
// tables by columns, repeating the naming columns, on landscape pages; the
// workbook continues its values on "Valores 2", "Valores 3", ...
#include "LecturaInformes.hpp"

#include "analysis/ProyectosAnalisis.hpp"
#include "core/Archivos.hpp"
#include "informe/ComponerInforme.hpp"
#include "report/EscritorPdf.hpp"
#include "report/LibroExcel.hpp"
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace zenta {
namespace {

// 30 alternatives make the PDF tables wider than one page and spill the values over several
// sheets.
constexpr int kAlternativas = 30;

Proyecto Ancho() {
    std::vector<std::string> nombres;
    std::vector<std::array<double, 3>> valores;
    for (int a = 0; a < kAlternativas; ++a) {
        nombres.push_back("Propuesta número " + std::to_string(a + 1));
        // Multiples taken modulo 100 spread the values over 0..99 in a different order per
        // indicator. For example, a = 5 gives 35, 65 and 45.
        valores.push_back({double(a * 7 % 100), double(a * 13 % 100), double(a * 29 % 100)});
    }
    return prueba::Volteo(nombres, valores);
}

ContenidoInforme Contenido(const Proyecto& proyecto) {
    // The fixed date keeps the report's text the same from run to run.
    ResultadoContenido r = PrepararContenido(proyecto, PedidoInforme{"01/02/2025", ',', {}});
    EXPECT_EQ(r.estado, EstadoAnalisis::Listo);
    return r.contenido;
}

TEST(InformeAncho, PdfSplitsWideTablesByColumnsOnLandscapePages) {
    prueba::CarpetaTemporal carpeta("informe-ancho");
    const Proyecto proyecto = Ancho();
    const ResultadoPdf pdf = EscribirPdf(ComponerInforme(Contenido(proyecto), ','));
    // The PDF is written to disk because pdftotext reads it from a path.
    GuardarArchivoAtomico(carpeta / "ancho.pdf", pdf.bytes);
    // Kept to be looked at, where the window tests keep their captures.
    if (const char* capturas = std::getenv("ZENTA_CAPTURAS"))
        GuardarArchivoAtomico(std::string(capturas) + "/informe-ancho.pdf", pdf.bytes);
    const std::string texto = prueba::TextoPdf(carpeta / "ancho.pdf");
    // pdftotext ends each page with a form feed, so the count read back must equal the pages the
    // writer reports.
    EXPECT_EQ(prueba::PaginasPdf(texto), pdf.paginas);
    for (const auto& alt : proyecto.alternativas)
        EXPECT_NE(texto.find(alt.nombre), std::string::npos) << alt.nombre;
    // Each part says which alternatives it holds and repeats the node names.
    const std::regex parte(R"(Alternativas (\d+) a (\d+) de 30)");
    // Each part must start just after the one before it, as in 1 a 10 then 11 a 20. A part
    // starting again at 1 begins the next split table.
    int partes = 0, siguiente = 1;
    for (std::sregex_iterator p(texto.begin(), texto.end(), parte), fin; p != fin; ++p, ++partes) {
        const int primera = std::stoi((*p)[1]);
        if (primera == 1)
            siguiente = 1;
        EXPECT_EQ(primera, siguiente);
        siguiente = std::stoi((*p)[2]) + 1;
    }
    // At least two parts show that the 30 columns did not fit on one page.
    EXPECT_GE(partes, 2);
    std::size_t veces = 0;
    // The node name is counted in every part, because each part repeats the naming columns.
    for (std::size_t i = texto.find("C1R1 Diseño"); i != std::string::npos;
         i = texto.find("C1R1 Diseño", i + 1))
        ++veces;
    EXPECT_GE(veces, 2u);
    // Both sizes are A4 in points. The wide tables use landscape pages and the rest of the report
    // keeps portrait ones.
    EXPECT_NE(pdf.bytes.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
    EXPECT_NE(pdf.bytes.find("/MediaBox [0 0 595.000000 842.000000]"), std::string::npos);
}

TEST(InformeAncho, ValuesContinueOnNumberedSheetsWhenOneIsFull) {
    prueba::CarpetaTemporal carpeta("informe-valores");
    const Proyecto proyecto = Ancho();
    OpcionesLibro opciones;
    // With 25 rows a sheet, 24 entered values fit after the heading row.
    opciones.filasPorHoja = 25; // the heading and 24 values a sheet
    GuardarArchivoAtomico(carpeta / "ancho.xlsx",
                          EscribirLibroExcel(proyecto, Contenido(proyecto), opciones));
    const auto hojas = prueba::HojasXlsx(carpeta / "ancho.xlsx");
    // The project holds 30 × 3 = 90 values. Rounding up 90 / 24 gives (90 + 23) / 24 = 4 sheets:
    // three full ones and 18 rows on the fourth.
    const int introducidas = kAlternativas * 3;
    const int esperadas = (introducidas + 23) / 24;
    int filas = 0, numero = 0;
    for (const auto& [nombre, parte] : hojas) {
        // Only the value sheets are checked; the other sheets are skipped.
        if (nombre.rfind("Valores", 0) != 0)
            continue;
        ++numero;
        // The first sheet keeps the plain name, and the following ones are numbered from 2.
        EXPECT_EQ(nombre, numero == 1 ? "Valores" : "Valores " + std::to_string(numero));
        const std::string xml = prueba::ParteXlsx(carpeta / "ancho.xlsx", parte);
        const auto celdas = prueba::CeldasXlsx(xml);
        EXPECT_EQ(celdas.at("A1").valor, "Código");
        // Column G holds the entered value, and it must be stored as a number on every sheet, not
        // only the first.
        EXPECT_EQ(celdas.at("G2").tipo, prueba::CeldaXlsx::Tipo::Numero);
        // The heading row is subtracted so the total counts values alone.
        filas += prueba::FilasXlsx(xml) - 1;
        EXPECT_LE(prueba::FilasXlsx(xml), 25);
    }
    EXPECT_EQ(numero, esperadas);
    EXPECT_EQ(filas, introducidas);
    // The sensitivity sheet comes after all the value sheets.
    EXPECT_EQ(hojas.back().first, "Sensibilidad");
}

} // namespace
} // namespace zenta
