// Numbers as the analyses write them: 15 significant digits, plain notation.
#include "analysis/TextoNumero.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

// Each case pairs a value and a decimal character with the exact text expected. Negative zero
// prints as "0", 1/3 and 2/3 are rounded at the fifteenth significant digit, and 0.1 + 0.2 and
// 0.99999999999999989 round back to short forms. Trailing zeros are dropped, and very small or
// very large values keep plain digits with no exponent.
TEST(TextoNumero, FifteenSignificantDigitsInPlainNotation) {
    const struct {
        double valor;
        char decimal;
        const char* texto;
    } casos[] = {
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {0.5, '.', "0.5"},
        {0.5, ',', "0,5"},
        {100.0, '.', "100"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {2.0 / 3.0, ',', "0,666666666666667"},
        {0.1 + 0.2, '.', "0.3"},
        {-12.25, '.', "-12.25"},
        {1.5e-5, '.', "0.000015"},
        {123456789012345678.0, '.', "123456789012346000"},
        {58.333333333333336, '.', "58.3333333333333"},
        {0.99999999999999989, '.', "1"},
    };
    // The value is streamed on failure because the table has no index to name the failing case.
    for (const auto& c : casos)
        EXPECT_EQ(TextoNumero(c.valor, c.decimal), c.texto) << c.valor;
}

} // namespace
} // namespace zenta
