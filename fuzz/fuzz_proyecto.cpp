// The project reader on stored bytes: as given (plain or scrambled), and the
// plain text scrambled first, so that mutations of readable text also reach
// the scrambled path.
#include "core/Errores.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

// Failed steps are ignored, so that the reader goes on as far as it can.
void Leer(std::string bytes) {
    zenta::PoliticaFija ignorar(zenta::Decision::Ignorar);
    auto lectura = zenta::LeerProyecto(std::move(bytes), "fuzz.zet", ignorar);
    // A failure that ended the reading gives nothing; a project says whether it read whole.
    if (lectura.fallo() && lectura)
        std::abort();
    if (!lectura)
        return;
    if (lectura->lecturaParcial != lectura.parcial())
        std::abort();
    zenta::EscritorClaves escritor;
    zenta::EscribirProyecto(escritor, *lectura);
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
