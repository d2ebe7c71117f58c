#include "persistence/Cifrado.hpp"

#include "core/Errores.hpp"
#include "persistence/TextoClave.hpp"

#include <algorithm>
#include <cstring>

namespace zenta {
namespace {

constexpr std::size_t kLargoFrase = kFraseCifrado.size();

// Lines are (un)scrambled a block at a time against the pass phrase repeated
// over whole turns, so that the key's phase carries on from one block to the
// next and each block is one pass over two byte arrays side by side, which
// the compiler turns into vector code. Per byte, y = x + k less 255 past the
// top is (x + k) mod 256 plus the carry, and its inverse (y - k) mod 256
// minus the borrow.
constexpr std::size_t kBloque = kLargoFrase * 16;
// Blocks are transformed in whole vectors: the bytes past the line's end are
// scratch, so no byte is left to a slower one-at-a-time loop.
constexpr std::size_t kVector = 32;
static_assert(kBloque % kVector == 0);

struct FraseRepetida {
    unsigned char k[kBloque];
    constexpr FraseRepetida() : k{} {
        for (std::size_t i = 0; i < kBloque; ++i)
            k[i] = static_cast<unsigned char>(kFraseCifrado[i % kLargoFrase]);
    }
};
constexpr FraseRepetida kFrase;

// Scratch space for the blocks of one file, cleared once.
struct Bloque {
    alignas(kVector) unsigned char b[kBloque] = {};
};

// n is a whole number of vectors.
void CifrarBloque(unsigned char* bloque, std::size_t n) {
    for (std::size_t v = 0; v < n; v += kVector)
        for (std::size_t i = v; i < v + kVector; ++i) {
            const unsigned char suma = static_cast<unsigned char>(bloque[i] + kFrase.k[i]);
            bloque[i] = static_cast<unsigned char>(suma + (suma < bloque[i]));
        }
}

void DescifrarBloque(unsigned char* bloque, std::size_t n) {
    for (std::size_t v = 0; v < n; v += kVector)
        for (std::size_t i = v; i < v + kVector; ++i) {
            const unsigned char y = bloque[i];
            bloque[i] = static_cast<unsigned char>(y - kFrase.k[i] - (y < kFrase.k[i]));
        }
}

// (Un)scrambles the line [inicio, fin) into destino, which may be inicio
// itself or lie before it: each block is read whole before it is written.
template <void (*Transformar)(unsigned char*, std::size_t)>
void TransformarLinea(const char* inicio, const char* fin, char* destino, Bloque& bloque) {
    for (std::size_t hecho = 0, largo = static_cast<std::size_t>(fin - inicio); hecho < largo;) {
        const std::size_t n = std::min(largo - hecho, kBloque);
        std::memcpy(bloque.b, inicio + hecho, n);
        Transformar(bloque.b, (n + kVector - 1) / kVector * kVector);
        std::memmove(destino + hecho, bloque.b, n);
        hecho += n;
    }
}

void DescifrarEn(const char* inicio, const char* fin, char* destino, Bloque& bloque) {
    TransformarLinea<DescifrarBloque>(inicio, fin, destino, bloque);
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

} // namespace

std::string Cifrar(std::string_view linea) {
    std::string salida(linea.size(), '\0');
    Bloque bloque;
    TransformarLinea<CifrarBloque>(linea.data(), linea.data() + linea.size(), salida.data(), bloque);
    return salida;
}

std::string Descifrar(std::string_view linea) {
    std::string salida(linea.size(), '\0');
    Bloque bloque;
    DescifrarEn(linea.data(), linea.data() + linea.size(), salida.data(), bloque);
    return salida;
}

bool EsTextoPlano(std::string_view bytes) { return bytes.substr(0, 5) == "*****"; }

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
    Bloque bloque;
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
            DescifrarEn(datos + leer, datos + fin, datos + escribir, bloque);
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
    Bloque bloque;
    while (inicio < plano.size()) {
        auto fin = plano.find("\r\n", inicio);
        std::string_view linea = plano.substr(inicio, fin == std::string_view::npos ? fin : fin - inicio);
        const std::size_t base = salida.size();
        salida.append(linea);
        TransformarLinea<CifrarBloque>(linea.data(), linea.data() + linea.size(), salida.data() + base, bloque);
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

} // namespace zenta
