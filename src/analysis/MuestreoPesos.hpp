#pragma once
// Weights drawn for the robustness analysis, one sibling group at a time,
// each group keeping its sum W.
//  - Simplex: uniform over every weighting with sum W (no preference
//    information), by normalised exponential draws, which is exact.
//  - Box: each weight within +-P % of its own (never below 0), uniform over
//    the part of that box whose sum is W. All weights but the one with the
//    widest range are drawn uniformly in their ranges and the last is what
//    the sum leaves; a draw whose last weight falls outside its range is
//    drawn again. The accepted draws are uniform on that part of the box,
//    unlike drawing each weight and normalising, or drawing one weight after
//    another from what is left, which both favour some weightings.
#include "analysis/Aleatorio.hpp"
#include "analysis/DatosAnalisis.hpp"

#include <span>
#include <vector>

namespace zenta {

enum class ModoPesos { Simplex, Caja };

void PesosSimplex(Aleatorio& azar, double suma, std::span<double> pesos);

// The ranges of one group for the box.
struct Caja {
    std::vector<double> desde, hasta;
    double suma = 0.0;
    int derivado = -1; // the weight the sum gives; -1 when the weights cannot move
};

Caja PrepararCaja(std::span<const double> pesos, double porcentaje);

// Draws until the derived weight fits; after kIntentosCaja draws, which a
// group of any size the model can hold never needs, the weights stay as the
// model has them. Returns whether a draw was accepted.
inline constexpr int kIntentosCaja = 1'000'000;
bool PesosCaja(Aleatorio& azar, const Caja& caja, std::span<const double> actuales, std::span<double> pesos);

// Every node's weight (percent, indexed as DatosAnalisis::nodos) for one iteration.
class MuestreadorPesos {
public:
    MuestreadorPesos(const DatosAnalisis& datos, ModoPesos modo, double porcentaje);
    void Muestrear(Aleatorio& azar, std::vector<double>& pesos) const;

private:
    const DatosAnalisis& datos_;
    ModoPesos modo_;
    bool fijos_;
    std::vector<double> actuales_; // per node
    std::vector<Caja> cajas_;      // per group
};

} // namespace zenta
