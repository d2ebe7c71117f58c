/*
 * Seeds Aleatorio's four state words from splitmix64 and draws exponential numbers from its
 * uniform ones.
 */
#include "analysis/Aleatorio.hpp"

#include <cmath>

namespace zenta {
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

// Uniforme is in [0, 1), so log1p takes an argument in (-1, 0] and the result is finite and never
// negative.
double Aleatorio::Exponencial() {
    return -std::log1p(-Uniforme());
}

} // namespace zenta
