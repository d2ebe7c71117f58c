#pragma once
// The row map of the requirements-tree grids: grid row k (0-based, the
// header is not a row here) stands for the indicator at FilasArbol[k]. Both
// layouts and every window that edits a value-grid row read the same map.
#include "core/Modelo.hpp"

#include <string>
#include <vector>

namespace zenta {

// 1-based indices; s = 0 for an indicator directly under its criterion; -1
// for the levels a row lacks (a requirement without criteria, a criterion
// without indicators or subcriteria).
struct FilaArbol {
    int r = -1, c = -1, s = -1, i = -1;
    bool esIndicador() const { return i >= 1; }
    PosicionIndicador posicion() const { return {r, c, s < 0 ? 0 : s, i}; }
    bool operator==(const FilaArbol&) const = default;
};

// Cells of one column that show the same node, merged into one.
struct Fusion {
    int columna = 0;
    int fila = 0;
    int filas = 1;
};

class FilasArbol {
public:
    FilasArbol() = default;
    // Walks the model in its order: requirements, their criteria, per
    // criterion first its subcriteria with their indicators, then its direct
    // indicators.
    explicit FilasArbol(const Modelo& modelo);

    int size() const { return static_cast<int>(filas_.size()); }
    const FilaArbol& operator[](int k) const { return filas_[static_cast<std::size_t>(k)]; }
    // 4 columns when any criterion has subcriteria, 3 otherwise.
    int columnas() const { return cuatroColumnas_ ? 4 : 3; }
    bool cuatroColumnas() const { return cuatroColumnas_; }
    int columnaIndicador() const { return columnas() - 1; }
    // Row of an indicator, -1 when it has none.
    int Fila(const PosicionIndicador& p) const;
    // Spans of equal adjacent nodes in every column but the indicator column.
    std::vector<Fusion> Fusiones() const;

private:
    // The node a column shows for a row: level 0 requirement ... 3 indicator.
    int Nivel(int columna) const;
    std::vector<FilaArbol> filas_;
    bool cuatroColumnas_ = false;
};

struct OpcionesArbol {
    bool codigos = true;
    bool pesos = false;
    bool unidades = true;
};

// The node a cell shows; nullptr for an empty cell (a missing level).
const NodoRequerimiento* NodoCelda(const Modelo& modelo, const FilasArbol& filas, int fila, int columna);

// "(" code ") " name, then the weight and the unit as the options ask.
std::string TextoCelda(const Modelo& modelo, const FilasArbol& filas, int fila, int columna,
                       const OpcionesArbol& opciones, char decimal);

// "requerimiento R1", "criterio C2R1", "subcriterio S1C2R1", "indicador I3S1C2R1"...
std::string EtiquetaCelda(const FilasArbol& filas, int fila, int columna);

} // namespace zenta
