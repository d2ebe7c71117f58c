#include "persistence/Cifrado.hpp"

#include "core/Errores.hpp"
#include "persistence/TextoClave.hpp"

#include <algorithm>
#include <cstring>

namespace zenta {
namespace {

constexpr std::size_t kLargoFrase = kFraseCifrado.size();

// Lines are (un)scrambled a vector of bytes at a time against the pass phrase
// repeated over whole turns, so that each vector is one pass over two byte
// arrays side by side, which the compiler turns into vector code. Per byte,
// y = x + k less 255 past the top is (x + k) mod 256 plus the carry, and its
// inverse (y - k) mod 256 minus the borrow.
constexpr std::size_t kVector = 32;
constexpr std::size_t kVueltas = kLargoFrase * kVector; // key phase repeats every 1,600 bytes
// The phrase laid out for every phase a vector can start at.
struct FraseRepetida {
    unsigned char k[kVueltas];
    constexpr FraseRepetida() : k{} {
        for (std::size_t i = 0; i < kVueltas; ++i)
            k[i] = static_cast<unsigned char>(kFraseCifrado[i % kLargoFrase]);
    }
};
constexpr FraseRepetida kFrase;

void CifrarVector(unsigned char* v, const unsigned char* k) {
    for (std::size_t i = 0; i < kVector; ++i) {
        const unsigned char suma = static_cast<unsigned char>(v[i] + k[i]);
        v[i] = static_cast<unsigned char>(suma + (suma < v[i]));
    }
}

void DescifrarVector(unsigned char* v, const unsigned char* k) {
    for (std::size_t i = 0; i < kVector; ++i) {
        const unsigned char y = v[i];
        v[i] = static_cast<unsigned char>(y - k[i] - (y < k[i]));
    }
}

// (Un)scrambles the line [inicio, fin) into destino, which may be inicio
// itself or lie before it: each vector is read whole before it is written.
template <void (*Transformar)(unsigned char*, const unsigned char*)>
void TransformarLinea(const char* inicio, const char* fin, char* destino) {
    const std::size_t largo = static_cast<std::size_t>(fin - inicio);
    unsigned char v[kVector] = {};
    std::size_t hecho = 0;
    for (; hecho + kVector <= largo; hecho += kVector) {
        std::memcpy(v, inicio + hecho, kVector);
        Transformar(v, kFrase.k + hecho % kVueltas);
        std::memcpy(destino + hecho, v, kVector);
    }
    if (hecho < largo) {
        std::memcpy(v, inicio + hecho, largo - hecho);
        Transformar(v, kFrase.k + hecho % kVueltas);
        std::memcpy(destino + hecho, v, largo - hecho);
    }
}

void DescifrarEn(const char* inicio, const char* fin, char* destino) {
    TransformarLinea<DescifrarVector>(inicio, fin, destino);
}

// A CR LF pair inside a scrambled line would split it when read back.
bool TieneCRLF(std::string_view linea) {
    for (std::size_t i = 1; i < linea.size(); ++i) {
        const void* lf = std::memchr(linea.data() + i, '\n', linea.size() - i);
        if (!lf)
            return false;
        i = static_cast<std::size_t>(static_cast<const char*>(lf) - linea.data());
        if (linea[i - 1] == '\r')
            return true;
    }
    return false;
}

// Printable ASCII scrambles to bytes 129 to 248 (x + k stays below 255 for
// the phrase's letters), so such a line can hold no CR LF pair once
// scrambled, and it has no byte 255: it needs none of the checks.
bool EsAsciiImprimible(std::string_view linea) {
    bool imprimible = true;
    for (const char c : linea) // no early exit: the loop becomes vector code
        imprimible &= static_cast<unsigned char>(c - ' ') < 95;
    return imprimible;
}

// Scrambles a line where it lies. Written as one plain loop rather than
// through TransformarLinea's vector copies: lines being short, the copies
// would cost more than the scrambling.
void CifrarEnSitio(unsigned char* linea, std::size_t largo) {
    for (std::size_t hecho = 0; hecho < largo; hecho += kVueltas) {
        unsigned char* v = linea + hecho;
        const std::size_t n = std::min(largo - hecho, kVueltas);
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char suma = static_cast<unsigned char>(v[i] + kFrase.k[i]);
            v[i] = static_cast<unsigned char>(suma + (suma < v[i]));
        }
    }
}

} // namespace

