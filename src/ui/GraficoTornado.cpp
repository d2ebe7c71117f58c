/*
 * Builds the tornado chart of one alternative. CrearGraficoTornado takes the first `factores`
 * factors and splits each factor's low and high totals into four stacked parts through
 * PartesBarra. Those parts go into a horizontal stacked bar series whose zero is the alternative's
 * total. EjeTotales labels that difference axis with round totals, and a black vertical line at
 * zero marks the total itself. NombreFactor gives each bar its category label, and RotuloEnLineas
 * wraps that label into lines.
 */
#include "ui/GraficoTornado.hpp"

#include "ui/Estilo.hpp"
#include "ui/Graficos.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

namespace zenta {
namespace {

// The padding is a fraction of the bars' whole spread. For example, bars from -0.1 to 0.3 have a
// spread of 0.4, so the margin is 0.02 and the axis covers -0.12 to 0.32.
constexpr double kMargen = 0.05; // of the bars' spread, either side
const QColor kColorBajo(214, 96, 77);
const QColor kColorAlto(67, 147, 195);

// Returns the word that starts each factor's label; a value outside the four cases gives an empty
// string.
QString Tipo(TipoFactor tipo) {
    switch (tipo) {
    case TipoFactor::Peso:
        return QStringLiteral("Peso");
    case TipoFactor::Valor:
        return QStringLiteral("Valor");
    case TipoFactor::Etapa:
        return QStringLiteral("Etapa");
    case TipoFactor::Componente:
        return QStringLiteral("Componente");
    }
    return {};
}

// The totals axis: the bars are drawn as differences from the total, the
// labels name the totals themselves.
QCategoryAxis* EjeTotales(double total, double desde, double hasta, char decimal) {
    // The marks are computed on the totals themselves, so they land on round totals, and each is
    // then shifted back by `total` onto the difference scale the bars use. For example, total 0.6
    // with desde -0.12 and hasta 0.32 asks for marks over 0.48..0.92.
    const Marcas marcas = MarcasRedondas(total + desde, total + hasta, 8);
    auto* eje = new QCategoryAxis;
    eje->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double primera = marcas.valores.front() - total, ultima = marcas.valores.back() - total;
    // A category ends at each mark; the first needs a start just before it.
    eje->setStartValue(primera - (ultima - primera) * 1e-9);
    for (double marca : marcas.valores)
        eje->append(TextoDecimal(marca, marcas.decimales, decimal), marca - total);
    // The range runs exactly from the first to the last mark, and MarcasRedondas makes those marks
    // enclose the padded desde..hasta.
    eje->setRange(primera, ultima);
    eje->setTitleText(QStringLiteral("Índice"));
    return eje;
}

} // namespace

QString NombreFactor(const FactorTornado& f) {
    return QStringLiteral("%1: %2 (%3)").arg(Tipo(f.tipo), Qt8(f.nombre), Qt8(f.codigo));
}

// Worked cases follow. Low -0.05 and high 0.1 lie on opposite sides, giving {-0.05, 0.1, 0, 0}.
// Low 0.02 and high 0.07 lie on one side with low nearer, giving {0.02, 0, 0, 0.05}. Low -0.08 and
// high -0.03 have high nearer, giving {0, -0.03, -0.05, 0}. A zero product, where one end equals
// the total, counts as opposite sides.
std::array<double, 4> PartesBarra(const FactorTornado& f, double total) {
    const double bajo = f.bajo - total, alto = f.alto - total;
    if (bajo * alto <= 0)
        return {bajo, alto, 0.0, 0.0};
    if (std::abs(bajo) <= std::abs(alto))
        return {bajo, 0.0, 0.0, alto - bajo};
    return {0.0, alto, bajo - alto, 0.0};
}

QChart* CrearGraficoTornado(const DatosAnalisis& datos, const ResultadoTornado& t, int factores,
                            char decimal) {
    auto* grafico = new QChart;
    DarEstilo(*grafico, decimal);
    // Titles and labels are rich text.
    const QString alternativa = Qt8(datos.alternativas[std::size_t(t.alternativa)]).toHtmlEscaped();
    const QString p = TextoDecimal(t.porcentaje, 0, decimal);
    grafico->setTitle(
        QStringLiteral(
            "Lo que más mueve el índice de %1 (pesos de 0 al máximo; valores, etapas y componentes ±%2 %)")
            .arg(alternativa, p));

    // Clamping keeps a negative request or one larger than the result within 0..size.
    const int n = std::clamp(factores, 0, int(t.factores.size()));
    // Parts [2] and [3] take the colours of [0] and [1], so an extension reads as the same end.
    // Their empty names and hidden legend markers keep the legend to two entries.
    std::array<QBarSet*, 4> partes{new QBarSet(QStringLiteral("Peso 0 o %1 % menos").arg(p)),
                                   new QBarSet(QStringLiteral("Peso máximo o %1 % más").arg(p)),
                                   new QBarSet(QString()), new QBarSet(QString())};
    partes[0]->setColor(kColorBajo);
    partes[2]->setColor(kColorBajo);
    partes[1]->setColor(kColorAlto);
    partes[3]->setColor(kColorAlto);
    QStringList nombres;
    double desde = 0.0, hasta = 0.0;
    // The bars are laid out from the bottom up: the largest span goes last, on top.
    for (int k = n - 1; k >= 0; --k) {
        const FactorTornado& f = t.factores[std::size_t(k)];
        nombres << RotuloEnLineas(NombreFactor(f), kLetrasFactor);
        const auto valores = PartesBarra(f, t.total);
        for (std::size_t j = 0; j < partes.size(); ++j)
            partes[j]->append(valores[j]);
        // Both bounds start at 0, so the origin line always stays inside the axis range.
        desde = std::min({desde, f.bajo - t.total, f.alto - t.total});
        hasta = std::max({hasta, f.bajo - t.total, f.alto - t.total});
    }
    // The 1e-4 floor keeps a visible margin when no factor moves the total at all.
    const double margen = std::max(hasta - desde, 1e-4) * kMargen;
    desde -= margen;
    hasta += margen;

    auto* barras = new QHorizontalStackedBarSeries;
    barras->setObjectName(QLatin1String(kSerieTornado));
    for (QBarSet* parte : partes)
        barras->append(parte);
    barras->setBarWidth(0.7);
    grafico->addSeries(barras);
    // The marker indices follow the append order of `partes`, so 2 and 3 are the extension sets.
    for (int j : {2, 3})
        grafico->legend()->markers(barras)[j]->setVisible(false);

    auto* ejeFactores = new QBarCategoryAxis;
    ejeFactores->append(nombres);
    ejeFactores->setTruncateLabels(false);
    QCategoryAxis* ejeTotales = EjeTotales(t.total, desde, hasta, decimal);
    grafico->addAxis(ejeFactores, Qt::AlignLeft);
    grafico->addAxis(ejeTotales, Qt::AlignBottom);
    barras->attachAxis(ejeFactores);
    barras->attachAxis(ejeTotales);

    auto* origen = new QLineSeries;
    origen->setObjectName(QLatin1String(kSerieOrigen));
    // The legend entry of the origin line states the total with four decimals.
    origen->setName(QStringLiteral("Índice de %1: %2").arg(alternativa, TextoDecimal(t.total, 4, decimal)));
    origen->setPen(QPen(Qt::black, 2));
    // Category k of the bar axis sits at position k, so running from -0.5 to n - 0.5 makes the
    // line span all n bars.
    origen->append(0.0, -0.5);
    origen->append(0.0, n - 0.5);
    grafico->addSeries(origen);
    origen->attachAxis(ejeFactores);
    origen->attachAxis(ejeTotales);
    return grafico;
}

} // namespace zenta
