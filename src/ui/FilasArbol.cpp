/*
 * Builds the flat row list of the requirements-tree grids from the model and answers questions
 * about cells: which node a cell shows, its display text, its accessible label and which cells
 * merge. In the three-column layout column 2 shows indicators (level 3); in the four-column layout
 * it shows subcriteria. Nivel, NodoCelda, TextoCelda and EtiquetaCelda all map columns to levels
 * this same way.
 */
#include "ui/FilasArbol.hpp"

#include <cstdio>

namespace zenta {

FilasArbol::FilasArbol(const Modelo& modelo) : cuatroColumnas_(AlgunCriterioConSubcriterios(modelo)) {
    for (std::size_t r = 0; r < modelo.requerimientos.size(); ++r) {
        const auto& req = modelo.requerimientos[r];
        const int nr = static_cast<int>(r) + 1;
        // A requirement without criteria still gets one row, so it still appears in the grid.
        if (req.hijos.empty())
            filas_.push_back({nr, -1, -1, -1});
        for (std::size_t c = 0; c < req.hijos.size(); ++c) {
            const auto& cri = req.hijos[c];
            const int nc = static_cast<int>(c) + 1;
            // A criterion with neither subcriteria nor indicators gets one row with s = -1.
            if (cri.subcriterios.empty() && cri.hijos.empty())
                filas_.push_back({nr, nc, -1, -1});
            for (std::size_t s = 0; s < cri.subcriterios.size(); ++s) {
                const auto& sub = cri.subcriterios[s];
                const int ns = static_cast<int>(s) + 1;
                if (sub.hijos.empty())
                    filas_.push_back({nr, nc, ns, -1});
                for (std::size_t i = 0; i < sub.hijos.size(); ++i)
                    filas_.push_back({nr, nc, ns, static_cast<int>(i) + 1});
            }
            // Direct indicators follow the subcriteria with s = 0. Example: one subcriterion
            // holding two indicators plus one direct indicator gives rows (s1,i1), (s1,i2),
            // (s0,i1).
            for (std::size_t i = 0; i < cri.hijos.size(); ++i)
                filas_.push_back({nr, nc, 0, static_cast<int>(i) + 1});
        }
    }
}

int FilasArbol::Nivel(int columna) const {
    // Example: without subcriteria the columns map to levels 0, 1 and 3; with them, to 0, 1, 2 and
    // 3.
    if (!cuatroColumnas_ && columna == 2)
        return 3;
    return columna;
}

int FilasArbol::Fila(const PosicionIndicador& p) const {
    // A linear search that skips rows without an indicator; it returns the first match.
    for (int k = 0; k < size(); ++k)
        if (filas_[static_cast<std::size_t>(k)].esIndicador() &&
            filas_[static_cast<std::size_t>(k)].posicion() == p)
            return k;
    return -1;
}

std::vector<Fusion> FilasArbol::Fusiones() const {
    // A node is identified by its indices down to its own level, so two
    // siblings with equal names never merge.
    auto mismoNodo = [](const FilaArbol& a, const FilaArbol& b, int nivel) {
        // Level 0 compares only r, level 1 adds c, and level 2 adds s. Adjacent direct indicators
        // of one criterion share s = 0, so they merge into one empty subcriterion cell.
        return a.r == b.r && (nivel < 1 || a.c == b.c) && (nivel < 2 || a.s == b.s);
    };
    std::vector<Fusion> fusiones;
    for (int columna = 0; columna < columnaIndicador(); ++columna) {
        const int nivel = Nivel(columna);
        int inicio = 0;
        // k runs up to size() inclusive so that the last span is closed. Example: r = 1, 1, 1, 2
        // in column 0 gives one span {0, 0, 3}; single rows give no span.
        for (int k = 1; k <= size(); ++k) {
            if (k < size() && mismoNodo(filas_[static_cast<std::size_t>(k)],
                                        filas_[static_cast<std::size_t>(inicio)], nivel))
                continue;
            if (k - inicio > 1)
                fusiones.push_back({columna, inicio, k - inicio});
            inicio = k;
        }
    }
    return fusiones;
}

const NodoRequerimiento* NodoCelda(const Modelo& modelo, const FilasArbol& filas, int fila, int columna) {
    // Out-of-range cells give nullptr, the same as an empty cell.
    if (fila < 0 || fila >= filas.size() || columna < 0 || columna >= filas.columnas())
        return nullptr;
    const FilaArbol& f = filas[fila];
    const int nivel = (!filas.cuatroColumnas() && columna == 2) ? 3 : columna;
    // Only a default-constructed row has r below 1.
    if (f.r < 1)
        return nullptr;
    const auto& req = modelo.requerimientos[static_cast<std::size_t>(f.r - 1)];
    if (nivel == 0)
        return &req;
    if (f.c < 1)
        return nullptr;
    const auto& cri = req.hijos[static_cast<std::size_t>(f.c - 1)];
    if (nivel == 1)
        return &cri;
    if (nivel == 2)
        return f.s >= 1 ? &cri.subcriterios[static_cast<std::size_t>(f.s - 1)] : nullptr;
    if (f.i < 1)
        return nullptr;
    const auto& indicadores =
        f.s >= 1 ? cri.subcriterios[static_cast<std::size_t>(f.s - 1)].hijos : cri.hijos;
    return &indicadores[static_cast<std::size_t>(f.i - 1)];
}

namespace {

std::string CodigoCelda(const FilaArbol& f, int nivel) {
    switch (nivel) {
    case 0:
        return CodigoRequerimiento(f.r);
    case 1:
        return CodigoCriterio(f.r, f.c);
    case 2:
        return CodigoSubcriterio(f.r, f.c, f.s);
    default:
        return CodigoIndicador(f.posicion());
    }
}

std::string Porcentaje(double peso, char decimal) {
    char texto[64];
    // Example: 12.5 with ',' as decimal character becomes "12,50".
    std::snprintf(texto, sizeof texto, "%.2f", peso);
    std::string s = texto;
    for (char& ch : s)
        if (ch == '.')
            ch = decimal;
    return s;
}

int NivelColumna(const FilasArbol& filas, int columna) {
    return (!filas.cuatroColumnas() && columna == 2) ? 3 : columna;
}

} // namespace

std::string TextoCelda(const Modelo& modelo, const FilasArbol& filas, int fila, int columna,
                       const OpcionesArbol& opciones, char decimal) {
    const NodoRequerimiento* nodo = NodoCelda(modelo, filas, fila, columna);
    if (!nodo)
        return {};
    const int nivel = NivelColumna(filas, columna);
    std::string texto;
    if (opciones.codigos)
        texto = "(" + CodigoCelda(filas[fila], nivel) + ") ";
    texto += nodo->nombre;
    // A node without a weight gets no weight line even when weights are asked for.
    if (opciones.pesos && nodo->peso)
        texto += "\nPeso: " + Porcentaje(*nodo->peso, decimal) + " %";
    // The unit is added only in indicator cells, and only when it is not empty.
    if (nivel == 3 && opciones.unidades && !nodo->funcion.unidad.empty())
        texto += " - (" + nodo->funcion.unidad + ")";
    return texto;
}

std::string EtiquetaCelda(const FilasArbol& filas, int fila, int columna) {
    // The label does not look the node up, so empty cells still get one. Any column past the
    // subcriterion level gets the indicator label.
    if (fila < 0 || fila >= filas.size())
        return {};
    const FilaArbol& f = filas[fila];
    switch (NivelColumna(filas, columna)) {
    case 0:
        return "requerimiento " + CodigoCelda(f, 0);
    case 1:
        return "criterio " + CodigoCelda(f, 1);
    case 2:
        return "subcriterio " + CodigoCelda(f, 2);
    default:
        return "indicador " + CodigoCelda(f, 3);
    }
}

} // namespace zenta
