#pragma once
// How the value grids paint a cell: its colour carries its meaning (white
// has a value, pink lacks one, ...), so the selection never covers it. The
// current cell is marked by a frame instead, thicker while the grid has the
// focus.
#include <QStyledItemDelegate>

class QTableView;

namespace zenta {

class DelegadoCeldas : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override;
};

// Gives a value grid this way of painting its cells.
void PintarCeldasConSuColor(QTableView* rejilla);

} // namespace zenta
