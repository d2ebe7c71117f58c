/*
 * Tests reading and writing model files in the keyed text format. The example files must
 * round-trip byte for byte. Boundary cases cover limit signs, the 32-bit calculated flag, weight
 * precision, the order of indicators and subcriteria, options, misspelled element types, and
 * broken component, stage and requirement trees. Escribir wraps EscritorClaves and EscribirModelo,
 * and Leer wraps LectorClaves and LeerModelo; Leer hands the collected incidences to the
 * interlocutor, so recoverable faults become messages while hard faults throw ErrorZenta.
 * ModeloMinimo builds a one-indicator model around the given function lines, so each test changes
 * only those lines. The last test reads through LeerModeloAlmacenado, which accepts the plain or
 * the scrambled bytes and rejects empty, foreign or cut files with a numbered error.
 */
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/Cifrado.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::InterlocutorGtest;
using prueba::LeerModeloAlmacenado;

// Writes with a default EscritorClaves, whose output is what the example files and the expected
// strings below must match.
std::string Escribir(const Modelo& modelo) {
    EscritorClaves e;
    EscribirModelo(e, modelo);
    return e.Tomar();
}

// Incidences are shown only after LeerModelo returns; if LeerModelo throws, none are shown and the
// ErrorZenta reaches the caller.
Modelo Leer(const std::string& texto, Interlocutor& interlocutor) {
    LectorClaves lector(texto);
    std::vector<Incidencia> incidencias;
    Modelo modelo = LeerModelo(lector, incidencias);
    MostrarIncidencias(incidencias, interlocutor);
    return modelo;
}

// ZENTA_EXAMPLES is a macro holding the folder of the example files.
std::string Ejemplo(const char* nombre) {
    return LeerArchivoCompleto(std::string(ZENTA_EXAMPLES) + "/" + nombre);
}

// The written text must equal the file and no message may appear, so any field the reader drops or
// the writer reformats fails here.
TEST(ArchivoModelo, LosEjemplosSeEscribenIgualQueSeLeen) {
    for (const char* nombre : {"edificio.txt", "oficina.txt"}) {
        InterlocutorGtest interlocutor;
        const std::string original = Ejemplo(nombre);
        const Modelo modelo = Leer(original, interlocutor);
        EXPECT_EQ(Escribir(modelo), original) << nombre;
        EXPECT_TRUE(interlocutor.mensajes().empty()) << interlocutor.Registro();
    }
}

TEST(ArchivoModelo, SinComponentesNiEtapasSeEscribeUnaSolaLinea) {
    Modelo modelo;
    modelo.nombre = "Vacío";
    // An empty model still writes every section header with a zero count, as the two searches
    // check.
    const std::string texto = Escribir(modelo);
    EXPECT_NE(texto.find("*****COMPONENTES*****\r\nCMP_NUM = 0\r\n*****ETAPAS*****\r\nETA_NUM = 0\r\n"),
              std::string::npos);
    EXPECT_NE(texto.find("*****REQUERIMIENTOS*****\r\nREQ_NUMR = 0\r\n*****COMPONENTES"), std::string::npos);
    InterlocutorGtest interlocutor;
    EXPECT_EQ(Leer(texto, interlocutor), modelo);
}

// A model of one requirement, one criterion and one indicator whose value
// function is given as its lines.
std::string ModeloMinimo(const std::string& funcion) {
    // Numbers are stored multiplied by a million, so 100000000 is a weight of 100. The indicator
    // weight is left empty, and the criterion has no subcriteria.
    return "*****MODELO*****\r\nMOD_NOM = M\r\n*****REQUERIMIENTOS*****\r\nREQ_NUMR = 1\r\n"
           "REQ_R1_NOM = R\r\nREQ_R1_PSO = 100000000\r\nREQ_R1_NUMC = 1\r\n"
           "REQ_C1R1_NOM = C\r\nREQ_C1R1_PSO = 100000000\r\nREQ_C1R1_NUMI = 1\r\n"
           "REQ_I1C1R1_NOM = I\r\nREQ_I1C1R1_PSO = \r\n" +
           funcion +
           "REQ_C1R1_NUMS = 0\r\n*****COMPONENTES*****\r\nCMP_NUM = 0\r\n*****ETAPAS*****\r\nETA_NUM = 0\r\n";
}

