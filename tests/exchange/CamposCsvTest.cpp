#include "exchange/CamposCsv.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

struct CasoDivision {
    const char* linea;
    std::vector<std::string> campos;
};

TEST(CamposCsv, DividePorPuntoYComaFueraDeComillas) {
    const CasoDivision casos[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a;b;;c", {"a", "b", "", "c"}},
        {"a;", {"a", ""}},
        {";;", {"", "", ""}},
        {"\"a;b\";c", {"a;b", "c"}},
        {"x\"a;b\"y;c", {"xa;by", "c"}},                 // a quoted part may stand inside a field
        {"\"\";\"\"", {"", ""}},                         // every field quoted, as spreadsheets save
        {"\"di \"\"hola\"\"\";2", {"di \"hola\"", "2"}}, // doubled quote inside quotes
        {"\"\"\"\"", {"\""}},
        {"\"sin cerrar;b", {"sin cerrar;b"}}, // an unclosed quote runs to the end of the line
        {"a\"\"b;c", {"ab", "c"}},            // outside quotes two quotes open and close an empty part
        {" a ; b ", {" a ", " b "}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(DividirCampos(caso.linea), caso.campos) << caso.linea;
}

TEST(CamposCsv, NoDivideMasAllaDeLoPedido) {
    EXPECT_EQ(DividirCampos("a;b;c;d", 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(DividirCampos("a;\"b;c\";d", 2), (std::vector<std::string>{"a", "b;c"}));
    EXPECT_EQ(DividirCampos(std::string(1000000, ';'), 3).size(), 3u);
}

TEST(CamposCsv, EntrecomillaSoloLoQueLoNecesita) {
    EXPECT_EQ(CampoCsv("Diseño"), "Diseño");
    EXPECT_EQ(CampoCsv(""), "");
    EXPECT_EQ(CampoCsv("a;b"), "\"a;b\"");
    EXPECT_EQ(CampoCsv("el \"mejor\""), "\"el \"\"mejor\"\"\"");
    for (std::string texto : {"a;b", "\"", "x\"\";y", ";\"", "normal"})
        EXPECT_EQ(DividirCampos(CampoCsv(texto)), std::vector<std::string>{texto}) << texto;
}

TEST(CamposCsv, AceptaLosTresFinalesDeLinea) {
    const std::vector<std::string> esperado = {"uno", "", "dos", "tres"};
    EXPECT_EQ(LineasCsv("uno\r\n\r\ndos\r\ntres\r\n"), esperado);
    EXPECT_EQ(LineasCsv("uno\n\ndos\ntres\n"), esperado);
    EXPECT_EQ(LineasCsv("uno\r\rdos\rtres\r"), esperado);
    EXPECT_EQ(LineasCsv("uno\r\n\ndos\rtres"), esperado);
    EXPECT_TRUE(LineasCsv("").empty());
    EXPECT_EQ(LineasCsv("\r\n"), std::vector<std::string>{""});
}

TEST(CamposCsv, LeeWindows1252YUtf8ConMarcaOSinElla) {
    EXPECT_EQ(LineasCsv("Dise\xF1o;\x80"), std::vector<std::string>{"Diseño;€"});
    EXPECT_EQ(LineasCsv("\xEF\xBB\xBF"
                        "Dise\xC3\xB1o;\xE2\x82\xAC"),
              std::vector<std::string>{"Diseño;€"});
    // Without the mark (as LibreOffice saves): valid UTF-8 with a byte of
    // 0x80 or above is UTF-8; anything else is Windows-1252.
    EXPECT_EQ(LineasCsv("Hormig\xC3\xB3n armado;\xE2\x82\xAC"),
              std::vector<std::string>{"Hormigón armado;€"});
    EXPECT_EQ(LineasCsv("\xC3\xB1"), std::vector<std::string>{"ñ"});
    EXPECT_EQ(LineasCsv("\xC3\xB3 \xF3"), std::vector<std::string>{"Ã³ ó"}); // not UTF-8 as a whole
    EXPECT_EQ(LineasCsv("\xC0\xAF"), std::vector<std::string>{"À¯"});        // an overlong form is not UTF-8
    EXPECT_EQ(LineasCsv("\xED\xA0\x80"), std::vector<std::string>{"í\xC2\xA0€"}); // nor a surrogate
    // Characters that no file of the program can hold become "?".
    EXPECT_EQ(LineasCsv("\xEF\xBB\xBF\xCE\xA9"), std::vector<std::string>{"?"});
}

} // namespace
} // namespace zenta
