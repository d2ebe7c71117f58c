#pragma once
// Small plots of value functions for the model preview, painted by the
// program itself. A plot that cannot be drawn (a parameter missing, a zero C,
// a zero range) is no picture at all, so the report never shows the plot of
// another function in its place.
#include "core/Modelo.hpp"

#include <QImage>
#include <QSize>

#include <optional>

namespace zenta {

// The plot's size in the report, in device-independent pixels: the 975 x
// 615 twips of the original picture box, enlarged to be read.
inline constexpr QSize kTamanoGrafico(160, 101);
// The images are painted at this multiple of that size, for sharp output.
inline constexpr int kEscalaGrafico = 3;

// The continuous function through its points of minimum and maximum
// satisfaction, in blue, with its axes and the level reached at xMax.
std::optional<QImage> GraficarContinua(double p, double k, double c, double xMin, double xMax);

// The continuous plot of a function when all five of its figures are given.
std::optional<QImage> GraficarContinua(const FuncionValor& funcion);

// The steps of a step function as blue levels between its admissible limits
// (or its first start and last end where a limit is empty).
std::optional<QImage> GraficarEscalones(const FuncionValor& funcion);

} // namespace zenta
