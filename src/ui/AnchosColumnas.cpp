#include "ui/AnchosColumnas.hpp"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace zenta {
namespace {
constexpr int kFilasMedidas = 1000; // beyond this, rows are sampled evenly
}

int AnchoTexto(const QFontMetrics& metrica, const QString& texto) {
    int ancho = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        ancho = std::max(ancho, metrica.horizontalAdvance(linea));
    return ancho;
}

std::vector<int> AnchosDeseados(const QAbstractItemModel& modelo, const QFontMetrics& celdas,
                                const QFontMetrics& cabecera, int margen) {
    const int columnas = modelo.columnCount();
    const int filas = modelo.rowCount();
    const int paso = std::max(1, filas / kFilasMedidas);
    std::vector<int> anchos(static_cast<std::size_t>(std::max(0, columnas)), 0);
    for (int c = 0; c < columnas; ++c) {
        int ancho = AnchoTexto(cabecera, modelo.headerData(c, Qt::Horizontal).toString());
        for (int f = 0; f < filas; f += paso)
            ancho = std::max(ancho, AnchoTexto(celdas, modelo.index(f, c).data().toString()));
        anchos[static_cast<std::size_t>(c)] = ancho + margen;
    }
    return anchos;
}

int AnchoPalabra(const QFontMetrics& metrica, const QString& texto) {
    int ancho = 0;
    for (const QString& palabra : texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        ancho = std::max(ancho, metrica.horizontalAdvance(palabra));
    return ancho;
}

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
    int alto = deseados.empty() ? 0 : *std::max_element(deseados.begin(), deseados.end());
    while (bajo < alto) {
        const int medio = (bajo + alto + 1) / 2;
        if (suma(conTope(medio)) <= ancho)
            bajo = medio;
        else
            alto = medio - 1;
    }
    return conTope(bajo);
}

} // namespace zenta
