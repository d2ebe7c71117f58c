/*
 * Declares the functions that each add sheets to an open libxlsxwriter workbook from the report's
 * content, all sharing one Formatos bundle of heading and number formats. HojasValores alone also
 * takes the project and the workbook options, which carry the rows per sheet and the progress
 * callback.
 */
#pragma once
// The sheets of the report's workbook.
#include "core/Proyecto.hpp"
#include "informe/ContenidoInforme.hpp"
#include "report/LibroExcel.hpp"

#include <xlsxwriter.h>

namespace zenta {

// Every pointer stays null until CrearFormatos fills it from the workbook the sheets are added to.
struct Formatos {
    lxw_format* cabecera = nullptr;
    lxw_format* indice = nullptr;       // 0.000000
    lxw_format* contribucion = nullptr; // 0.0000
    lxw_format* porcentaje = nullptr;   // 0.0 %
    lxw_format* peso = nullptr;         // 0.00 %
    lxw_format* entero = nullptr;
};

void HojaResumen(lxw_workbook* libro, const ContenidoInforme& contenido, const Formatos& formatos);
void HojaDesglose(lxw_workbook* libro, const ContenidoInforme& contenido, const Formatos& formatos);
void HojasValores(lxw_workbook* libro, const Proyecto& proyecto, const ContenidoInforme& contenido,
                  const Formatos& formatos, const OpcionesLibro& opciones);
void HojaSensibilidad(lxw_workbook* libro, const ContenidoInforme& contenido, const Formatos& formatos);
void HojaRobustez(lxw_workbook* libro, const ContenidoInforme& contenido, const Formatos& formatos);

} // namespace zenta
