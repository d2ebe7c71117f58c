#pragma once
// Helpers of the values-file tests: the forms in which a template comes back.
#include "core/Texto.hpp"
#include "exchange/CamposCsv.hpp"
#include "exchange/ExportarPlantillaCSV.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace zenta::prueba {

// The template as a spreadsheet saves it again: LF line ends, every text
// field quoted (numbers and empty fields bare) and every row padded with
// empty fields to the widest row.
inline std::string ComoHojaDeCalculo(const std::string& textoUtf8, char decimal) {
    auto lineas = LineasCsv(Utf8ACp1252(textoUtf8));
    std::vector<std::vector<std::string>> filas;
    std::size_t ancho = 0;
    for (const auto& linea : lineas) {
        filas.push_back(DividirCampos(linea));
        ancho = std::max(ancho, filas.back().size());
    }
    std::string salida;
    for (auto& fila : filas) {
        fila.resize(ancho);
        for (std::size_t i = 0; i < fila.size(); ++i) {
            const auto& campo = fila[i];
            const bool numero = !campo.empty() && campo.find_first_not_of(std::string("0123456789-") +
                                                                          decimal) == std::string::npos;
            std::string escrito = campo;
            if (!campo.empty() && !numero) {
                escrito = "\"";
                for (char c : campo)
                    escrito += c == '"' ? std::string("\"\"") : std::string(1, c);
                escrito += "\"";
            }
            salida += (i > 0 ? ";" : "") + escrito;
        }
        salida += "\n";
    }
    return salida;
}

// Replaces line n (0-based) of a text with CR LF line ends.
inline std::string CambiarLinea(const std::string& texto, std::size_t n, const std::string& nueva) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < n; ++i)
        inicio = texto.find("\r\n", inicio) + 2;
    const std::size_t fin = texto.find("\r\n", inicio);
    return texto.substr(0, inicio) + nueva + texto.substr(fin);
}

// Line n (0-based) of a text with CR LF line ends.
inline std::string Linea(const std::string& texto, std::size_t n) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < n; ++i)
        inicio = texto.find("\r\n", inicio) + 2;
    return texto.substr(inicio, texto.find("\r\n", inicio) - inicio);
}

} // namespace zenta::prueba
