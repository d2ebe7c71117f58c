/*
 * Wraps one libxlsxwriter worksheet. Each cell write passes the library's error code to
 * ComprobarExcel, which turns a failure into ErrorZenta. Each write also records the widest
 * content per column in anchos_ and the lowest row written in ultimaFila_. Cabecera writes row 0
 * and remembers how many heading columns to filter. Terminar has to run after the last row,
 * because it sets the autofilter over rows 0 to ultimaFila_ and the column widths from anchos_.
 */
#include "report/HojaExcel.hpp"

#include "core/Errores.hpp"
#include "core/Texto.hpp"

#include <algorithm>

namespace zenta {
namespace {

// A cell holds at most 32,767 characters.
constexpr std::size_t kMaximoTexto = 32767;
// Column width bounds, in characters.
constexpr std::size_t kAnchoMinimo = 8;
constexpr std::size_t kAnchoMaximo = 60;

// Cuts at kMaximoTexto characters, not bytes. It steps over each UTF-8 sequence by its lead byte,
// so no character is split. Example: 40,000 two-byte characters keep 32,767 characters, which is
// 65,534 bytes.
std::string Recortar(const std::string& texto) {
    if (LongitudUtf8(texto) <= kMaximoTexto)
        return texto;
    std::string corto;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size() && caracteres < kMaximoTexto; ++caracteres) {
        std::size_t largo = 1;
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0xF0)
            largo = 4;
        else if (c >= 0xE0)
            largo = 3;
        else if (c >= 0xC0)
            largo = 2;
        corto.append(texto, i, largo);
        i += largo;
    }
    return corto;
}

} // namespace

void ComprobarExcel(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw ErrorZenta(error::kErrorES, lxw_strerror(error), "libro de Excel");
}

HojaExcel::HojaExcel(lxw_workbook* libro, const std::string& nombre)
    : hoja_(workbook_add_worksheet(libro, nombre.c_str())) {
    if (!hoja_)
        throw ErrorZenta(error::kErrorES, "no se ha podido crear la hoja " + nombre, "libro de Excel");
}

void HojaExcel::Medir(lxw_col_t columna, std::size_t ancho) {
    // The vector grows with zeros for unseen columns. A column's width only ever increases.
    if (anchos_.size() <= columna)
        anchos_.resize(columna + 1, 0);
    anchos_[columna] = std::max(anchos_[columna], ancho);
}

void HojaExcel::Texto(lxw_row_t fila, lxw_col_t columna, const std::string& texto, lxw_format* formato) {
    // Empty text writes no cell, so it widens nothing and moves no last row.
    if (texto.empty())
        return;
    const std::string celda = Recortar(texto);
    ComprobarExcel(worksheet_write_string(hoja_, fila, columna, celda.c_str(), formato));
    Medir(columna, LongitudUtf8(celda));
    ultimaFila_ = std::max(ultimaFila_, fila);
}

void HojaExcel::Numero(lxw_row_t fila, lxw_col_t columna, double valor, lxw_format* formato, int ancho) {
    ComprobarExcel(worksheet_write_number(hoja_, fila, columna, valor, formato));
    Medir(columna, std::size_t(ancho));
    ultimaFila_ = std::max(ultimaFila_, fila);
}

void HojaExcel::Numero(lxw_row_t fila, lxw_col_t columna, std::optional<double> valor, lxw_format* formato,
                       int ancho) {
    if (valor)
        Numero(fila, columna, *valor, formato, ancho);
}

void HojaExcel::Logico(lxw_row_t fila, lxw_col_t columna, bool valor) {
    ComprobarExcel(worksheet_write_boolean(hoja_, fila, columna, valor, nullptr));
    Medir(columna, 6);
    ultimaFila_ = std::max(ultimaFila_, fila);
}

void HojaExcel::Cabecera(const std::vector<std::string>& titulos, lxw_format* formato) {
    for (std::size_t c = 0; c < titulos.size(); ++c)
        Texto(0, lxw_col_t(c), titulos[c], formato);
    columnasCabecera_ = lxw_col_t(titulos.size());
    worksheet_freeze_panes(hoja_, 1, 0);
}

void HojaExcel::Terminar() {
    if (columnasCabecera_ > 0)
        ComprobarExcel(worksheet_autofilter(hoja_, 0, 0, ultimaFila_, lxw_col_t(columnasCabecera_ - 1)));
    for (std::size_t c = 0; c < anchos_.size(); ++c) {
        // Room for the filter's button beside a heading.
        const std::size_t ancho = std::clamp(anchos_[c] + 3, kAnchoMinimo, kAnchoMaximo);
        ComprobarExcel(worksheet_set_column(hoja_, lxw_col_t(c), lxw_col_t(c), double(ancho), nullptr));
    }
}

} // namespace zenta
