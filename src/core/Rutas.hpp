#pragma once
// Path operations on the program's own path texts. Both "\" and "/" separate
// folders, so paths written on either system are understood.
#include <string>
#include <string_view>

namespace zenta {

// Text before the last separator; empty for an empty path or a bare name.
std::string Directorio(std::string_view ruta);
// Text after the last separator, cut before its last full stop.
std::string NombreBase(std::string_view ruta);
// Text after the last full stop of the file name; empty when there is none.
std::string Extension(std::string_view ruta);
// Folder and name joined with the system's separator.
std::string Unir(std::string_view carpeta, std::string_view nombre);

// Whether two paths name the same file (through links, "..", another
// spelling); two paths of files that do not exist compare as texts.
bool MismoArchivo(const std::string& una, const std::string& otra);

bool ExisteArchivo(const std::string& ruta);
bool ExisteCarpeta(const std::string& ruta);
// True when a file can be created in the folder (it is created if missing).
bool CarpetaEscribible(const std::string& carpeta);

// Where the program keeps its settings and default folders: its own folder,
// or the user's settings and data folders when that one is not writable.
struct CarpetasPrograma {
    std::string programa;      // the program's own folder
    std::string configuracion; // full path of Config.ini
    std::string proyectos;     // "Archivos de proyecto"
    std::string modelos;       // "Modelos"
    std::string temporalCsv;   // "Archivos de tmpP"
};
CarpetasPrograma ResolverCarpetas(const std::string& carpetaPrograma);

} // namespace zenta
