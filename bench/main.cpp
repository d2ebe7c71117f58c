// bench/run: every figure of the program's large-project performance, its
// floor, the linearity between the medium and stress sizes, and the goals.
#include "Datos.hpp"
#include "Memoria.hpp"
#include "Resumen.hpp"

#include "core/Archivos.hpp"

#include <QGuiApplication>

#include <cstring>
#include <iostream>

using namespace zenta::bench;

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--memory") == 0)
        return MedirLectura(argv[2]);
    bool medirMemoria = true;
    int resto = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-memory") == 0)
            medirMemoria = false;
        else
            argv[resto++] = argv[i];
    }
    argc = resto;

    // The report draws with Qt GUI, on the offscreen platform as the command-line tool does.
    int argcQt = 3;
    char nombre[] = "zenta_bench", opcion[] = "-platform", plataforma[] = "offscreen";
    char* argvQt[] = {nombre, opcion, plataforma, nullptr};
    QGuiApplication aplicacion(argcQt, argvQt);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (auto fallo = VerificarGenerado(kMediano); !fallo.empty()) {
        std::cerr << "generated medium project " << fallo << '\n';
        return 1;
    }
    Recolector recolector;
    benchmark::RunSpecifiedBenchmarks(&recolector);

    std::optional<Memoria> memoria;
    if (medirMemoria) {
        const auto& datos = DatosDe(kEstres);
        const std::string ruta = CarpetaTemporal() + "/memoria.zet";
        zenta::GuardarArchivoAtomico(ruta, datos.cifrado);
        if (auto pico = PicoDeLectura(ruta))
            memoria = Memoria{*pico, static_cast<long long>(datos.cifrado.size())};
    }
    bool cumplidas = ImprimirResumen(std::cout, recolector.medidas(), memoria);
    benchmark::Shutdown();
    return cumplidas ? 0 : 1;
}
