#include "core/Errores.hpp"
#include "core/Numeros.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

struct CasoEscala {
    double valor;
    Redondeo redondeo;
    char decimal;
    const char* esperado;
};

TEST(Numeros, EscalarMillonTrabajaSobreLosDigitosDecimales) {
    const CasoEscala casos[] = {
        {4.35, Redondeo::HaciaAbajo, ',', "4350000"}, // no binary drift
        {2.01, Redondeo::Ninguno, ',', "2010000"},    // 2.01 x 1e6 is 2009999.9999999998 in binary
        {0.1, Redondeo::HaciaAbajo, ',', "100000"},
        {2.9e-6, Redondeo::HaciaAbajo, ',', "2"},            // truncation, not rounding
        {-2.1e-6, Redondeo::HaciaAbajo, ',', "-3"},          // towards minus infinity
        {-1.0000001, Redondeo::HaciaAbajo, ',', "-1000001"}, // a negative bound moves down by one millionth
        {1.23456789, Redondeo::HaciaAbajo, ',', "1234567"},
        {0.0000025, Redondeo::MitadPar, ',', "2"}, // halves to even
        {0.0000035, Redondeo::MitadPar, ',', "4"},
        {0.00000251, Redondeo::MitadPar, ',', "3"},
        {1.23456789, Redondeo::Ninguno, ',', "1234567,89"}, // entered values keep their fraction
        {1.23456789, Redondeo::Ninguno, '.', "1234567.89"},
        {-1, Redondeo::Ninguno, '.', "-1000000"},
        {0, Redondeo::HaciaAbajo, '.', "0"},
        {1e15, Redondeo::Ninguno, '.', "1000000000000000000000"}, // never an exponent
        {1e-9, Redondeo::Ninguno, ',', "0,001"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EscalarMillon(c.valor, c.redondeo, c.decimal), c.esperado) << c.valor;
}

TEST(Numeros, DesescalarMillonDevuelveElMismoDouble) {
    EXPECT_EQ(DesescalarMillon("4350000"), 4.35);
    EXPECT_EQ(DesescalarMillon(" 1234567,89 "), 1.23456789);
    EXPECT_EQ(DesescalarMillon("1234567.89"), 1.23456789);
    EXPECT_EQ(DesescalarMillon("-1000000"), -1.0);
    EXPECT_EQ(DesescalarMillon("0"), 0.0);
    EXPECT_EQ(DesescalarMillon("-0"), 0.0);
    EXPECT_EQ(DesescalarMillon("0002500000"), 2.5);
    EXPECT_EQ(DesescalarMillon("9007199254740993"), 9007199254.740993); // past 2^53: by the digits
    for (double v : {0.1, 2.5, 1e-7, 123456.654321, -0.333333333333333, 98765.4321e10})
        EXPECT_EQ(DesescalarMillon(EscalarMillon(v, Redondeo::Ninguno, ',')), v);
}

TEST(Numeros, UnTextoQueNoEsNumeroFallaConError13) {
    for (const char* texto : {"abc", "", "1,2,3", "12abc", "--1", "1e", "-", "+-1", "1-"}) {
        try {
            DesescalarMillon(texto);
            ADD_FAILURE() << texto;
        } catch (const ErrorZenta& e) {
            EXPECT_EQ(e.numero(), 13) << texto;
            EXPECT_EQ(e.descripcion(), "No coinciden los tipos");
        }
    }
}

TEST(Numeros, FormatearNumeroDaLosDigitosMasCortosSinExponente) {
    EXPECT_EQ(FormatearNumero(0.1, ','), "0,1");
    EXPECT_EQ(FormatearNumero(2.5, '.'), "2.5");
    EXPECT_EQ(FormatearNumero(-0.000001, '.'), "-0.000001");
    EXPECT_EQ(FormatearNumero(1e20, '.'), "100000000000000000000");
    EXPECT_EQ(FormatearNumero(100, ','), "100");
    EXPECT_EQ(FormatearNumero(1.0 / 3.0, '.'), "0.3333333333333333");
}

TEST(Numeros, LecturaRegionalSoloAceptaSuCaracterDecimal) {
    EXPECT_EQ(LeerNumeroRegional("2,5", ','), 2.5);
    EXPECT_EQ(LeerNumeroRegional("2.5", '.'), 2.5);
    EXPECT_FALSE(LeerNumeroRegional("2.5", ','));
    EXPECT_FALSE(LeerNumeroRegional("2,5", '.'));
    EXPECT_EQ(LeerNumeroRegional(" -7 ", ','), -7.0);
    EXPECT_FALSE(LeerNumeroRegional("", ','));
    EXPECT_FALSE(LeerNumeroRegional("S", ','));
    EXPECT_EQ(LeerNumeroArchivo("2,5"), 2.5);
    EXPECT_EQ(LeerNumeroArchivo("2.5"), 2.5);
}

TEST(Numeros, CuentasEnterasDe16Bits) {
    EXPECT_EQ(ParteEntera("2.7"), 2);
    EXPECT_EQ(ParteEntera("32767"), 32767);
    EXPECT_EQ(RedondearEntero("2.5"), 2);
    EXPECT_EQ(RedondearEntero("3.5"), 4);
    EXPECT_EQ(RedondearEntero("2,6"), 3);
    for (const char* texto : {"32768", "99999999999999999999", "1e9"}) {
        try {
            ParteEntera(texto);
            ADD_FAILURE() << texto;
        } catch (const ErrorZenta& e) {
            EXPECT_EQ(e.numero(), 6) << texto;
        }
    }
}

} // namespace
} // namespace zenta

#include <random>

namespace zenta {
namespace {

TEST(Numeros, EscalarYDesescalarVuelvenAlMismoDoubleYAlMismoTexto) {
    std::mt19937_64 azar(20261212);
    std::uniform_int_distribution<long long> enteros(-5'000'000'000'000LL, 5'000'000'000'000LL);
    std::uniform_real_distribution<double> reales(-1e7, 1e7);
    for (int n = 0; n < 20000; ++n) {
        // Whole millionths (what a user types) and arbitrary doubles alike.
        const double valor = n % 2 ? static_cast<double>(enteros(azar)) / 1e6 : reales(azar);
        const std::string texto = EscalarMillon(valor, Redondeo::Ninguno, ',');
        ASSERT_EQ(DesescalarMillon(texto), valor) << texto;
        ASSERT_EQ(EscalarMillon(DesescalarMillon(texto), Redondeo::Ninguno, ','), texto);
        if (n % 2)
            ASSERT_EQ(texto.find(','), std::string::npos) << texto;
    }
}

} // namespace
} // namespace zenta
