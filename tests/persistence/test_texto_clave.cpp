#include "core/Errores.hpp"
#include "core/Texto.hpp"
#include "persistence/TextoClave.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using Estado = LectorClaves::Estado;

TEST(TextoClave, ClaveYValorDeUnaLinea) {
    EXPECT_EQ(LectorClaves::ClaveDeLinea("MOD_NOM = Puente"), "MOD_NOM");
    EXPECT_EQ(LectorClaves::ValorDeLinea("MOD_NOM = Puente"), "Puente");
    // The value starts after the last equals sign: relation signs are written as words.
    EXPECT_EQ(LectorClaves::ValorDeLinea("K = a = b"), "b");
    EXPECT_EQ(LectorClaves::ValorDeLinea("K = "), "");
    EXPECT_EQ(LectorClaves::ValorDeLinea("K  =   x  "), "x");
    // Two blanks before the equals sign leave a blank at the end of the key.
    EXPECT_EQ(LectorClaves::ClaveDeLinea("K  = x"), "K ");
    EXPECT_EQ(LectorClaves::ClaveDeLinea("*****MODELO*****"), "");
    // A line ending in "=" without the blank reads as empty.
    EXPECT_EQ(LectorClaves::ValorDeLinea("K ="), "");
}

TEST(TextoClave, BuscaHaciaDelanteYDaLaVueltaUnaVez) {
    LectorClaves lector("*****A*****\r\nK1 = uno\r\nK2 = dos\r\nK3 = tres\r\nK1 = otro\r\nK4 = cuatro\r\n");
    EXPECT_EQ(lector.Buscar("K2").valor, "dos");
    // The first occurrence at or after the current position wins...
    EXPECT_EQ(lector.Buscar("K1").valor, "otro");
    // ...and the wrap-around finds the first occurrence from the start.
    EXPECT_EQ(lector.Buscar("K3").valor, "tres");
    EXPECT_EQ(lector.Buscar("K1").valor, "otro");
    EXPECT_EQ(lector.Buscar("K4").valor, "cuatro");
    EXPECT_TRUE(lector.AlFinal());
}

TEST(TextoClave, LaVueltaSeDetieneEnLaClaveInicial) {
    // After KA the forward pass starts with the key KS; the wrap-around stops
    // when it meets KS again, so the KX after that first KS is never reached.
    LectorClaves lector("KS = 1\r\nKX = 2\r\nKA = 3\r\nKS = 4\r\n");
    EXPECT_EQ(lector.Buscar("KA").valor, "3");
    EXPECT_EQ(lector.Buscar("KX").estado, Estado::NoEncontrada);
    EXPECT_EQ(lector.Buscar("KS").valor, "4");
}

TEST(TextoClave, LaLineaSiguienteSeReconoceComoCualquierOtra) {
    // The character before the first equals sign is never part of the key,
    // blank or not; a key holding an equals sign is never found.
    struct Caso {
        const char* linea;
        const char* clave;
        bool encontrada;
    } casos[] = {
        {"K = 1", "K", true},   {"KX= 1", "K", true},    {"K= 1", "K", false},      {"K  = 1", "K ", true},
        {"K  = 1", "K", false}, {"K = 1", "K =", false}, {"K=X = 1", "K=X", false}, {"K =", "K", true},
    };
    for (const auto& c : casos) {
        LectorClaves lector(std::string("A = 0\r\n") + c.linea + "\r\nB = 2\r\n");
        lector.Buscar("A");
        EXPECT_EQ(lector.Buscar(c.clave).estado == Estado::Valor, c.encontrada)
            << c.linea << " / " << c.clave;
        EXPECT_EQ(lector.Buscar("B").valor, "2") << c.linea;
    }
}

TEST(TextoClave, AlFinalDelTextoDaUnaVarianteVacia) {
    LectorClaves lector("K1 = uno\r\n");
    EXPECT_EQ(lector.Buscar("K1").valor, "uno");
    EXPECT_EQ(lector.Buscar("K1").estado, Estado::Fin);
    EXPECT_EQ(lector.Cuenta("K1"), 0); // an empty variant counts as 0
}

