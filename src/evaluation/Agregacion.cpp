/*
 * Computes each alternative's values up the tree. Each indicator value is normalised by its value
 * function and then weighted. Subcriterion, criterion, requirement and total nodes are each the
 * sum of their children's stored results. EvaluacionAlternativa writes into the alternative's
 * value slots in tree order, and ValorNodo reads those slots back, so each node must be computed
 * after its children. Suma holds the rules of that sum: empty children are skipped, any failure
 * fails the parent, and a sum past 1 beyond the tolerance fails.
 */
#include "evaluation/Agregacion.hpp"

#include "evaluation/FuncionesValor.hpp"
#include "evaluation/MensajesEvaluacion.hpp"

namespace zenta {
namespace {

// Positions count from 1; an index of 0 or less, or past the end, gives nullptr instead of reading
// out of range.
template <typename V> auto* En(V& vector, int indice) {
    return indice >= 1 && indice <= static_cast<int>(vector.size()) ? &vector[indice - 1] : nullptr;
}

// An empty weight adds nothing, as an empty number does in any sum.
double Fraccion(const Numero& peso) {
    // Weights are percentages: a weight of 25 gives 0.25.
    return peso.value_or(0.0) / 100.0;
}

// Sum of the children with a value, starting from no value. A failed child
// fails its parent: its message has been shown already.
class Suma {
public:
    void Anadir(const Resultado& hijo) {
        if (hijo.esError())
            error_ = true;
        else if (hijo.esNumero())
            suma_ = suma_.value_or(0.0) + hijo.valor();
    }
    Resultado Comprobar(const std::string& etiqueta, const ContextoEvaluacion& contexto) const {
        if (error_)
            return Resultado::Error();
        if (!suma_)
            return Resultado::Vacio();
        // A sum above 1 by no more than kToleranciaLimites is taken as exactly 1, so rounding in
        // the weights does not fail a node. Only a larger excess shows the message.
        if (*suma_ > 1.0 + kToleranciaLimites) {
            MensajeNodoSuperiorAUno(etiqueta, contexto);
            return Resultado::Error();
        }
        return Resultado::Numero(*suma_ > 1.0 ? 1.0 : *suma_);
    }

private:
    std::optional<double> suma_;
    bool error_ = false;
};

void SumarIndicadores(Suma& suma, const std::vector<ValoresIndicador>& indicadores) {
    for (const auto& indicador : indicadores)
        suma.Anadir(indicador.ponderado);
}

// One alternative's pass over the tree. Each node is computed only while the
// alternative is still complete, so nodes after the first missing value keep
// what they held.
class EvaluacionAlternativa {
public:
    EvaluacionAlternativa(Proyecto& proyecto, int a, const ContextoEvaluacion& contexto)
        : proyecto_(proyecto), alternativa_(proyecto.alternativas[a - 1]), a_(a), contexto_(contexto) {}

    // False when a node failed.
    bool Ejecutar() {
        // Reset before the pass, so a flag left by an earlier evaluation does not skip every node.
        alternativa_.incompleta = false;
        const auto& requerimientos = proyecto_.modelo.requerimientos;
        for (int r = 1; r <= static_cast<int>(requerimientos.size()); ++r) {
            const NodoRequerimiento& req = requerimientos[r - 1];
            ValoresRequerimiento* vr = En(alternativa_.requerimientos, r);
            for (int c = 1; c <= static_cast<int>(req.hijos.size()); ++c)
                Criterio(req, r, c, vr ? En(vr->criterios, c) : nullptr);
            // The requirement is summed after all its criteria, and the total after every
            // requirement, because ValorNodo reads the values those calls have just stored.
            Nodo(vr ? &vr->valor : nullptr, r, 0, 0);
        }
        Nodo(&alternativa_.total, 0, 0, 0);
        if (!alternativa_.incompleta && !alternativa_.total.esError())
            ++proyecto_.evaluadas;
        return !fallo_;
    }

private:
    void Criterio(const NodoRequerimiento& req, int r, int c, ValoresCriterio* vc) {
        const NodoRequerimiento& cri = req.hijos[c - 1];
        if (cri.tieneSubcriterios()) {
            for (int s = 1; s <= static_cast<int>(cri.subcriterios.size()); ++s) {
                const NodoRequerimiento& sub = cri.subcriterios[s - 1];
                ValoresSubcriterio* vs = vc ? En(vc->subcriterios, s) : nullptr;
                Indicadores(sub, PosicionIndicador{r, c, s, 0},
                            {Fraccion(sub.peso), Fraccion(cri.peso), Fraccion(req.peso)});
                Nodo(vs ? &vs->valor : nullptr, r, c, s);
            }
        } else {
            Indicadores(cri, PosicionIndicador{r, c, 0, 0}, {Fraccion(cri.peso), Fraccion(req.peso)});
        }
        Nodo(vc ? &vc->valor : nullptr, r, c, 0);
    }

