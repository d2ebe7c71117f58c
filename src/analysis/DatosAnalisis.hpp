#pragma once
// What every analysis works on, taken once from a project: the alternatives
// that evaluate completely, the requirements tree as weights in sibling
// groups, and for each complete alternative the normalised value of every
// indicator and the inputs its value function read. The analyses only read
// it and it refers to nothing outside itself, so a window may keep it while
// the project changes and several analyses may run on it at once.
#include "analysis/FuncionPreparada.hpp"
#include "core/Proyecto.hpp"

#include <string>
#include <vector>

namespace zenta {

enum class NivelNodo { Requerimiento, Criterio, Subcriterio, Indicador };

struct NodoAnalisis {
    std::string codigo; // "R1", "C2R1", "S1C2R1", "I1S1C2R1"
    std::string nombre;
    NivelNodo nivel = NivelNodo::Requerimiento;
    double peso = 0.0;  // percent among its siblings; an empty weight counts as 0
    int padre = -1;     // index in nodos; -1 for a requirement
    int grupo = 0;      // index in grupos of its sibling group
    int indicador = -1; // for an indicator, its index in DatosAnalisis::indicadores
};

struct GrupoHermanos {
    int padre = -1;            // index in nodos; -1 for the requirements
    std::vector<int> miembros; // indices in nodos, in order
    double suma = 0.0;         // W, the sum of their weights, percent
};

// A life-cycle stage or a leaf component, as the tornado moves it.
struct ParteCicloVida {
    std::string codigo; // "E2" for a stage, "C3" or "S1C2" for a component or subcomponent
    std::string nombre; // a subcomponent as "Componente (Subcomponente)"
};

enum class EstadoAnalisis {
    Listo,
    SinAlternativasCompletas,
    ErrorEvaluacion, // a node sum went above 1: the evaluation's "Error"
};

struct DatosAnalisis {
    EstadoAnalisis estado = EstadoAnalisis::Listo;
    std::vector<std::string> alternativas; // the complete ones, in project order
    std::vector<int> posiciones;           // index of each in the project's alternatives
    std::vector<std::string> incompletas;  // the others, in project order

    // The nodes that carry weights, in the order the model file writes them;
    // direct indicators of a criterion with subcriteria carry no values and
    // are left out. Every group comes after the group of its parent.
    std::vector<NodoAnalisis> nodos;
    std::vector<GrupoHermanos> grupos;
    std::vector<int> indicadores;            // node of each indicator, in tree order
    std::vector<FuncionPreparada> funciones; // per indicator

    // Per alternative a and indicator i, at a * indicadores.size() + i.
    std::vector<double> normalizados;
    struct Entradas {
        std::size_t inicio = 0; // into celdas
        int cuenta = 0;         // value slots
    };
    std::vector<Entradas> entradas;
    std::vector<ValorEntrada> celdas; // the total cells the functions read
    // Per entry of celdas: the amount of each stage and then of each leaf
    // component in that slot, as the matrix of sums adds them up; NaN where
    // the cells are empty.
    std::vector<double> repartos;
    std::vector<ParteCicloVida> etapas, componentes;

    // Per node n and alternative a, at n * alternativas.size() + a: the node's
    // value below its own weight (an indicator's normalised value; a parent's
    // sum of its children's values times their weights as fractions).
    std::vector<double> valoresNodo;
    std::vector<double> trayectorias; // per node: product of its ancestors' weights as fractions
    std::vector<double> totales;      // per alternative

    std::size_t numAlternativas() const { return alternativas.size(); }
    std::size_t numIndicadores() const { return indicadores.size(); }
    double valorNodo(int nodo, std::size_t a) const {
        return valoresNodo[std::size_t(nodo) * numAlternativas() + a];
    }
    double normalizado(std::size_t a, std::size_t i) const { return normalizados[a * numIndicadores() + i]; }
    std::span<const ValorEntrada> celda(std::size_t a, std::size_t i) const {
        const Entradas& e = entradas[a * numIndicadores() + i];
        return {celdas.data() + e.inicio, static_cast<std::size_t>(e.cuenta)};
    }
    // Amount of stage or component `parte` (stages first) in one slot of a
    // total cell.
    double reparto(std::size_t a, std::size_t i, int ranura, std::size_t parte) const {
        const Entradas& e = entradas[a * numIndicadores() + i];
        return repartos[(e.inicio + std::size_t(ranura)) * (etapas.size() + componentes.size()) + parte];
    }
    // -1 when there is none.
    int BuscarNodo(const std::string& codigo) const;
    int BuscarAlternativa(const std::string& nombre) const;
    // The top-ranked alternative; ties go to the first in project order.
    int Primera() const;
};

// A copy of the project that keeps only the total cells (all the value
// functions read), evaluated with no messages; `error` tells that the
// evaluation stopped with "Error".
Proyecto EvaluarSinMensajes(const Proyecto& proyecto, bool& error);

// Evaluates a copy of the project with no messages and takes what the
// analyses need. Only a project whose state is Listo can be analysed.
DatosAnalisis PrepararAnalisis(const Proyecto& proyecto);

} // namespace zenta