TEST(TextoClave, LasCuentasDebenPoderRespaldarse) {
    struct Caso {
        const char* texto;
        int numero; // 0 when the count reads
    };
    const Caso casos[] = {
        {"N = 2\r\nA = 1\r\nB = 2\r\n", 0}, {"N = abc\r\nA = 1\r\n", 13}, {"N = -1\r\nA = 1\r\n", 5},
        {"N = 40000\r\nA = 1\r\n", 6},      {"N = 30\r\nA = 1\r\n", 62}, // more than the rest of the text
                                                                         // could describe
    };
    for (const auto& c : casos) {
        LectorClaves lector(c.texto);
        try {
            EXPECT_EQ(lector.Cuenta("N"), 2);
            EXPECT_EQ(c.numero, 0) << c.texto;
        } catch (const ErrorZenta& e) {
            EXPECT_EQ(e.numero(), c.numero) << c.texto;
            EXPECT_EQ(e.donde(), "N");
        }
    }
    LectorClaves vacia("N = \r\nA = 1\r\n");
    EXPECT_EQ(vacia.Cuenta("N"), std::nullopt);
}

TEST(TextoClave, UnLFSueltoNoCortaLaLinea) {
    LectorClaves lector("K1 = a\nb\r\nK2 = c\r\n");
    EXPECT_EQ(lector.Buscar("K1").valor, "a\nb");
    EXPECT_EQ(lector.Buscar("K2").valor, "c");
}

TEST(TextoClave, ElEscritorEscribeClaveBlancoIgualBlancoValor) {
    EscritorClaves e(',');
    e.Banner("MODELO");
    e.Texto("MOD_NOM", "Edificación");
    e.Escalado("REQ_R1_PSO", 33.3333339);
    e.Escalado("REQ_R1_DIR", std::nullopt);
    e.Entero("REQ_NUMR", 3);
    EXPECT_EQ(e.texto(), "*****MODELO*****\r\nMOD_NOM = Edificaci\xF3n\r\nREQ_R1_PSO = 33333333\r\n"
                         "REQ_R1_DIR = \r\nREQ_NUMR = 3\r\n");
}

// A line keeps only what follows its last "=" and ends at CR LF: a text that
// would not come back as written is refused, naming its key, and the texts
// that do come back (every text a file can hold) are written as they are.
TEST(TextoClave, ElEscritorRechazaUnTextoQueNoSeLeeriaIgual) {
    struct Caso {
        const char* texto;
        bool vuelve;
    } casos[] = {
        {"Opción B = A + 10%", false},
        {"=x", false},
        {"a==", false},
        {"dos\r\nlíneas", false},
        {"Opción B", true},
        {"a=", true}, // the last character is never taken as the equals sign
        {"=", true},
        {" con blancos ", true}, // blanks at the ends are dropped on reading, as always
        {"a\nb", true},
    };
    for (const auto& c : casos) {
        EscritorClaves e(',');
        if (!c.vuelve) {
            try {
                e.Texto("ALT_A2_NOM", c.texto);
                ADD_FAILURE() << c.texto;
            } catch (const ErrorZenta& error) {
                EXPECT_EQ(error.numero(), 5);
                EXPECT_EQ(error.donde(), "ALT_A2_NOM");
                EXPECT_NE(error.descripcion().find(std::string("\"") + c.texto + "\" de la clave ALT_A2_NOM"),
                          std::string::npos)
                    << error.descripcion();
            }
            continue;
        }
        e.Texto("ALT_A2_NOM", c.texto);
        LectorClaves lector(e.Tomar());
        EXPECT_EQ(lector.Texto("ALT_A2_NOM"), QuitarBlancos(c.texto)) << c.texto;
    }
}

} // namespace
} // namespace zenta
