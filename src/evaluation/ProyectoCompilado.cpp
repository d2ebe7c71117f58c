/*
 * Builds the report text first and only then writes the compiled file, turning each failure into a
 * critical message and false.
 */
#include "evaluation/ProyectoCompilado.hpp"

#include "core/Errores.hpp"
#include "evaluation/Reporte.hpp"
#include "persistence/ArchivoCompilado.hpp"

namespace zenta {
namespace {

// A report the module would read with a value missing must not be written
// as if the compilation had succeeded.
class ReporteIncompleto : public std::runtime_error {
public:
    // Thrown only inside GuardarProyectoCompilado, so an incomplete report reaches its own catch
    // and its own message.
    ReporteIncompleto() : std::runtime_error("report value outside 0 to 1") {}
};

} // namespace

bool GuardarProyectoCompilado(const std::string& ruta, const Proyecto& proyecto, char decimal,
                              Interlocutor& interlocutor, bool* reporteFueraDeIntervalo) {
    // Cleared first so a caller reading it after a success never sees a stale true.
    if (reporteFueraDeIntervalo)
        *reporteFueraDeIntervalo = false;
    try {
        Reporte reporte = EscribirReporte(proyecto);
        // A report that left out any value is rejected before GuardarArchivoCompilado is called,
        // so nothing is written.
        if (reporte.valoresOmitidos)
            throw ReporteIncompleto();
        GuardarArchivoCompilado(ruta, proyecto, decimal, reporte.texto);
        return true;
    } catch (const ReporteIncompleto&) {
        if (reporteFueraDeIntervalo)
            *reporteFueraDeIntervalo = true;
        interlocutor.Mostrar(
            {"ZENTA: Error ",
             "Error al guardar reporte: un valor del reporte está fuera del intervalo de 0 a 1.\r"
             "Por favor, vuelva a compilar el modelo en el módulo programador.",
             Icono::Critico});
    } catch (const ErrorZenta& e) {
        // An ErrorZenta from building the report or from writing the file lands here; other
        // exceptions propagate.
        interlocutor.Mostrar({"ZENTA: Error ",
                              "Error " + std::to_string(e.numero()) +
                                  " al guardar el proyecto compilado.\r\n" + e.descripcion(),
                              Icono::Critico});
    }
    return false;
}

} // namespace zenta
