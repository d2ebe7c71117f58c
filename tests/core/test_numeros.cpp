/*
 * Tests the number conversions for files and entered values. EscalarMillon writes a double times a
 * million as decimal text, with a chosen rounding and decimal character and no exponent.
 * DesescalarMillon reads that text back to the same double, throwing ErrorZenta 13 for text that
 * is no number and 6 past a double's range. The regional and file readers accept thousands
 * grouping and report failure by value rather than by throwing. FormatearNumero and
 * RedondearCifras keep 15 significant digits, and ParteEntera, RedondearEntero and ParteEntera32
 * give 16- and 32-bit whole numbers, throwing 6 past their range.
 */
#include "core/Errores.hpp"
#include "core/Numeros.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

// One EscalarMillon call: the value, the rounding, the decimal character and the exact text
// expected.
struct CasoEscala {
    double valor;
    Redondeo redondeo;
    char decimal;
    const char* esperado;
};

// HaciaAbajo takes the floor of the scaled value, so -2.1e-6 becomes -2.1 millionths and then -3.
// MitadPar sends exact halves to the even neighbour (2.5 to 2, 3.5 to 4) and anything above a half
// up (2.51 to 3). Ninguno keeps the fraction after the given decimal character.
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
    // Spaces around the text are ignored, either ',' or '.' is taken as the decimal separator, and
    // leading zeros do not matter.
    EXPECT_EQ(DesescalarMillon("4350000"), 4.35);
    EXPECT_EQ(DesescalarMillon(" 1234567,89 "), 1.23456789);
    EXPECT_EQ(DesescalarMillon("1234567.89"), 1.23456789);
    EXPECT_EQ(DesescalarMillon("-1000000"), -1.0);
    EXPECT_EQ(DesescalarMillon("0"), 0.0);
    EXPECT_EQ(DesescalarMillon("-0"), 0.0);
    EXPECT_EQ(DesescalarMillon("0002500000"), 2.5);
    EXPECT_EQ(DesescalarMillon("9007199254740993"), 9007199254.740993); // past 2^53: by the digits
    // Written with Redondeo::Ninguno, each of these values, 98765.4321e10 included, reads back as
    // the identical double.
    for (double v : {0.1, 2.5, 1e-7, 123456.654321, -0.333333333333333, 98765.4321e10})
        EXPECT_EQ(DesescalarMillon(EscalarMillon(v, Redondeo::Ninguno, ',')), v);
}

