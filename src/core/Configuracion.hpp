#pragma once
// Config.ini, a Windows profile file: "[SECCION]" lines and "CLAVE=valor"
// lines, no escaping. Section and key names compare without case.
#include <array>
#include <string>

namespace zenta {

class ArchivoConfiguracion {
public:
    explicit ArchivoConfiguracion(std::string ruta) : ruta_(std::move(ruta)) {}

    // The stored text, at most 255 characters, blanks at both ends removed;
    // "-1" when the key or the file is missing.
    std::string Leer(const std::string& seccion, const std::string& clave) const;
    // Stores the text; success is not reported (a read-only file keeps its text).
    void Escribir(const std::string& seccion, const std::string& clave, const std::string& valor) const;

    const std::string& ruta() const { return ruta_; }

private:
    std::string ruta_;
};

inline constexpr std::array<const char*, 6> kClavesDirectorios = {"PROYECTOS",   "MODELOS", "REQUERIMIENTOS",
                                                                  "COMPONENTES", "ETAPAS",  "FUNCION_VALOR"};

// The process-wide settings read at start-up.
struct Ajustes {
    std::array<std::string, 6> directorios; // in the order of kClavesDirectorios
    bool mostrarInicio = true;
    bool mostrarAvisoBeta = true;
    bool silencioso = false;

    std::string& proyectos() { return directorios[0]; }
    std::string& modelos() { return directorios[1]; }
};

// Reads the six directories and the two switches; a switch that is neither
// "False" nor "Falso" is set and written back as textoVerdadero.
Ajustes LeerAjustes(const ArchivoConfiguracion& archivo, const std::string& textoVerdadero);

} // namespace zenta
