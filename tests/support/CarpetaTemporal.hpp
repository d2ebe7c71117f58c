#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends. Named after the caller's text, or unique to the
// process when no name is given.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace zenta::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() : CarpetaTemporal(NombreUnico()) {}
    explicit CarpetaTemporal(const std::string& nombre)
        : ruta_(std::filesystem::temp_directory_path() /
                ("zenta-" + nombre + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }
    std::string Ruta(const std::string& nombre) const { return (ruta_ / nombre).string(); }
    std::string operator/(const std::string& nombre) const { return Ruta(nombre); }

private:
    static std::string NombreUnico() {
        static std::atomic<unsigned> contador{0};
        return "prueba-" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
    }
    std::filesystem::path ruta_;
};

} // namespace zenta::prueba
