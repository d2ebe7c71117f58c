/*
 * Maps each grid cell to an alternative, a component slot and a stage slot according to the
 * layout, and asks Celda for the cell's content from the session's project when the view paints
 * it. Reconstruir takes the rows (shared with another model when given) and the component
 * captions, and pulls the three selections back into range. The setters repaint only when the
 * selection changes what this layout's columns show. Display, background, tooltip and the two user
 * roles all come from one ContenidoCelda.
 */
#include "ui/ModeloValores.hpp"

#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"

namespace zenta {

ModeloValores::ModeloValores(Sesion& sesion, Disposicion disposicion, QObject* padre)
    : QAbstractTableModel(padre), sesion_(sesion), disposicion_(disposicion),
      filas_(std::make_shared<FilasArbol>()) {
    Reconstruir();
}

void ModeloValores::Reconstruir(std::shared_ptr<const FilasArbol> filas) {
    beginResetModel();
    const Proyecto& proyecto = sesion_.proyecto();
    // Rows handed over by another model are shared rather than built again from the model.
    filas_ = filas ? std::move(filas) : std::make_shared<const FilasArbol>(proyecto.modelo);
    rotulosComponentes_ = RotulosComponentes(proyecto.modelo);
    const int alternativas = static_cast<int>(proyecto.alternativas.size());
    // Without alternatives the upper bound is max(0, -1) = 0; with 3 alternatives a kept index of
    // 5 becomes 2.
    alternativa_ = std::clamp(alternativa_, 0, std::max(0, alternativas - 1));
    // An index kept from the previous project is pulled into the new range: 7 with five captions
    // becomes 4.
    componente_ = std::clamp(componente_, 0, static_cast<int>(rotulosComponentes_.size()) - 1);
    etapa_ = std::clamp(etapa_, 0, RanurasEtapas(proyecto.modelo) - 1);
    endResetModel();
}

void ModeloValores::setAlternativa(int alternativa) {
    alternativa_ = alternativa;
    // In the table every alternative already has its own column, so only cards repaint.
    if (disposicion_ == Disposicion::Fichas)
        Refrescar();
}

void ModeloValores::setComponente(int componente) {
    componente_ = componente;
    // In cards every component slot is already a column, so only the table repaints.
    if (disposicion_ == Disposicion::Tabla)
        Refrescar();
}

void ModeloValores::setEtapa(int etapa) {
    etapa_ = etapa;
    // Both layouts show a single stage, so any change repaints.
    Refrescar();
}

bool ModeloValores::sinAlternativas() const {
    return sesion_.proyecto().alternativas.empty();
}

int ModeloValores::AlternativaDeColumna(int columna) const {
    return disposicion_ == Disposicion::Fichas ? alternativa_ : columna;
}

int ModeloValores::ComponenteDeColumna(int columna) const {
    return disposicion_ == Disposicion::Fichas ? columna : componente_;
}

int ModeloValores::ColumnaDe(int alternativa, int componente) const {
    // -1 means the cell is not on screen: in cards it belongs to another alternative, in the table
    // to another component slot.
    return disposicion_ == Disposicion::Fichas ? (alternativa == alternativa_ ? componente : -1)
                                               : (componente == componente_ ? alternativa : -1);
}

int ModeloValores::ColumnaTotal() const {
    // The last component caption is the total column; in cards its index equals its column.
    return static_cast<int>(rotulosComponentes_.size()) - 1;
}

ContenidoCelda ModeloValores::Contenido(const QModelIndex& indice) const {
    if (!indice.isValid() || indice.row() >= filas_->size())
        return {};
    const int componente = ComponenteDeColumna(indice.column());
    // Every table column is passed as a total column; in cards only the last caption's column is.
    const bool columnaTotal = disposicion_ == Disposicion::Tabla || componente == ColumnaTotal();
    return Celda(sesion_.proyecto(), (*filas_)[indice.row()], AlternativaDeColumna(indice.column()),
                 componente, etapa_, columnaTotal, sesion_.decimal());
}

void ModeloValores::Refrescar() {
    // The guard keeps index(-1, ...) out of the signal on an empty grid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ModeloValores::RefrescarFila(int fila) {
    if (fila >= 0 && fila < rowCount() && columnCount() > 0)
        emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

int ModeloValores::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : filas_->size();
}

int ModeloValores::columnCount(const QModelIndex& padre) const {
    if (padre.isValid())
        return 0;
    // Without alternatives both layouts show one disabled "<sin alternativas>" column.
    if (sinAlternativas())
        return 1;
    if (disposicion_ == Disposicion::Fichas)
        return static_cast<int>(rotulosComponentes_.size());
    return static_cast<int>(sesion_.proyecto().alternativas.size());
}

QVariant ModeloValores::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || !checkIndex(indice))
        return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // Other roles return before Contenido, which reads the project on every call.
    if (rol != Qt::DisplayRole && rol != Qt::BackgroundRole && rol != Qt::ToolTipRole && rol != RolTipo &&
        rol != RolCompleto)
        return {};
    // The placeholder column shows nothing in any role.
    if (sinAlternativas())
        return {};
    const ContenidoCelda celda = Contenido(indice);
    switch (rol) {
    case Qt::DisplayRole:
        return celda.texto;
    case RolTipo:
        return static_cast<int>(celda.tipo);
    case RolCompleto:
        return celda.completo;
    case Qt::ToolTipRole:
        if (celda.fueraDeRango.isEmpty())
            return {};
        return QStringLiteral("Fuera del rango admisible: ") + celda.fueraDeRango;
    default:
        // Only the background role reaches here: no colour for cells without values, then out of
        // range first, then complete or incomplete.
        if (celda.tipo == TipoCelda::SinValores)
            return {};
        if (!celda.fueraDeRango.isEmpty())
            return kColorFueraDeRango;
        return celda.completo ? kColorConValor : kColorSinValor;
    }
}

QVariant ModeloValores::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion == Qt::Vertical) {
        if (rol == Qt::DisplayRole && seccion >= 0 && seccion < rowCount())
            return seccion + 1;
        return {};
    }
    // A long name wraps onto the header's further lines rather than be cut.
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The tooltip gives the same caption as the display, so a wrapped header can be read whole.
    if ((rol != Qt::DisplayRole && rol != Qt::ToolTipRole) || seccion < 0 || seccion >= columnCount())
        return {};
    if (sinAlternativas())
        return QStringLiteral("<sin alternativas>");
    if (disposicion_ == Disposicion::Fichas)
        return rotulosComponentes_.at(seccion);
    // In the table each column is named after its alternative.
    return Qs(sesion_.proyecto().alternativas[static_cast<std::size_t>(seccion)].nombre);
}

Qt::ItemFlags ModeloValores::flags(const QModelIndex& indice) const {
    if (!indice.isValid() || !checkIndex(indice))
        return Qt::NoItemFlags;
    if (sinAlternativas())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace zenta
