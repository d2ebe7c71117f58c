/*
 * Turns a tree widget into a ListaImpresion and prints it. ListaDeControl copies the header
 * titles, the section widths and the texts of each top-level row; child items are not copied.
 * InicioColumnas turns the widths into x positions on the paper. ImprimirLista paints the title, a
 * blank line, the header, a rule and then the rows through a Cursor. The Cursor moves down one
 * line spacing at a time and starts a new page when the next line would not fit.
 */
#include "ui/mdlImpresion.hpp"

#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTreeWidget>

#include <cmath>
#include <stdexcept>

namespace zenta {
namespace {

// The printer's print position: text is written at it, a line end moves it
// to the left margin of the next line, and a full page starts a new one.
class Cursor {
public:
    Cursor(QPagedPaintDevice& dispositivo, QPainter& pintor) : dispositivo_(dispositivo), pintor_(pintor) {
        // The line height is taken once, from the painter's font at construction.
        alto_ = pintor.fontMetrics().lineSpacing();
    }
    void Texto(int x, const QString& texto) {
        // drawText puts the text's baseline at the given y, so the ascent is added to the line's
        // top.
        pintor_.drawText(x, y_ + pintor_.fontMetrics().ascent(), texto);
    }
    void FinDeLinea() {
        y_ += alto_;
        // A new page starts when the following line would cross the bottom. With a height of 1000
        // and lines of 20, y = 990 gives 1010 > 1000, so the page breaks.
        if (y_ + alto_ > pintor_.viewport().height()) {
            dispositivo_.newPage();
            y_ = 0;
        }
    }
    void Raya(int ancho) {
        pintor_.setPen(Qt::black);
        // The rule is drawn along the top of the current line.
        pintor_.drawLine(0, y_, ancho, y_);
    }

private:
    QPagedPaintDevice& dispositivo_;
    QPainter& pintor_;
    int y_ = 0;
    int alto_ = 0;
};

} // namespace

ListaImpresion ListaDeControl(const QTreeWidget& control, const QString& tituloVentana) {
    ListaImpresion lista;
    lista.tituloVentana = tituloVentana;
    for (int k = 0; k < control.columnCount(); ++k)
        lista.columnas.append({control.headerItem()->text(k), control.header()->sectionSize(k)});
    for (int i = 0; i < control.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = control.topLevelItem(i);
        FilaImpresion fila{item->text(0), {}};
        for (int k = 1; k < control.columnCount(); ++k)
            fila.subelementos.append(item->text(k));
        lista.filas.append(fila);
    }
    return lista;
}

QList<int> InicioColumnas(const QList<ColumnaImpresion>& columnas, int anchoImprimible) {
    double total = 0;
    for (const auto& c : columnas)
        total += c.ancho;
    QList<int> inicios;
    int x = 0;
    for (const auto& c : columnas) {
        inicios.append(x);
        // Each width is rounded separately: widths 1, 1, 1 on 100 units give 33 each and starts at
        // 0, 33 and 66. When the total width is 0, every column starts at 0.
        x += total > 0 ? static_cast<int>(std::lround(anchoImprimible * c.ancho / total)) : 0;
    }
    return inicios;
}

void ImprimirLista(QPagedPaintDevice& dispositivo, const ListaImpresion& lista) {
    QPainter pintor;
    // When begin fails, the painter is not active, so nothing is drawn before the exception.
    if (!pintor.begin(&dispositivo))
        throw std::runtime_error("the printer cannot be painted on");
    const int ancho = pintor.viewport().width();
    const QList<int> inicios = InicioColumnas(lista.columnas, ancho);
    Cursor cursor(dispositivo, pintor);

    cursor.Texto(0, lista.tituloVentana);
    cursor.FinDeLinea();
    cursor.FinDeLinea();
    for (int k = 0; k < lista.columnas.size(); ++k)
        cursor.Texto(inicios[k], lista.columnas[k].titulo);
    cursor.FinDeLinea();
    cursor.Raya(ancho);
    cursor.FinDeLinea();
    for (const auto& fila : lista.filas) {
        cursor.Texto(0, fila.texto);
        // A row with fewer subitems than columns leaves the last cells blank. Subitems beyond the
        // last column are not printed.
        for (int k = 1; k < inicios.size() && k - 1 < fila.subelementos.size(); ++k)
            cursor.Texto(inicios[k], fila.subelementos[k - 1]);
        cursor.FinDeLinea();
    }
    if (!pintor.end())
        throw std::runtime_error("the print job failed");
}

} // namespace zenta
