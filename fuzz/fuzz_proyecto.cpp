// The project reader on stored bytes: as given (plain or scrambled), and the
// plain text scrambled first, so that mutations of readable text also reach
// the scrambled path.
#include "Silencioso.hpp"
#include "core/Errores.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"

#include <cstdint>

namespace {

void Leer(std::string bytes) {
    zenta::fuzz::Silencioso interlocutor;
    try {
        auto proyecto = zenta::LeerProyecto(std::move(bytes), "fuzz.zet", interlocutor);
        if (proyecto) {
            zenta::EscritorClaves escritor;
            zenta::EscribirProyecto(escritor, *proyecto);
        }
    } catch (const zenta::ErrorZenta&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    std::string bytes(reinterpret_cast<const char*>(datos), largo);
    Leer(bytes);
    if (zenta::EsTextoPlano(bytes)) {
        try {
            Leer(zenta::GuardarCifrado(bytes));
        } catch (const zenta::ErrorZenta&) {
        }
    }
    return 0;
}
