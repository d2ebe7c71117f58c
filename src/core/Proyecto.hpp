#pragma once
// The open project: a full copy of its model and the alternatives with the
// values entered for every indicator.
#include "core/Modelo.hpp"
#include "core/Resultado.hpp"
#include "core/ValorEntrada.hpp"

#include <string>
#include <vector>

namespace zenta {

// The values of one indicator for one alternative: a (component slot, stage
// slot, value slot) array. The last component slot is the total over all
// components ("TODO"), the last stage slot the whole life cycle ("TOTAL").
class ValoresIndicador {
public:
    ValoresIndicador() = default;
    ValoresIndicador(int ranurasComponentes, int ranurasEtapas, int numValores);

    int ranurasComponentes() const { return componentes_; }
    int ranurasEtapas() const { return etapas_; }
    int numValores() const { return valores_; }

    // 0-based slots.
    ValorEntrada& valor(int componente, int etapa, int ranura) {
        return celdas_[Indice(componente, etapa, ranura)];
    }
    const ValorEntrada& valor(int componente, int etapa, int ranura) const {
        return celdas_[Indice(componente, etapa, ranura)];
    }
    // The cell the value functions read: last component slot, last stage slot.
    ValorEntrada& total(int ranura) { return valor(componentes_ - 1, etapas_ - 1, ranura); }
    const ValorEntrada& total(int ranura) const { return valor(componentes_ - 1, etapas_ - 1, ranura); }

    const std::vector<ValorEntrada>& celdas() const { return celdas_; }

    // Evaluation results, not stored in the project file.
    Resultado normalizado;
    Resultado ponderado;

    bool operator==(const ValoresIndicador&) const = default;

private:
    std::size_t Indice(int componente, int etapa, int ranura) const {
        return (static_cast<std::size_t>(componente) * etapas_ + etapa) * valores_ + ranura;
    }
    int componentes_ = 1;
    int etapas_ = 1;
    int valores_ = 0;
    std::vector<ValorEntrada> celdas_;
};

struct ValoresSubcriterio {
    Resultado valor;
    std::vector<ValoresIndicador> indicadores;
    bool operator==(const ValoresSubcriterio&) const = default;
};

struct ValoresCriterio {
    Resultado valor;
    int numSubcriterios = 0; // copied from the model
    std::vector<ValoresSubcriterio> subcriterios;
    std::vector<ValoresIndicador> indicadores; // only when there are no subcriteria
    bool operator==(const ValoresCriterio&) const = default;
};

struct ValoresRequerimiento {
    Resultado valor;
    std::vector<ValoresCriterio> criterios;
    bool operator==(const ValoresRequerimiento&) const = default;
};

struct Alternativa {
    std::string nombre;
    bool incompleta = false; // set by the evaluation
    Resultado total;         // the alternative's index
    std::vector<ValoresRequerimiento> requerimientos;
    bool operator==(const Alternativa&) const = default;
};

struct Proyecto {
    std::string aplicacion;    // PRO_APL, kept as read
    std::string ruta;          // project file; empty for a new project
    std::string rutaCompilado; // last compiled file chosen
    std::string nombre;
    std::string descripcion; // never filled; written by the report as is
    Modelo modelo;
    int numIndicadores = 0;
    int ranurasComponentes = 0;
    int ranurasEtapas = 0;
    std::vector<Alternativa> alternativas;
    int evaluadas = 0;  // alternatives evaluated by the last compilation
    int recorridas = 0; // alternatives it reached: it stops at the first "Error"
    // The file at ruta did not read whole: a part of it failed and was left
    // out, so saving over that file would lose it. Not stored.
    bool lecturaParcial = false;
};

// Empty project on an empty model; the application tag is kept.
void NuevoProyecto(Proyecto& proyecto);

// Recomputes the indicator count and the component and stage slots from the model.
void RecalcularCuentas(Proyecto& proyecto);

// A new alternative with every value array sized from the model and empty.
Alternativa CrearAlternativa(const Modelo& modelo, std::string nombre);

// The value array of an indicator; nullptr when the position does not carry values.
ValoresIndicador* Valores(Alternativa& alternativa, const PosicionIndicador& p);
const ValoresIndicador* Valores(const Alternativa& alternativa, const PosicionIndicador& p);

} // namespace zenta
