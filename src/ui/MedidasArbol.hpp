#pragma once
// The names of the requirements-tree grid, measured once per model: what
// each column asks for (its longest name on one line), the least it needs
// (its longest word), the column widths for a given room, and the row
// heights that show every name whole at those widths, a merged name over
// the rows it spans. Only names longer than their column are laid out.
#include <QFont>
#include <QString>

#include <vector>

class QTableView;

namespace zenta {

class MedidasArbol {
public:
    MedidasArbol() = default;
    // Reads the grid's model, merged cells, fonts and margins.
    explicit MedidasArbol(const QTableView& arbol);

    // Per column, margins included.
    const std::vector<int>& deseados() const { return deseados_; }
    const std::vector<int>& minimos() const { return minimos_; }

    // The columns' widths in `ancho`: the last one (the indicators, a name
    // on every row) gets what it asks first, beyond their longest words the
    // others share what is left, and what they leave goes back to the last.
    // When even the words do not fit, every column gives way.
    std::vector<int> Anchos(int ancho) const;

    // One height per row when the columns are `anchos` wide: `altoFila` for
    // a name on one line, more for each further line a name needs.
    std::vector<int> Altos(const std::vector<int>& anchos, int altoFila) const;

private:
    struct Nombre {
        int fila = 0;
        int filas = 1;
        QString texto;
        int anchoLinea = 0; // on one line, margins included
        bool variasLineas = false;
    };
    std::vector<std::vector<Nombre>> columnas_;
    std::vector<int> deseados_;
    std::vector<int> minimos_;
    QFont fuente_;
    int margen_ = 0;
    int filas_ = 0;
};

} // namespace zenta
