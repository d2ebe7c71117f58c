/*
 * Keeps a flat copy of one indicator's stage-by-component values, with totals in the last row and
 * column. The constructor copies value slot 0 of each cell. Confirmar applies each finished edit,
 * refusing totals that contradict complete sums and refreshing the totals it affects. Volcar
 * writes the grid back while its shape still matches. Poner is how values are written with notice
 * to the view, and it also ends the grand total's not-yet-calculated shade.
 */
#include "ui/MatrizSumas.hpp"

#include "ui/CeldaValor.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Totales.hpp"
#include "ui/ValorTecleado.hpp"

namespace zenta {

MatrizSumas::MatrizSumas(const ValoresIndicador& valores, QStringList rotulosEtapas,
                         QStringList rotulosComponentes, char decimal, QObject* padre)
    : QAbstractTableModel(padre), etapas_(valores.ranurasEtapas()),
      componentes_(valores.ranurasComponentes()), celdas_(static_cast<std::size_t>(etapas_ * componentes_)),
      rotulosEtapas_(std::move(rotulosEtapas)), rotulosComponentes_(std::move(rotulosComponentes)),
      decimal_(decimal) {
    // An indicator with no value slots leaves every cell empty; valor takes component before
    // stage.
    if (valores.numValores() > 0)
        for (int e = 0; e < etapas_; ++e)
            for (int c = 0; c < componentes_; ++c)
                celda(e, c) = valores.valor(c, e, 0);
    // The grand total shows light yellow until a complete sum gives it.
    const auto suma = SumaFila(etapas_ - 1) ? SumaFila(etapas_ - 1) : SumaColumna(componentes_ - 1);
    // The sum across the last row is tried before the sum down the last column; with neither
    // complete, the grand total keeps its copied value.
    if (suma)
        Poner(etapas_ - 1, componentes_ - 1, suma);
}

void MatrizSumas::Volcar(ValoresIndicador& valores) const {
    // A mismatched shape, or an indicator without slots, is left untouched.
    if (valores.numValores() < 1 || valores.ranurasEtapas() != etapas_ ||
        valores.ranurasComponentes() != componentes_)
        return;
    for (int e = 0; e < etapas_; ++e)
        for (int c = 0; c < componentes_; ++c)
            valores.valor(c, e, 0) = valor(e, c);
}

const ValorEntrada& MatrizSumas::valor(int etapa, int componente) const {
    // Row-major: with 3 components, stage 1 component 2 is index 1*3+2 = 5.
    return celdas_[static_cast<std::size_t>(etapa * componentes_ + componente)];
}

ValorEntrada& MatrizSumas::celda(int etapa, int componente) {
    return celdas_[static_cast<std::size_t>(etapa * componentes_ + componente)];
}

MatrizSumas::Tipo MatrizSumas::TipoCelda(int etapa, int componente) const {
    const bool filaTotal = etapa == etapas_ - 1;
    const bool columnaTotal = componente == componentes_ - 1;
    if (filaTotal)
        return columnaTotal ? Tipo::TotalMatriz : Tipo::TotalColumna;
    return columnaTotal ? Tipo::TotalFila : Tipo::Centro;
}

std::optional<double> MatrizSumas::SumaFila(int etapa) const {
    // componentes_ - 1 leaves the total column out of the row's sum.
    return SumaCompleta(componentes_ - 1, [&](int c) -> const ValorEntrada& { return valor(etapa, c); });
}

std::optional<double> MatrizSumas::SumaColumna(int componente) const {
    return SumaCompleta(etapas_ - 1, [&](int e) -> const ValorEntrada& { return valor(e, componente); });
}

void MatrizSumas::Poner(int etapa, int componente, std::optional<double> numero) {
    // Any write to the grand total, even an empty one, ends its not-yet-calculated shade.
    celda(etapa, componente) = numero ? ValorEntrada::Numero(*numero) : ValorEntrada();
    if (TipoCelda(etapa, componente) == Tipo::TotalMatriz)
        totalSinCalcular_ = false;
    emit dataChanged(index(etapa, componente), index(etapa, componente));
}

void MatrizSumas::RecalcularTotal() {
    const auto suma = SumaFila(etapas_ - 1) ? SumaFila(etapas_ - 1) : SumaColumna(componentes_ - 1);
    if (suma)
        Poner(etapas_ - 1, componentes_ - 1, suma);
}

bool MatrizSumas::Rechazar(int etapa, int componente, double nuevo) const {
    const bool fila = TipoCelda(etapa, componente) == Tipo::TotalFila;
    const auto propia = fila ? SumaFila(etapa) : SumaColumna(componente);
    // A total that differs from its own complete sum is refused, for example parts 2 and 3 with a
    // typed total of 6.
    if (propia && !MismoTotal(*propia, nuevo))
        return true;
    // The grand total must still agree with the other direction's sum.
    const ValorEntrada& total = valor(etapas_ - 1, componentes_ - 1);
    // Confirmar stores the new total before asking, so these sums include it. A new stage total
    // lies in the last column, which is why a row total is checked through sumaColumnaTotal.
    const auto sumaFilaTotal = SumaFila(etapas_ - 1);
    const auto sumaColumnaTotal = SumaColumna(componentes_ - 1);
    if (total.esVacio() || !sumaFilaTotal || !sumaColumnaTotal)
        return false;
    return !MismoTotal(fila ? *sumaColumnaTotal : *sumaFilaTotal, total.numero());
}

MatrizSumas::Entrada MatrizSumas::Confirmar(int etapa, int componente, const QString& texto) {
    if (etapa < 0 || etapa >= etapas_ || componente < 0 || componente >= componentes_)
        return Entrada::Aceptada;
    const Tipo tipo = TipoCelda(etapa, componente);
    // Clearing a total refills it from a complete sum; the grand total tries its column, then its
    // row, so the row sum wins when both exist.
    if (texto.trimmed().isEmpty()) {
        Poner(etapa, componente, std::nullopt);
        if (tipo == Tipo::TotalColumna || tipo == Tipo::TotalMatriz)
            if (auto suma = SumaColumna(componente))
                Poner(etapa, componente, suma);
        if (tipo == Tipo::TotalFila || tipo == Tipo::TotalMatriz)
            if (auto suma = SumaFila(etapa))
                Poner(etapa, componente, suma);
        return Entrada::Aceptada;
    }
    const ValorEntrada anterior = valor(etapa, componente);
    const ValorIntroducido leido = LeerEdicion(texto, anterior, decimal_);
    // Returns before any write, so the cell keeps its old value.
    if (leido.estado == ValorIntroducido::Estado::DemasiadoGrande)
        return Entrada::DemasiadoGrande;
    if (!leido.esNumero()) {
        // No total is recomputed after this.
        Poner(etapa, componente, std::nullopt);
        return Entrada::NoEsNumero;
    }
    const double numero = leido.numero;
    Poner(etapa, componente, numero);
    switch (tipo) {
    // A value refreshes its row total and its column total when each is complete, then the grand
    // total.
    case Tipo::Centro:
        if (auto suma = SumaFila(etapa))
            Poner(etapa, componentes_ - 1, suma);
        if (auto suma = SumaColumna(componente))
            Poner(etapas_ - 1, componente, suma);
        RecalcularTotal();
        break;
    case Tipo::TotalFila:
    case Tipo::TotalColumna:
        if (Rechazar(etapa, componente, numero)) {
            // Restored without Poner, so the refusal leaves other cells and the grand total's
            // shade as they were.
            celda(etapa, componente) = anterior;
            emit dataChanged(index(etapa, componente), index(etapa, componente));
            return Entrada::TotalRechazado;
        }
        RecalcularTotal();
        break;
    case Tipo::TotalMatriz:
        // A typed grand total is kept as is, unchecked against the sums.
        break;
    }
    return Entrada::Aceptada;
}

int MatrizSumas::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : etapas_;
}

int MatrizSumas::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : componentes_;
}

QVariant MatrizSumas::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || !checkIndex(indice))
        return {};
    const ValorEntrada& v = valor(indice.row(), indice.column());
    switch (rol) {
    case Qt::DisplayRole:
        return TextoValor(v, decimal_);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // Shown until Poner first writes the grand total, whatever it holds.
        if (totalSinCalcular_ && TipoCelda(indice.row(), indice.column()) == Tipo::TotalMatriz)
            return kColorTotalSinCalcular;
        return v.esVacio() ? kColorSinValor : kColorConValor;
    default:
        return {};
    }
}

QVariant MatrizSumas::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (rol != Qt::DisplayRole || seccion < 0)
        return {};
    const QStringList& rotulos = orientacion == Qt::Horizontal ? rotulosComponentes_ : rotulosEtapas_;
    return seccion < rotulos.size() ? QVariant(rotulos.at(seccion)) : QVariant();
}

Qt::ItemFlags MatrizSumas::flags(const QModelIndex& indice) const {
    if (!indice.isValid() || !checkIndex(indice))
        return Qt::NoItemFlags;
    // No ItemIsEditable flag: cells change only through Confirmar.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace zenta
