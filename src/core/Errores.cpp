/*
 * Turns error numbers into Spanish descriptions and one-line texts, and maps errno values to those
 * numbers. The short ErrorZenta constructor looks up the description and delegates to the full
 * one. The full one builds the what() text through TextoError and also keeps the number,
 * description and place separately.
 */
#include "core/Errores.hpp"

#include <cerrno>

namespace zenta {

std::string DescripcionError(int numero) {
    switch (numero) {
    case error::kArgumentoNoValido:
        return "Llamada a procedimiento o argumento no válidos";
    case error::kDesbordamiento:
        return "Desbordamiento";
    case error::kMemoriaInsuficiente:
        return "Memoria insuficiente";
    case error::kSubindiceFueraDeIntervalo:
        return "Subíndice fuera del intervalo";
    case error::kDivisionPorCero:
        return "División por cero";
    case error::kTiposNoCoinciden:
        return "No coinciden los tipos";
    case error::kArchivoNoEncontrado:
        return "No se ha encontrado el archivo";
    case error::kErrorES:
        return "Error de E/S en el dispositivo";
    case error::kDiscoLleno:
        return "Disco lleno";
    case error::kEntradaPasaDelFinal:
        return "La entrada pasa del final del archivo";
    case error::kPermisoDenegado:
        return "Permiso denegado";
    case error::kAccesoRutaArchivo:
        return "Error de acceso a la ruta o el archivo";
    case error::kRutaNoEncontrada:
        return "No se ha encontrado la ruta de acceso";
    case error::kFormatoArchivoNoValido:
        return "Formato de archivo no válido";
    default:
        // Any number not listed above, such as 1004, gets this generic text.
        return "Error definido por la aplicación o por el objeto";
    }
}

std::string TextoError(int numero, const std::string& descripcion, const std::string& donde) {
    std::string texto = "Error " + std::to_string(numero) + ": " + descripcion;
    if (!donde.empty())
        texto += " (" + donde + ")";
    return texto;
}

ErrorZenta::ErrorZenta(int numero, std::string donde)
    : ErrorZenta(numero, DescripcionError(numero), std::move(donde)) {}

ErrorZenta::ErrorZenta(int numero, std::string descripcion, std::string donde)
    : std::runtime_error(TextoError(numero, descripcion, donde)), numero_(numero),
      descripcion_(std::move(descripcion)), donde_(std::move(donde)) {}

// Several errno values share one number: EACCES, EPERM and EROFS all give 70, and any unlisted
// value gives 75.
int NumeroErrorSistema(int errnoValor) {
    switch (errnoValor) {
    case ENOENT:
        return error::kArchivoNoEncontrado;
    case ENOTDIR:
        return error::kRutaNoEncontrada;
    case EACCES:
    case EPERM:
    case EROFS:
        return error::kPermisoDenegado;
    case ENOSPC:
        return error::kDiscoLleno;
    case ENOMEM:
        return error::kMemoriaInsuficiente;
    case EIO:
        return error::kErrorES;
    default:
        return error::kAccesoRutaArchivo;
    }
}

} // namespace zenta
