#pragma once
// The tornado of one alternative: one horizontal bar per factor, the largest
// span at the top, from the alternative's total (the origin line, with the
// totals on the axis) to the total at each end of the factor.
#include "analysis/Tornado.hpp"

#include <QString>

#include <array>

class QChart;

namespace zenta {

inline constexpr const char* kSerieTornado = "barras";
inline constexpr const char* kSerieOrigen = "origen";

// The first `factores` factors of the result.
QChart* CrearGraficoTornado(const DatosAnalisis& datos, const ResultadoTornado& tornado, int factores,
                            char decimal);

// "Peso: Explotación (C2R1)", "Valor: ...", "Etapa: Uso (E2)", "Componente: ...";
// the chart shows it as RotuloEnLineas(nombre, kLetrasFactor).
inline constexpr int kLetrasFactor = 50;
QString NombreFactor(const FactorTornado& factor);

// How far each end moves the total, split into the stacked parts of the
// bar: the nearer end's part first, then what the farther one adds on the
// same side. [0] low end, [1] high end, [2] low end beyond the high one,
// [3] high end beyond the low one; 0 where a part is not there.
std::array<double, 4> PartesBarra(const FactorTornado& factor, double total);

} // namespace zenta
