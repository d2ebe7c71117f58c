#pragma once
// A fresh folder for one test's files, removed with everything in it at the end.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace zenta::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        static std::atomic<unsigned> contador{0};
        ruta_ = std::filesystem::temp_directory_path() /
                ("zenta-prueba-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() {
        std::error_code ignorado;
        std::filesystem::remove_all(ruta_, ignorado);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }
    // Path of a file in the folder.
    std::string operator/(const std::string& nombre) const { return (ruta_ / nombre).string(); }

private:
    std::filesystem::path ruta_;
};

} // namespace zenta::prueba
