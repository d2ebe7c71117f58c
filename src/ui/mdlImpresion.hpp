#pragma once
// Printing a multi-column list as a simple table: the main window's caption,
// a header row, a rule, then one line per row. Columns keep their relative
// widths on paper: each starts at the running sum of the individually
// rounded widths, scaled to the printable width.
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTreeWidget;

namespace zenta {

struct ColumnaImpresion {
    QString titulo;
    int ancho = 0; // in any unit: only the proportions count
};

struct FilaImpresion {
    QString texto;            // first column
    QStringList subelementos; // further columns
};

struct ListaImpresion {
    QString tituloVentana;
    QList<ColumnaImpresion> columnas;
    QList<FilaImpresion> filas;
};

// The list as a tree widget in report style holds it.
ListaImpresion ListaDeControl(const QTreeWidget& control, const QString& tituloVentana);

// Prints on the device (a printer, a PDF writer); throws std::runtime_error
// when the device cannot be painted on.
void ImprimirLista(QPagedPaintDevice& dispositivo, const ListaImpresion& lista);

// Where each column starts on a printable width.
QList<int> InicioColumnas(const QList<ColumnaImpresion>& columnas, int anchoImprimible);

} // namespace zenta
