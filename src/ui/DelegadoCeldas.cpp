/*
 * Paints grid cells without the selection fill, so each keeps its own background, then frames the
 * selected or focused cell; PintarCeldasConSuColor installs this delegate on a grid.
 */
#include "ui/DelegadoCeldas.hpp"

#include <QPainter>
#include <QTableView>

namespace zenta {

void DelegadoCeldas::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                           const QModelIndex& indice) const {
    QStyleOptionViewItem sinSeleccion(opcion);
    // Clearing both flags keeps the base paint from drawing the highlight or its focus rectangle
    // over the cell's colour.
    sinSeleccion.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // The text stays black on every cell colour, whatever the palette says.
    sinSeleccion.palette.setColor(QPalette::Text, Qt::black);
    QStyledItemDelegate::paint(pintor, sinSeleccion, indice);
    if (!(opcion.state & (QStyle::State_Selected | QStyle::State_HasFocus)))
        return;
    const int grosor = (opcion.state & QStyle::State_HasFocus) ? 2 : 1;
    pintor->save();
    pintor->setPen(QPen(QColor(0x32, 0x64, 0xc8), grosor));
    pintor->setBrush(Qt::NoBrush);
    // Insetting by half the pen width keeps the stroke inside the cell: with grosor 2 each edge
    // moves in by 1.
    pintor->drawRect(QRectF(opcion.rect).adjusted(grosor / 2.0, grosor / 2.0, -grosor / 2.0, -grosor / 2.0));
    pintor->restore();
}

void PintarCeldasConSuColor(QTableView* rejilla) {
    rejilla->setItemDelegate(new DelegadoCeldas(rejilla));
}

} // namespace zenta
