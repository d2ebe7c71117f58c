/*
 * Writes the project's keyed text in the user's decimal character and appends the report block
 * unchanged. The whole text is then scrambled and handed to the atomic save; TextoArchivoCompilado
 * returns the plain text on its own.
 */
#include "persistence/ArchivoCompilado.hpp"

#include "core/Archivos.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"

namespace zenta {

std::string TextoArchivoCompilado(const Proyecto& proyecto, char decimal, const std::string& reporte) {
    EscritorClaves escritor(decimal);
    EscribirProyecto(escritor, proyecto);
    return escritor.Tomar() + reporte;
}

void GuardarArchivoCompilado(const std::string& ruta, const Proyecto& proyecto, char decimal,
                             const std::string& reporte) {
    GuardarArchivoAtomico(ruta, GuardarCifrado(TextoArchivoCompilado(proyecto, decimal, reporte)));
}

} // namespace zenta
