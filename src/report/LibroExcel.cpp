/*
 * Writes the report as an .xlsx file in a temporary folder with libxlsxwriter and returns that
 * file's bytes. The workbook is opened in constant-memory mode and gets one set of formats. Its
 * sheets are added in a fixed order, which is the order they show in: summary, breakdown, values,
 * sensitivity, then robustness only when the content has it. The folder and the file are removed
 * when the function returns.
 */
#include "report/LibroExcel.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "informe/SeccionesInforme.hpp"
#include "informe/TextoInforme.hpp"
#include "report/HojaExcel.hpp"
#include "report/HojasExcel.hpp"

#include <QTemporaryDir>

#include <memory>

namespace zenta {
namespace {

// Deleter for the unique_ptr, so a throw while the sheets are written still closes the workbook.
struct CerrarLibro {
    void operator()(lxw_workbook* libro) const { workbook_close(libro); }
};

Formatos CrearFormatos(lxw_workbook* libro) {
    auto numero = [&](const char* formato) {
        lxw_format* f = workbook_add_format(libro);
        format_set_num_format(f, formato);
        return f;
    };
    Formatos f;
    f.cabecera = workbook_add_format(libro);
    format_set_bold(f.cabecera);
    // The same light blue as the heading cells of the page tables.
    format_set_bg_color(f.cabecera, 0xDEE7F1);
    format_set_bottom(f.cabecera, LXW_BORDER_THIN);
    f.indice = numero("0.000000");
    f.contribucion = numero("0.0000");
    f.porcentaje = numero("0.0%");
    f.peso = numero("0.00%");
    f.entero = numero("0");
    return f;
}

} // namespace

std::string EscribirLibroExcel(const Proyecto& proyecto, const ContenidoInforme& contenido,
                               const OpcionesLibro& opciones) {
    QTemporaryDir carpeta;
    if (!carpeta.isValid())
        throw ErrorZenta(error::kRutaNoEncontrada, "carpeta temporal");
    const std::string ruta = carpeta.filePath(QStringLiteral("informe.xlsx")).toStdString();
    {
        lxw_workbook_options ajustes{};
        // Rows go to disk as they are written: a workbook of millions of values fits in little memory.
        ajustes.constant_memory = LXW_TRUE;
        std::unique_ptr<lxw_workbook, CerrarLibro> libro(workbook_new_opt(ruta.c_str(), &ajustes));
        if (!libro)
            throw ErrorZenta(error::kErrorES, "no se ha podido crear el libro", ruta);
        const Formatos formatos = CrearFormatos(libro.get());
        HojaResumen(libro.get(), contenido, formatos);
        HojaDesglose(libro.get(), contenido, formatos);
        HojasValores(libro.get(), proyecto, contenido, formatos, opciones);
        HojaSensibilidad(libro.get(), contenido, formatos);
        if (contenido.robustez)
            HojaRobustez(libro.get(), contenido, formatos);
        // Released before closing so the deleter does not close the workbook a second time; only
        // this close's result is checked.
        ComprobarExcel(workbook_close(libro.release()));
    }
    // Read after the block, once the workbook is closed and written out, and before carpeta leaves
    // scope and removes the folder.
    return LeerArchivoCompleto(ruta);
}

} // namespace zenta
