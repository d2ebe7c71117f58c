// Writes the seed corpora of the fuzz targets: the bundled examples, and
// generated models, projects and values files of every shape.
#include "core/Archivos.hpp"
#include "core/Texto.hpp"
#include "exchange/ExportarPlantillaCSV.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"
#include "support/ProyectosPrueba.hpp"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;
using namespace zenta;

namespace {

// Shared by every target, so seed names never repeat: semilla-0, semilla-1, and so on.
int contador = 0;

void Semilla(const fs::path& destino, const std::string& objetivo, const std::string& bytes) {
    fs::create_directories(destino / objetivo);
    GuardarArchivoAtomico((destino / objetivo / ("semilla-" + std::to_string(contador++))).string(), bytes);
}

} // namespace

// Takes the source tree and the corpus folder. Any other argument count prints the usage and
// returns 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: semillas ROOT DESTINATION\n";
        return 2;
    }
    const fs::path raiz = argv[1], destino = argv[2];
    // Each bundled model seeds the model reader as plain text and the unscrambler as stored bytes.
    for (const char* modelo : {"edificio.txt", "oficina.txt"}) {
        const std::string plano = LeerArchivoCompleto((raiz / "examples" / modelo).string());
        Semilla(destino, "fuzz_modelo", plano);
        Semilla(destino, "fuzz_cifrado", GuardarCifrado(plano));
    }
    const std::string ejemplo = LeerArchivoCompleto((raiz / "examples/proyecto-edificio.txt").string());
    Semilla(destino, "fuzz_proyecto", ejemplo);
    Semilla(destino, "fuzz_proyecto", GuardarCifrado(ejemplo));
    Semilla(destino, "fuzz_cifrado", GuardarCifrado(ejemplo));

    using prueba::Subcriterios;
    // Three subcriteria shapes times two flag settings give six generated projects. The third flag
    // is true only for Algunos.
    for (auto sub : {Subcriterios::Ninguno, Subcriterios::Todos, Subcriterios::Algunos})
        for (bool cye : {false, true}) {
            Proyecto proyecto =
                prueba::ProyectoPrueba({sub, cye, cye, sub == Subcriterios::Algunos}, {"A", "B"});
            prueba::RellenarValores(proyecto);
            EscritorClaves modelo;
            EscribirModelo(modelo, proyecto.modelo);
            Semilla(destino, "fuzz_modelo", modelo.Tomar());
            EscritorClaves escritor;
            EscribirProyecto(escritor, proyecto);
            const std::string plano = escritor.Tomar();
            Semilla(destino, "fuzz_proyecto", plano);
            // Plain text also seeds the unscrambler, which accepts plain as well as scrambled
            // input.
            Semilla(destino, "fuzz_cifrado", plano);
            // The values template with comma and with point decimals, each converted to CP1252 as
            // a values file would be.
            for (char decimal : {',', '.'})
                Semilla(destino, "fuzz_csv", Utf8ACp1252(TextoPlantillaCSV(proyecto, decimal)));
        }
    // Section and key lines end in CR LF, with an empty value and several spellings of true and
    // false.
    Semilla(destino, "fuzz_configuracion",
            "[DIRECTORIOS]\r\nPROYECTOS=C:\\ZENTA\\Archivos de proyecto\r\nMODELOS=\r\n[GENERAL]\r\n"
            "MOSTRAR_INICIO=Falso\r\nMOSTRAR_AVISO_BETA=True\r\nSILENCIOSO=1\r\n");
    return 0;
}
