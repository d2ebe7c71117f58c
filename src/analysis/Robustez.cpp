/*
 * Runs the Monte-Carlo robustness analysis. Threads take blocks of iterations from a shared
 * counter. Each iteration draws weights and values, writes one total per alternative into its own
 * row of a shared array, and adds ranks and pairwise wins to its thread's integer counts. Each
 * thread merges its counts under a mutex as it ends, while the calling thread reports progress.
 * Resumir then turns the counts and the stored totals into shares, means and quantiles.
 */
#include "analysis/Robustez.hpp"

#include "analysis/Empates.hpp"
#include "analysis/MuestreoValores.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zenta {
namespace {

// Threads touch the shared counter once per 16 iterations; block b covers iterations 16b to 16b +
// 15, and the last block is cut at N.
constexpr int kBloque = 16; // iterations a thread takes at a time

// Four sums side by side, added up in a fixed order: the same result on
// every run, without waiting on one long chain of additions.
double Producto(const double* x, const double* y, std::size_t n) {
    // Element i always goes to sum i % 4, so for n = 6 the tail adds x4y4 to s[0] and x5y5 to
    // s[1].
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t k = 0; k < 4; ++k)
            s[k] += x[i + k] * y[i + k];
    for (; i < n; ++i)
        s[i % 4] += x[i] * y[i];
    return (s[0] + s[1]) + (s[2] + s[3]);
}

// One iteration's totals, from its own generator; one per thread, sharing the samplers.
class Iteracion {
public:
    Iteracion(const DatosAnalisis& datos, std::uint64_t semilla, const MuestreadorPesos& pesos,
              const MuestreadorValores& valores)
        : datos_(datos), semilla_(semilla), pesos_(pesos), valores_(valores) {}

    void Calcular(int numero, double* totales) {
        // The draws depend only on the seed and the iteration number, not on which thread runs the
        // iteration.
        Aleatorio azar(semilla_, std::uint64_t(numero));
        pesos_.Muestrear(azar, peso_);
        const double* valores = valores_.Muestrear(azar, normalizados_);
        const std::size_t I = datos_.numIndicadores();
        // A node's path is the product of its ancestors' weight fractions, and members of groups
        // without a parent stay at 1. Groups are read in order, so a parent must get its path
        // before its own group is read. A weight of 40 under the root gives that node's members
        // 0.4.
        camino_.assign(datos_.nodos.size(), 1.0);
        for (const auto& grupo : datos_.grupos)
            if (grupo.padre >= 0)
                for (int m : grupo.miembros)
                    camino_[std::size_t(m)] =
                        camino_[std::size_t(grupo.padre)] * peso_[std::size_t(grupo.padre)] / 100.0;
        factor_.resize(I);
        for (std::size_t i = 0; i < I; ++i) {
            const auto n = std::size_t(datos_.indicadores[i]);
            // The factor is the path times the indicator's own fraction: a path of 0.4 and a
            // weight of 50 give 0.2. Row a of the values starts at a * I.
            factor_[i] = camino_[n] * peso_[n] / 100.0;
        }
        for (std::size_t a = 0; a < datos_.numAlternativas(); ++a)
            totales[a] = Producto(valores + a * I, factor_.data(), I);
    }

private:
    const DatosAnalisis& datos_;
    std::uint64_t semilla_;
    const MuestreadorPesos& pesos_;
    const MuestreadorValores& valores_;
    std::vector<double> peso_, normalizados_, camino_, factor_;
};

// Integer counts, so adding them up in any order gives the same.
struct Cuentas {
    explicit Cuentas(std::size_t A) : A(A), puestos(A * A, 0), mediasVictorias(A * A, 0) {}
    // mejores counts the alternatives strictly ahead of a, so it is rank - 1, and tied
    // alternatives share the better rank. Every b that is not ahead gives a 2 halves for a win and
    // 1 for a tie.
    void Anadir(const double* t) {
        for (std::size_t a = 0; a < A; ++a) {
            std::size_t mejores = 0;
            for (std::size_t b = 0; b < A; ++b) {
                if (b == a)
                    continue;
                if (Supera(t[b], t[a]))
                    ++mejores;
                else
                    mediasVictorias[a * A + b] += Empatados(t[a], t[b]) ? 1 : 2;
            }
            ++puestos[a * A + mejores];
        }
    }
    void Sumar(const Cuentas& otra) {
        for (std::size_t k = 0; k < puestos.size(); ++k) {
            puestos[k] += otra.puestos[k];
            mediasVictorias[k] += otra.mediasVictorias[k];
        }
    }
    std::size_t A;
    std::vector<long long> puestos;         // [a][rank - 1]
    std::vector<long long> mediasVictorias; // [a][b], in halves
};

