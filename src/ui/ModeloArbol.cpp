/*
 * Presents a shared, read-only FilasArbol as a flat table whose cell texts are built from the
 * session's project model on each request. Reconstruir swaps in a new row set inside a model
 * reset, and AplicarFusiones mirrors the rows' merges as spans in a view.
 */
#include "ui/ModeloArbol.hpp"

#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"

#include <QTableView>

namespace zenta {

ModeloArbol::ModeloArbol(Sesion& sesion, OpcionesArbol opciones, QObject* padre)
    : QAbstractTableModel(padre), sesion_(sesion), opciones_(opciones),
      filas_(std::make_shared<FilasArbol>()) {}

void ModeloArbol::Reconstruir(std::shared_ptr<const FilasArbol> filas) {
    beginResetModel();
    // A null row set becomes an empty one, so filas_ is never null.
    filas_ = filas ? std::move(filas) : std::make_shared<const FilasArbol>();
    endResetModel();
}

int ModeloArbol::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : filas_->size();
}

int ModeloArbol::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : filas_->columnas();
}

QVariant ModeloArbol::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || !checkIndex(indice))
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return Qs(TextoCelda(sesion_.proyecto().modelo, *filas_, indice.row(), indice.column(), opciones_,
                             sesion_.decimal()));
    case Qt::ToolTipRole:
        // The tooltip repeats the full cell text, which helps when a column is narrow.
        return data(indice, Qt::DisplayRole);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ModeloArbol::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // A caption cut in a narrow window is whole in its tooltip.
    if ((rol != Qt::DisplayRole && rol != Qt::ToolTipRole) || seccion < 0)
        return {};
    if (orientacion == Qt::Vertical)
        return seccion < rowCount() ? QVariant(seccion + 1) : QVariant();
    static const QStringList cuatro{"Requerimientos", "Criterios", "Subcriterios", "Indicadores"};
    static const QStringList tres{"Requerimientos", "Criterios", "Indicadores"};
    // Four-column row sets add the Subcriterios caption.
    const QStringList& cabeceras = filas_->cuatroColumnas() ? cuatro : tres;
    return seccion < cabeceras.size() ? QVariant(cabeceras.at(seccion)) : QVariant();
}

void AplicarFusiones(QTableView& vista, const FilasArbol& filas) {
    // Old spans are cleared first, so merges from a previous row set do not linger.
    vista.clearSpans();
    for (const Fusion& f : filas.Fusiones())
        vista.setSpan(f.fila, f.columna, f.filas, 1);
}

} // namespace zenta
