/*
 * Measures the peak memory of reading a stored project in two steps. PicoDeLectura starts this
 * same program again with --memory and the file. In that child, MedirLectura resets the peak,
 * reads the file and prints how far the peak rose above the resident size measured just before.
 * The parent parses that one number. Both steps rely on the /proc files of Linux.
 */
#include "Memoria.hpp"

#include "Datos.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zenta::bench {
namespace {

// A "VmRSS:  1234 kB" line of /proc/self/status, in bytes.
long long EstadoEnBytes(const std::string& campo) {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea)) {
        // rfind at position 0 is a prefix test; the colon keeps a search for one field from
        // matching a longer field name that starts the same way.
        if (linea.rfind(campo + ":", 0) == 0) {
            std::istringstream valor(linea.substr(campo.size() + 1));
            long long kb = 0;
            valor >> kb;
            // The kernel reports kB: "VmRSS:  1234 kB" gives 1234 * 1024 = 1263616 bytes. A
            // missing field returns -1 below.
            return kb * 1024;
        }
    }
    return -1;
}

} // namespace

int MedirLectura(const std::string& ruta) {
    // Start the peak afresh from what the process holds now (Linux 4.0 on).
    std::ofstream("/proc/self/clear_refs") << "5";
    const long long antes = EstadoEnBytes("VmRSS");
    InterlocutorMudo interlocutor;
    PoliticaPreguntando politica(interlocutor);
    auto proyecto = LeerArchivoProyecto(ruta, politica);
    const long long pico = EstadoEnBytes("VmHWM");
    MostrarIncidencias(proyecto.incidencias, interlocutor);
    if (!proyecto || interlocutor.preguntado() || antes < 0 || pico < 0) {
        std::cerr << "memory: could not read " << ruta << ' ' << interlocutor.ultimo() << '\n';
        return 1;
    }
    // Printed only on success and as a bare number, which is what the parent's fscanf expects.
    std::cout << (pico - antes) << '\n';
    return 0;
}

std::optional<long long> PicoDeLectura(const std::string& ruta) {
    std::error_code error;
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    // The program's own path comes from /proc/self/exe, so the child is the same binary; both
    // paths are single-quoted for the shell.
    const std::string orden = "'" + programa.string() + "' --memory '" + ruta + "'";
    FILE* hijo = ::popen(orden.c_str(), "r");
    if (!hijo)
        return std::nullopt;
    long long pico = -1;
    int leidos = std::fscanf(hijo, "%lld", &pico);
    // A nonzero exit status, no number read or a negative number all give no value.
    if (::pclose(hijo) != 0 || leidos != 1 || pico < 0)
        return std::nullopt;
    return pico;
}

} // namespace zenta::bench
