#pragma once
// The charts of the program: the look the analysis charts share (the
// program's font, numbers with the user's decimal character, one colour per
// alternative), round axis ranges, names as rich-text labels, and the
// picture of any chart drawn for print.
#include <QColor>
#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>

#include <vector>

class QChart;
class QValueAxis;

namespace zenta {

// A number with a fixed count of decimals and the user's decimal character.
QString TextoDecimal(double valor, int decimales, char decimal);

// The locale whose numbers use the user's decimal character and group
// thousands with the other of "," and ".".
QLocale LocaleUsuario(char decimal);

// Gives a new chart the shared look; its axis labels use `decimal`.
void DarEstilo(QChart& grafico, char decimal);

// Colour of series k of n: well apart for a few, spread over the hues for many.
QColor ColorSerie(int k, int n);

// Ticks at a round step (1, 2 or 5 times a power of ten) covering
// [desde, hasta] with about `cuantas` intervals, first and last included,
// and the decimals their labels need.
struct Marcas {
    std::vector<double> valores;
    int decimales = 0;
};
Marcas MarcasRedondas(double desde, double hasta, int cuantas);

// A long name as an axis label of a few lines, broken between words: the
// labels are rich text, so the name is escaped and the lines joined by <br>.
QString RotuloEnLineas(const QString& nombre, int caracteres = 30);

// Gives the axis the exact range with ticks at round values inside it and
// labels with as many decimals as the step needs.
void AjustarEje(QValueAxis& eje, double desde, double hasta, int cuantas);

// Pictures of charts are drawn afresh at this size, chosen for print, with
// the texts enlarged to read on paper as they do on screen.
inline constexpr QSize kTamanoGraficoImpreso{1600, 1000};
// Takes the chart, which must be new (not shown in any view).
QImage ImagenParaImprimir(QChart* grafico);

} // namespace zenta