// N must be the number of iterations run: 3 halves over N = 2 give a pairwise share of 3 / 4.
ResultadoRobustez Resumir(const DatosAnalisis& datos, const OpcionesRobustez& opciones,
                          const Cuentas& cuentas, const std::vector<double>& totales) {
    const std::size_t A = datos.numAlternativas();
    const auto N = std::size_t(opciones.iteraciones);
    ResultadoRobustez r;
    r.iteraciones = opciones.iteraciones;
    r.semilla = opciones.semilla;
    r.aceptabilidad.assign(A, std::vector<double>(A));
    r.victorias.assign(A, std::vector<double>(A, 0.5));
    std::vector<double> columna(N);
    for (std::size_t a = 0; a < A; ++a) {
        for (std::size_t k = 0; k < A; ++k) {
            r.aceptabilidad[a][k] = double(cuentas.puestos[a * A + k]) / double(N);
            if (k != a)
                r.victorias[a][k] = double(cuentas.mediasVictorias[a * A + k]) / (2.0 * double(N));
        }
        // Compensated (Neumaier) summation in iteration order: the mean of many equal totals is that total.
        double suma = 0.0, compensacion = 0.0;
        for (std::size_t n = 0; n < N; ++n) {
            const double x = columna[n] = totales[n * A + a];
            const double t = suma + x;
            // Recovers the low-order bits lost in suma + x from whichever operand is smaller in
            // magnitude.
            compensacion += std::abs(suma) >= std::abs(x) ? (suma - t) + x : (x - t) + suma;
            suma = t;
        }
        r.media.push_back((suma + compensacion) / double(N));
        std::sort(columna.begin(), columna.end());
        r.p05.push_back(Cuantil(columna, 0.05));
        r.p95.push_back(Cuantil(columna, 0.95));
        if (cuentas.puestos[a * A] > cuentas.puestos[std::size_t(r.ganadora) * A])
            r.ganadora = int(a);
    }
    r.cuotaGanadora = A ? r.aceptabilidad[std::size_t(r.ganadora)][0] : 0.0;
    return r;
}

} // namespace

int MaximoIteraciones(std::size_t alternativas) {
    // 2^30 bytes hold 134217728 doubles, so 4 alternatives allow 33554432 iterations; 0
    // alternatives count as 1.
    constexpr std::size_t kTotales = (std::size_t(1) << 30) / sizeof(double);
    return int(
        std::min<std::size_t>(kTotales / std::max<std::size_t>(1, alternativas), std::size_t(INT_MAX)));
}

double Cuantil(const std::vector<double>& ordenados, double q) {
    if (ordenados.empty())
        return 0.0;
    // 11 values with q = 0.05 give h = 0.5, halfway between the first two; a single value, or q =
    // 1, gives the last one.
    const double h = double(ordenados.size() - 1) * q;
    const auto k = std::size_t(h);
    if (k + 1 >= ordenados.size())
        return ordenados.back();
    return ordenados[k] + (h - double(k)) * (ordenados[k + 1] - ordenados[k]);
}

ResultadoRobustez Robustez(const DatosAnalisis& datos, const OpcionesRobustez& opciones,
                           const ProgresoRobustez& progreso, const std::atomic<bool>* cancelar) {
    const std::size_t A = datos.numAlternativas();
    // A count below 1 runs as 1. N = 100 makes 7 blocks, and the threads are clamped to between 1
    // and the number of blocks, which also covers hardware_concurrency giving 0.
    const int N = std::max(1, opciones.iteraciones);
    const int bloques = (N + kBloque - 1) / kBloque;
    int hilos = opciones.hilos > 0 ? opciones.hilos : int(std::thread::hardware_concurrency());
    hilos = std::clamp(hilos, 1, bloques);

    // Each iteration writes only its own row of A totals, so the threads need no lock here.
    std::vector<double> totales(std::size_t(N) * A);
    std::atomic<int> siguiente{0}, hechas{0};
    std::atomic<bool> parar{false};
    std::mutex mutex;
    std::condition_variable aviso;
    int terminados = 0;
    Cuentas cuentas(A);

    const MuestreadorPesos pesos(datos, opciones.pesos, opciones.porcentajePesos);
    const MuestreadorValores valores(datos, opciones.porcentajeValores);
    auto trabajar = [&] {
        Iteracion iteracion(datos, opciones.semilla, pesos, valores);
        Cuentas propias(A);
        // parar is tested before each block is taken, so once one thread stops, the others leave
        // after their current block.
        for (int b; !parar && (b = siguiente++) < bloques;) {
            if (cancelar && *cancelar) {
                parar = true;
                break;
            }
            for (int n = b * kBloque; n < std::min(N, (b + 1) * kBloque); ++n) {
                double* t = totales.data() + std::size_t(n) * A;
                iteracion.Calcular(n, t);
                propias.Anadir(t);
                ++hechas;
            }
        }
        // This runs under the mutex the caller waits on, so each thread's counts are added before
        // the thread is counted as finished.
        std::lock_guard cierre(mutex);
        cuentas.Sumar(propias);
        ++terminados;
        aviso.notify_all();
    };
    std::vector<std::thread> trabajadores;
    for (int h = 0; h < hilos; ++h)
        trabajadores.emplace_back(trabajar);
    {
        std::unique_lock cierre(mutex);
        while (terminados < hilos) {
            // Waking every 100 ms gives about ten progress calls a second. The lock is released
            // for the callback, and the final call comes after the joins.
            aviso.wait_for(cierre, std::chrono::milliseconds(100));
            if (progreso && terminados < hilos) {
                cierre.unlock();
                progreso(hechas, N);
                cierre.lock();
            }
        }
    }
    for (auto& t : trabajadores)
        t.join();
    if (progreso)
        progreso(hechas, N);
    // A stop, or any iteration left undone, returns only the cancelled flag.
    if (parar || hechas < N) {
        ResultadoRobustez r;
        r.cancelado = true;
        return r;
    }
    OpcionesRobustez efectivas = opciones;
    efectivas.iteraciones = N;
    return Resumir(datos, efectivas, cuentas, totales);
}

} // namespace zenta