    // The weighted value multiplies the normalised value by the indicator's
    // weight and then by each ancestor's, innermost first.
    void Indicadores(const NodoRequerimiento& padre, PosicionIndicador posicion,
                     std::initializer_list<double> ancestros) {
        for (int i = 1; i <= static_cast<int>(padre.hijos.size()); ++i) {
            posicion.i = i;
            const NodoRequerimiento& indicador = padre.hijos[i - 1];
            ValoresIndicador* valores = Valores(alternativa_, posicion);
            // An indicator with no value slot, or with no number, marks the alternative
            // incomplete. The loop still goes on, so the remaining indicators get their normalised
            // values.
            if (!valores) {
                alternativa_.incompleta = true;
                continue;
            }
            Resultado v =
                AplicarFuncionValor(indicador.codigo.empty() ? CodigoIndicador(posicion) : indicador.codigo,
                                    alternativa_, *valores, indicador.funcion, contexto_);
            valores->normalizado = v;
            // Cleared before the check, so a weighted value from an earlier pass is not summed
            // when this pass produces none.
            valores->ponderado = Resultado::Vacio();
            if (!v.esNumero()) {
                alternativa_.incompleta = true;
                continue;
            }
            // Example: a normalised value of 0.8 with weights of 50, 40, 50 and 25 (indicator,
            // subcriterion, criterion, requirement) gives 0.8 × 0.5 × 0.4 × 0.5 × 0.25 = 0.02.
            double ponderado = v.valor() * Fraccion(indicador.peso);
            for (double fraccion : ancestros)
                ponderado *= fraccion;
            valores->ponderado = Resultado::Numero(ponderado);
        }
    }

    void Nodo(Resultado* destino, int r, int c, int s) {
        if (alternativa_.incompleta || !destino)
            return;
        *destino = ValorNodo(proyecto_, a_, r, c, s, contexto_);
        // A failed node does not stop the pass; Ejecutar reports the failure once the whole
        // alternative is done.
        if (destino->esError())
            fallo_ = true;
    }

    Proyecto& proyecto_;
    Alternativa& alternativa_;
    int a_;
    const ContextoEvaluacion& contexto_;
    bool fallo_ = false;
};

} // namespace

// The innermost level comes first, then its ancestors: a=3, r=1, c=2, s=1 gives S1C2R1A3, and r=0
// gives the fixed prefix S0C0R0.
std::string EtiquetaNodo(int a, int r, int c, int s) {
    std::string alt = "A" + std::to_string(a);
    if (r == 0)
        return "S0C0R0" + alt;
    std::string req = "R" + std::to_string(r) + alt;
    if (c == 0)
        return req;
    std::string cri = "C" + std::to_string(c) + req;
    return s == 0 ? cri : "S" + std::to_string(s) + cri;
}

Resultado ValorNodo(const Proyecto& proyecto, int a, int r, int c, int s,
                    const ContextoEvaluacion& contexto) {
    Suma suma;
    const auto& modelo = proyecto.modelo;
    const Alternativa* alternativa = En(proyecto.alternativas, a);
    const NodoRequerimiento* req = En(modelo.requerimientos, r);
    const NodoRequerimiento* cri = req ? En(req->hijos, c) : nullptr;
    // Each pointer is null when its level is out of range for the model or the alternative. A node
    // for which no branch below finds values keeps an empty sum and gives "Vacio".
    const ValoresRequerimiento* vr = alternativa && req ? En(alternativa->requerimientos, r) : nullptr;
    const ValoresCriterio* vc = vr && cri ? En(vr->criterios, c) : nullptr;
    if (alternativa && r == 0) {
        // Walks the model's requirement count, and En skips positions for which the alternative
        // holds no values.
        for (int i = 1; i <= static_cast<int>(modelo.requerimientos.size()); ++i)
            if (const auto* hijo = En(alternativa->requerimientos, i))
                suma.Anadir(hijo->valor);
    } else if (vr && c == 0) {
        for (int i = 1; i <= static_cast<int>(req->hijos.size()); ++i)
            if (const auto* hijo = En(vr->criterios, i))
                suma.Anadir(hijo->valor);
    } else if (vc && s != 0) {
        if (const auto* vs = En(vc->subcriterios, s))
            SumarIndicadores(suma, vs->indicadores);
    } else if (vc) {
        // A criterion with subcriteria is the sum of its subcriteria only.
        if (cri->tieneSubcriterios()) {
            for (const auto& vs : vc->subcriterios)
                suma.Anadir(vs.valor);
        } else {
            SumarIndicadores(suma, vc->indicadores);
        }
    }
    return suma.Comprobar(EtiquetaNodo(a, r, c, s), contexto);
}

Resultado EvaluarProyecto(Proyecto& proyecto, const ContextoEvaluacion& contexto) {
    proyecto.evaluadas = 0;
    proyecto.recorridas = 0;
    for (int a = 1; a <= static_cast<int>(proyecto.alternativas.size()); ++a) {
        // Set before the pass, so after a failure it names the alternative where evaluation
        // stopped.
        proyecto.recorridas = a;
        if (!EvaluacionAlternativa(proyecto, a, contexto).Ejecutar())
            return Resultado::Error();
    }
    return Resultado::Vacio();
}

} // namespace zenta
