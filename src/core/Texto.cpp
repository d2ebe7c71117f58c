/*
 * Converts between Windows-1252 bytes and UTF-8 by hand, and checks and measures UTF-8 text. Bytes
 * below 0x80 pass through unchanged both ways, bytes 0x80..0x9F go through kAlto, and bytes
 * 0xA0..0xFF are their own code point. Utf8ACp1252 decodes loosely and maps each code point back
 * with ByteDe, while EsUtf8Valido is the strict decoder.
 */
#include "core/Texto.hpp"

#include <array>
#include <cstdint>

namespace zenta {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kAlto = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes c in one, two or three bytes depending on its size: 0xE9 gives C3 A9.
void AnadirUtf8(std::string& salida, char32_t c) {
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A code point found in kAlto at index i gives byte 0x80 + i. Any other code point above 0x7F that
// is not in 0xA0..0xFF becomes "?".
char ByteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kAlto.size(); ++i)
        if (kAlto[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string Cp1252AUtf8(std::string_view bytes) {
    std::string salida;
    // Leaves room for one extra byte in eight, because bytes at 0x80 and above grow to two or
    // three bytes.
    salida.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) {
        auto u = static_cast<unsigned char>(b);
        if (u < 0x80)
            salida += b;
        else if (u < 0xA0)
            AnadirUtf8(salida, kAlto[u - 0x80]);
        else
            AnadirUtf8(salida, u);
    }
    return salida;
}

std::string Utf8ACp1252(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        auto u = static_cast<unsigned char>(texto[i]);
        if (u < 0x80) {
            salida += texto[i++];
            continue;
        }
        // A stray continuation byte gets largo 1 and so is never valid: it becomes one "?" and the
        // loop moves on one byte. A sequence cut short by the end of the text fails the same way,
        // and its lead byte and each byte after it give one "?" each.
        int largo = u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
        char32_t c = largo == 4 ? u & 0x07 : largo == 3 ? u & 0x0F : u & 0x1F;
        bool valido = largo > 1 && i + largo <= texto.size();
        for (int k = 1; valido && k < largo; ++k) {
            auto s = static_cast<unsigned char>(texto[i + k]);
            valido = (s & 0xC0) == 0x80;
            c = (c << 6) | (s & 0x3F);
        }
        // Example: C3 A9 gives c = (0x03 << 6) | 0x29 = 0xE9, which ByteDe keeps as byte 0xE9.
        salida += valido ? ByteDe(c) : '?';
        i += valido ? largo : 1;
    }
    return salida;
}

// The result points into the caller's text, so that text must outlive it.
std::string_view QuitarBlancos(std::string_view texto) {
    auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!texto.empty() && blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

bool EsUtf8Valido(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        if (u < 0x80) {
            ++i;
            continue;
        }
        // Lead byte: the sequence's length and the least code point it may carry.
        int largo = 0;
        char32_t c = 0, minimo = 0;
        if (u >= 0xC2 && u <= 0xDF) {
            largo = 2, c = u & 0x1F, minimo = 0x80;
        } else if (u >= 0xE0 && u <= 0xEF) {
            largo = 3, c = u & 0x0F, minimo = 0x800;
        } else if (u >= 0xF0 && u <= 0xF4) {
            largo = 4, c = u & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        if (i + largo > bytes.size())
            return false;
        for (int k = 1; k < largo; ++k) {
            const auto s = static_cast<unsigned char>(bytes[i + k]);
            if ((s & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (s & 0x3F);
        }
        // minimo rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. The
        // lead-byte ranges above already exclude C0, C1 and F5 and higher, and surrogates
        // D800..DFFF are refused here.
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += largo;
    }
    return true;
}

std::optional<std::string> AvisoSignoIgual(std::string_view que, std::string_view texto) {
    if (texto.find('=') == std::string_view::npos)
        return std::nullopt;
    return std::string(que) + " \"" + std::string(texto) +
           "\" contiene el signo \"=\", que los archivos del programa no pueden guardar. Escríbalo sin "
           "\"=\".";
}

std::size_t LongitudUtf8(std::string_view texto) {
    // Counts every byte that is not a continuation byte: 61 C3 B1 gives 2.
    std::size_t n = 0;
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace zenta
