/*
 * Provides the helpers the charts share. DarEstilo and LocaleUsuario set the font, the number
 * locale and the margins, and TextoDecimal formats numbers with the user's decimal character.
 * PasoRedondo and DecimalesDePaso choose a round step for two callers: AjustarEje, which gives a
 * Qt value axis dynamic ticks, and MarcasRedondas, which returns an explicit list of marks for
 * category axes. RotuloEnLineas wraps names into rich-text labels. ImagenParaImprimir enlarges
 * fonts, margins, pens and markers by kEscalaImpresion and then renders the chart through a
 * QChartView it owns.
 */
#include "ui/Graficos.hpp"

#include "ui/Estilo.hpp"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace zenta {
namespace {

constexpr double kEscalaImpresion = 1.8;

QFont Mayor(QFont fuente) {
    fuente.setPointSizeF(fuente.pointSizeF() * kEscalaImpresion);
    return fuente;
}

} // namespace

QString TextoDecimal(double valor, int decimales, char decimal) {
    // A value that rounds to zero shows no minus sign.
    if (std::abs(valor) < 0.5 * std::pow(10.0, -decimales))
        valor = 0.0;
    // QString::number always writes '.', so it is swapped for the user's character.
    return QString::number(valor, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(decimal));
}

QLocale LocaleUsuario(char decimal) {
    // Only ',' selects the Spanish (Spain) locale; any other character selects US English.
    QLocale locale(decimal == ',' ? QLocale(QLocale::Spanish, QLocale::Spain)
                                  : QLocale(QLocale::English, QLocale::UnitedStates));
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

void DarEstilo(QChart& grafico, char decimal) {
    grafico.setFont(FuenteZenta());
    grafico.setTitleFont(FuenteZenta(0, true));
    grafico.legend()->setFont(FuenteZenta());
    grafico.legend()->setAlignment(Qt::AlignBottom);
    grafico.legend()->setShowToolTips(true);
    grafico.setLocalizeNumbers(true);
    grafico.setLocale(LocaleUsuario(decimal));
    grafico.setBackgroundRoundness(0);
    grafico.layout()->setContentsMargins(0, 0, 0, 0);
    // The last label of a horizontal axis is centred on its end: room for
    // its half. Labels of several lines are measured a little short: room
    // on the left too.
    grafico.setMargins(QMargins(16, 6, 24, 6));
}

QColor ColorSerie(int k, int n) {
    static constexpr std::array<QRgb, 10> kPaleta{0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                                  0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};
    // Up to ten series index the fixed palette by k, which must then be below 10. More series step
    // the hue by the golden ratio (k=0 → 0, k=1 → 0.618, k=2 → 0.236), so the hues never repeat.
    if (n <= int(kPaleta.size()))
        return QColor(kPaleta[std::size_t(k)]);
    return QColor::fromHsvF(std::fmod(k * 0.618033988749895, 1.0), 0.75, 0.85);
}

namespace {

// The round step nearest to an even split into `cuantas` intervals.
double PasoRedondo(double desde, double hasta, int cuantas) {
    // `bruto` is the even split, and `potencia` is the power of ten at or below it. Candidates are
    // compared on a log scale, so twice too large weighs the same as twice too small. For example,
    // 0..0.44 in 8 intervals gives bruto 0.055 and potencia 0.01, and 0.05 is chosen.
    const double bruto = (hasta - desde) / std::max(1, cuantas);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double mejor = potencia;
    for (double factor : {2.0, 5.0, 10.0})
        if (std::abs(std::log(potencia * factor / bruto)) < std::abs(std::log(mejor / bruto)))
            mejor = potencia * factor;
    return mejor;
}

int DecimalesDePaso(double paso) {
    // The 1e-9 keeps a step such as 0.1 from yielding an extra decimal through rounding in log10.
    // A step of 0.05 gives 2 decimals; a step of 5 gives 0.
    return std::max(0, int(-std::floor(std::log10(paso) + 1e-9)));
}

} // namespace

void AjustarEje(QValueAxis& eje, double desde, double hasta, int cuantas) {
    // An empty, reversed or NaN range becomes one unit wide.
    if (!(hasta > desde))
        hasta = desde + 1.0;
    const double paso = PasoRedondo(desde, hasta, cuantas);
    eje.setRange(desde, hasta);
    eje.setTickType(QValueAxis::TicksDynamic);
    // Anchoring at 0 puts the ticks on multiples of the step rather than counting from `desde`.
    eje.setTickAnchor(0.0);
    eje.setTickInterval(paso);
    eje.setLabelFormat(QStringLiteral("%.") + QString::number(DecimalesDePaso(paso)) + QStringLiteral("f"));
}

Marcas MarcasRedondas(double desde, double hasta, int cuantas) {
    if (!(hasta > desde))
        hasta = desde + 1.0;
    const double paso = PasoRedondo(desde, hasta, cuantas);
    Marcas marcas;
    marcas.decimales = DecimalesDePaso(paso);
    // `primera` is the multiple of the step at or just below `desde`. The 1e-9 stops a `desde`
    // that is exactly a multiple from flooring one step lower.
    const double primera = std::floor(desde / paso + 1e-9);
    for (double k = primera;; ++k) {
        const double x = k * paso;
        // The mark at zero is stored as exactly 0.0.
        marcas.valores.push_back(k == 0 ? 0.0 : x);
        // The loop ends at the first mark reaching `hasta`. For example, 0.48..0.92 with step 0.05
        // starts at 9 × 0.05 = 0.45 and stops after 0.95.
        if (x >= hasta - paso * 1e-9)
            break;
    }
    return marcas;
}

QString RotuloEnLineas(const QString& nombre, int caracteres) {
    QStringList lineas;
    // The wrapping is greedy: a word joins the current line while the line stays within
    // `caracteres`. A word longer than that gets a line of its own, unbroken.
    for (const QString& palabra : nombre.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lineas.isEmpty() && lineas.back().size() + 1 + palabra.size() <= caracteres)
            lineas.back() += QLatin1Char(' ') + palabra;
        else
            lineas << palabra;
    }
    // Escaping happens after the lines are measured, so lengths count characters rather than HTML
    // entities.
    for (QString& linea : lineas)
        linea = linea.toHtmlEscaped();
    return lineas.join(QStringLiteral("<br>"));
}

