/*
 * Sets up and fills the read-only QTableWidget tables of the analysis windows. PrepararTabla fixes
 * columns and behaviour first, AnadirFila appends rows built from CeldaNumero or CeldaTexto, and
 * AjustarColumnas and AjustarAlto size the table afterwards, since AjustarAlto counts the rows
 * already present.
 */
#include "ui/TablasAnalisis.hpp"

#include <QHeaderView>
#include <QTableWidget>

namespace zenta {
namespace {

// Items are enabled and selectable but lack ItemIsEditable, so cells stay read-only whatever the
// edit triggers; vertical centring is added to the requested horizontal alignment.
QTableWidgetItem* Celda(const QString& texto, Qt::Alignment alineacion) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alineacion | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

void PrepararTabla(QTableWidget& tabla, const QStringList& cabeceras) {
    tabla.setColumnCount(int(cabeceras.size()));
    tabla.setHorizontalHeaderLabels(cabeceras);
    tabla.verticalHeader()->hide();
    tabla.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla.setSelectionMode(QAbstractItemView::SingleSelection);
    tabla.setWordWrap(false);
    // Row height is the font's line height plus 8 pixels; AjustarAlto multiplies this height by
    // the number of rows it shows.
    tabla.verticalHeader()->setDefaultSectionSize(tabla.fontMetrics().height() + 8);
}

QTableWidgetItem* CeldaNumero(const QString& texto) {
    return Celda(texto, Qt::AlignRight);
}

QTableWidgetItem* CeldaTexto(const QString& texto) {
    QTableWidgetItem* item = Celda(texto, Qt::AlignLeft);
    item->setToolTip(texto);
    return item;
}

// The new row goes after the last one, and the table takes ownership of each item placed in it.
void AnadirFila(QTableWidget& tabla, const QList<QTableWidgetItem*>& celdas) {
    const int fila = tabla.rowCount();
    tabla.insertRow(fila);
    for (int c = 0; c < celdas.size(); ++c)
        tabla.setItem(fila, c, celdas[c]);
}

void AjustarColumnas(QTableWidget& tabla) {
    // Names whole and numbers whole; a table too narrow for them scrolls sideways.
    QHeaderView* cabecera = tabla.horizontalHeader();
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecera->setStretchLastSection(true);
    // No column is narrower than the width of "0,0000" plus 12 pixels, so short numbers keep a
    // readable column.
    cabecera->setMinimumSectionSize(tabla.fontMetrics().horizontalAdvance(QStringLiteral("0,0000")) + 12);
}

void AjustarAlto(QTableWidget& tabla, int filas) {
    // With 3 rows and filas 10 the table is 3 rows high; with 20 rows and filas 10 it is 10 rows
    // high and the rest scroll.
    const int vistas = std::min(tabla.rowCount(), filas);
    tabla.setFixedHeight(tabla.horizontalHeader()->sizeHint().height() + 2 * tabla.frameWidth() +
                         vistas * tabla.verticalHeader()->defaultSectionSize());
}

} // namespace zenta
