/*
 * Keeps one row per scoring element of the chosen kind, each remembering the slot index of its
 * element in the function's full element list. Cargar fills the rows from stored values, Responder
 * and setTexto change them and tell the view, and Guardar writes them back into the same slots.
 * Yes/no rows carry an optional answer shown as an X under NO or SI; numeric rows carry the typed
 * text shown under Valor.
 */
#include "ui/ModeloPuntuacion.hpp"

#include "ui/CeldaValor.hpp"
#include "ui/Rotulos.hpp"
#include "ui/ValorTecleado.hpp"

namespace zenta {

ModeloPuntuacion::ModeloPuntuacion(const FuncionValor& funcion, TipoElemento tipo,
                                   const ValoresIndicador* valores, int componente, int etapa, char decimal,
                                   QObject* padre)
    : QAbstractTableModel(padre), funcion_(funcion), tipo_(tipo) {
    Cargar(valores, componente, etapa, decimal);
}

void ModeloPuntuacion::Cargar(const ValoresIndicador* valores, int componente, int etapa, char decimal) {
    beginResetModel();
    filas_.clear();
    for (std::size_t j = 0; j < funcion_.elementos.size(); ++j) {
        const ElementoPuntuacion& e = funcion_.elementos[j];
        if (e.tipo != tipo_)
            continue;
        // The slot is j, the element's index among all elements rather than among the kept rows:
        // with elements [yes/no, numeric, yes/no] the yes/no model holds rows with slots 0 and 2.
        Fila fila{static_cast<int>(j), Qs(e.nombre), std::nullopt, {}};
        // A null `valores`, or a slot past the stored count, leaves the row unanswered with empty
        // text.
        if (valores && static_cast<int>(j) < valores->numValores()) {
            const ValorEntrada& v = valores->valor(componente, etapa, static_cast<int>(j));
            // Compared by value: 0 and -1 read back from a file are no and yes.
            if (v.esSi())
                fila.respuesta = true;
            else if (v.esNo())
                fila.respuesta = false;
            // The text is filled for both kinds, but data shows it only for numeric rows.
            fila.texto = TextoValor(v, decimal);
        }
        filas_.push_back(std::move(fila));
    }
    endResetModel();
}

void ModeloPuntuacion::Responder(int fila, bool si) {
    // Numeric models and rows out of range are left untouched.
    if (tipo_ != TipoElemento::Booleana || fila < 0 || fila >= elementos())
        return;
    filas_[static_cast<std::size_t>(fila)].respuesta = si;
    // Both mark columns repaint, because switching the answer moves the X from one to the other.
    emit dataChanged(index(fila, No), index(fila, Si));
}

void ModeloPuntuacion::setTexto(int fila, const QString& texto) {
    // An unchanged text returns early, so the view gets no dataChanged for it.
    if (fila < 0 || fila >= elementos() || filas_[static_cast<std::size_t>(fila)].texto == texto)
        return;
    filas_[static_cast<std::size_t>(fila)].texto = texto;
    emit dataChanged(index(fila, Valor), index(fila, Valor));
}

void ModeloPuntuacion::Guardar(ValoresIndicador& valores, int componente, int etapa, char decimal) const {
    for (const Fila& fila : filas_) {
        // Rows whose slot lies past the stored count are skipped rather than written out of range.
        if (fila.ranura >= valores.numValores())
            continue;
        ValorEntrada& celda = valores.valor(componente, etapa, fila.ranura);
        if (tipo_ == TipoElemento::Booleana) {
            // An unanswered yes/no row leaves the cell as it was.
            if (fila.respuesta)
                celda = ValorEntrada::Booleano(*fila.respuesta);
        } else {
            const ValorIntroducido numero = LeerEdicion(fila.texto, celda, decimal);
            // Text that LeerEdicion does not return as a number stores an empty ValorEntrada,
            // clearing what the cell held.
            celda = numero.esNumero() ? ValorEntrada::Numero(numero.numero) : ValorEntrada();
        }
    }
}

int ModeloPuntuacion::rowCount(const QModelIndex& padre) const {
    // Without elements the grid shows one placeholder row.
    return padre.isValid() ? 0 : std::max(1, elementos());
}

int ModeloPuntuacion::columnCount(const QModelIndex& padre) const {
    // Numeric grids have three columns, with Valor sharing index 2 with No.
    return padre.isValid() ? 0 : (tipo_ == TipoElemento::Booleana ? 4 : 3);
}

QVariant ModeloPuntuacion::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || !checkIndex(indice))
        return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment(indice.column() == Enunciado ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    // rowCount reports one row when there are no elements; this answers it with " -" before filas_
    // is indexed.
    if (elementos() == 0)
        return rol == Qt::DisplayRole ? QVariant(QStringLiteral(" -")) : QVariant();
    const Fila& fila = filas_[static_cast<std::size_t>(indice.row())];
    if (rol == Qt::ToolTipRole && indice.column() == Enunciado)
        return fila.nombre;
    if (rol != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case Id:
        return indice.row() + 1;
    case Enunciado:
        return fila.nombre;
    default:
        if (tipo_ == TipoElemento::Numerica)
            return fila.texto;
        if (!fila.respuesta)
            return QString();
        // For answer no, column No gives false == false, so the X goes under NO and SI stays
        // blank; answer yes does the reverse.
        return (*fila.respuesta == (indice.column() == Si)) ? QStringLiteral("X") : QString();
    }
}

QVariant ModeloPuntuacion::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    static const QStringList booleanos{"Id", "Enunciado / Descripción", "NO", "SI"};
    static const QStringList numericos{"Id", "Enunciado / Descripción", "Valor"};
    const QStringList& cabeceras = tipo_ == TipoElemento::Booleana ? booleanos : numericos;
    return seccion >= 0 && seccion < cabeceras.size() ? QVariant(cabeceras.at(seccion)) : QVariant();
}

Qt::ItemFlags ModeloPuntuacion::flags(const QModelIndex& indice) const {
    if (!indice.isValid() || !checkIndex(indice))
        return Qt::NoItemFlags;
    // No cell is editable here: changes come only through Responder and setTexto.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace zenta
