#pragma once
// Reading the reports back as a user's tools would: the PDF's text through
// pdftotext, the web page's tables, the workbook's sheets as the XML inside
// its zip. And the projects they are made from.
#include "core/Proyecto.hpp"

#include <map>
#include <string>
#include <vector>

namespace zenta::prueba {

// The bundled example project, read from its plain text.
Proyecto ProyectoEjemplo();

// The project evaluated by the library, as the compilation does.
Proyecto Evaluado(Proyecto proyecto);

// "%.6f" with the decimal character: a total as `zenta compile` prints it.
std::string TotalComoCompilacion(double total, char decimal);

// The standard output of a program run with these arguments; the test
// fails when it does not end with 0.
std::string Salida(const std::vector<std::string>& argumentos);

// The PDF's text, pages separated by form feeds, in the order the page
// shows it (pdftotext -layout).
std::string TextoPdf(const std::string& rutaPdf);
int PaginasPdf(const std::string& textoPdf);

// One table of the web page, by its class: each row's cells, as text and
// as their data-valor attribute (empty when the cell has none).
struct CeldaHtml {
    std::string texto, valor;
};
std::vector<std::vector<CeldaHtml>> TablaHtml(const std::string& html, const std::string& clase);

// A member of the workbook's zip, as text.
std::string ParteXlsx(const std::string& rutaXlsx, const std::string& parte);
// The sheets' names, in order, and the part of each ("xl/worksheets/sheet1.xml").
std::vector<std::pair<std::string, std::string>> HojasXlsx(const std::string& rutaXlsx);

// A sheet's cells by reference ("C2"); numbers keep their digits and are
// marked as numbers, texts are marked as such.
struct CeldaXlsx {
    enum class Tipo { Numero, Texto, Logico } tipo = Tipo::Texto;
    std::string valor;
};
std::map<std::string, CeldaXlsx> CeldasXlsx(const std::string& hojaXml);
// Rows that hold a cell.
int FilasXlsx(const std::string& hojaXml);

} // namespace zenta::prueba
