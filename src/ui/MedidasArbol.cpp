/*
 * Measures each grid column once from the view's model: the width of its caption and longest name
 * on one line, and the width of its longest word, each with margins. Anchos turns these into
 * widths for a given room. Altos then grows row heights at those widths until every wrapping name
 * fits, sharing a merged name's extra height over its rows.
 */
#include "ui/MedidasArbol.hpp"

#include "ui/AnchosColumnas.hpp"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <numeric>

namespace zenta {
namespace {

int Suma(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

} // namespace

MedidasArbol::MedidasArbol(const QTableView& arbol) : fuente_(arbol.font()), margen_(MargenCelda(arbol)) {
    const QAbstractItemModel* modelo = arbol.model();
    if (!modelo)
        return;
    const QFontMetrics metrica(fuente_);
    const QHeaderView& cabecera = *arbol.horizontalHeader();
    filas_ = modelo->rowCount();
    for (int c = 0; c < modelo->columnCount(); ++c) {
        // The captions stay on one line.
        const int titulo =
            AnchoTexto(cabecera.fontMetrics(), modelo->headerData(c, Qt::Horizontal).toString()) +
            MargenCabecera(cabecera);
        int deseado = titulo;
        int minimo = titulo;
        std::vector<Nombre> nombres;
        // The loop steps by each cell's row span, so a merged name is read once, at its first row.
        for (int f = 0; f < filas_;) {
            const int filas = std::max(1, arbol.rowSpan(f, c));
            const QString texto = modelo->index(f, c).data().toString();
            if (!texto.isEmpty()) {
                Nombre nombre{f, filas, texto, AnchoTexto(metrica, texto) + margen_,
                              texto.contains(QLatin1Char('\n'))};
                deseado = std::max(deseado, nombre.anchoLinea);
                minimo = std::max(minimo, AnchoPalabra(metrica, texto) + margen_);
                nombres.push_back(std::move(nombre));
            }
            f += filas;
        }
        columnas_.push_back(std::move(nombres));
        deseados_.push_back(deseado);
        minimos_.push_back(minimo);
    }
}

std::vector<int> MedidasArbol::Anchos(int ancho) const {
    if (deseados_.empty())
        return {};
    // Every column but the last is a node column; the last holds the indicators.
    const std::vector<int> deseadosNodos(deseados_.begin(), deseados_.end() - 1);
    const std::vector<int> minimosNodos(minimos_.begin(), minimos_.end() - 1);
    const int minimoNodos = Suma(minimosNodos);
    // The indicators take what they ask if the node words still fit; otherwise they take their
    // minimum or half the room, whichever is smaller, unless the nodes leave more. Example: room
    // 500, node minimums 300, indicators asking 400 with minimum 250 give min(400, 200) = 200,
    // then max(200, min(250, 250)) = 250.
    int indicador = std::min(deseados_.back(), ancho - minimoNodos);
    if (indicador < minimos_.back())
        indicador = std::max(ancho - minimoNodos, std::min(minimos_.back(), ancho / 2));
    const int resto = ancho - indicador;
    std::vector<int> anchos =
        resto >= minimoNodos ? RepartirAncho(deseadosNodos, minimosNodos, resto)
                             : RepartirAncho(minimosNodos, std::vector<int>(minimosNodos.size(), 1), resto);
    // Whatever the node columns did not use goes to the indicators.
    anchos.push_back(std::max(indicador, ancho - Suma(anchos)));
    return anchos;
}

std::vector<int> MedidasArbol::Altos(const std::vector<int>& anchos, int altoFila) const {
    std::vector<int> altos(static_cast<std::size_t>(filas_), altoFila);
    if (anchos.size() != columnas_.size())
        return altos;
    const QFontMetrics metrica(fuente_);
    // relleno is the vertical padding that a single line leaves within altoFila; it is added to
    // each wrapped height.
    const int relleno =
        std::max(0, altoFila - TamanoEnvuelto(metrica, QStringLiteral("x"), altoFila).height());
    // The indicators set their rows first; a merged name then shares out
    // over its rows only what they still lack.
    for (std::size_t c = columnas_.size(); c-- > 0;)
        for (const Nombre& nombre : columnas_[c]) {
            // A one-line name that fits its column keeps the base height.
            if (!nombre.variasLineas && nombre.anchoLinea <= anchos[c])
                continue;
            const int necesita =
                TamanoEnvuelto(metrica, nombre.texto, anchos[c] - margen_).height() + relleno;
            const auto primera = altos.begin() + nombre.fila;
            int tiene = std::accumulate(primera, primera + nombre.filas, 0);
            for (int k = 0; k < nombre.filas && tiene < necesita; ++k) {
                const int quedan = nombre.filas - k;
                // Rounds up over the rows left: 25 lacking over 2 rows adds 13, then 12.
                const int parte = (necesita - tiene + quedan - 1) / quedan;
                *(primera + k) += parte;
                tiene += parte;
            }
        }
    return altos;
}

} // namespace zenta
