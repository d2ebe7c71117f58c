/*
 * Checks the encode, decode and info verbs on the bundled examples and on small hand-written
 * files. Encode and decode must be exact inverses. Encode must accept plain text with any of the
 * three line endings and store it with CR LF. Every usage error or unreadable input must exit with
 * 2 and print something on standard error.
 */
#include "EjecucionZenta.hpp"
#include "cli/Verbos.hpp"
#include "core/Archivos.hpp"
#include "persistence/Cifrado.hpp"

#include "support/CarpetaPrueba.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace zenta {
namespace {

namespace fs = std::filesystem;

using prueba::Ejecutar;
using prueba::Salida;

class VerbosArchivo : public prueba::CarpetaPrueba {
protected:
    // The full path of a file in the bundled examples folder.
    static std::string Ejemplo(const char* nombre) { return std::string(ZENTA_EXAMPLES) + "/" + nombre; }
};

TEST_F(VerbosArchivo, EncodeYDecodeSonInversos) {
    for (const char* nombre : {"edificio.txt", "proyecto-edificio.txt"}) {
        auto cifrado = Ejecutar({"encode", Ejemplo(nombre), "-o", Ruta("c.zet")});
        ASSERT_EQ(cifrado.codigo, 0) << cifrado.err;
        // The encoded bytes must not pass as plain text, so a stored file is never left readable.
        EXPECT_FALSE(EsTextoPlano(LeerArchivoCompleto(Ruta("c.zet"))));
        auto plano = Ejecutar({"decode", Ruta("c.zet")});
        EXPECT_EQ(plano.codigo, 0);
        // Decoding to standard output and decoding with -o give the same bytes, and both equal the
        // original file.
        EXPECT_EQ(plano.out, LeerArchivoCompleto(Ejemplo(nombre)));
        ASSERT_EQ(Ejecutar({"decode", Ruta("c.zet"), "-o", Ruta("p.txt")}).codigo, 0);
        EXPECT_EQ(LeerArchivoCompleto(Ruta("p.txt")), plano.out);
    }
}

// A plain file saved by an editor with LF or lone CR line ends is stored
// with CR LF, so that every reader reads it line by line.
TEST_F(VerbosArchivo, EncodeSeparaLasLineasEnCrLfCrOLf) {
    const std::string original = LeerArchivoCompleto(Ejemplo("proyecto-edificio.txt"));
    // Rebuilds the example with every CR LF replaced by fin. The ++i skips the LF just consumed;
    // for example, with fin "\n", "a\r\nb" becomes "a\nb".
    auto conFinal = [&](const std::string& fin) {
        std::string texto;
        for (std::size_t i = 0; i < original.size(); ++i)
            if (original.compare(i, 2, "\r\n") == 0) {
                texto += fin;
                ++i;
            } else {
                texto += original[i];
            }
        return texto;
    };
    for (const std::string fin : {"\r\n", "\n", "\r"}) {
        GuardarArchivoAtomico(Ruta("p.txt"), conFinal(fin));
        ASSERT_EQ(Ejecutar({"encode", Ruta("p.txt"), "-o", Ruta("c.zet")}).codigo, 0);
        // Whatever line ending went in, decoding returns the original CR LF text byte for byte.
        EXPECT_EQ(Ejecutar({"decode", Ruta("c.zet")}).out, original) << int(fin.back());
        // info must also read the encoded file, so the stored form parses as a model or project.
        auto info = Ejecutar({"info", Ruta("c.zet")});
        EXPECT_EQ(info.codigo, 0) << info.err;
    }
}

TEST_F(VerbosArchivo, InfoMuestraElArbolYLasAlternativas) {
    auto modelo = Ejecutar({"info", Ejemplo("oficina.txt")});
    EXPECT_EQ(modelo.codigo, 0) << modelo.err;
    EXPECT_NE(modelo.out.find("Requerimientos:"), std::string::npos);
    EXPECT_NE(modelo.out.find("I1C1R1"), std::string::npos);
    auto proyecto = Ejecutar({"info", Ejemplo("proyecto-edificio.txt")});
    EXPECT_EQ(proyecto.codigo, 0) << proyecto.err;
    // A project's info lists its alternatives, each with its count of empty values.
    EXPECT_NE(proyecto.out.find("Alternativas: 3"), std::string::npos);
    EXPECT_NE(proyecto.out.find("1. Hormigón armado: 0 valores vacíos"), std::string::npos);
}

TEST_F(VerbosArchivo, ErroresDeUsoYEntradasIlegiblesSalenCon2) {
    GuardarArchivoAtomico(Ruta("plano.txt"), "no es un modelo\r\n");
    // A model header followed by a count that is not a number, which info must reject as
    // unreadable.
    GuardarArchivoAtomico(Ruta("malo.zep"), "*****MODELO*****\r\nREQ_NUMR = muchos\r\n");
    // The cases are: no verb, an unknown verb, a missing argument, a missing file, plain text that
    // is no model, a badly formed model, an extra path, and an unknown option.
    const Argumentos casos[] = {
        {},
        {"desconocido"},
        {"decode"},
        {"decode", Ruta("no-existe.zet")},
        {"encode", Ruta("plano.txt")},
        {"encode", Ruta("plano.txt"), "-o", Ruta("x.zet")},
        {"info", Ruta("malo.zep")},
        {"info", Ruta("a"), Ruta("b")},
        {"decode", Ruta("a"), "--raro"},
    };
    for (const auto& args : casos) {
        auto salida = Ejecutar(args);
        EXPECT_EQ(salida.codigo, 2) << (args.empty() ? "" : args[0]);
        EXPECT_FALSE(salida.err.empty());
    }
    // The refused encode with -o must not have created its output.
    EXPECT_FALSE(fs::exists(Ruta("x.zet")));
}

} // namespace
} // namespace zenta
