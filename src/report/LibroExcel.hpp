#pragma once
// The report as an Excel workbook, for working on in a spreadsheet: the
// ranking with a bar chart ("Resumen"), every node and indicator for every
// alternative ("Desglose"), every value entered ("Valores", continued on
// "Valores 2", "Valores 3", ... past a sheet's rows) and the sensitivity
// ("Sensibilidad"), with "Robustez" when the report has it. Numbers are
// stored as numbers with number formats.
#include "core/Proyecto.hpp"
#include "informe/ContenidoInforme.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace zenta {

// The rows a sheet holds in the format, its heading row included.
inline constexpr std::uint32_t kFilasHoja = 1'048'576;

struct OpcionesLibro {
    std::uint32_t filasPorHoja = kFilasHoja;
    // Called now and then while the values are written: rows done, rows in all.
    std::function<void(long long hechas, long long total)> progreso;
};

// The workbook's bytes. Throws ErrorZenta when it cannot be written.
std::string EscribirLibroExcel(const Proyecto& proyecto, const ContenidoInforme& contenido,
                               const OpcionesLibro& opciones = {});

} // namespace zenta
