// Unscrambling and the line split of keyed text; and for any plain text that
// can be stored, storing then opening gives back its lines.
#include "core/Errores.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/TextoClave.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

// The lines a stored text reads back as: split at CR LF, empty ones dropped,
// each followed by CR LF.
std::string LineasEsperadas(std::string_view plano) {
    std::string esperado;
    while (!plano.empty()) {
        std::size_t fin = plano.find("\r\n");
        std::string_view linea = plano.substr(0, fin);
        if (!linea.empty()) {
            esperado += linea;
            esperado += "\r\n";
        }
        plano.remove_prefix(fin == std::string_view::npos ? plano.size() : fin + 2);
    }
    return esperado;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string bytes(reinterpret_cast<const char*>(datos), largo);
    std::string plano = zenta::AbrirCifrado(bytes);
    zenta::LectorClaves lector(plano);
    for (const char* clave : {"PRO_NOM", "MOD_NOM", "REQ_NUMR", "ALT_A1_NOM", "ETA_NUM", "NO_EXISTE"})
        lector.Buscar(clave);

    if (zenta::EsTextoPlano(bytes)) {
        std::string guardado;
        try {
            guardado = zenta::GuardarCifrado(bytes);
        } catch (const zenta::ErrorZenta&) {
            return 0;
        }
        if (zenta::AbrirCifrado(guardado) != LineasEsperadas(bytes))
            std::abort();
    }
    return 0;
}
