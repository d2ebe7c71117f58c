// The Config.ini reader and the start-up settings, on a file of the fuzzer's bytes.
#include "core/Configuracion.hpp"

#include <cstdint>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    static const std::string ruta = "/tmp/zenta-fuzz-config-" + std::to_string(::getpid()) + ".ini";
    std::ofstream(ruta, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
    zenta::ArchivoConfiguracion archivo(ruta);
    zenta::LeerAjustes(archivo, "Verdadero");
    archivo.Leer("GENERAL", "SILENCIOSO");
    archivo.Escribir("DIRECTORIOS", "PROYECTOS", "C:\\Proyectos");
    return 0;
}