QImage ImagenParaImprimir(QChart* grafico) {
    // The title, the legend and every axis's labels and title are scaled by the same factor.
    grafico->setTitleFont(Mayor(grafico->titleFont()));
    grafico->legend()->setFont(Mayor(grafico->legend()->font()));
    for (QAbstractAxis* eje : grafico->axes()) {
        eje->setLabelsFont(Mayor(eje->labelsFont()));
        eje->setTitleFont(Mayor(eje->titleFont()));
    }
    const QMargins margenes = grafico->margins();
    grafico->setMargins(
        QMargins(int(margenes.left() * kEscalaImpresion), int(margenes.top() * kEscalaImpresion),
                 int(margenes.right() * kEscalaImpresion), int(margenes.bottom() * kEscalaImpresion)));
    // Lines and marks grow with the texts.
    for (QAbstractSeries* serie : grafico->series()) {
        if (auto* marcas = qobject_cast<QScatterSeries*>(serie)) {
            marcas->setMarkerSize(marcas->markerSize() * kEscalaImpresion);
        } else if (auto* linea = qobject_cast<QXYSeries*>(serie)) {
            QPen pluma = linea->pen();
            pluma.setWidthF(pluma.widthF() * kEscalaImpresion);
            linea->setPen(pluma);
        }
    }
    QChartView vista(grafico); // owns the chart from here
    vista.setRenderHint(QPainter::Antialiasing);
    // The picture is always rendered at the fixed print size, whatever the screen.
    vista.resize(kTamanoGraficoImpreso);
    return vista.grab().toImage();
}

} // namespace zenta
