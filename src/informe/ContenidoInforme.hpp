#pragma once
// What a results report holds, in numbers: the project's and model's header,
// the ranking, every node's contribution and satisfaction per complete
// alternative, every indicator's entered and normalised values, the
// alternatives left out, the sensitivity of the winner to each requirement's
// and criterion's weight, and the last robustness run when there is one.
// Every format of the report (PDF, web page, workbook) is made from this.
#include "analysis/DatosAnalisis.hpp"
#include "analysis/Robustez.hpp"
#include "core/Proyecto.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zenta {

struct CabeceraInforme {
    std::string proyecto, descripcionProyecto;
    std::string modelo, descripcionModelo, referencia, version, fecha, localizacion, autor;
    std::string fechaInforme;
    int completas = 0, incompletas = 0;
};

// One complete alternative in the ranking.
struct PuestoInforme {
    int alternativa = 0; // index into ContenidoInforme::alternativas
    double total = 0.0;
    std::vector<double> requerimientos; // each requirement's value (its part of the total)
};

// A requirement, criterion or subcriterion, or an indicator.
struct NodoInforme {
    std::string codigo, nombre;
    NivelNodo nivel = NivelNodo::Requerimiento;
    int profundidad = 0;   // 0 requirement, 1 criterion, 2 subcriterion
    double peso = 0.0;     // percent among its siblings
    double pesoRuta = 0.0; // product of the weights on its path, itself included, as a fraction
    // Per complete alternative (ContenidoInforme::completas): the node's value
    // as the evaluation gives it (its weighted share of the total), and that
    // value over pesoRuta (nothing when pesoRuta is 0 or there is no value).
    std::vector<std::optional<double>> contribucion, satisfaccion;
};

// An indicator's figures for one alternative.
struct ValorIndicadorInforme {
    std::vector<ValorEntrada> entrada; // the total cell, one entry per value slot
    Resultado normalizado;
    // Where the alternative stands on the plotted function: the entered
    // value of a continuous or step function, the sum of points of a score.
    std::optional<double> abscisa;
};

struct IndicadorInforme {
    PosicionIndicador posicion;
    int nodo = 0; // index into ContenidoInforme::nodos
    FuncionValor funcion;
    std::vector<ValorIndicadorInforme> valores; // per alternative, in project order
};

// An alternative left out, and each indicator that left it out and why.
struct ExclusionInforme {
    int alternativa = 0;
    std::vector<std::string> motivos;
};

// The winner under one requirement's or criterion's weight.
struct SensibilidadInforme {
    int nodo = 0;          // index into ContenidoInforme::nodos
    double peso = 0.0;     // its weight, percent
    double hermanos = 0.0; // the sum of its group's weights, the most it can take
    // The weights between which today's winner stays on top.
    double desde = 0.0, hasta = 0.0;
    struct Cambio {
        double peso = 0.0;
        int de = 0, a = 0; // complete alternatives (ContenidoInforme::completas)
    };
    std::vector<Cambio> cambios;
};

struct RobustezInforme {
    OpcionesRobustez opciones;
    ResultadoRobustez resultado; // indexed by complete alternative
};

struct ContenidoInforme {
    CabeceraInforme cabecera;
    std::vector<std::string> alternativas; // every alternative, in project order
    std::vector<int> completas;            // the complete ones (indices into alternativas)
    std::vector<std::string> requerimientos;
    std::vector<PuestoInforme> clasificacion; // highest total first
    int ganadora = 0;                         // index into completas
    std::vector<NodoInforme> nodos;           // tree order, indicators included
    std::vector<IndicadorInforme> indicadores;
    std::vector<ExclusionInforme> exclusiones;
    std::vector<SensibilidadInforme> sensibilidad;
    std::optional<RobustezInforme> robustez;
};

struct PedidoInforme {
    std::string fecha; // today's date as the user writes it
    char decimal = ',';
    // A robustness run on this very project, with its settings.
    std::optional<RobustezInforme> robustez;
};

struct ResultadoContenido {
    EstadoAnalisis estado = EstadoAnalisis::Listo;
    ContenidoInforme contenido; // filled when Listo
};

// Evaluates a copy of the project with no messages and gathers the report.
// A project with no complete alternative, or whose evaluation stops with
// "Error", has no report.
ResultadoContenido PrepararContenido(const Proyecto& proyecto, const PedidoInforme& pedido);

// The same, on data already prepared for the analyses of this project.
ResultadoContenido PrepararContenido(const Proyecto& proyecto, const DatosAnalisis& datos,
                                     const PedidoInforme& pedido);

} // namespace zenta
