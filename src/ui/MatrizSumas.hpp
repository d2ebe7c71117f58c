#pragma once
// The life-cycle value matrix of one indicator of one alternative: stages by
// components, the stage totals in the last row and the component totals in
// the last column. It holds a copy of the values while the matrix window is
// open and keeps the totals in step with what the user types.
#include "core/Proyecto.hpp"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace zenta {

class MatrizSumas : public QAbstractTableModel {
    Q_OBJECT
public:
    // Where a cell stands: a value, a stage's component total, a component's
    // life-cycle total, or the grand total.
    enum class Tipo { Centro, TotalFila, TotalColumna, TotalMatriz };

    MatrizSumas(const ValoresIndicador& valores, QStringList rotulosEtapas, QStringList rotulosComponentes,
                char decimal, QObject* padre = nullptr);

    // Value slot 0 of every (component, stage) cell back into the indicator.
    void Volcar(ValoresIndicador& valores) const;

    int etapas() const { return etapas_; }
    int componentes() const { return componentes_; }
    const ValorEntrada& valor(int etapa, int componente) const;
    Tipo TipoCelda(int etapa, int componente) const;

    // Sum of a row's component values (total column excluded), or of a
    // column's stage values (total row excluded); nothing when a part is
    // empty or there are no parts.
    std::optional<double> SumaFila(int etapa) const;
    std::optional<double> SumaColumna(int componente) const;

    // A finished edit of a cell, with the sums and refusals of its kind: a
    // total that contradicts a complete sum keeps the old text, a text that
    // is not a number empties the cell, a number too large to store leaves
    // the cell unchanged.
    enum class Entrada { Aceptada, TotalRechazado, NoEsNumero, DemasiadoGrande };
    Entrada Confirmar(int etapa, int componente, const QString& texto);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    ValorEntrada& celda(int etapa, int componente);
    void Poner(int etapa, int componente, std::optional<double> valor);
    void RecalcularTotal();
    bool Rechazar(int etapa, int componente, double nuevo) const;

    int etapas_;
    int componentes_;
    std::vector<ValorEntrada> celdas_;
    QStringList rotulosEtapas_;
    QStringList rotulosComponentes_;
    char decimal_;
    bool totalSinCalcular_ = true;
};

} // namespace zenta