TEST(ArchivoModelo, LimitesConSignoIgualYSinSigno) {
    InterlocutorGtest interlocutor;
    // XMN 5000000 reads as 5 with the sign igual, that is '='. XMX -2500000 reads as -2.5 and has
    // no sign line.
    Modelo m = Leer(ModeloMinimo("FUN_I1C1R1_XMN = 5000000\r\nFUN_I1C1R1_XMNS = igual\r\n"
                                 "FUN_I1C1R1_XMX = -2500000\r\nFUN_I1C1R1_TIP = fContinua\r\n"),
                    interlocutor);
    const auto& f = m.requerimientos[0].hijos[0].hijos[0].funcion;
    ASSERT_TRUE(f.minimo && f.maximo);
    EXPECT_EQ(*f.minimo, (Cota{"=", 5.0}));
    EXPECT_EQ(*f.maximo, (Cota{">", -2.5})); // a missing sign takes the side's default
    EXPECT_EQ(f.identificador, "I1C1R1");
    EXPECT_FALSE(m.requerimientos[0].hijos[0].hijos[0].peso); // empty weight stays empty
    // The rewrite must keep the explicit igual and the empty weight line, and reading it again
    // must give an equal model.
    const std::string escrito = Escribir(m);
    EXPECT_NE(escrito.find("FUN_I1C1R1_XMN = 5000000\r\nFUN_I1C1R1_XMNS = igual\r\n"), std::string::npos);
    EXPECT_NE(escrito.find("REQ_I1C1R1_PSO = \r\n"), std::string::npos);
    EXPECT_EQ(Leer(escrito, interlocutor), m);
}

// The calculated flag is a 32-bit field: any value reads, and any but 1 is written as 0.
TEST(ArchivoModelo, LaMarcaDeCalculadoEsDe32Bits) {
    std::string texto = ModeloMinimo("FUN_I1C1R1_TIP = ninguna\r\n");
    const std::string peso = "REQ_R1_PSO = 100000000\r\n";
    // The flag line goes right after the requirement's weight line, where the reader looks for it.
    texto.insert(texto.find(peso) + peso.size(), "REQ_R1_CAL = 40000\r\n");
    InterlocutorGtest interlocutor;
    Modelo m;
    ASSERT_NO_THROW(m = Leer(texto, interlocutor));
    // The value 40000 is kept as read, but the writer turns any value other than 1 into 0.
    EXPECT_EQ(m.requerimientos[0].calculado, 40000);
    EXPECT_NE(Escribir(m).find("REQ_R1_CAL = 0\r\n"), std::string::npos);
    // 9999999999 does not fit in 32 bits, so the read throws error 6 and names the key REQ_R1_CAL.
    texto.replace(texto.find("40000"), 5, "9999999999");
    try {
        Leer(texto, interlocutor);
        ADD_FAILURE();
    } catch (const ErrorZenta& e) {
        EXPECT_EQ(e.numero(), 6);
        EXPECT_EQ(e.donde(), "REQ_R1_CAL");
    }
}

TEST(ArchivoModelo, LosPesosPierdenLosDecimalesMasAllaDelSexto) {
    Modelo m;
    NodoRequerimiento req;
    // Multiplied by a million these give 33333333.9 and -1000000.1. They are written as 33333333
    // and -1000001, so the fraction is dropped toward minus infinity.
    req.peso = 33.3333339;
    req.direccion = -1.0000001;
    m.requerimientos.push_back(req);
    const std::string texto = Escribir(m);
    EXPECT_NE(texto.find("REQ_R1_PSO = 33333333\r\n"), std::string::npos);
    EXPECT_NE(texto.find("REQ_R1_DIR = -1000001\r\n"), std::string::npos);
}

TEST(ArchivoModelo, UnCriterioConAmbasListasEscribeLosIndicadoresAntesQueLosSubcriterios) {
    Modelo m;
    NodoRequerimiento req, cri, sub, ind;
    cri.numHijos = 1;
    cri.hijos = {ind};
    cri.numSubcriterios = 1;
    sub.numHijos = 1;
    sub.hijos = {ind};
    cri.subcriterios = {sub};
    req.numHijos = 1;
    req.hijos = {cri};
    m.requerimientos = {req};
    const std::string texto = Escribir(m);
    // These are positions in the text. The direct indicator count and its keys must come before
    // the subcriterion count, and that count before the keys under it.
    const auto numi = texto.find("REQ_C1R1_NUMI = 1"), directo = texto.find("REQ_I1C1R1_NOM");
    const auto nums = texto.find("REQ_C1R1_NUMS = 1"), bajoSub = texto.find("REQ_I1S1C1R1_NOM");
    EXPECT_LT(numi, directo);
    EXPECT_LT(directo, nums);
    EXPECT_LT(nums, bajoSub);
    InterlocutorGtest interlocutor;
    Modelo leido = Leer(texto, interlocutor);
    // Reading it back sets tieneSubcriterios, keeps one direct indicator, and gives the
    // subcriterion's indicator the code I1S1C1R1.
    EXPECT_TRUE(leido.tieneSubcriterios);
    EXPECT_EQ(leido.requerimientos[0].hijos[0].hijos.size(), 1u);
    EXPECT_EQ(leido.requerimientos[0].hijos[0].subcriterios[0].hijos[0].codigo, "I1S1C1R1");
}

