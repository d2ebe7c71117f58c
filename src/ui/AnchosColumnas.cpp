/*
 * Measures texts to size the columns of Qt table views: the widest line, the widest word, the size
 * when wrapped, and the least width that keeps a text to a given number of lines. It also gives
 * the style's margins around cells and headers, and shares a width among columns under a common
 * cap. Widths come from fractional metrics rounded up to whole pixels. AnchoEnLineas and
 * RepartirAncho find their answers by binary search.
 */
#include "ui/AnchosColumnas.hpp"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zenta {
namespace {
// Large enough to count as unbounded in a rectangle's width or height.
constexpr int kSinLimite = 1 << 20;

// Rounded up, as text layouts break a line whose width exceeds the room by a fraction.
int Ancho(const QFontMetricsF& metrica, const QString& texto) {
    return static_cast<int>(std::ceil(metrica.horizontalAdvance(texto)));
}
} // namespace

int AnchoTexto(const QFontMetrics& metrica, const QString& texto) {
    const QFontMetricsF exacta(metrica);
    int ancho = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        ancho = std::max(ancho, Ancho(exacta, linea));
    return ancho;
}

int AnchoPalabra(const QFontMetrics& metrica, const QString& texto) {
    const QFontMetricsF exacta(metrica);
    int ancho = 0;
    int inicio = 0;
    // Running to k == size closes the last word; runs of spaces give empty words, which k > inicio
    // skips.
    for (int k = 0; k <= texto.size(); ++k)
        if (k == texto.size() || texto.at(k).isSpace()) {
            if (k > inicio)
                ancho = std::max(ancho, Ancho(exacta, texto.mid(inicio, k - inicio)));
            inicio = k + 1;
        }
    return ancho;
}

QSize TamanoEnvuelto(const QFontMetrics& metrica, const QString& texto, int ancho) {
    // A width of zero or below is raised to one pixel, so the rectangle is never empty.
    return metrica.boundingRect(QRect(0, 0, std::max(1, ancho), kSinLimite), Qt::TextWordWrap, texto).size();
}

int AnchoEnLineas(const QFontMetrics& metrica, const QString& texto, int lineas) {
    // Example: 2 lines give "x\nx", whose height is the limit that a wrapped text must not exceed.
    const QString muestra = QStringList(std::max(1, lineas), QStringLiteral("x")).join(QLatin1Char('\n'));
    const int limite = TamanoEnvuelto(metrica, muestra, kSinLimite).height();
    // The narrowest width whose lines are few enough and fit (a line after
    // a line feed keeps its leading space).
    auto cabe = [&](int ancho) {
        const QSize tamano = TamanoEnvuelto(metrica, texto, ancho);
        return tamano.height() <= limite && tamano.width() <= ancho;
    };
    // Searches between the widest word and the widest line: a width that fits becomes the new
    // upper bound, and one that does not raises the lower bound past it.
    int estrecho = AnchoPalabra(metrica, texto);
    int ancho = std::max(estrecho, AnchoTexto(metrica, texto));
    while (estrecho < ancho) {
        const int medio = (estrecho + ancho) / 2;
        if (cabe(medio))
            ancho = medio;
        else
            estrecho = medio + 1;
    }
    return ancho;
}

int MargenCelda(const QTableView& rejilla) {
    // The item delegate keeps a focus-frame margin and one pixel each side.
    const int margen = rejilla.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &rejilla) + 1;
    return 2 * margen + (rejilla.showGrid() ? 1 : 0);
}

int MargenCabecera(const QHeaderView& cabecera) {
    return 2 * cabecera.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecera);
}

// minimos must hold at least as many entries as deseados, since it is indexed by the same column.
std::vector<int> RepartirAncho(const std::vector<int>& deseados, const std::vector<int>& minimos, int ancho) {
    auto conTope = [&](int tope) {
        std::vector<int> anchos;
        for (std::size_t c = 0; c < deseados.size(); ++c)
            anchos.push_back(std::max(minimos[c], std::min(deseados[c], tope)));
        return anchos;
    };
    auto suma = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
    // The widest cap whose widths still fit.
    int bajo = 0;
    // The cap never pushes a column below its minimum, so when the minimums alone exceed ancho the
    // cap ends at 0 and the sum is over ancho. Example: wanted {100, 40}, minimums {20, 20}, ancho
    // 100: cap 60 gives 100, which fits, and cap 61 gives 101, so the result is {60, 40}.
    int alto = deseados.empty() ? 0 : *std::max_element(deseados.begin(), deseados.end());
    while (bajo < alto) {
        // Rounded up, so that setting bajo = medio always moves the search on and the loop ends.
        const int medio = (bajo + alto + 1) / 2;
        if (suma(conTope(medio)) <= ancho)
            bajo = medio;
        else
            alto = medio - 1;
    }
    return conTope(bajo);
}

} // namespace zenta
