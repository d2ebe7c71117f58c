/*
 * Checks the line-wise scrambling of saved files. Cifrar adds the key phrase to each byte of one
 * line, restarting the key on every line and taking off 255 when the sum passes 255, and Descifrar
 * undoes it. GuardarCifrado and AbrirCifrado apply this over whole CR LF files, and EsTextoPlano
 * tells scrambled text from plain. A byte-by-byte reference walk holds the block code to the same
 * result, and a helper picks plain bytes that scramble to CR or LF, so lines that could split
 * apart on reading get tested.
 */
#include "core/Errores.hpp"
#include "persistence/Cifrado.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

// Only codes 0 to 254 go in, because a line holding byte 255 is refused when saving. One line with
// every other code shows that scrambling reverses exactly and keeps the length.
TEST(Cifrado, DescifrarDeshaceCifrarParaLosCodigos0a254) {
    std::string linea;
    for (int b = 0; b < 255; ++b)
        linea += static_cast<char>(b);
    EXPECT_EQ(Descifrar(Cifrar(linea)), linea);
    EXPECT_EQ(Cifrar(linea).size(), linea.size());
}

TEST(Cifrado, LaClaveEmpiezaEnCadaLinea) {
    EXPECT_EQ(Cifrar("abc"), Cifrar("abcdef").substr(0, 3));
    // y = x + k, and 255 (not 256) is taken off past the top.
    EXPECT_EQ(static_cast<unsigned char>(Cifrar("\x01")[0]), 1 + 'l');
    // Here the sum passes 255, so 255 comes off. By the same rule a sum of 256 gives 1, not 0.
    EXPECT_EQ(static_cast<unsigned char>(Cifrar("\xF0")[0]), 0xF0 + 'l' - 255);
}

// The key walk written out byte by byte, to hold the block-wise code to it.
std::string CifrarByteAByte(std::string_view linea) {
    std::string salida;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        // The sum of two bytes is at most 510, so one subtraction of 255 brings any overflow back
        // into 1..255.
        unsigned y = static_cast<unsigned char>(linea[i]) +
                     static_cast<unsigned char>(kFraseCifrado[i % kFraseCifrado.size()]);
        salida += static_cast<char>(y >= 256 ? y - 255 : y);
    }
    return salida;
}

TEST(Cifrado, LasLineasLargasSiguenLaClaveSinCortes) {
    std::string larga;
    for (int n = 0; n < 1234; ++n)
        larga += static_cast<char>(n * 7 % 255);
    for (std::size_t largo :
         {std::size_t{1}, std::size_t{49}, std::size_t{50}, std::size_t{401}, larga.size()}) {
        const std::string linea = larga.substr(0, largo);
        // The length is printed on failure, so a break in the key at any point shows which prefix
        // caused it.
        EXPECT_EQ(Cifrar(linea), CifrarByteAByte(linea)) << largo;
        EXPECT_EQ(Descifrar(Cifrar(linea)), linea) << largo;
    }
    // Scrambled lines with a lone CR or LF inside are unscrambled in place behind the reading.
    std::string plano = "*****A*****\r\n";
    for (std::size_t largo : {std::size_t{399}, std::size_t{400}, std::size_t{1234}})
        plano += "K = " + larga.substr(4, largo) + "\r\nL = 1\r\n";
    EXPECT_EQ(AbrirCifrado(GuardarCifrado(plano)), plano);
}

TEST(Cifrado, UnArchivoCifradoSeAbreLineaALinea) {
    const std::string plano = "*****MODELO*****\r\nMOD_NOM = Puente \xA1nuevo!\r\nMOD_DAT = 2026\r\n";
    const std::string cifrado = GuardarCifrado(plano);
    // The scrambled text must not be taken for plain, or AbrirCifrado would hand it back
    // unchanged.
    EXPECT_FALSE(EsTextoPlano(cifrado));
    // The saved file closes with two CR LF pairs after the last scrambled line.
    EXPECT_EQ(cifrado.substr(cifrado.size() - 4), "\r\n\r\n");
    EXPECT_EQ(AbrirCifrado(cifrado), plano);
}

TEST(Cifrado, UnArchivoCifradoCortadoSinFinDeLineaSeAbreEntero) {
    // The line end written after the last line once ran past the buffer.
    const std::string plano = "*****MODELO*****\r\nMOD_NOM = Puente\r\n";
    // The cuts end inside the banner, right at its end, and partway into the next line. The line
    // that was cut short comes back with a CR LF added.
    const std::pair<std::size_t, std::string> casos[] = {
        {5, "*****\r\n"}, {16, "*****MODELO*****\r\n"}, {25, "*****MODELO*****\r\nMOD_N\r\n"}};
    for (const auto& [largo, esperado] : casos)
        EXPECT_EQ(AbrirCifrado(GuardarCifrado(plano).substr(0, largo)), esperado) << largo;
}

TEST(Cifrado, UnArchivoPlanoSeLeeTalCual) {
    const std::string plano = "*****PROYECTO*****\r\nPRO_NOM = x\r\n";
    EXPECT_TRUE(EsTextoPlano(plano));
    EXPECT_EQ(AbrirCifrado(plano), plano);
}

TEST(Cifrado, UnaLineaVaciaSePierdeAlLeer) {
    // The blank line between banner and key is dropped, so text with empty lines does not come
    // back byte for byte.
    EXPECT_EQ(AbrirCifrado(GuardarCifrado("*****A*****\r\n\r\nK = 1\r\n")), "*****A*****\r\nK = 1\r\n");
}

// Plain byte x at key position i scrambles to y = x + k - 255 when that passes 255.
char PlanoQueCifraA(unsigned char y, std::size_t i) {
    // Solves y = x + k - 255 for x. For y = 13 (CR), x is 268 - k, computed in int and then cut to
    // a char.
    return static_cast<char>(y + 255 - static_cast<unsigned char>(kFraseCifrado[i]));
}

TEST(Cifrado, UnCROLFSueltoDentroDeUnaLineaCifradaSobrevive) {
    std::string linea = "K = ";
    // Index 4 is right after "K = ", so this byte scrambles to a lone CR. The byte at index 6,
    // after 'x', becomes a lone LF, so no CR LF pair forms.
    linea += PlanoQueCifraA('\r', 4);
    linea += 'x';
    linea += PlanoQueCifraA('\n', 6);
    linea += "y";
    const std::string plano = "*****A*****\r\n" + linea + "\r\nL = 2\r\n";
    const std::string cifrado = GuardarCifrado(plano);
    EXPECT_NE(cifrado.find('\r'), std::string::npos);
    EXPECT_EQ(AbrirCifrado(cifrado), plano);
}

TEST(Cifrado, UnaLineaQueNoVolveriaIgualNoSeGuardaYSeNombraSuClave) {
    std::string crlf = "ALT_A1_NOM = ";
    // crlf.size() is the index the next byte will take, so these two bytes scramble into an
    // adjacent CR LF pair inside the line.
    crlf += PlanoQueCifraA('\r', crlf.size());
    crlf += PlanoQueCifraA('\n', crlf.size());
    std::string byte255 = "MOD_NOM = \xFF";
    for (const auto& linea : {crlf, byte255}) {
        try {
            GuardarCifrado("*****A*****\r\n" + linea + "\r\n");
            ADD_FAILURE() << linea;
        } catch (const ErrorZenta& e) {
            // The key is the line up to its first blank, and the description must repeat it.
            EXPECT_EQ(e.donde(), linea.substr(0, linea.find(' ')));
            EXPECT_NE(e.descripcion().find(e.donde()), std::string::npos);
        }
    }
}

} // namespace
} // namespace zenta
