/*
 * Rebuilds a QTreeWidget from a model. The root item stands for the model, and
 * RecorrerRequerimientos calls back once for each requirement node. The callback hangs a new item,
 * captioned with the node's code and name, under the parent item it is handed and returns that
 * item to the walk.
 */
#include "ui/ArbolRequerimientos.hpp"

#include "ui/ImagenesNodo.hpp"
#include "ui/InformeRequerimientos.hpp"
#include "ui/RecorridoRequerimientos.hpp"

#include <QTreeWidget>

namespace zenta {
namespace {

QTreeWidgetItem* NuevoItem(QTreeWidgetItem* padre, const QString& clave, const QString& texto, int imagen) {
    auto* item = new QTreeWidgetItem(padre, {texto});
    item->setData(0, Qt::UserRole, clave);
    item->setIcon(0, QIcon(PixmapNodo(imagen)));
    item->setExpanded(true);
    return item;
}

} // namespace

void LlenarArbolRequerimientos(QTreeWidget& arbol, const Modelo& modelo, VarianteArbol variante,
                               char decimal) {
    // Deletes the items of the previous fill, which the tree owns.
    arbol.clear();
    auto* raiz = new QTreeWidgetItem(&arbol);
    raiz->setText(0, QStringLiteral("Modelo ") + QString::fromStdString(modelo.nombre).toLower());
    raiz->setData(0, Qt::UserRole, QStringLiteral("M"));
    raiz->setIcon(0, QIcon(PixmapNodo(kImagenModelo)));
    raiz->setExpanded(true);
    // The level numbers are also the numbers of the level pictures.
    RecorrerRequerimientos(
        modelo, raiz,
        [&](const NodoRequerimiento& nodo, const std::string& codigo, int nivel, QTreeWidgetItem* padre) {
            const QString clave = QString::fromStdString(codigo);
            // For code "1.2" and name "Coste" the caption is "(1.2) Coste". With ConPesos and a
            // weight set, " (… %)" follows, written by TextoPeso with the given decimal character;
            // a node without a weight shows none.
            QString texto = QStringLiteral("(%1) %2").arg(clave, QString::fromStdString(nodo.nombre));
            if (variante == VarianteArbol::ConPesos && nodo.peso)
                texto += QStringLiteral(" (%1 %)").arg(TextoPeso(*nodo.peso, decimal));
            return NuevoItem(padre, clave, texto, nivel);
        });
}

} // namespace zenta