TEST(Numeros, UnTextoQueNoEsNumeroFallaConError13) {
    // Text with no digits, more than one separator, trailing letters, a bare or repeated sign, a
    // misplaced sign or an exponent with no digits all fail the same way.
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
    EXPECT_EQ(FormatearNumero(1.0 / 3.0, '.'), "0.333333333333333"); // at most 15 significant digits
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

// Each text makes leer throw ErrorZenta with the given number.
template <typename Lector>
void FallaConError(int numero, Lector&& leer, std::initializer_list<const char*> textos) {
    for (const char* texto : textos) {
        try {
            // Returning normally is a failure; only ErrorZenta is caught, so that its number can
            // be checked.
            leer(texto);
            ADD_FAILURE() << texto;
        } catch (const ErrorZenta& e) {
            EXPECT_EQ(e.numero(), numero) << texto;
        }
    }
}

// No reader throws on a number past the range of a double: it is no number
// (a typed cell stays as it was, a values field counts as no number); one too
// small for any double is 0.
TEST(Numeros, ExponentesFueraDeRangoNoLanzan) {
    // Both decimal characters behave alike. A text above the largest double is no number for both
    // readers, and one below the smallest is read as 0.
    for (char decimal : {',', '.'}) {
        for (const char* texto : {"1e400", "-1e400", "1e99999999999", "9" /* a 400-digit number below */}) {
            std::string t = texto;
            if (t == "9")
                t = std::string(400, '9');
            EXPECT_NO_THROW(EXPECT_FALSE(LeerNumeroRegional(t, decimal)) << t);
            EXPECT_NO_THROW(EXPECT_FALSE(LeerValorIntroducido(t, decimal).esNumero()) << t);
        }
        for (const char* texto : {"1e-400", "-1e-400", "1e-99999999999"}) {
            EXPECT_NO_THROW(EXPECT_EQ(LeerNumeroRegional(texto, decimal), 0.0) << texto);
        }
    }
    // The file reader follows the same rule. DesescalarMillon also reads underflow as 0, but it
    // throws on overflow, as checked next.
    EXPECT_NO_THROW(EXPECT_FALSE(LeerNumeroArchivo("1e400")));
    EXPECT_EQ(LeerNumeroArchivo("1e-400"), 0.0);
    EXPECT_EQ(DesescalarMillon("1e-400"), 0.0);
    // A file's number past the range is the reader's error 6, which it reports.
    FallaConError(6, DesescalarMillon, {"1e400"});
}

// The grouping character is the other of "," and ".", in groups of three
// digits of the integer part; anywhere else it makes the text no number.
TEST(Numeros, AgrupacionDeMilesEnGruposDeTres) {
    // The third field is the expected double, or nullopt where the text must be no number.
    // "1.250,00" with ',' is 1250; "1.5" fails because its group has one digit, and "1234.567"
    // because its leading group has four. "1.000e3" is 1000 times 10^3. With '.' the comma groups,
    // so "2,5" holds a one-digit group and is no number.
    struct Caso {
        const char* texto;
        char decimal;
        std::optional<double> esperado;
    } casos[] = {
        {"4.100", ',', 4100},
        {"1.250,00", ',', 1250},
        {"12.345.678,9", ',', 12345678.9},
        {"-1.000", ',', -1000},
        {" 1.000 ", ',', 1000},
        {"4,100", '.', 4100},
        {"1,250.00", '.', 1250},
        {"+1,000,000", '.', 1e6},
        {"1.5", ',', std::nullopt},
        {"1.2345", ',', std::nullopt},
        {"1234.567", ',', std::nullopt},
        {".100", ',', std::nullopt},
        {"1.000.", ',', std::nullopt},
        {"1..000", ',', std::nullopt},
        {"1.00.000", ',', std::nullopt},
        {"1,5.000", ',', std::nullopt},
        {"1.000,5.0", ',', std::nullopt},
        {"1.000e3", ',', 1e6},
        {"1e1.000", ',', std::nullopt},
        {"2,5", '.', std::nullopt},
        {"2.5", '.', 2.5},
        {"2,5", ',', 2.5},
    };
    for (const auto& c : casos) {
        // Both readers must agree: where the table says nullopt, LeerValorIntroducido must also
        // report no number.
        EXPECT_EQ(LeerNumeroRegional(c.texto, c.decimal), c.esperado) << c.texto << " " << c.decimal;
        EXPECT_EQ(LeerValorIntroducido(c.texto, c.decimal).esNumero(), c.esperado.has_value()) << c.texto;
    }
}

// LeerValorIntroducido keeps 15 significant digits, so 0,12345678901234567 becomes
// 0.123456789012346. It also tells failures apart: 1e303 is a valid double above what
// CabeEnArchivo allows, so it is DemasiadoGrande, while 1e400 exceeds any double and is
// NoEsNumero. The table's numero is checked only for Numero cases.
TEST(Numeros, UnValorIntroducidoTieneQuinceCifrasYCabeEnElArchivo) {
    using Estado = ValorIntroducido::Estado;
    struct Caso {
        const char* texto;
        Estado estado;
        double numero;
    } casos[] = {
        {"0,1", Estado::Numero, 0.1},           {"0,12345678901234567", Estado::Numero, 0.123456789012346},
        {"1,7e302", Estado::Numero, 1.7e302},   {"1e303", Estado::DemasiadoGrande, 0},
        {"-1e303", Estado::DemasiadoGrande, 0}, {"1e400", Estado::NoEsNumero, 0},
        {"abc", Estado::NoEsNumero, 0},         {"", Estado::NoEsNumero, 0},
    };
    for (const auto& c : casos) {
        const ValorIntroducido v = LeerValorIntroducido(c.texto, ',');
        EXPECT_EQ(v.estado, c.estado) << c.texto;
        if (c.estado == Estado::Numero) {
            EXPECT_EQ(v.numero, c.numero) << c.texto;
        }
    }
    // The file limit lies between 1.7e302, which fits, and 1e303, which does not.
    EXPECT_TRUE(CabeEnArchivo(1.7e302));
    EXPECT_FALSE(CabeEnArchivo(1e303));
}

TEST(Numeros, QuinceCifrasSignificativasAlRedondearYAlEscribir) {
    // 0.1 + 0.2 is 0.30000000000000004 in binary; rounding to 15 significant digits gives exactly
    // 0.3.
    EXPECT_EQ(RedondearCifras(0.1 + 0.2), 0.3);
    EXPECT_EQ(RedondearCifras(1.0 / 3.0), 0.333333333333333);
    EXPECT_EQ(RedondearCifras(6.0000001), 6.0000001);
    EXPECT_EQ(RedondearCifras(0.0), 0.0);
    EXPECT_EQ(RedondearCifras(1.7976931348623157e308), 1.7976931348623157e308); // would round past the top
    EXPECT_EQ(FormatearNumero(0.1 + 0.2, ','), "0,3");
    // Digits after the fifteenth are rounded off. 123456789.0123456789 keeps 9 integer and 6
    // decimal digits, and 1e20 + 12345 shows only zeros after its first digit.
    EXPECT_EQ(FormatearNumero(123456789.0123456789, '.'), "123456789.012346");
    EXPECT_EQ(FormatearNumero(1e20 + 12345, '.'), "100000000000000000000");
    // A value below one keeps its leading zeros and then 15 significant digits, so -6.666...e-11
    // becomes "-0,0000000000666666666666667".
    EXPECT_EQ(FormatearNumero(-2.0 / 3.0 * 1e-10, ','), "-0,0000000000666666666666667");
    // The files keep every digit of an entered value: what was read is written back.
    EXPECT_EQ(EscalarMillon(0.1 + 0.2, Redondeo::Ninguno, ','), "300000,00000000004");
}

TEST(Numeros, CuentasEnterasDe16Bits) {
    // ParteEntera drops the fraction, so 2.7 gives 2. RedondearEntero sends halves to even, so 2.5
    // gives 2 and 3.5 gives 4. Both accept ',' as well. The limit is 32767, so 32768, a 20-digit
    // number and 1e9 each throw 6.
    EXPECT_EQ(ParteEntera("2.7"), 2);
    EXPECT_EQ(ParteEntera("32767"), 32767);
    EXPECT_EQ(RedondearEntero("2.5"), 2);
    EXPECT_EQ(RedondearEntero("3.5"), 4);
    EXPECT_EQ(RedondearEntero("2,6"), 3);
    FallaConError(6, ParteEntera, {"32768", "99999999999999999999", "1e9"});
}

TEST(Numeros, EnterosDe32Bits) {
    EXPECT_EQ(ParteEntera32("40000"), 40000);
    EXPECT_EQ(ParteEntera32("2147483647"), 2147483647);
    // The fraction is cut toward zero, so -2147483648.9 gives -2147483648, the smallest 32-bit
    // value, where rounding down would fall outside the range. An exponent such as "1e5" is
    // accepted.
    EXPECT_EQ(ParteEntera32("-2147483648,9"), -2147483648LL);
    EXPECT_EQ(ParteEntera32("1e5"), 100000);
    FallaConError(6, ParteEntera32, {"2147483648", "1e10", "99999999999999999999"});
}

} // namespace
} // namespace zenta

#include <random>

namespace zenta {
namespace {

TEST(Numeros, EscalarYDesescalarVuelvenAlMismoDoubleYAlMismoTexto) {
    // A fixed seed makes every run test the same 20000 values.
    std::mt19937_64 azar(20261212);
    std::uniform_int_distribution<long long> enteros(-5'000'000'000'000LL, 5'000'000'000'000LL);
    std::uniform_real_distribution<double> reales(-1e7, 1e7);
    for (int n = 0; n < 20000; ++n) {
        // Whole millionths (what a user types) and arbitrary doubles alike.
        const double valor = n % 2 ? static_cast<double>(enteros(azar)) / 1e6 : reales(azar);
        const std::string texto = EscalarMillon(valor, Redondeo::Ninguno, ',');
        ASSERT_EQ(DesescalarMillon(texto), valor) << texto;
        // Scaling the value read back must give the same text, so text and double round-trip both
        // ways.
        ASSERT_EQ(EscalarMillon(DesescalarMillon(texto), Redondeo::Ninguno, ','), texto);
        // A whole number of millionths scales to an integer, so its text has no decimal character.
        if (n % 2)
            ASSERT_EQ(texto.find(','), std::string::npos) << texto;
    }
}

} // namespace
} // namespace zenta
