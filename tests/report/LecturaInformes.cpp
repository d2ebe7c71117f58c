/*
 * Reads reports back by running outside tools and parsing their output with regular expressions:
 * pdftotext gives the PDF's text, and unzip -p gives any part of the workbook. Salida is the one
 * path to those programs; it quotes each argument for the shell and fails the test on a non-zero
 * exit. HojasXlsx maps sheet names to their parts through the workbook's relationships. CeldasXlsx
 * and FilasXlsx then read one such part. The example project is loaded and evaluated with a
 * scripted interlocutor, so any unexpected prompt fails the test.
 */
#include "LecturaInformes.hpp"

#include "core/Archivos.hpp"
#include "evaluation/Agregacion.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sys/wait.h>

namespace zenta::prueba {
namespace {

// Wraps a word in single quotes for the shell. A quote inside becomes '\'', which closes the
// quote, adds an escaped quote and reopens: it's becomes 'it'\''s'.
std::string Comillas(const std::string& texto) {
    std::string s = "'";
    for (char c : texto)
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// "&amp;" and the other escapes the page writes, back to their characters.
std::string SinEscapes(std::string texto) {
    // &amp; is undone last so that "&amp;lt;" ends as "&lt;" and not "<". Each search resumes past
    // the inserted character, so that character is not matched again.
    for (const auto& [escape, caracter] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (std::size_t i = texto.find(escape); i != std::string::npos; i = texto.find(escape, i + 1))
            texto.replace(i, escape.size(), caracter);
    }
    return texto;
}

} // namespace

Proyecto ProyectoEjemplo() {
    InterlocutorGtest interlocutor;
    // ZENTA_EXAMPLES gives the folder of bundled examples.
    const std::string ruta = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";
    auto proyecto = prueba::LeerProyecto(LeerArchivoCompleto(ruta), ruta, interlocutor);
    EXPECT_TRUE(proyecto);
    // If reading fails, the expectation records the failure and an empty project is returned.
    return proyecto ? *proyecto : Proyecto{};
}

Proyecto Evaluado(Proyecto proyecto) {
    InterlocutorGtest interlocutor;
    // Evaluation uses ',' as the decimal character. The copy taken by value is evaluated and
    // returned, so the caller's project is left untouched.
    EXPECT_FALSE(EvaluarProyecto(proyecto, ContextoEvaluacion{interlocutor, ','}).esError());
    return proyecto;
}

std::string TotalComoCompilacion(double total, char decimal) {
    char texto[32];
    // For example, 0.6 is printed as "0.600000" and becomes "0,600000" with a comma.
    std::snprintf(texto, sizeof texto, "%.6f", total);
    std::string s = texto;
    std::replace(s.begin(), s.end(), '.', decimal);
    return s;
}

std::string Salida(const std::vector<std::string>& argumentos) {
    std::string orden;
    for (const auto& a : argumentos)
        orden += Comillas(a) + " ";
    // popen runs the command through the shell, which is why each argument was quoted. The output
    // is read in 64 KiB blocks until fread returns 0.
    FILE* tubo = ::popen(orden.c_str(), "r");
    EXPECT_NE(tubo, nullptr) << orden;
    if (!tubo)
        return {};
    std::string salida;
    char bloque[65536];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, tubo)) > 0;)
        salida.append(bloque, n);
    const int estado = ::pclose(tubo);
    // A non-zero exit or an end by signal fails the test, but the output read so far is still
    // returned.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden;
    return salida;
}

std::string TextoPdf(const std::string& rutaPdf) {
    // "-" sends the text to standard output, and -layout keeps each page's layout.
    return Salida({ZENTA_PDFTOTEXT, "-layout", "-enc", "UTF-8", rutaPdf, "-"});
}

int PaginasPdf(const std::string& textoPdf) {
    // pdftotext ends each page with a form feed, so their count is the page count.
    return int(std::count(textoPdf.begin(), textoPdf.end(), '\f'));
}

