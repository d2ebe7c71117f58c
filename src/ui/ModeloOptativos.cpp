/*
 * Lists a value function's optional items in four columns (selection mark, name, value text,
 * units) and tracks which are selected against the number the function allows. Cargar sets the
 * texts and derives the selection from them. Seleccionar toggles a row within that limit. Each
 * change to the count emits restantesCambiados.
 */
#include "ui/ModeloOptativos.hpp"

#include "ui/Rotulos.hpp"

namespace zenta {

ModeloOptativos::ModeloOptativos(const FuncionValor& funcion, QStringList textos, QObject* padre)
    : QAbstractTableModel(padre), funcion_(funcion), seleccionables_(funcion.optativosAValorar) {
    Cargar(std::move(textos));
}

void ModeloOptativos::Cargar(QStringList textos) {
    beginResetModel();
    textos_ = std::move(textos);
    // Texts are padded or cut to one per optional item, so rows and texts stay aligned.
    textos_.resize(static_cast<qsizetype>(funcion_.optativos.size()));
    seleccionados_.clear();
    // A row starts selected exactly when it already has a text.
    for (const QString& texto : textos_)
        seleccionados_.push_back(!texto.isEmpty());
    endResetModel();
    emit restantesCambiados(restantes());
}

int ModeloOptativos::restantes() const {
    int marcados = 0;
    for (bool s : seleccionados_)
        marcados += s ? 1 : 0;
    // For example, 3 allowed with 2 texts loaded leaves 1.
    return seleccionables_ - marcados;
}

bool ModeloOptativos::Seleccionar(int fila) {
    // Rows outside the list, including the placeholder row shown with no items, report success and
    // change nothing.
    if (fila < 0 || fila >= opciones())
        return true;
    const auto k = static_cast<std::size_t>(fila);
    // Selecting is refused when none remain; deselecting is always allowed.
    if (!seleccionados_[k] && restantes() < 1)
        return false;
    seleccionados_[k] = !seleccionados_[k];
    emit dataChanged(index(fila, Sel), index(fila, Sel));
    emit restantesCambiados(restantes());
    return true;
}

void ModeloOptativos::setTexto(int fila, const QString& texto) {
    // An unchanged text emits nothing.
    if (fila < 0 || fila >= opciones() || textos_[fila] == texto)
        return;
    textos_[fila] = texto;
    emit dataChanged(index(fila, Valor), index(fila, Valor));
}

int ModeloOptativos::rowCount(const QModelIndex& padre) const {
    // Without options the grid shows one placeholder row.
    return padre.isValid() ? 0 : std::max(1, opciones());
}

int ModeloOptativos::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : 4;
}

QVariant ModeloOptativos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || !checkIndex(indice))
        return {};
    const int fila = indice.row();
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment(indice.column() == Enunciado ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    if (opciones() == 0)
        return rol == Qt::DisplayRole ? QVariant(QStringLiteral(" -")) : QVariant();
    if (rol == Qt::ToolTipRole && indice.column() == Enunciado)
        return Qs(funcion_.optativos[static_cast<std::size_t>(fila)].nombre);
    if (rol != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case Sel:
        // Ballot box characters: checked for a selected row, empty otherwise.
        return seleccionado(fila) ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
    case Enunciado:
        return Qs(funcion_.optativos[static_cast<std::size_t>(fila)].nombre);
    case Valor:
        return textos_.at(fila);
    default:
        // The last column shows the units of the item's function.
        return Qs(funcion_.optativos[static_cast<std::size_t>(fila)].funcion.unidad);
    }
}

QVariant ModeloOptativos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    static const QStringList cabeceras{"Sel.", "Enunciado / Descripción", "Valor", "Unidades"};
    return seccion >= 0 && seccion < cabeceras.size() ? QVariant(cabeceras.at(seccion)) : QVariant();
}

Qt::ItemFlags ModeloOptativos::flags(const QModelIndex& indice) const {
    if (!indice.isValid() || !checkIndex(indice))
        return Qt::NoItemFlags;
    // No edit flag: selection and value text change only through Seleccionar and setTexto.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace zenta
