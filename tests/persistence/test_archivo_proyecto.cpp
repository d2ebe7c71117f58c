/*
 * Tests the project file. The example reads and writes back byte for byte. Values are stored as
 * integers times a million. GuardarProyecto writes a scrambled file, and a failed save leaves the
 * previous file in place. Damaged texts either read in part with lecturaParcial set or fail with
 * exact messages. Escribir, ProyectoPequeno, DosAlternativas and ConLinea build the texts;
 * LeerProyecto reads them from memory and LeerArchivoProyecto from disk. Both report through an
 * InterlocutorGtest, whose recorded messages the tests compare. The ArchivoProyecto fixture gives
 * each test a folder, reached through Ruta and carpeta.
 */
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Texto.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/RegistroErrores.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"

#include "ProyectosArchivo.hpp"
#include "support/CarpetaPrueba.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace zenta {
namespace {

using prueba::ConLinea;
using prueba::DosAlternativas;
using prueba::Escribir;
using prueba::GuardarProyecto;
using prueba::InterlocutorGtest;
using prueba::LeerArchivoProyecto;
using prueba::LeerProyecto;
using prueba::ProyectoPequeno;
namespace fs = std::filesystem;

// The example project, which holds three alternatives.
std::string EjemploProyecto() {
    return LeerArchivoCompleto(std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt");
}

class ArchivoProyecto : public prueba::CarpetaPrueba {
protected:
};

// Writing with either decimal mark must give the original bytes, so no value in the example
// depends on the mark.
TEST_F(ArchivoProyecto, ElEjemploSeEscribeIgualQueSeLeeConAmbosFormatos) {
    for (char decimal : {',', '.'}) {
        InterlocutorGtest interlocutor;
        const std::string original = EjemploProyecto();
        auto proyecto = LeerProyecto(original, "x.zet", interlocutor);
        ASSERT_TRUE(proyecto);
        EXPECT_EQ(proyecto->alternativas.size(), 3u);
        EXPECT_EQ(Escribir(*proyecto, decimal), original);
        EXPECT_TRUE(interlocutor.mensajes().empty()) << interlocutor.Registro();
    }
}

TEST_F(ArchivoProyecto, LosValoresSeGuardanPorUnMillon) {
    Proyecto p = ProyectoPequeno();
    auto& alt = p.alternativas[0];
    // The Valores path is requirement, criterion, subcriterion and indicator, where 0 means a
    // direct indicator. valor(3, 1, 0) is written to the slot CC4EE2VV1, each index plus one.
    Valores(alt, {1, 1, 0, 1})->valor(3, 1, 0) = ValorEntrada::Numero(2.5);
    Valores(alt, {1, 1, 0, 2})->total(0) = ValorEntrada::Booleano(true);
    Valores(alt, {1, 2, 1, 1})->valor(0, 0, 0) = ValorEntrada::Numero(-4.35);
    const std::string texto = Escribir(p, '.');
    // The value 2.5 is written as 2500000, a yes as -1000000 and -4.35 as -4350000; a slot never
    // set is written with an empty value.
    EXPECT_NE(texto.find("ALT_A1I1C1R1CC4EE2VV1_VAL = 2500000\r\n"), std::string::npos);
    EXPECT_NE(texto.find("ALT_A1I1C1R1CC1EE1VV1_VAL = \r\n"), std::string::npos);
    EXPECT_NE(texto.find("ALT_A1I2C1R1CC4EE2VV1_VAL = -1000000\r\n"), std::string::npos);
    EXPECT_NE(texto.find("ALT_A1I1S1C2R1CC1EE1VV1_VAL = -4350000\r\n"), std::string::npos);
    // A criterion with subcriteria stores no values for its direct indicators.
    EXPECT_EQ(texto.find("ALT_A1I1C2R1"), std::string::npos);
    // The slot counts are written from the model, which the recalculation test below relies on.
    EXPECT_NE(texto.find("PRO_CMP = 4\r\nPRO_ETA = 2\r\nPRO_ALT = 1\r\n"), std::string::npos);

    InterlocutorGtest interlocutor;
    auto leido = LeerProyecto(texto, "p.zet", interlocutor);
    ASSERT_TRUE(leido);
    const auto& a = leido->alternativas[0];
    EXPECT_EQ(Valores(a, {1, 1, 0, 1})->valor(3, 1, 0), ValorEntrada::Numero(2.5));
    // A yes answer comes back as the number -1, which still counts as yes.
    const auto& si = Valores(a, {1, 1, 0, 2})->total(0);
    EXPECT_TRUE(si.esNumero());
    EXPECT_TRUE(si.esSi());
    EXPECT_TRUE(Valores(a, {1, 1, 0, 1})->valor(0, 0, 0).esVacio());
    // Writing the read project gives the same text again, so the number -1 writes back just as the
    // yes did.
    EXPECT_EQ(Escribir(*leido, '.'), texto);
    EXPECT_EQ(a.nombre, "Alternativa ñ");
}

TEST_F(ArchivoProyecto, LasPalabrasVerdaderoYFalsoSeLeenComoRespuestas) {
    std::string texto = Escribir(ProyectoPequeno());
    // Replaces a key's value up to the end of its line, keeping the CR LF.
    auto sustituir = [&](const std::string& clave, const std::string& valor) {
        auto i = texto.find(clave + " = ");
        texto.replace(i, texto.find("\r\n", i) - i, clave + " = " + valor);
    };
    sustituir("ALT_A1I2C1R1CC4EE2VV1_VAL", "Verdadero");
    sustituir("ALT_A1I2C1R1CC1EE1VV1_VAL", "Falso");
    InterlocutorGtest interlocutor;
    auto leido = LeerProyecto(texto, "p.zet", interlocutor);
    // Path {1, 1, 0, 2} is the yes/no indicator I2C1R1, whose two cells were just replaced by the
    // words.
    const auto* valores = Valores(leido->alternativas[0], {1, 1, 0, 2});
    EXPECT_EQ(valores->total(0), ValorEntrada::Booleano(true));
    EXPECT_EQ(valores->valor(0, 0, 0), ValorEntrada::Booleano(false));
}

TEST_F(ArchivoProyecto, SinAlternativasSeEscribeAltNumCero) {
    Proyecto p = ProyectoPequeno();
    p.alternativas.clear();
    const std::string texto = Escribir(p);
    // Without alternatives, the section is only its header and ALT_NUM = 0, and it is the end of
    // the file.
    EXPECT_EQ(texto.substr(texto.find("*****ALTERNATIVAS*****")),
              "*****ALTERNATIVAS*****\r\nALT_NUM = 0\r\n");
}

TEST_F(ArchivoProyecto, LasCuentasDeRanurasSeRecalculanDelModelo) {
    std::string texto = Escribir(ProyectoPequeno());
    // A wrong stored PRO_CMP is ignored on reading, because all three counts are computed again
    // from the model.
    texto.replace(texto.find("PRO_CMP = 4"), 11, "PRO_CMP = 9");
    InterlocutorGtest interlocutor;
    auto leido = LeerProyecto(texto, "p.zet", interlocutor);
    EXPECT_EQ(leido->ranurasComponentes, 4);
    EXPECT_EQ(leido->ranurasEtapas, 2);
    EXPECT_EQ(leido->numIndicadores, 4);
}

TEST_F(ArchivoProyecto, GuardarYAbrirCifrado) {
    Proyecto p = ProyectoPequeno();
    InterlocutorGtest interlocutor;
    ASSERT_TRUE(GuardarProyecto(Ruta("p.zet"), p, ',', interlocutor));
    const std::string guardado = LeerArchivoCompleto(Ruta("p.zet"));
    // The file on disk is scrambled, and AbrirCifrado must give back exactly the plain text
    // Escribir produces.
    EXPECT_FALSE(EsTextoPlano(guardado));
    EXPECT_EQ(AbrirCifrado(guardado), Escribir(p));
    auto leido = LeerArchivoProyecto(Ruta("p.zet"), interlocutor);
    ASSERT_TRUE(leido);
    // The read project keeps the path it was opened from.
    EXPECT_EQ(leido->ruta, Ruta("p.zet"));
    EXPECT_EQ(leido->alternativas, p.alternativas);
    EXPECT_EQ(Escribir(*leido), Escribir(p));
}

TEST_F(ArchivoProyecto, UnGuardadoFallidoDejaElArchivoAnteriorIntacto) {
    Proyecto p = ProyectoPequeno();
    InterlocutorGtest interlocutor;
    ASSERT_TRUE(GuardarProyecto(Ruta("p.zet"), p, ',', interlocutor));
    const std::string antes = LeerArchivoCompleto(Ruta("p.zet"));
    // A name whose scrambled form would hold a CR LF pair cannot be stored.
    // "ALT_A1_NOM = " is 13 characters: the name starts at key position 13.
    const char cr = static_cast<char>('\r' + 255 - static_cast<unsigned char>(kFraseCifrado[13]));
    const char lf = static_cast<char>('\n' + 255 - static_cast<unsigned char>(kFraseCifrado[14]));
    p.alternativas[0].nombre = Cp1252AUtf8(std::string{cr, lf});
    EXPECT_FALSE(GuardarProyecto(Ruta("p.zet"), p, ',', interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: Error ");
    // The message starts with the alternatives section's error 5 and names the key at fault.
    EXPECT_EQ(interlocutor.mensajes()[0].texto.rfind("Error 5 al guardar las alternativas.\r\n", 0), 0u);
    EXPECT_NE(interlocutor.mensajes()[0].texto.find("ALT_A1_NOM"), std::string::npos);
    // The earlier file is unchanged byte for byte.
    EXPECT_EQ(LeerArchivoCompleto(Ruta("p.zet")), antes);
    // A folder where the file should be: nothing is written either.
    fs::create_directories(carpeta() / "carpeta.zet");
    interlocutor.Olvidar();
    // A folder at the target path makes the save fail, with one message.
    EXPECT_FALSE(GuardarProyecto(Ruta("carpeta.zet"), ProyectoPequeno(), ',', interlocutor));
    EXPECT_EQ(interlocutor.mensajes().size(), 1u);
    // Only p.zet and the folder remain, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta()), fs::directory_iterator()), 2);
}

// A name that would read back cut is not saved: the alternatives section
// says so, naming the key and the name, and the file stays as it was.
TEST_F(ArchivoProyecto, UnNombreConSignoIgualNoSeGuardaYLoDiceLaSeccionDeAlternativas) {
    Proyecto p = ProyectoPequeno();
    InterlocutorGtest interlocutor;
    ASSERT_TRUE(GuardarProyecto(Ruta("p.zet"), p, ',', interlocutor));
    const std::string antes = LeerArchivoCompleto(Ruta("p.zet"));
    p.alternativas[0].nombre = "Opción B = A + 10%";
    // An equals sign in a name would cut the value on reading, so the save fails with error 5 and
    // the exact reason.
    EXPECT_FALSE(GuardarProyecto(Ruta("p.zet"), p, ',', interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(
        interlocutor.mensajes()[0].texto,
        "Error 5 al guardar las alternativas.\r\nEl texto \"Opción B = A + 10%\" de la clave ALT_A1_NOM "
        "no se leería igual al abrir el archivo: contiene el signo \"=\"");
    EXPECT_EQ(LeerArchivoCompleto(Ruta("p.zet")), antes);
    // The project's own name belongs to the PROYECTO section.
    p = ProyectoPequeno();
    // The same fault in the project name is reported for the PROYECTO section and the key PRO_NOM.
    p.nombre = "=x";
    interlocutor.Olvidar();
    EXPECT_FALSE(GuardarProyecto(Ruta("p.zet"), p, ',', interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].texto.rfind("Error 5 al guardar el proyecto.\r\n", 0), 0u);
    EXPECT_NE(interlocutor.mensajes()[0].texto.find("PRO_NOM"), std::string::npos);
}

// Values too small for a double read as 0; the rest of the file reads on.
TEST_F(ArchivoProyecto, UnValorDemasiadoPequenoSeLeeComoCero) {
    Proyecto p = ProyectoPequeno();
    std::string texto = Escribir(p);
    const std::string clave = "ALT_A1I1C1R1CC1EE1VV1_VAL = ";
    // 1e-400 is placed into the empty value; it is below the smallest double, yet it reads as 0
    // with no message.
    texto.insert(texto.find(clave) + clave.size(), "1e-400");
    InterlocutorGtest interlocutor;
    auto leido = LeerProyecto(texto, "x.zet", interlocutor);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(interlocutor.mensajes().empty()) << interlocutor.Registro();
    EXPECT_EQ(Valores(leido->alternativas[0], {1, 1, 0, 1})->valor(0, 0, 0), ValorEntrada::Numero(0));
}

TEST_F(ArchivoProyecto, UnArchivoQueFaltaPreguntaAbortarReintentarOmitir) {
    InterlocutorGtest interlocutor;
    // Abortar is the scripted answer, so the read returns nothing.
    interlocutor.Responder(Respuesta::Abortar);
    EXPECT_FALSE(LeerArchivoProyecto(Ruta("no.zet"), interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    const auto& m = interlocutor.mensajes()[0];
    EXPECT_EQ(m.titulo, "ZENTA");
    // A missing file is error 53, shown with Abort/Retry/Ignore buttons and the critical icon.
    EXPECT_EQ(m.texto, "Error grave 53 en la carga del proyecto: No se ha encontrado el archivo");
    EXPECT_EQ(m.botones, Botones::AbortarReintentarIgnorar);
    EXPECT_EQ(m.icono, Icono::Critico);
}

TEST_F(ArchivoProyecto, LeerEnSilencioAnotaElFalloEnElRegistro) {
    // PoliticaFija decides Abortar for the fault without asking anyone, and the fault stays in
    // lectura.incidencias.
    PoliticaFija abortar(Decision::Abortar);
    const auto lectura = zenta::LeerArchivoProyecto(Ruta("no.zet"), abortar);
    // The log goes next to the project with the .err extension. Its header holds the single byte
    // \xF3, so it is not written as UTF-8, and its lines end in CR LF.
    RegistrarIncidencias(Ruta("no.zet"), lectura.incidencias);
    EXPECT_FALSE(lectura);
    ASSERT_EQ(lectura.incidencias.size(), 1u);
    EXPECT_EQ(lectura.incidencias[0].decision, Decision::Abortar);
    const std::string registro = LeerArchivoCompleto(Ruta("no.err"));
    EXPECT_EQ(registro,
              "Error         Source        Descripci\xF3n\r\n-----         ------        -----------\r\n"
              " 53           ZENTA         No se ha encontrado el archivo\r\n");
}

TEST_F(ArchivoProyecto, UnFalloEnElModeloNoDevuelveUnProyectoAMedias) {
    std::string texto = Escribir(ProyectoPequeno());
    // A count that is not a number in the model throws, so no half-read project is returned.
    texto.replace(texto.find("REQ_R1_NUMC = 2"), 15, "REQ_R1_NUMC = x");
    InterlocutorGtest interlocutor;
    EXPECT_THROW(LeerProyecto(texto, "p.zet", interlocutor), ErrorZenta);
}

TEST_F(ArchivoProyecto, UnFalloEnLasAlternativasConservaLoLeido) {
    Proyecto p = ProyectoPequeno();
    p.alternativas.push_back(CrearAlternativa(p.modelo, "Segunda"));
    p.alternativas.push_back(CrearAlternativa(p.modelo, "Tercera"));
    Valores(p.alternativas[1], {1, 1, 0, 1})->total(0) = ValorEntrada::Numero(7);
    std::string texto = Escribir(p);
    // The key and "= " are 30 characters, so the empty value of the second alternative becomes
    // "siete".
    texto.replace(texto.find("ALT_A2I1S1C2R1CC1EE1VV1_VAL = "), 30, "ALT_A2I1S1C2R1CC1EE1VV1_VAL = siete");
    InterlocutorGtest interlocutor;
    // Reading stops at the bad value. The second alternative keeps what was read before that
    // value, the third is not read, and one error 13 is shown.
    auto leido = LeerProyecto(texto, "p.zet", interlocutor);
    ASSERT_TRUE(leido);
    ASSERT_EQ(leido->alternativas.size(), 2u);
    EXPECT_EQ(leido->alternativas[1].nombre, "Segunda");
    EXPECT_EQ(Valores(leido->alternativas[1], {1, 1, 0, 1})->total(0), ValorEntrada::Numero(7));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: error");
    EXPECT_EQ(interlocutor.mensajes()[0].texto,
              "Error 13 al cargar alternativas.\r\nNo coinciden los tipos.");

    std::string sinNinguna = Escribir(p);
    // A values count that is not a number, in the first alternative, gives the same error 13
    // message.
    sinNinguna.replace(sinNinguna.find("ALT_A1I1C1R1_NUM = 1"), 20, "ALT_A1I1C1R1_NUM = z");
    interlocutor.Olvidar();
    leido = LeerProyecto(sinNinguna, "p.zet", interlocutor);
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].texto,
              "Error 13 al cargar alternativas.\r\nNo coinciden los tipos.");
}

TEST_F(ArchivoProyecto, ValoresQueNingunaCuentaCubreNoSeLeen) {
    // Reading on would drop them in silence, and the next save erase them.
    struct Caso {
        const char* clave;
        std::optional<std::string> valor;
        const char* mensaje;
    } casos[] = {
        {"ALT_NUM", std::nullopt,
         "No se ha podido cargar el proyecto: falta el número de alternativas (la clave ALT_NUM está vacía o "
         "no existe), pero el archivo contiene alternativas (ALT_A1_NOM)."},
        {"ALT_NUM", "",
         "No se ha podido cargar el proyecto: falta el número de alternativas (la clave ALT_NUM está vacía o "
         "no existe), pero el archivo contiene alternativas (ALT_A1_NOM)."},
        {"ALT_NUM", "1",
         "No se ha podido cargar el proyecto: el número de alternativas (ALT_NUM = 1) no cuenta todas las "
         "del archivo (ALT_A2_NOM)."},
        {"ALT_A2I1C1R1_NUM", "",
         "No se ha podido cargar el proyecto: falta el número de valores de un indicador (la clave "
         "ALT_A2I1C1R1_NUM está vacía o no existe), y sin él se perderían sus valores."},
        {"ALT_A1I2C1R1_NUM", std::nullopt,
         "No se ha podido cargar el proyecto: falta el número de valores de un indicador (la clave "
         "ALT_A1I2C1R1_NUM está vacía o no existe), y sin él se perderían sus valores."},
    };
    // Each case removes or changes one count line of a two-alternative file. The read must return
    // nothing and show one critical error with the exact text.
    for (const auto& caso : casos) {
        InterlocutorGtest interlocutor;
        EXPECT_FALSE(LeerProyecto(ConLinea(Escribir(DosAlternativas()), caso.clave, caso.valor), "p.zet",
                                  interlocutor))
            << caso.clave;
        ASSERT_EQ(interlocutor.mensajes().size(), 1u) << caso.clave << interlocutor.Registro();
        EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: error");
        EXPECT_EQ(interlocutor.mensajes()[0].texto, caso.mensaje);
        EXPECT_EQ(interlocutor.mensajes()[0].icono, Icono::Critico);
    }
    // Without alternatives in the file a missing count is no alternative.
    Proyecto vacio = ProyectoPequeno();
    vacio.alternativas.clear();
    InterlocutorGtest interlocutor;
    // Without alternatives in the file, a missing ALT_NUM reads as none, and the read is not
    // marked partial.
    auto leido = LeerProyecto(ConLinea(Escribir(vacio), "ALT_NUM", std::nullopt), "p.zet", interlocutor);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(leido->alternativas.empty());
    EXPECT_FALSE(leido->lecturaParcial);
}

TEST_F(ArchivoProyecto, LasRanurasGuardadasSeAjustanAlModelo) {
    // The score of I2C1R1 has one element: a stored count of 3 keeps the
    // first slot and drops the others, a count of 0 leaves the slot empty.
    Proyecto p = DosAlternativas();
    // Both alternatives hold -1 in the score slot, so only the stored counts differ between them.
    Valores(p.alternativas[0], {1, 1, 0, 2})->total(0) = ValorEntrada::Numero(-1);
    Valores(p.alternativas[1], {1, 1, 0, 2})->total(0) = ValorEntrada::Numero(-1);
    std::string texto = ConLinea(Escribir(p), "ALT_A1I2C1R1_NUM", "3");
    texto = ConLinea(texto, "ALT_A2I2C1R1_NUM", "0");
    // Two extra slots for the first alternative go before the subcriterion indicator's count,
    // right after its written slot.
    const std::string extra =
        "ALT_A1I2C1R1CC4EE2VV2_VAL = 5000000\r\nALT_A1I2C1R1CC4EE2VV3_VAL = 6000000\r\n";
    texto.insert(texto.find("ALT_A1I1S1C2R1_NUM"), extra);
    // A missing cell reads as empty, with no message of its own.
    texto = ConLinea(texto, "ALT_A2I1C1R1CC4EE2VV1_VAL", std::nullopt);
    InterlocutorGtest interlocutor;
    auto leido = LeerProyecto(texto, "p.zet", interlocutor);
    ASSERT_TRUE(leido);
    EXPECT_FALSE(leido->lecturaParcial);
    const auto* primera = Valores(leido->alternativas[0], {1, 1, 0, 2});
    const auto* segunda = Valores(leido->alternativas[1], {1, 1, 0, 2});
    // The counts read back follow the model. The first alternative keeps its -1; the second,
    // stored with a count of 0, has an empty slot.
    EXPECT_EQ(primera->numValores(), 1);
    EXPECT_EQ(primera->total(0), ValorEntrada::Numero(-1));
    EXPECT_EQ(segunda->numValores(), 1);
    EXPECT_TRUE(segunda->total(0).esVacio());
    EXPECT_TRUE(Valores(leido->alternativas[1], {1, 1, 0, 1})->total(0).esVacio());
    ASSERT_EQ(interlocutor.mensajes().size(), 1u) << interlocutor.Registro();
    const Mensaje& m = interlocutor.mensajes()[0];
    EXPECT_EQ(m.titulo, "ZENTA");
    EXPECT_EQ(m.icono, Icono::Advertencia);
    // One warning lists both adjusted counts, and each line is separated by a bare CR.
    EXPECT_EQ(m.texto,
              "El número de valores guardado de estos indicadores no coincide con su función de valor "
              "en el modelo y se ha ajustado a ella: los valores de más se han descartado y los que "
              "faltan quedan vacíos.\r"
              "ALT_A1I2C1R1_NUM = 3 (el modelo tiene 1)\r"
              "ALT_A2I2C1R1_NUM = 0 (el modelo tiene 1)");
    // Saved again, the counts are the model's.
    const std::string guardado = Escribir(*leido);
    EXPECT_NE(guardado.find("ALT_A1I2C1R1_NUM = 1\r\n"), std::string::npos);
    EXPECT_EQ(guardado.find("VV2_VAL"), std::string::npos);
}

TEST_F(ArchivoProyecto, UnaLecturaQueOmitioUnaParteLoDice) {
    struct Caso {
        const char* nombre;
        std::string texto;
        bool parcial;
    } casos[] = {
        {"whole", Escribir(DosAlternativas()), false},
        {"alternatives cut short",
         Escribir(DosAlternativas()).substr(0, Escribir(DosAlternativas()).find("ALT_A2_NOM")), true},
        {"a value that is not a number",
         ConLinea(Escribir(DosAlternativas()), "ALT_A2I1C1R1CC1EE1VV1_VAL", "x"), true},
        {"components that cannot be read", ConLinea(Escribir(DosAlternativas()), "CMP_C2_NUM", "dos"), true},
    };
    // Only the whole file reads without lecturaParcial. A file cut before the second alternative,
    // a value that is not a number, and unreadable components all set it.
    for (const auto& caso : casos) {
        InterlocutorGtest interlocutor;
        auto leido = LeerProyecto(caso.texto, "p.zet", interlocutor);
        ASSERT_TRUE(leido) << caso.nombre;
        EXPECT_EQ(leido->lecturaParcial, caso.parcial) << caso.nombre << "\n" << interlocutor.Registro();
    }
    // Ignore on a broken first line reads on, and says so.
    InterlocutorGtest interlocutor;
    // Ignorar is the scripted answer to the error raised by the broken first line.
    interlocutor.Responder(Respuesta::Ignorar);
    auto leido =
        LeerProyecto("*****PROYECTO****" + Escribir(DosAlternativas()).substr(18), "p.zet", interlocutor);
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->alternativas.size(), 2u);
    EXPECT_TRUE(leido->lecturaParcial);
}

} // namespace
} // namespace zenta
