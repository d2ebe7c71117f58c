/*
 * Maps file extensions to report formats and back, gives today's date for the report, and produces
 * the report's bytes. GenerarInforme sends Excel straight from the content to the workbook writer.
 * PDF and web page first compose a Documento with the given decimal mark and hand it to their
 * writers. Every route reports progress through one clamped callback.
 */
#include "report/Informe.hpp"

#include "core/Rutas.hpp"
#include "informe/ComponerInforme.hpp"
#include "report/EscritorHtml.hpp"
#include "report/EscritorPdf.hpp"
#include "report/LibroExcel.hpp"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cctype>

namespace zenta {

// The extension is lower-cased first, so "Informe.PDF" and "a.Htm" are recognised as well as
// "a.pdf".
std::optional<FormatoInforme> FormatoDeRuta(const std::string& ruta) {
    std::string extension = Extension(ruta);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "pdf")
        return FormatoInforme::Pdf;
    if (extension == "html" || extension == "htm")
        return FormatoInforme::Html;
    if (extension == "xlsx")
        return FormatoInforme::Excel;
    return std::nullopt;
}

// Excel breaks out of the switch, so it and any value not listed give "xlsx".
const char* ExtensionInforme(FormatoInforme formato) {
    switch (formato) {
    case FormatoInforme::Pdf:
        return "pdf";
    case FormatoInforme::Html:
        return "html";
    case FormatoInforme::Excel:
        break;
    }
    return "xlsx";
}

std::string FechaInforme() {
    const QLocale local = QLocale::system();
    const QDate hoy = QDate::currentDate();
    // Where the system names no language the fixed day/month/year pattern is used instead of that
    // locale's own short format.
    return (local.language() == QLocale::C ? hoy.toString(QStringLiteral("dd/MM/yyyy"))
                                           : local.toString(hoy, QLocale::ShortFormat))
        .toStdString();
}

std::string GenerarInforme(FormatoInforme formato, const Proyecto& proyecto,
                           const ContenidoInforme& contenido, char decimal, const ProgresoInforme& progreso) {
    // Clamps every share into 0..1 and does nothing when no callback was given.
    auto parte = [&](double hecho) {
        if (progreso)
            progreso(std::clamp(hecho, 0.0, 1.0));
    };
    if (formato == FormatoInforme::Excel) {
        OpcionesLibro opciones;
        opciones.progreso = [&](long long hechas, long long total) {
            // With no rows to write (total 0) the values count as done rather than dividing by
            // zero.
            parte(total > 0 ? double(hechas) / double(total) : 1.0);
        };
        return EscribirLibroExcel(proyecto, contenido, opciones);
    }
    const Documento documento = ComponerInforme(contenido, decimal);
    if (formato == FormatoInforme::Html)
        return EscribirHtml(documento, [&](int hechas, int total) { parte(double(hechas) / total); });
    return EscribirPdf(documento, [&](int hechas, int total) { parte(double(hechas) / total); }).bytes;
}

} // namespace zenta
