#pragma once
// The values-file reader called as the tests were first written against
// it: the copy of the project filled in place (left as it was on a failure)
// and the reader's messages shown on the interlocutor.
#include "core/MensajesLectura.hpp"
#include "exchange/LeerValoresCSV.hpp"

#include <string>
#include <string_view>

namespace zenta::prueba {

inline bool Recibir(Lectura<Proyecto> lectura, Proyecto& copia, Interlocutor& interlocutor) {
    MostrarIncidencias(lectura.incidencias, interlocutor);
    if (!lectura)
        return false;
    copia = std::move(*lectura.valor);
    return true;
}

inline bool LeerValoresCSVBytes(std::string_view bytes, Proyecto& copia, char decimal,
                                Interlocutor& interlocutor, CamposNoNumericos* noNumericos = nullptr) {
    return Recibir(zenta::LeerValoresCSVBytes(bytes, copia, decimal, noNumericos), copia, interlocutor);
}

inline bool LeerValoresCSV(const std::string& ruta, Proyecto& copia, char decimal, Interlocutor& interlocutor,
                           CamposNoNumericos* noNumericos = nullptr) {
    return Recibir(zenta::LeerValoresCSV(ruta, copia, decimal, noNumericos), copia, interlocutor);
}

} // namespace zenta::prueba
