#include "persistence/Cifrado.hpp"

#include "core/Errores.hpp"
#include "persistence/TextoClave.hpp"

#include <cstring>

namespace zenta {
namespace {

constexpr std::size_t kLargoFrase = kFraseCifrado.size();

inline unsigned char Clave(std::size_t i) { return static_cast<unsigned char>(kFraseCifrado[i % kLargoFrase]); }

inline char CifrarByte(char c, std::size_t i) {
    unsigned y = static_cast<unsigned char>(c) + Clave(i);
    return static_cast<char>(y >= 256 ? y - 255 : y);
}

inline char DescifrarByte(char c, std::size_t i) {
    unsigned y = static_cast<unsigned char>(c), k = Clave(i);
    return static_cast<char>(y < k ? y + 255 - k : y - k);
}

// Unscrambles [inicio, fin) into destino (which may be inicio itself).
void DescifrarEn(const char* inicio, const char* fin, char* destino) {
    std::size_t i = 0, k = 0;
    for (const char* p = inicio; p != fin; ++p, ++i) {
        destino[i] = DescifrarByte(*p, k);
        if (++k == kLargoFrase)
            k = 0;
    }
}

} // namespace

std::string Cifrar(std::string_view linea) {
    std::string salida(linea.size(), '\0');
    for (std::size_t i = 0; i < linea.size(); ++i)
        salida[i] = CifrarByte(linea[i], i);
    return salida;
}

std::string Descifrar(std::string_view linea) {
    std::string salida(linea.size(), '\0');
    DescifrarEn(linea.data(), linea.data() + linea.size(), salida.data());
    return salida;
}

bool EsTextoPlano(std::string_view bytes) { return bytes.substr(0, 5) == "*****"; }

std::string AbrirCifrado(std::string bytes) {
    if (EsTextoPlano(bytes))
        return bytes;
    // Lines end at CR LF only; each plain line is written back over its own
    // bytes, which never overtakes the reading since empty lines are dropped.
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
        std::size_t k = 0;
        for (std::size_t i = 0; i < linea.size(); ++i) {
            char c = linea[i];
            char y = CifrarByte(c, k);
            if (static_cast<unsigned char>(c) == 255 ||
                (y == '\n' && salida.size() > base && salida.back() == '\r')) {
                throw ErrorZenta(error::kArgumentoNoValido,
                                 "La línea de la clave " + std::string(LectorClaves::ClaveDeLinea(linea)) +
                                     " no se puede guardar cifrada sin alterarse",
                                 std::string(LectorClaves::ClaveDeLinea(linea)));
            }
            salida += y;
            if (++k == kLargoFrase)
                k = 0;
        }
        salida += "\r\n\r\n";
        if (fin == std::string_view::npos)
            break;
        inicio = fin + 2;
    }
    return salida;
}

} // namespace zenta
