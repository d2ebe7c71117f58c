/*
 * Builds the whole web page as one growing string. EscribirHtml writes the head with the inline
 * style sheet and the title, then sends each section's blocks by variant to Parrafo, Tabla or
 * Imagen, which all append to the same string. Celda puts alignment and emphasis into classes
 * defined in kEstilo and puts tone and indent into an inline style. Every piece of document text
 * passes through Escapar before it is written, and the optional progress callback runs after each
 * section.
 */
#include "report/EscritorHtml.hpp"

#include "core/Numeros.hpp"
#include "report/Graficos.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace zenta {
namespace {

// The pictures are drawn at twice their size, for sharp print and high-density screens.
constexpr double kEscalaImagen = 2.0;
// Text size handed to ImagenGrafico for the chart's labels.
constexpr double kTexto = 9.0;

// The classes styled here (tabla, derecha, centro, destacada, nota) are the ones Tabla, Celda and
// Parrafo emit.
constexpr const char* kEstilo = R"(
body { font-family: "DejaVu Sans", Verdana, sans-serif; font-size: 10pt; color: #1e1e24; margin: 2em auto; max-width: 1100px; padding: 0 1em; }
h1 { color: #1f5f8b; font-size: 17pt; }
h2 { color: #1f5f8b; font-size: 14pt; border-bottom: 1px solid #b4bac4; margin-top: 2em; }
h3 { color: #1f5f8b; font-size: 11pt; margin-bottom: 0.3em; }
p.nota { color: #50505a; font-size: 9pt; margin-top: 0; }
div.tabla { overflow-x: auto; margin: 0.5em 0 1em; }
table { border-collapse: collapse; font-size: 9pt; }
th, td { border: 1px solid #b4bac4; padding: 2px 6px; vertical-align: top; }
th { background: #dee7f1; }
td.derecha, th.derecha { text-align: right; }
td.centro, th.centro { text-align: center; }
td.destacada { font-weight: bold; }
td small { display: block; color: #46464f; }
img { max-width: 100%; height: auto; display: block; margin: 0.5em 0; }
)";

// Replaces the four characters that could end text or a double-quoted attribute; every attribute
// written in this file is double-quoted.
std::string Escapar(const std::string& texto) {
    std::string s;
    s.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        default:
            s += c;
        }
    }
    return s;
}

// A cell's tone as the #rrggbb name of its satisfaction colour.
std::string Color(double tono) {
    const QColor c = ColorSatisfaccion(tono);
    return c.name().toStdString();
}

void Celda(std::string& h, const CeldaDocumento& c, bool cabecera) {
    const char* etiqueta = cabecera ? "th" : "td";
    // Left alignment adds no class and falls back to the default.
    std::string clases = c.alineacion == Alineacion::Derecha  ? "derecha"
                         : c.alineacion == Alineacion::Centro ? "centro"
                                                              : "";
    // Header cells never get the destacada class.
    if (c.destacada && !cabecera)
        clases += clases.empty() ? "destacada" : " destacada";
    h += '<';
    h += etiqueta;
    if (!clases.empty())
        h += " class=\"" + clases + '"';
    // The exact value always uses '.' as the decimal mark, whatever the visible text shows.
    if (c.valor)
        h += " data-valor=\"" + FormatearNumero(*c.valor, '.') + '"';
    std::string estilo;
    if (c.tono)
        estilo += "background:" + Color(*c.tono) + ';';
    // A base padding of 6 px plus 14 px per level; e.g. sangria 2 gives 34 px.
    if (c.sangria > 0)
        estilo += "padding-left:" + std::to_string(6 + 14 * c.sangria) + "px;";
    if (!estilo.empty())
        h += " style=\"" + estilo + '"';
    // The second line goes in a small element, which the style sheet shows as its own block under
    // the text.
    h += '>' + Escapar(c.texto);
    if (!c.segunda.empty())
        h += "<small>" + Escapar(c.segunda) + "</small>";
    h += "</";
    h += etiqueta;
    h += '>';
}

void Tabla(std::string& h, const TablaDocumento& t) {
    // The wrapping div lets wide tables scroll sideways; header rows go in thead and body rows in
    // tbody.
    h += "<div class=\"tabla\"><table class=\"" + Escapar(t.clase) + "\">\n<thead>\n";
    for (const auto& fila : t.cabecera) {
        h += "<tr>";
        for (const auto& c : fila)
            Celda(h, c, true);
        h += "</tr>\n";
    }
    h += "</thead>\n<tbody>\n";
    for (const auto& fila : t.filas) {
        h += "<tr>";
        for (const auto& c : fila)
            Celda(h, c, false);
        h += "</tr>\n";
    }
    h += "</tbody>\n</table></div>\n";
}

void Imagen(std::string& h, const GraficoDocumento& g) {
    // The width attribute divides the pixel width back by kEscalaImagen; e.g. a 1200-pixel picture
    // is shown 600 wide, at double density.
    const QImage imagen = ImagenGrafico(g, kEscalaImagen, kTexto);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded to PNG in memory and inlined below as a base64 data URL, so the page needs no
    // separate image files.
    imagen.save(&buffer, "PNG");
    h += "<img alt=\"" + Escapar(g.descripcion) + "\" width=\"" +
         std::to_string(int(imagen.width() / kEscalaImagen)) + "\" src=\"data:image/png;base64,";
    h += png.toBase64().toStdString();
    h += "\">\n";
}

void Parrafo(std::string& h, const ParrafoDocumento& p) {
    switch (p.estilo) {
    case EstiloParrafo::Subtitulo:
        h += "<h3>" + Escapar(p.texto) + "</h3>\n";
        break;
    case EstiloParrafo::Nota:
        h += "<p class=\"nota\">" + Escapar(p.texto) + "</p>\n";
        break;
    case EstiloParrafo::Normal:
        h += "<p>" + Escapar(p.texto) + "</p>\n";
        break;
    }
}

} // namespace

std::string EscribirHtml(const Documento& d, const ProgresoSecciones& progreso) {
    // The title is escaped for both the head's title element and the visible h1.
    std::string h = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                    Escapar(d.titulo) + "</title>\n<style>" + kEstilo + "</style>\n</head>\n<body>\n<h1>" +
                    Escapar(d.titulo) + "</h1>\n";
    for (std::size_t s = 0; s < d.secciones.size(); ++s) {
        const SeccionDocumento& seccion = d.secciones[s];
        h += "<section>\n<h2>" + Escapar(seccion.titulo) + "</h2>\n";
        for (const auto& bloque : seccion.bloques)
            std::visit(
                [&](const auto& b) {
                    using T = std::decay_t<decltype(b)>;
                    // Any block that is neither a paragraph nor a table is treated as a chart.
                    if constexpr (std::is_same_v<T, ParrafoDocumento>)
                        Parrafo(h, b);
                    else if constexpr (std::is_same_v<T, TablaDocumento>)
                        Tabla(h, b);
                    else
                        Imagen(h, b);
                },
                bloque);
        h += "</section>\n";
        // Reports sections finished so far against the total.
        if (progreso)
            progreso(int(s) + 1, int(d.secciones.size()));
    }
    h += "</body>\n</html>\n";
    return h;
}

} // namespace zenta
