// The values-file reader and the merge, into generated projects of the four-
// and five-column layouts, in keep and overwrite modes.
#include "Silencioso.hpp"
#include "exchange/ImportarValoresCSV.hpp"
#include "exchange/LeerValoresCSV.hpp"
#include "support/ProyectosPrueba.hpp"

#include <cstdint>

namespace {

// Alternatives A and B already hold values, so a merge meets existing data in both keep and
// overwrite modes.
zenta::Proyecto Base(zenta::prueba::Subcriterios subcriterios) {
    zenta::Proyecto proyecto = zenta::prueba::ProyectoPrueba({subcriterios, true, true, true}, {"A", "B"});
    zenta::prueba::RellenarValores(proyecto);
    return proyecto;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    // Built once per process; each round copies them, so every import starts from an unchanged
    // base.
    static const zenta::Proyecto bases[] = {Base(zenta::prueba::Subcriterios::Ninguno),
                                            Base(zenta::prueba::Subcriterios::Algunos)};
    const std::string_view bytes(reinterpret_cast<const char*>(datos), largo);
    zenta::fuzz::Silencioso interlocutor;
    for (const auto& base : bases) {
        // Input the reader rejects for a layout only skips that base.
        const auto copia = zenta::LeerValoresCSVBytes(bytes, base, ',');
        if (!copia)
            continue;
        for (bool sobrescribir : {false, true}) {
            // A fresh copy per mode, since the import changes the project.
            zenta::Proyecto proyecto = base;
            zenta::ImportarValoresCSV(proyecto, *copia, sobrescribir, interlocutor);
        }
    }
    return 0;
}
