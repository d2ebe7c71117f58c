#include "ui/TablasAnalisis.hpp"

#include <QHeaderView>
#include <QTableWidget>

namespace zenta {
namespace {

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
}

QTableWidgetItem* CeldaNumero(const QString& texto) {
    return Celda(texto, Qt::AlignRight);
}

QTableWidgetItem* CeldaTexto(const QString& texto) {
    QTableWidgetItem* item = Celda(texto, Qt::AlignLeft);
    item->setToolTip(texto);
    return item;
}

void AnadirFila(QTableWidget& tabla, const QList<QTableWidgetItem*>& celdas) {
    const int fila = tabla.rowCount();
    tabla.insertRow(fila);
    for (int c = 0; c < celdas.size(); ++c)
        tabla.setItem(fila, c, celdas[c]);
}

void AjustarColumnas(QTableWidget& tabla) {
    tabla.resizeColumnsToContents();
    QHeaderView* cabecera = tabla.horizontalHeader();
    cabecera->setSectionResizeMode(QHeaderView::Interactive);
    // The table fills its width: what is left goes to the last column.
    cabecera->setStretchLastSection(true);
}

} // namespace zenta
