#include "analysis/Aleatorio.hpp"

#include <cmath>

namespace zenta {
namespace {

std::uint64_t Rotar(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

std::uint64_t SplitMix64(std::uint64_t& estado) {
    std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Aleatorio::Aleatorio(std::uint64_t semilla, std::uint64_t iteracion) {
    std::uint64_t estado = semilla;
    estado = SplitMix64(estado) ^ (iteracion * 0xD1B54A32D192ED03ull);
    for (auto& palabra : s_)
        palabra = SplitMix64(estado);
}

std::uint64_t Aleatorio::Siguiente() {
    const std::uint64_t resultado = Rotar(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotar(s_[3], 45);
    return resultado;
}

double Aleatorio::Uniforme() { return static_cast<double>(Siguiente() >> 11) * 0x1.0p-53; }

double Aleatorio::Exponencial() { return -std::log1p(-Uniforme()); }

} // namespace zenta
