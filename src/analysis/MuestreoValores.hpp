#pragma once
// Values drawn for the robustness analysis: every number a value function
// reads (an ordinary indicator's total cell, each option given a value, each
// numeric scoring element) uniformly within +-P % of itself; yes/no answers
// stay. A draw for which the function gives no value (outside the admissible
// range, a gap between steps) is drawn again, up to kRedibujos times, and
// then the entered value is used. An option is drawn again on its own, when
// its own function gives it no value; a score draws all its numbers again.
#include "analysis/Aleatorio.hpp"
#include "analysis/DatosAnalisis.hpp"

#include <vector>

namespace zenta {

inline constexpr int kRedibujos = 100;

class MuestreadorValores {
public:
    MuestreadorValores(const DatosAnalisis& datos, double porcentaje);

    // The normalised value of every indicator of every alternative (indexed
    // as DatosAnalisis::normalizados) for one iteration: the entered ones
    // when nothing varies, else drawn into `espacio`.
    const double* Muestrear(Aleatorio& azar, std::vector<double>& espacio) const;

private:
    // One number that varies: where it may fall, and what it gives as entered.
    struct Entrada {
        int ranura = 0;
        double desde = 0, hasta = 0;
        double entrado = 0; // an option's result for the entered value (0 without one)
    };
    // How one indicator of one alternative is drawn, worked out once.
    struct Plan {
        enum class Tipo { Fijo, Numero, Opciones, Puntuacion } tipo = Tipo::Fijo;
        std::size_t indicador = 0;
        std::size_t inicio = 0, fin = 0; // into entradas_
        double fijo = 0.0;               // the options or points that do not vary
    };

    Plan Planear(std::size_t a, std::size_t i);
    double Dibujar(Aleatorio& azar, const Plan& plan, double entrado) const;

    const DatosAnalisis& datos_;
    double fraccion_;
    std::vector<Plan> planes_; // per alternative and indicator
    std::vector<Entrada> entradas_;
};

} // namespace zenta