TEST(ArchivoModelo, LasOpcionesLlevanSuPrefijoYNoTienenCabecera) {
    InterlocutorGtest interlocutor;
    // The option's IND and TIP keys use the option's own prefix O1I1C1R1, not the indicator's
    // prefix.
    Modelo m = Leer(
        ModeloMinimo("FUN_I1C1R1_TIP = fOptativos\r\nFUN_I1C1R1_OPT_NUM = 1\r\nFUN_I1C1R1_OPT_SEL = 1\r\n"
                     "FUN_I1C1R1_OPT1_NOM = Uno\r\nFUN_O1I1C1R1_IND = O1I1C1R1\r\n"
                     "FUN_O1I1C1R1_TIP = fPuntuacion\r\n"),
        interlocutor);
    const auto& f = m.requerimientos[0].hijos[0].hijos[0].funcion;
    ASSERT_EQ(f.optativos.size(), 1u);
    EXPECT_EQ(f.optativos[0].funcion.identificador, "O1I1C1R1");
    EXPECT_EQ(f.optativos[0].funcion.tipo, TipoFuncion::Ninguna); // options have reduced functions
    const std::string texto = Escribir(m);
    EXPECT_NE(texto.find("FUN_I1C1R1_OPT1_NOM = Uno\r\nFUN_O1I1C1R1_IND = O1I1C1R1\r\n"), std::string::npos);
    // No value-function section header is written for the option, because its keys follow the OPT
    // lines directly.
    EXPECT_EQ(texto.find("*****FUNCION VALOR O1"), std::string::npos);
}

TEST(ArchivoModelo, UnElementoConTipoMalEscritoEsNumerico) {
    InterlocutorGtest interlocutor;
    // pBoleana is a misspelling and reads as a numeric element. pBooleana reads as yes/no, and its
    // VLS of 2500000 becomes 2.5 points.
    Modelo m = Leer(ModeloMinimo("FUN_I1C1R1_TIP = fPuntuacion\r\nFUN_I1C1R1_PTN_NUM = 2\r\n"
                                 "FUN_I1C1R1_PTN1_TIP = pBoleana\r\nFUN_I1C1R1_PTN1_MIN = 0\r\n"
                                 "FUN_I1C1R1_PTN2_TIP = pBooleana\r\nFUN_I1C1R1_PTN2_VLS = 2500000\r\n"),
                    interlocutor);
    const auto& el = m.requerimientos[0].hijos[0].hijos[0].funcion.elementos;
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(el[0].tipo, TipoElemento::Numerica);
    EXPECT_EQ(el[1].tipo, TipoElemento::Booleana);
    EXPECT_EQ(el[1].puntosAlto, 2.5);
}

TEST(ArchivoModelo, UnaCuentaDeEscalonesQueFaltaFallaLaLectura) {
    InterlocutorGtest interlocutor;
    // fEscalon without its step count line throws, instead of reading on with no steps.
    EXPECT_THROW(Leer(ModeloMinimo("FUN_I1C1R1_TIP = fEscalon\r\n"), interlocutor), ErrorZenta);
}

// One bad ending for the components or stages part, and the second line of the error it must
// produce.
struct CasoArbol {
    const char* reemplazo;
    const char* segundaLinea;
};

TEST(ArchivoModelo, UnArbolDeComponentesOEtapasMaloSeAvisaYQuedaVacio) {
    // The cases are a count that is not a number, a count of 9000, one component that lacks its
    // remaining keys, and a stage count that is not a number.
    const CasoArbol casos[] = {
        {"CMP_NUM = dos\r\n", "No se ha podido cargar el árbol de componentes."},
        {"CMP_NUM = 9000\r\n", "No se ha podido cargar el árbol de componentes."},
        {"CMP_NUM = 1\r\nCMP_C1_NOM = X\r\n*****ETAPAS*****\r\nETA_NUM = 0\r\n",
         "No se ha podido cargar el árbol de componentes."},
        {"CMP_NUM = 0\r\n*****ETAPAS*****\r\nETA_NUM = x\r\n",
         "No se ha podido cargar la plantilla de etapas."},
    };
    for (const auto& c : casos) {
        std::string texto = ModeloMinimo("FUN_I1C1R1_TIP = ninguna\r\n");
        // Everything from the component count to the end of the text is replaced by the case's
        // text.
        texto.replace(texto.find("CMP_NUM = 0\r\n"), std::string::npos, c.reemplazo);
        InterlocutorGtest interlocutor;
        Modelo m = Leer(texto, interlocutor);
        // The failure leaves the components empty and shows exactly one error, while the
        // requirement read before it is kept.
        EXPECT_TRUE(m.componentes.empty());
        ASSERT_EQ(interlocutor.mensajes().size(), 1u) << c.reemplazo;
        EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: Error.");
        EXPECT_EQ(interlocutor.mensajes()[0].texto,
                  std::string("Fichero no válido o formato de datos incorrecto.\r\n") + c.segundaLinea);
        EXPECT_EQ(m.requerimientos.size(), 1u);
    }
}