std::vector<std::vector<CeldaHtml>> TablaHtml(const std::string& html, const std::string& clase) {
    const std::string inicio = "<table class=\"" + clase + "\">";
    const std::size_t desde = html.find(inicio);
    if (desde == std::string::npos)
        return {};
    // Only the first table with exactly this class attribute is taken, up to its closing tag.
    const std::string tabla = html.substr(desde, html.find("</table>", desde) - desde);
    // ECMAScript's '.' does not match a line end, so each row and cell must sit on one line. The
    // non-greedy groups stop at the first closing tag.
    static const std::regex fila(R"(<tr>(.*?)</tr>)");
    static const std::regex celda(R"(<t[hd]([^>]*)>(.*?)</t[hd]>)");
    static const std::regex valor(R"re(data-valor="([^"]*)")re");
    static const std::regex etiqueta(R"(<[^>]*>)");
    std::vector<std::vector<CeldaHtml>> filas;
    for (std::sregex_iterator f(tabla.begin(), tabla.end(), fila), fin; f != fin; ++f) {
        const std::string contenido = (*f)[1];
        auto& celdas = filas.emplace_back();
        for (std::sregex_iterator c(contenido.begin(), contenido.end(), celda); c != fin; ++c) {
            const std::string atributos = (*c)[1];
            std::smatch m;
            CeldaHtml h;
            // A cell's second line (<small>) is left out of its text.
            const std::string texto = (*c)[2];
            // The text is cut at <small>, the tags are stripped, and the escapes are turned back
            // into characters.
            h.texto = SinEscapes(std::regex_replace(texto.substr(0, texto.find("<small>")), etiqueta, ""));
            if (std::regex_search(atributos, m, valor))
                h.valor = m[1];
            celdas.push_back(h);
        }
    }
    return filas;
}

std::string ParteXlsx(const std::string& rutaXlsx, const std::string& parte) {
    return Salida({ZENTA_UNZIP, "-p", rutaXlsx, parte});
}

std::vector<std::pair<std::string, std::string>> HojasXlsx(const std::string& rutaXlsx) {
    const std::string libro = ParteXlsx(rutaXlsx, "xl/workbook.xml");
    const std::string relaciones = ParteXlsx(rutaXlsx, "xl/_rels/workbook.xml.rels");
    // The pattern expects the attributes in the order name, sheetId, r:id.
    static const std::regex hoja(R"re(<sheet name="([^"]*)" sheetId="\d+" r:id="([^"]*)")re");
    std::vector<std::pair<std::string, std::string>> hojas;
    for (std::sregex_iterator h(libro.begin(), libro.end(), hoja), fin; h != fin; ++h) {
        // Each sheet's r:id is looked up among the relationships. Their Target is relative to xl/.
        const std::regex destino("Id=\"" + (*h)[2].str() + "\"[^>]*Target=\"([^\"]*)\"");
        std::smatch m;
        std::regex_search(relaciones, m, destino);
        hojas.emplace_back(SinEscapes((*h)[1]), "xl/" + m[1].str());
    }
    return hojas;
}

std::map<std::string, CeldaXlsx> CeldasXlsx(const std::string& hojaXml) {
    // A cell may be self-closing or have a body. Group 3 holds that body, and is empty when the
    // cell closes itself.
    static const std::regex celda(R"re(<c r="([A-Z]+\d+)"([^>]*?)(?:/>|>(.*?)</c>))re");
    static const std::regex numero(R"(<v>([^<]*)</v>)");
    static const std::regex texto(R"(<t[^>]*>([^<]*)</t>)");
    std::map<std::string, CeldaXlsx> celdas;
    for (std::sregex_iterator c(hojaXml.begin(), hojaXml.end(), celda), fin; c != fin; ++c) {
        const std::string atributos = (*c)[2], contenido = (*c)[3];
        std::smatch m;
        CeldaXlsx x;
        // inline strings and formula strings are text read from <t>, and t="b" is logical read
        // from <v>. A cell with no t is a number. Any other t keeps the default Texto with an
        // empty value.
        if (atributos.find("t=\"inlineStr\"") != std::string::npos ||
            atributos.find("t=\"str\"") != std::string::npos) {
            x.tipo = CeldaXlsx::Tipo::Texto;
            if (std::regex_search(contenido, m, texto))
                x.valor = SinEscapes(m[1]);
        } else if (atributos.find("t=\"b\"") != std::string::npos) {
            x.tipo = CeldaXlsx::Tipo::Logico;
            if (std::regex_search(contenido, m, numero))
                x.valor = m[1];
        } else if (atributos.find("t=\"") == std::string::npos) {
            x.tipo = CeldaXlsx::Tipo::Numero;
            if (std::regex_search(contenido, m, numero))
                x.valor = m[1];
            else
                continue; // a cell with a format and no value
        }
        celdas[(*c)[1]] = x;
    }
    return celdas;
}

int FilasXlsx(const std::string& hojaXml) {
    // Only <row elements with attributes are counted.
    static const std::regex fila(R"(<row [^>]*>)");
    return int(
        std::distance(std::sregex_iterator(hojaXml.begin(), hojaXml.end(), fila), std::sregex_iterator()));
}

} // namespace zenta::prueba
