#pragma once
// The read-only tables of the analysis windows: headers, rows of cells,
// numbers to the right, names to the left with their whole text in a
// tooltip, columns as wide as what they hold.
#include <QList>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

namespace zenta {

void PrepararTabla(QTableWidget& tabla, const QStringList& cabeceras);
QTableWidgetItem* CeldaNumero(const QString& texto);
QTableWidgetItem* CeldaTexto(const QString& texto);
void AnadirFila(QTableWidget& tabla, const QList<QTableWidgetItem*>& celdas);
// Columns sized to their contents; the last takes what is left.
void AjustarColumnas(QTableWidget& tabla);
// The table as high as its rows, up to `filas` of them; more scroll.
void AjustarAlto(QTableWidget& tabla, int filas);

} // namespace zenta