struct CasoMalo {
    const char* nombre;
    std::string texto;
};

TEST(ArchivoModelo, UnArbolDeRequerimientosMaloFallaConUnErrorClaro) {
    const std::string bueno = ModeloMinimo("FUN_I1C1R1_TIP = ninguna\r\n");
    // Each text must throw ErrorZenta with a description and a key. The cases are a count that is
    // not a number, a negative count, a huge count, a count larger than the requirements present,
    // and a weight that is not a number.
    const CasoMalo casos[] = {
        {"cuenta no numérica", "*****MODELO*****\r\nREQ_NUMR = tres\r\n"},
        {"cuenta negativa", "*****MODELO*****\r\nREQ_NUMR = -2\r\n"},
        {"cuenta enorme", "*****MODELO*****\r\nREQ_NUMR = 99999\r\n"},
        {"cuenta que miente", "*****MODELO*****\r\nREQ_NUMR = 20\r\nREQ_R1_NOM = R\r\n"},
        {"peso no numérico", "*****MODELO*****\r\nREQ_NUMR = 1\r\nREQ_R1_NOM = R\r\nREQ_R1_PSO = cien\r\n"},
    };
    for (const auto& c : casos) {
        InterlocutorGtest interlocutor;
        try {
            Leer(c.texto, interlocutor);
            ADD_FAILURE() << c.nombre;
        } catch (const ErrorZenta& e) {
            EXPECT_FALSE(e.descripcion().empty()) << c.nombre;
            EXPECT_FALSE(e.donde().empty()) << c.nombre;
        }
    }
}

TEST(ArchivoModelo, ArchivosQueNoSonModelosSeLeenSinRomperse) {
    // 4096 copies of one byte that is not model text. This text, the empty text and a cut header
    // each go through AbrirCifrado and must read, without throwing, as a model with no
    // requirements.
    const std::string basura(4096, '\x9C');
    for (const std::string& texto : {std::string(), basura, std::string("*****MODELO")}) {
        InterlocutorGtest interlocutor;
        Modelo m = Leer(AbrirCifrado(texto), interlocutor);
        EXPECT_TRUE(m.requerimientos.empty());
    }
}

} // namespace
} // namespace zenta

namespace zenta {
namespace {

TEST(ArchivoModelo, UnArchivoQueNoEsModeloOQueSeCortaSeRechaza) {
    const std::string completo = Ejemplo("oficina.txt");
    const std::string conEtapas = Ejemplo("edificio.txt");
    struct Caso {
        const char* nombre;
        std::string bytes;
        int numero;
    };
    // Error 321 is for text that does not start as a model, and 62 for a model cut short.
    // substr(18) skips the 18-character header line, so that case replaces the first line with one
    // that has an asterisk missing. The +26 keeps the requirements header line with its CR LF.
    const Caso casos[] = {
        {"vacío", "", 321},
        {"proyecto en lugar de modelo", "*****PROYECTO*****\r\nPRO_NOM = x\r\n", 321},
        {"primera línea rota", "****MODELO*****\r\n" + completo.substr(18), 321},
        {"cortado antes de las etapas", completo.substr(0, completo.find("*****ETAPAS*****")), 62},
        {"cortado en los requerimientos", completo.substr(0, completo.find("*****REQUERIMIENTOS*****") + 26),
         62},
        {"cortado en una función", conEtapas.substr(0, conEtapas.find("FUN_I1C1R1_TIP")), 62},
    };
    for (const auto& c : casos) {
        InterlocutorGtest interlocutor;
        try {
            LeerModeloAlmacenado(c.bytes, interlocutor);
            ADD_FAILURE() << c.nombre;
        } catch (const ErrorZenta& e) {
            EXPECT_EQ(e.numero(), c.numero) << c.nombre;
        }
    }
    InterlocutorGtest interlocutor;
    // The plain example and its scrambled form must both read to a model that writes back as the
    // plain text.
    EXPECT_EQ(Escribir(LeerModeloAlmacenado(completo, interlocutor)), completo);
    EXPECT_EQ(Escribir(LeerModeloAlmacenado(GuardarCifrado(completo), interlocutor)), completo);
}

} // namespace
} // namespace zenta