std::string Cifrar(std::string_view linea) {
    std::string salida(linea.size(), '\0');
    TransformarLinea<CifrarVector>(linea.data(), linea.data() + linea.size(), salida.data());
    return salida;
}

std::string Descifrar(std::string_view linea) {
    std::string salida(linea.size(), '\0');
    DescifrarEn(linea.data(), linea.data() + linea.size(), salida.data());
    return salida;
}

bool EsTextoPlano(std::string_view bytes) {
    return bytes.substr(0, 5) == "*****";
}

std::string AbrirCifrado(std::string bytes) {
    if (EsTextoPlano(bytes))
        return bytes;
    // Lines end at CR LF only; each plain line is written back over its own
    // bytes, which never overtakes the reading since empty lines are dropped.
    // A last line without its CR LF gets one first, or writing its line end
    // would run past the buffer.
    if (!bytes.ends_with("\r\n"))
        bytes += "\r\n";
    char* datos = bytes.data();
    const std::size_t largo = bytes.size();
    std::size_t leer = 0, escribir = 0;
    while (leer < largo) {
        std::size_t fin = leer;
        for (;;) {
            const void* lf = std::memchr(datos + fin, '\n', largo - fin);
            if (!lf) {
                fin = largo;
                break;
            }
            fin = static_cast<std::size_t>(static_cast<const char*>(lf) - datos);
            if (fin > leer && datos[fin - 1] == '\r') {
                --fin;
                break;
            }
            ++fin; // a lone LF inside the line
        }
        if (fin > leer) {
            DescifrarEn(datos + leer, datos + fin, datos + escribir);
            escribir += fin - leer;
            datos[escribir++] = '\r';
            datos[escribir++] = '\n';
        }
        leer = fin < largo ? fin + 2 : largo;
    }
    bytes.resize(escribir);
    return bytes;
}

std::string GuardarCifrado(std::string_view plano) {
    std::string salida;
    salida.reserve(plano.size() + plano.size() / 16 + 64);
    std::size_t inicio = 0;
    while (inicio < plano.size()) {
        auto fin = plano.find("\r\n", inicio);
        std::string_view linea = plano.substr(inicio, fin == std::string_view::npos ? fin : fin - inicio);
        const std::size_t base = salida.size();
        salida.append(linea);
        TransformarLinea<CifrarVector>(linea.data(), linea.data() + linea.size(), salida.data() + base);
        if (std::memchr(linea.data(), '\xFF', linea.size()) != nullptr ||
            TieneCRLF(std::string_view(salida).substr(base))) {
            throw ErrorZenta(error::kArgumentoNoValido,
                             "La línea de la clave " + std::string(LectorClaves::ClaveDeLinea(linea)) +
                                 " no se puede guardar cifrada sin alterarse",
                             std::string(LectorClaves::ClaveDeLinea(linea)));
        }
        salida += "\r\n\r\n";
        if (fin == std::string_view::npos)
            break;
        inicio = fin + 2;
    }
    return salida;
}

void CifrarLineaFinal(std::string& texto, std::size_t inicio) {
    const std::string_view linea = std::string_view(texto).substr(inicio);
    if (!EsAsciiImprimible(linea)) {
        // Rare (names with accents, control bytes): the full treatment,
        // which also splits at a CR LF inside the line.
        std::string plano(linea);
        plano += "\r\n";
        texto.resize(inicio);
        texto += GuardarCifrado(plano);
        return;
    }
    CifrarEnSitio(reinterpret_cast<unsigned char*>(texto.data() + inicio), linea.size());
    texto += "\r\n\r\n";
}

} // namespace zenta
