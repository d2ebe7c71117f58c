/*
 * Builds the sensitivity chart for one node: each alternative's total index as that node's weight
 * moves from zero to the siblings' total weight. It draws one line per alternative from its total
 * at weight zero to its total at full weight, a dashed vertical line at the current weight, and
 * markers at crossings and at changes of the winner. Every series is attached through Anadir to
 * the same two axes. The chart is returned to the caller without a parent.
 */
#include "ui/GraficoSensibilidad.hpp"

#include "ui/Estilo.hpp"
#include "ui/Graficos.hpp"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace zenta {
namespace {

constexpr double kMargenVertical = 0.08; // of the totals' spread, above and below

struct Ejes {
    QValueAxis* peso;
    QValueAxis* indice;
};

// A series must be added to the chart before it can attach to the chart's axes.
void Anadir(QChart& grafico, QXYSeries* serie, const Ejes& ejes) {
    grafico.addSeries(serie);
    serie->attachAxis(ejes.peso);
    serie->attachAxis(ejes.indice);
}

QScatterSeries* SerieMarcas(const char* nombre, const QString& texto, const QColor& color, double tamano) {
    auto* serie = new QScatterSeries;
    serie->setObjectName(QLatin1String(nombre));
    serie->setName(texto);
    serie->setColor(color);
    serie->setBorderColor(Qt::white);
    serie->setMarkerSize(tamano);
    return serie;
}

} // namespace

QString NombreNodo(const NodoAnalisis& nodo) {
    // Example: code "C1R2" gives "(C1R2) " followed by the node's name.
    return QStringLiteral("(%1) %2").arg(Qt8(nodo.codigo), Qt8(nodo.nombre));
}

QChart* CrearGraficoSensibilidad(const DatosAnalisis& datos, const SensibilidadNodo& s, char decimal) {
    const NodoAnalisis& nodo = datos.nodos[std::size_t(s.nodo)];
    auto* grafico = new QChart;
    DarEstilo(*grafico, decimal);
    // The name is HTML-escaped because the title may be shown as rich text, so a "<" in a name
    // shows as typed.
    grafico->setTitle(QStringLiteral("Índice de las alternativas según el peso de %1")
                          .arg(NombreNodo(nodo).toHtmlEscaped()));
    // One name a line, each whole, however many alternatives there are.
    grafico->legend()->setAlignment(Qt::AlignRight);

    double bajo = std::min(*std::min_element(s.conPesoCero.begin(), s.conPesoCero.end()),
                           *std::min_element(s.conPesoTotal.begin(), s.conPesoTotal.end()));
    double alto = std::max(*std::max_element(s.conPesoCero.begin(), s.conPesoCero.end()),
                           *std::max_element(s.conPesoTotal.begin(), s.conPesoTotal.end()));
    // Example: totals from 0.40 to 0.60 give a margin of 0.016 and an axis from 0.384 to 0.616.
    // Equal totals use a spread of 0.01, so the axis still has some height.
    const double margen = std::max(alto - bajo, 0.01) * kMargenVertical;
    bajo -= margen;
    alto += margen;
    Ejes ejes{new QValueAxis, new QValueAxis};
    ejes.peso->setTitleText(QStringLiteral("Peso de %1 (%)").arg(Qt8(nodo.codigo)));
    // With no sibling weight the axis runs from 0 to 1, so it never has zero width.
    AjustarEje(*ejes.peso, 0.0, s.hermanos > 0 ? s.hermanos : 1.0, 10);
    ejes.indice->setTitleText(QStringLiteral("Índice"));
    AjustarEje(*ejes.indice, bajo, alto, 8);
    grafico->addAxis(ejes.peso, Qt::AlignBottom);
    grafico->addAxis(ejes.indice, Qt::AlignLeft);

    const int n = int(datos.numAlternativas());
    for (int a = 0; a < n; ++a) {
        auto* linea = new QLineSeries;
        // The legend's labels are rich text: long names wrap rather than being cut.
        const QString nombre = Qt8(datos.alternativas[std::size_t(a)]);
        // The object name keeps the whole name; only the legend text is split into lines.
        linea->setObjectName(nombre);
        linea->setName(RotuloEnLineas(nombre));
        linea->setPen(QPen(ColorSerie(a, n), 2.5));
        linea->append(0.0, s.conPesoCero[std::size_t(a)]);
        // The two end points are the total at weight zero and the total with the node at the
        // siblings' full weight.
        linea->append(s.hermanos, s.conPesoTotal[std::size_t(a)]);
        Anadir(*grafico, linea, ejes);
    }

    auto* actual = new QLineSeries;
    actual->setObjectName(QLatin1String(kSeriePesoActual));
    actual->setName(QStringLiteral("Peso actual: %1 %").arg(TextoDecimal(s.peso, 2, decimal)));
    actual->setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    // The marker line spans the padded index range from bottom to top.
    actual->append(s.peso, bajo);
    actual->append(s.peso, alto);
    Anadir(*grafico, actual, ejes);

    if (!s.cruces.empty()) {
        // Marker series are added only when they have points, so the legend has no empty entries.
        auto* cruces = SerieMarcas(kSerieCruces, QStringLiteral("Cruces"), QColor(80, 80, 80), 10);
        for (const Cruce& c : s.cruces)
            cruces->append(c.peso, TotalConPeso(datos, s.nodo, std::size_t(c.a), c.peso));
        Anadir(*grafico, cruces, ejes);
    }
    if (!s.cambios.empty()) {
        auto* cambios =
            SerieMarcas(kSerieCambios, QStringLiteral("Cambios de ganadora"), QColor(220, 0, 0), 15);
        for (const CambioGanadora& c : s.cambios)
            cambios->append(c.peso, TotalConPeso(datos, s.nodo, std::size_t(c.a), c.peso));
        Anadir(*grafico, cambios, ejes);
    }
    return grafico;
}

} // namespace zenta
