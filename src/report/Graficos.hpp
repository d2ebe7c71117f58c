#pragma once
// The report's charts, each painted by one function on whatever the painter
// draws on: a window, a PDF page, a picture for the web page. Sizes are in
// the painter's units; `texto` is the size of the labels in those units.
#include "informe/DocumentoInforme.hpp"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace zenta {

// The report's typeface at a size in the painter's units.
QFont FuenteInforme(double tamano, bool negrita = false);

// Satisfaction 0 red, 0.5 yellow, 1 green, in light tones that dark text reads on.
QColor ColorSatisfaccion(double valor);
// The colour of requirement r's part of the bars.
QColor ColorRequerimiento(std::size_t r);

// One horizontal bar per alternative, stacked by requirement, on an index
// axis from 0 to 1, with the requirements' legend below.
void PintarClasificacion(QPainter& pintor, const QRectF& zona, const GraficoClasificacion& grafico,
                         double texto);
// The height the ranking chart needs for its bars, legend and axis.
double AltoClasificacion(const GraficoClasificacion& grafico, double ancho, double texto);

// The value function with each alternative's value marked by its number.
void PintarFuncionValor(QPainter& pintor, const QRectF& zona, const GraficoFuncionValor& grafico,
                        double texto);

// The colour scale from 0 to 1.
void PintarEscala(QPainter& pintor, const QRectF& zona, const EscalaSatisfaccion& escala, double texto);

void PintarGrafico(QPainter& pintor, const QRectF& zona, const GraficoDocumento& grafico, double texto);

// The size a chart takes at most `anchoMaximo` wide: the ranking as tall as
// its bars and legend need, the others keeping their proportions.
QSizeF TamanoGrafico(const GraficoDocumento& grafico, double anchoMaximo, double texto);

// The chart as a picture, its size in points taken as pixels, at `escala`
// pixels each.
QImage ImagenGrafico(const GraficoDocumento& grafico, double escala, double texto);

} // namespace zenta
