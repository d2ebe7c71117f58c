// The keyed-text lookup under the model reader, on plain model text.
#include "core/Errores.hpp"
#include "persistence/ArchivoModelo.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    zenta::LectorClaves lector(std::string(reinterpret_cast<const char*>(datos), largo));
    std::vector<zenta::Incidencia> incidencias;
    try {
        zenta::Modelo modelo = zenta::LeerModelo(lector, incidencias);
        // What was read must write back.
        zenta::EscritorClaves escritor;
        zenta::EscribirModelo(escritor, modelo);
    } catch (const zenta::ErrorZenta&) {
    }
    return 0;
}
