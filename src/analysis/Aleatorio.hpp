#pragma once
// The pseudo-random numbers of the robustness analysis, the same on every
// platform and compiler: xoshiro256** seeded through splitmix64, with our
// own conversions to uniform and exponential numbers (the standard library's
// distributions differ from one implementation to another).
#include <cstdint>

namespace zenta {

class Aleatorio {
public:
    // The generator of one iteration: its state is four splitmix64 outputs
    // started from splitmix64(semilla) xor (iteracion x 0xD1B54A32D192ED03),
    // so every iteration has its own stream whatever thread runs it.
    Aleatorio(std::uint64_t semilla, std::uint64_t iteracion);

    std::uint64_t Siguiente() {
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
    // Uniform in [0, 1): the top 53 bits of one output.
    double Uniforme() { return static_cast<double>(Siguiente() >> 11) * 0x1.0p-53; }
    // Uniform in [desde, hasta].
    double Uniforme(double desde, double hasta) { return desde + (hasta - desde) * Uniforme(); }
    // Exponential of mean 1: -log(1 - u), never infinite.
    double Exponencial();

private:
    static std::uint64_t Rotar(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

std::uint64_t SplitMix64(std::uint64_t& estado);

} // namespace zenta
