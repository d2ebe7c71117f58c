// Every malformed file of the corpus opens through the code the programs use
// and gives its expected outcome: a message, never a crash, memory bounded
// by a small multiple of the file's size, and the open project unchanged.
#include "Memoria.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "exchange/ImportarValoresCSV.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/LecturaValoresPrueba.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace zenta {
namespace {

using prueba::LeerArchivoModelo;
using prueba::LeerArchivoProyecto;
using prueba::LeerValoresCSV;

const std::string kCarpeta = std::string(ZENTA_TEST_DATA) + "/malos/";

// Records what the user would see; answers every question as a user who
// gives up on the file (Abort, Cancel, No).
class Testigo : public Interlocutor {
public:
    Respuesta Mostrar(const Mensaje& mensaje) override {
        registro += mensaje.titulo + ": " + mensaje.texto + "\n";
        switch (mensaje.botones) {
        case Botones::Aceptar:
            return Respuesta::Aceptar;
        case Botones::AbortarReintentarIgnorar:
            return Respuesta::Abortar;
        case Botones::SiNo:
        case Botones::SiNoCancelar:
            return Respuesta::No;
        case Botones::AceptarCancelar:
            return Respuesta::Cancelar;
        }
        return Respuesta::Cancelar;
    }
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }
    std::string registro;
};

struct Caso {
    std::string archivo;
    std::string resultado; // "rechazado", "leido" or "importado"
    std::string mensaje;   // text the messages must contain; "-" for none
};

std::vector<Caso> Tabla() {
    std::vector<Caso> casos;
    std::ifstream tabla(kCarpeta + "esperado.tsv");
    std::string linea;
    while (std::getline(tabla, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        Caso caso;
        auto t1 = linea.find('\t'), t2 = linea.find('\t', t1 + 1);
        caso.archivo = linea.substr(0, t1);
        caso.resultado = linea.substr(t1 + 1, t2 - t1 - 1);
        caso.mensaje = linea.substr(t2 + 1);
        casos.push_back(caso);
    }
    return casos;
}

// Opens the file as the program would: a model into the model selection, a
// project with the open command, a values file with the import.
std::string Abrir(const std::string& ruta, Proyecto& abierto, Testigo& testigo) {
    const std::string extension = ruta.substr(ruta.rfind('.') + 1);
    try {
        if (extension == "zep") {
            LeerArchivoModelo(ruta, testigo);
            return "leido";
        }
        if (extension == "zet")
            return LeerArchivoProyecto(ruta, testigo) ? "leido" : "rechazado";
        Proyecto copia = abierto;
        if (!LeerValoresCSV(ruta, copia, ',', testigo))
            return "rechazado";
        ImportarValoresCSV(abierto, copia, false, testigo);
        return "importado";
    } catch (const ErrorZenta& e) {
        // What the windows show for a failure the reader passes up.
        testigo.Mostrar({"ZENTA: Error", "Error " + std::to_string(e.numero()) + ": " + e.descripcion(),
                         Icono::Critico, Botones::Aceptar});
        return "rechazado";
    }
}

TEST(CorpusMalos, CadaArchivoDaSuResultadoConMemoriaAcotada) {
    const bool descubrir = std::getenv("ZENTA_CORPUS_DESCUBRIR") != nullptr;
    const auto casos = Tabla();
    ASSERT_GE(casos.size(), 40u);
    Testigo nadie;
    // A copy of the example project as it stood when the corpus was made.
    const Proyecto original = *LeerArchivoProyecto(kCarpeta + "proyecto-abierto.txt", nadie);
    for (const auto& caso : casos) {
        const std::string ruta = kCarpeta + caso.archivo;
        const std::size_t tamano = LeerArchivoCompleto(ruta).size();
        Proyecto abierto = original;
        Testigo testigo;
        prueba::EmpezarMedida();
        const std::string resultado = Abrir(ruta, abierto, testigo);
        const std::size_t pico = prueba::PicoMedido();
        if (descubrir) {
            std::cout << caso.archivo << '\t' << resultado << '\t' << pico << '\t' << tamano << '\t'
                      << testigo.registro << '\n';
            continue;
        }
        EXPECT_EQ(resultado, caso.resultado) << caso.archivo << "\n" << testigo.registro;
        if (caso.mensaje == "-")
            EXPECT_EQ(testigo.registro, "") << caso.archivo;
        else
            EXPECT_NE(testigo.registro.find(caso.mensaje), std::string::npos)
                << caso.archivo << ": expected \"" << caso.mensaje << "\" in\n"
                << testigo.registro;
        // The open project's own copy, made for the import, is the fixed part.
        EXPECT_LE(pico, 16 * tamano + (4u << 20)) << caso.archivo << " took " << pico << " bytes";
        if (resultado != "importado") {
            EXPECT_EQ(abierto.alternativas, original.alternativas) << caso.archivo;
            EXPECT_EQ(abierto.modelo, original.modelo) << caso.archivo;
        }
    }
}

} // namespace
} // namespace zenta
