// The weight samplers against the laws they must follow: the marginal of one
// weight, over many draws, compared with its known distribution by the
// Kolmogorov-Smirnov distance. The bound is the 0.1 % critical value, and
// the biased ways of drawing are shown to fail it, so the test can tell.
#include "analysis/MuestreoPesos.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace zenta {
namespace {

constexpr int kDibujos = 20000;
const double kCotaKS = 1.95 / std::sqrt(double(kDibujos));

using Ley = std::function<double(double)>; // cumulative distribution

double DistanciaKS(std::vector<double> muestras, const Ley& ley) {
    std::sort(muestras.begin(), muestras.end());
    const double n = double(muestras.size());
    double d = 0.0;
    for (std::size_t i = 0; i < muestras.size(); ++i) {
        const double f = ley(muestras[i]);
        d = std::max({d, f - double(i) / n, double(i + 1) / n - f});
    }
    return d;
}

// Weight k of kDibujos draws, each from its own generator as the iterations have.
std::vector<double> Marginal(std::size_t k,
                             const std::function<void(Aleatorio&, std::vector<double>&)>& dibujar) {
    std::vector<double> marginal, pesos;
    for (int n = 0; n < kDibujos; ++n) {
        Aleatorio azar(1, std::uint64_t(n));
        dibujar(azar, pesos);
        marginal.push_back(pesos[k]);
    }
    return marginal;
}

TEST(PesosSimplex, OneWeightOfFourFollowsBetaOneThree) {
    const Ley beta13 = [](double w) { return 1.0 - std::pow(1.0 - std::clamp(w / 100.0, 0.0, 1.0), 3.0); };
    for (std::size_t k : {0u, 3u}) {
        auto simplex = Marginal(k, [](Aleatorio& azar, std::vector<double>& w) {
            w.assign(4, 0.0);
            PesosSimplex(azar, 100.0, w);
        });
        EXPECT_LT(DistanciaKS(simplex, beta13), kCotaKS) << k;
    }
    // Independent uniform weights, normalised: not uniform on the simplex.
    auto normalizados = Marginal(0, [](Aleatorio& azar, std::vector<double>& w) {
        w.assign(4, 0.0);
        for (double& x : w)
            x = azar.Uniforme();
        const double suma = std::accumulate(w.begin(), w.end(), 0.0);
        for (double& x : w)
            x *= 100.0 / suma;
    });
    EXPECT_GT(DistanciaKS(normalizados, beta13), kCotaKS);
}

TEST(PesosSimplex, EveryDrawAddsUpToTheGroupsSum) {
    std::vector<double> w(5);
    for (int n = 0; n < 100; ++n) {
        Aleatorio azar(9, std::uint64_t(n));
        PesosSimplex(azar, 37.5, w);
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 37.5, 1e-12);
        EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](double x) { return x >= 0.0; }));
    }
}

void DibujarCaja(Aleatorio& azar, const std::vector<double>& actuales, double porcentaje,
                 std::vector<double>& w) {
    w.assign(actuales.size(), 0.0);
    ASSERT_TRUE(PesosCaja(azar, PrepararCaja(actuales, porcentaje), actuales, w));
}

TEST(PesosCaja, TwoSiblingsAreUniformOnTheirInterval) {
    const std::vector<double> actuales{50, 50};
    const Ley uniforme = [](double w) { return std::clamp((w - 40.0) / 20.0, 0.0, 1.0); };
    for (std::size_t k : {0u, 1u})
        EXPECT_LT(DistanciaKS(Marginal(k, [&](Aleatorio& a,
                                              std::vector<double>& w) { DibujarCaja(a, actuales, 20, w); }),
                              uniforme),
                  kCotaKS)
            << k;
}

// Three siblings of 30, 30 and 40 within +-50 %: ranges [15, 45], [15, 45],
// [20, 60], sum 100. Uniform on that slice of the box, the density of one
// weight at x is the length of the segment of a second weight that keeps the
// third in its range; the law is its integral.
Ley LeyDeTres(std::size_t k) {
    const double desde[] = {15, 15, 20}, hasta[] = {45, 45, 60};
    const std::size_t i = k == 0 ? 1 : 0, j = 3 - k - i;
    auto largo = [=](double x) {
        return std::max(0.0, std::min(hasta[i], 100 - x - desde[j]) - std::max(desde[i], 100 - x - hasta[j]));
    };
    constexpr int kPasos = 20000;
    const double paso = (hasta[k] - desde[k]) / kPasos;
    auto acumulada = std::make_shared<std::vector<double>>(1, 0.0);
    for (int s = 0; s < kPasos; ++s)
        acumulada->push_back(acumulada->back() +
                             paso * (largo(desde[k] + s * paso) + largo(desde[k] + (s + 1) * paso)) / 2);
    return [=](double x) {
        const double pos = std::clamp((x - desde[k]) / paso, 0.0, double(kPasos));
        const auto s = std::min(std::size_t(pos), std::size_t(kPasos - 1));
        const double f = (*acumulada)[s] + (pos - double(s)) * ((*acumulada)[s + 1] - (*acumulada)[s]);
        return f / acumulada->back();
    };
}

