#pragma once
// The requirements-tree grid as an item model: one row per FilasArbol entry,
// one column per tree level; texts are built when the view asks for them.
#include "ui/FilasArbol.hpp"

#include <QAbstractTableModel>

#include <memory>

class QTableView;

namespace zenta {

class Sesion;

class ModeloArbol : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloArbol(Sesion& sesion, OpcionesArbol opciones, QObject* padre = nullptr);

    void Reconstruir(std::shared_ptr<const FilasArbol> filas);
    const FilasArbol& filas() const { return *filas_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

private:
    Sesion& sesion_;
    OpcionesArbol opciones_;
    std::shared_ptr<const FilasArbol> filas_;
};

// Merges the cells of each node over the rows of its indicators.
void AplicarFusiones(QTableView& vista, const FilasArbol& filas);

} // namespace zenta
