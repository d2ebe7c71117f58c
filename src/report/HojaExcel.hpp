#pragma once
// One worksheet being written row after row (the workbook is written with
// little memory, so a row cannot be gone back to): cells with their
// formats, the widest text of each column for its width, the heading row
// frozen and filtered.
#include <xlsxwriter.h>

#include <optional>
#include <string>
#include <vector>

namespace zenta {

class HojaExcel {
public:
    HojaExcel(lxw_workbook* libro, const std::string& nombre);

    lxw_worksheet* hoja() const { return hoja_; }
    void Texto(lxw_row_t fila, lxw_col_t columna, const std::string& texto, lxw_format* formato = nullptr);
    // `ancho` is the characters the number takes as its format shows it.
    void Numero(lxw_row_t fila, lxw_col_t columna, double valor, lxw_format* formato, int ancho = 10);
    void Numero(lxw_row_t fila, lxw_col_t columna, std::optional<double> valor, lxw_format* formato,
                int ancho = 10);
    void Logico(lxw_row_t fila, lxw_col_t columna, bool valor);

    // Row 0 holds the headings: frozen, with a filter over the columns used
    // down to the last row written.
    void Cabecera(const std::vector<std::string>& titulos, lxw_format* formato);
    // Column widths from the widest content, within bounds.
    void Terminar();

private:
    void Medir(lxw_col_t columna, std::size_t ancho);

    lxw_worksheet* hoja_;
    std::vector<std::size_t> anchos_;
    lxw_row_t ultimaFila_ = 0;
    lxw_col_t columnasCabecera_ = 0;
};

// The workbook's failures as the program's errors.
void ComprobarExcel(lxw_error error);

} // namespace zenta
