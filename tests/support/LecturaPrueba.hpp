#pragma once
// The readers and writers of model and project files called as the tests
// were first written against them: questions put through the interlocutor,
// the readers' messages shown on it, and the failure that ended a reading
// thrown as ErrorZenta, as the programs report it. For tests that look at
// what a file reads as; the incidencias themselves are tested apart.
#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <optional>
#include <string>

namespace zenta::prueba {

template <typename T> std::optional<T> Entregar(Lectura<T> lectura, Interlocutor& interlocutor) {
    MostrarIncidencias(lectura.incidencias, interlocutor);
    if (const Incidencia* fallo = lectura.fallo())
        throw ErrorZenta(fallo->numero, fallo->descripcion, fallo->donde);
    return std::move(lectura.valor);
}

inline std::optional<Proyecto> LeerArchivoProyecto(const std::string& ruta, Interlocutor& interlocutor) {
    PoliticaPreguntando politica(interlocutor);
    return Entregar(zenta::LeerArchivoProyecto(ruta, politica), interlocutor);
}

inline std::optional<Proyecto> LeerProyecto(std::string bytes, const std::string& ruta,
                                            Interlocutor& interlocutor) {
    PoliticaPreguntando politica(interlocutor);
    return Entregar(zenta::LeerProyecto(std::move(bytes), ruta, politica), interlocutor);
}

inline Modelo LeerArchivoModelo(const std::string& ruta, Interlocutor& interlocutor) {
    return *Entregar(zenta::LeerArchivoModelo(ruta), interlocutor);
}

inline Modelo LeerModeloAlmacenado(std::string bytes, Interlocutor& interlocutor) {
    return *Entregar(zenta::LeerModeloAlmacenado(std::move(bytes)), interlocutor);
}

inline bool GuardarProyecto(const std::string& ruta, const Proyecto& proyecto, char decimal,
                            Interlocutor& interlocutor) {
    return Informar(zenta::GuardarProyecto(ruta, proyecto, decimal), interlocutor);
}

inline bool GuardarArchivoModelo(const std::string& ruta, const Modelo& modelo, Interlocutor& interlocutor) {
    return Informar(zenta::GuardarArchivoModelo(ruta, modelo), interlocutor);
}

} // namespace zenta::prueba
