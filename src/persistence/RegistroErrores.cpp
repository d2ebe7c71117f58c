#include "persistence/RegistroErrores.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Rutas.hpp"
#include "core/Texto.hpp"

namespace zenta {
namespace {

constexpr std::size_t kZona = 14;

// Each item starts at the next print zone after the previous one.
void AnadirEnZona(std::string& linea, const std::string& item) {
    if (!linea.empty()) {
        std::size_t columna = LongitudUtf8(linea);
        linea.append(kZona - columna % kZona, ' ');
    }
    linea += item;
}

std::string LineaZonas(std::initializer_list<std::string> items) {
    std::string linea;
    for (const auto& item : items)
        AnadirEnZona(linea, item);
    return linea;
}

} // namespace

std::string LineaRegistroError(int numero, const std::string& origen, const std::string& descripcion) {
    // A number prints with a leading space for its sign and a trailing space.
    std::string texto = (numero < 0 ? "" : " ") + std::to_string(numero) + " ";
    return LineaZonas({texto, origen, descripcion});
}

void RegistrarError(const std::string& rutaLeida, int numero, const std::string& origen,
                    const std::string& descripcion) {
    const std::string ruta = Unir(Directorio(rutaLeida), NombreBase(rutaLeida) + ".err");
    std::string contenido;
    try {
        contenido = LeerArchivoCompleto(ruta);
    } catch (const ErrorZenta&) {
        contenido = Utf8ACp1252(LineaZonas({"Error", "Source", "Descripción"}) + "\r\n" +
                                LineaZonas({"-----", "------", "-----------"}) + "\r\n");
    }
    contenido += Utf8ACp1252(LineaRegistroError(numero, origen, descripcion) + "\r\n");
    try {
        GuardarArchivoAtomico(ruta, contenido);
    } catch (const ErrorZenta&) {
        // A log that cannot be written must not turn a read failure into another failure.
    }
}

void RegistrarIncidencias(const std::string& rutaLeida, const std::vector<Incidencia>& incidencias) {
    for (const auto& incidencia : incidencias)
        RegistrarError(rutaLeida, incidencia.numero, "ZENTA", incidencia.descripcion);
}

} // namespace zenta
