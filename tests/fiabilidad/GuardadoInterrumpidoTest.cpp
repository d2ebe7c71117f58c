// A save killed at any moment leaves the previous file or the new one,
// complete, never a mixture or a truncated file.
#include "core/Archivos.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace zenta {
namespace {

using prueba::GuardarProyecto;
using prueba::LeerArchivoProyecto;

// The child process cannot report through GoogleTest: it only saves.
class Mudo : public Interlocutor {
public:
    Respuesta Mostrar(const Mensaje&) override { return Respuesta::Cancelar; }
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }
};

Proyecto Grande(double semilla) {
    std::vector<std::string> alternativas;
    for (int a = 1; a <= 40; ++a)
        alternativas.push_back("Alternativa " + std::to_string(a));
    Proyecto proyecto = prueba::ProyectoPrueba({prueba::Subcriterios::Todos, true, true}, alternativas);
    prueba::RellenarValores(proyecto, semilla);
    return proyecto;
}

TEST(GuardadoInterrumpido, CadaMuerteDejaLaVersionAnteriorOLaNuevaCompletas) {
    prueba::CarpetaTemporal carpeta("guardado-interrumpido-" + std::to_string(::getpid()));
    const Proyecto versiones[] = {Grande(1.0), Grande(2.0)};
    std::string bytes[2];
    for (int v = 0; v < 2; ++v) {
        prueba::InterlocutorGtest interlocutor;
        const std::string ruta = carpeta.Ruta("version" + std::to_string(v) + ".zet");
        ASSERT_TRUE(GuardarProyecto(ruta, versiones[v], ',', interlocutor));
        bytes[v] = LeerArchivoCompleto(ruta);
    }
    ASSERT_NE(bytes[0], bytes[1]);
    ASSERT_GT(bytes[0].size(), 200000u);

    // The kills fall anywhere within about two saves, however fast this
    // machine and this build save.
    const std::string ruta = carpeta.Ruta("proyecto.zet");
    const auto inicio = std::chrono::steady_clock::now();
    {
        prueba::InterlocutorGtest interlocutor;
        ASSERT_TRUE(GuardarProyecto(ruta, versiones[0], ',', interlocutor));
    }
    const auto unGuardado =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio)
            .count();
    std::mt19937 azar(20240611);
    std::uniform_int_distribution<long> espera(0, 5 * unGuardado / 2 + 1000); // microseconds
    int vistas[2] = {0, 0};
    for (int muerte = 0; muerte < 100; ++muerte) {
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            Mudo mudo;
            for (int n = muerte;; ++n)
                if (!GuardarProyecto(ruta, versiones[n % 2], ',', mudo))
                    ::_exit(3);
        }
        ::usleep(static_cast<useconds_t>(espera(azar)));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the saving process stopped by itself, status " << estado;

        const std::string leido = LeerArchivoCompleto(ruta);
        const int version = leido == bytes[0] ? 0 : leido == bytes[1] ? 1 : -1;
        ASSERT_NE(version, -1) << "after kill " << muerte << " the file holds " << leido.size() << " bytes";
        ++vistas[version];
        prueba::InterlocutorGtest interlocutor;
        auto proyecto = LeerArchivoProyecto(ruta, interlocutor);
        ASSERT_TRUE(proyecto) << interlocutor.Registro();
        EXPECT_EQ(proyecto->alternativas.size(), versiones[version].alternativas.size());
    }
    // Both versions were seen, so the kills did fall between saves and inside them.
    EXPECT_GT(vistas[0], 0);
    EXPECT_GT(vistas[1], 0);
}

} // namespace
} // namespace zenta
