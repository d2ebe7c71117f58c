#pragma once
// The options of an optional-indicators function while the user picks and
// values them: which are ticked, the value text of each, how many are left.
#include "core/Modelo.hpp"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace zenta {

class ModeloOptativos : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { Sel = 0, Enunciado = 1, Valor = 2, Unidades = 3 };

    // `textos`: the stored value of each option as text, empty when none.
    // One row per option of the function, however many texts come: a
    // project may store more or fewer slots than its model has options.
    ModeloOptativos(const FuncionValor& funcion, QStringList textos, QObject* padre = nullptr);

    // Fills the rows again from stored values; nothing counts as touched.
    void Cargar(QStringList textos);

    int seleccionables() const { return seleccionables_; }
    int restantes() const;
    int opciones() const { return static_cast<int>(textos_.size()); }
    bool seleccionado(int fila) const { return seleccionados_[static_cast<std::size_t>(fila)]; }
    QString texto(int fila) const { return textos_.at(fila); }

    // Ticks or unticks a row; false when no more may be ticked.
    bool Seleccionar(int fila);
    void setTexto(int fila, const QString& texto);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

signals:
    void restantesCambiados(int restantes);

private:
    FuncionValor funcion_;
    int seleccionables_;
    QStringList textos_;
    std::vector<bool> seleccionados_;
};

} // namespace zenta
