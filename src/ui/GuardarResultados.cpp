/*
 * Saves a chart or a table in two steps. ElegirDestino fills a save dialog with the proposed
 * folder and the cleaned name, and appends the expected extension when the chosen path lacks it.
 * Escribir then writes the bytes through GuardarArchivoAtomico and turns an ErrorZenta into a
 * critical message. Both public functions return false when the user cancels or the write fails.
 */
#include "ui/GuardarResultados.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Rutas.hpp"

#include <QBuffer>

#include <algorithm>
#include <cctype>
#include <optional>

namespace zenta {
namespace {

// Each character in the list becomes an underscore; for example, "A/B: x" becomes "A_B_ x".
std::string NombreLimpio(std::string nombre) {
    for (char& c : nombre)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return nombre;
}

bool MismaExtension(const std::string& ruta, std::string_view extension) {
    const std::string propia = Extension(ruta);
    // The comparison lowercases the path's own extension and requires equal lengths, so
    // `extension` must be given in lowercase; "PNG" then matches "png".
    return std::equal(propia.begin(), propia.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::optional<std::string> ElegirDestino(Interlocutor& interlocutor, const PropuestaArchivo& propuesta,
                                         const char* titulo, const char* filtro, std::string_view extension) {
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = titulo;
    dialogo.filtro = filtro;
    dialogo.carpetaInicial = propuesta.carpeta;
    if (!propuesta.nombre.empty())
        dialogo.nombreArchivo = Unir(propuesta.carpeta, NombreLimpio(propuesta.nombre));
    dialogo.confirmarSobrescribir = true;
    auto ruta = interlocutor.ElegirArchivo(dialogo);
    // A name chosen without the extension gets it appended, so "informe" becomes "informe.png".
    if (ruta && !MismaExtension(*ruta, extension))
        *ruta += "." + std::string(extension);
    return ruta;
}

bool Escribir(Interlocutor& interlocutor, const std::string& ruta, std::string_view bytes) {
    try {
        GuardarArchivoAtomico(ruta, bytes);
        return true;
    } catch (const ErrorZenta& e) {
        // The message states the error number, the path and the error's description.
        interlocutor.Mostrar({"ZENTA USUARIO: Error",
                              "Error " + std::to_string(e.numero()) + " al guardar el archivo " + ruta +
                                  ".\r\n" + e.descripcion(),
                              Icono::Critico});
        return false;
    }
}

} // namespace

bool GuardarImagenPng(Interlocutor& interlocutor, const QImage& imagen, const PropuestaArchivo& propuesta) {
    const auto ruta = ElegirDestino(interlocutor, propuesta, "Guardar gráfico como...",
                                    "Imágenes PNG (*.png)|*.png", "png");
    if (!ruta)
        return false;
    QByteArray bytes;
    // The PNG is encoded in memory first, so the file itself is written only by the single atomic
    // call in Escribir.
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    imagen.save(&memoria, "PNG");
    return Escribir(interlocutor, *ruta, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

bool GuardarTablaCsv(Interlocutor& interlocutor, const std::string& bytes,
                     const PropuestaArchivo& propuesta) {
    const auto ruta = ElegirDestino(interlocutor, propuesta, "Guardar tabla como...",
                                    "CSV (delimitado por comas)(*.csv)|*.csv", "csv");
    // Short-circuit evaluation skips the write when the dialog was cancelled.
    return ruta && Escribir(interlocutor, *ruta, bytes);
}

} // namespace zenta