TEST(PesosCaja, ThreeSiblingsFollowTheirPiecewiseLinearLaw) {
    const std::vector<double> actuales{30, 30, 40};
    for (std::size_t k : {0u, 2u}) // a drawn weight and the derived one
        EXPECT_LT(DistanciaKS(Marginal(k, [&](Aleatorio& a,
                                              std::vector<double>& w) { DibujarCaja(a, actuales, 50, w); }),
                              LeyDeTres(k)),
                  kCotaKS)
            << k;

    const double desde[] = {15, 15, 20}, hasta[] = {45, 45, 60};
    // Each weight in its range, then normalised: biased.
    auto normalizados = Marginal(0, [&](Aleatorio& azar, std::vector<double>& w) {
        w.assign(3, 0.0);
        for (std::size_t k = 0; k < 3; ++k)
            w[k] = azar.Uniforme(desde[k], hasta[k]);
        const double suma = std::accumulate(w.begin(), w.end(), 0.0);
        for (double& x : w)
            x *= 100.0 / suma;
    });
    EXPECT_GT(DistanciaKS(normalizados, LeyDeTres(0)), kCotaKS);
    // One weight after another from what is left: biased too (the first is uniform).
    auto sucesivos = Marginal(0, [&](Aleatorio& azar, std::vector<double>& w) {
        w.assign(3, 0.0);
        w[0] = azar.Uniforme(desde[0], hasta[0]);
        w[1] = azar.Uniforme(std::max(desde[1], 100 - w[0] - hasta[2]),
                             std::min(hasta[1], 100 - w[0] - desde[2]));
        w[2] = 100 - w[0] - w[1];
    });
    EXPECT_GT(DistanciaKS(sucesivos, LeyDeTres(0)), kCotaKS);
}

TEST(PesosCaja, WeightsStayInTheirBoxAndKeepTheirSum) {
    const std::vector<double> actuales{10, 0, 25, 65};
    std::vector<double> w;
    for (int n = 0; n < 500; ++n) {
        Aleatorio azar(3, std::uint64_t(n));
        DibujarCaja(azar, actuales, 20, w);
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 100.0, 1e-12);
        for (std::size_t k = 0; k < w.size(); ++k) {
            EXPECT_GE(w[k], actuales[k] * 0.8 - 1e-12);
            EXPECT_LE(w[k], actuales[k] * 1.2 + 1e-12);
        }
    }
    // Nothing can move: 0 %, or a single weight.
    Aleatorio azar(3, 0);
    DibujarCaja(azar, actuales, 0, w);
    EXPECT_EQ(w, actuales);
    DibujarCaja(azar, {100}, 20, w);
    EXPECT_EQ(w, std::vector<double>{100});
}

TEST(Aleatorio, IsTheSameGeneratorEverywhere) {
    // splitmix64 from 0 starts with its published first output.
    std::uint64_t estado = 0;
    EXPECT_EQ(SplitMix64(estado), 0xE220A8397B1DCDAFull);
    Aleatorio a(1, 5), b(1, 5), c(1, 6), d(2, 5);
    const std::uint64_t x = a.Siguiente();
    EXPECT_EQ(x, b.Siguiente());
    EXPECT_NE(x, c.Siguiente());
    EXPECT_NE(x, d.Siguiente());
    double suma = 0.0, minimo = 1.0, maximo = 0.0;
    for (int n = 0; n < 100000; ++n) {
        const double u = a.Uniforme();
        suma += u;
        minimo = std::min(minimo, u);
        maximo = std::max(maximo, u);
        EXPECT_GE(a.Exponencial(), 0.0);
    }
    EXPECT_NEAR(suma / 100000, 0.5, 0.005);
    EXPECT_GE(minimo, 0.0);
    EXPECT_LT(maximo, 1.0);
}

} // namespace
} // namespace zenta
