/*
 * Handles the text of the semicolon-separated file. CampoCsv quotes a field on write,
 * DividirCampos undoes that quoting on read, and LineasCsv turns the raw bytes into UTF-8 lines
 * before any splitting. A field written by CampoCsv splits back to its text, because doubled
 * quotes inside a quoted part collapse to one.
 */
#include "exchange/CamposCsv.hpp"

#include "core/Texto.hpp"

#include <algorithm>

namespace zenta {

std::string CampoCsv(std::string_view texto) {
    if (texto.find_first_of(";\"") == std::string_view::npos)
        return std::string(texto);
    std::string campo = "\"";
    for (char c : texto) {
        if (c == '"')
            campo += '"';
        campo += c;
    }
    campo += '"';
    return campo;
}

std::vector<std::string> DividirCampos(std::string_view linea, std::size_t maximo) {
    // Starts with one empty field, so an empty line gives one empty field and "a;" gives "a" and
    // "".
    std::vector<std::string> campos(1);
    bool entreComillas = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == '"') {
            // Outside quotes a double quote only toggles the state, so x"y reads as xy.
            if (entreComillas && i + 1 < linea.size() && linea[i + 1] == '"') {
                campos.back() += '"';
                ++i;
            } else {
                entreComillas = !entreComillas;
            }
        } else if (c == ';' && !entreComillas) {
            // With maximo 2, "a;b;c" gives "a" and "b": the loop stops at the second separator.
            if (campos.size() >= maximo)
                break;
            campos.emplace_back();
        } else {
            campos.back() += c;
        }
    }
    return campos;
}

std::vector<std::string> LineasCsv(std::string_view bytes) {
    constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";
    const bool marca = bytes.starts_with(kMarcaUtf8);
    if (marca)
        bytes.remove_prefix(kMarcaUtf8.size());
    // Plain ASCII reads the same either way; valid UTF-8 with a byte of 0x80
    // or above is next to never meant as Windows-1252 ("Ã³" for "ó").
    const bool utf8 = marca || (std::any_of(bytes.begin(), bytes.end(),
                                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
                                EsUtf8Valido(bytes));
    // UTF-8 input goes through Windows-1252 and back, so characters that encoding lacks become
    // "?"; both branches end as UTF-8.
    const std::string texto = utf8 ? Cp1252AUtf8(Utf8ACp1252(bytes)) : Cp1252AUtf8(bytes);
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n')
            continue;
        // CR LF is one line end, while CR CR ends a line and then an empty one.
        lineas.emplace_back(texto, inicio, i - inicio);
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    // Text after the last line end forms the final line.
    if (inicio < texto.size())
        lineas.emplace_back(texto, inicio);
    return lineas;
}

} // namespace zenta
