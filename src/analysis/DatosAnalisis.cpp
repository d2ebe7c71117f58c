/*
 * Prepares the data of the robustness analysis from a project. Arbol flattens the model into nodes
 * and sibling groups, each group naming its parent node. A light copy of the alternatives, keeping
 * only total cells, is then evaluated without messages to find the complete ones and their
 * normalized indicator values. TomarEntradas takes the input cells and stage and component amounts
 * from the full project. ValoresDelArbol then sums weighted values up to per-alternative totals
 * and sets each node's path weight. PrepararAnalisis runs these steps in that order, since each
 * uses what the one before filled in.
 */
#include "analysis/DatosAnalisis.hpp"

#include "analysis/Empates.hpp"
#include "evaluation/Agregacion.hpp"

#include <cmath>
#include <limits>

namespace zenta {
namespace {

// NaN marks an amount that cannot be derived, so entries keep their place.
constexpr double kSinReparto = std::numeric_limits<double>::quiet_NaN();

// The analyses evaluate with no messages: faults only make an alternative
// incomplete or the evaluation fail, which the caller reports as a whole.
class InterlocutorMudo : public Interlocutor {
public:
    Respuesta Mostrar(const Mensaje&) override { return Respuesta::Aceptar; }
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }
};

// The value functions read only the total cell, so the evaluation runs on
// alternatives that keep just that cell, in the shape the alternative has.
ValoresIndicador SoloTotal(const ValoresIndicador& v) {
    // A single component slot and a single stage slot, with the original number of value slots.
    ValoresIndicador copia(1, 1, v.numValores());
    for (int j = 0; j < v.numValores(); ++j)
        copia.total(j) = v.total(j);
    return copia;
}

template <typename T> std::vector<ValoresIndicador> SoloTotales(const T& indicadores) {
    std::vector<ValoresIndicador> copia;
    copia.reserve(indicadores.size());
    for (const auto& v : indicadores)
        copia.push_back(SoloTotal(v));
    return copia;
}

// Only the name and the shape of requirements, criteria and subcriteria are kept; every other
// field starts from its default.
Alternativa CopiaLigera(const Alternativa& original) {
    Alternativa alt;
    alt.nombre = original.nombre;
    for (const auto& vr : original.requerimientos) {
        auto& r = alt.requerimientos.emplace_back();
        for (const auto& vc : vr.criterios) {
            auto& c = r.criterios.emplace_back();
            c.numSubcriterios = vc.numSubcriterios;
            c.indicadores = SoloTotales(vc.indicadores);
            for (const auto& vs : vc.subcriterios)
                c.subcriterios.emplace_back().indicadores = SoloTotales(vs.indicadores);
        }
    }
    return alt;
}

} // namespace

Proyecto EvaluarSinMensajes(const Proyecto& proyecto, bool& error) {
    Proyecto ligero;
    ligero.modelo = proyecto.modelo;
    ligero.numIndicadores = proyecto.numIndicadores;
    // One slot per axis, matching the light copies.
    ligero.ranurasComponentes = 1;
    ligero.ranurasEtapas = 1;
    for (const auto& alt : proyecto.alternativas)
        ligero.alternativas.push_back(CopiaLigera(alt));
    InterlocutorMudo mudo;
    error = EvaluarProyecto(ligero, ContextoEvaluacion{mudo, '.'}).esError();
    return ligero;
}

namespace {

// Appends to d.nodos and d.grupos. posiciones grows in step with d.indicadores and d.funciones,
// one entry per indicator in tree order.
class Arbol {
public:
    explicit Arbol(DatosAnalisis& d) : d_(d) {}

    void Construir(const Modelo& modelo) {
        // Group 0 holds the requirements, with parent -1.
        const int requerimientos = NuevoGrupo(-1);
        for (std::size_t r = 0; r < modelo.requerimientos.size(); ++r) {
            const auto& req = modelo.requerimientos[r];
            const int R = int(r) + 1;
            const int nr = Anadir(NivelNodo::Requerimiento, CodigoRequerimiento(R), req, requerimientos);
            const int criterios = NuevoGrupo(nr);
            for (std::size_t c = 0; c < req.hijos.size(); ++c) {
                const auto& cri = req.hijos[c];
                const int C = int(c) + 1;
                const int nc = Anadir(NivelNodo::Criterio, CodigoCriterio(R, C), cri, criterios);
                const int hijos = NuevoGrupo(nc);
                // Without subcriteria the criterion's group holds indicators; with them it holds
                // the subcriteria, each with its own indicator group.
                if (!cri.tieneSubcriterios()) {
                    Indicadores(cri, {R, C, 0, 0}, hijos);
                    continue;
                }
                for (std::size_t s = 0; s < cri.subcriterios.size(); ++s) {
                    const int S = int(s) + 1;
                    const int ns = Anadir(NivelNodo::Subcriterio, CodigoSubcriterio(R, C, S),
                                          cri.subcriterios[s], hijos);
                    Indicadores(cri.subcriterios[s], {R, C, S, 0}, NuevoGrupo(ns));
                }
            }
        }
        // Group sums are taken only after every member exists. A missing weight counts as 0.
        for (auto& grupo : d_.grupos)
            for (int m : grupo.miembros)
                grupo.suma += d_.nodos[std::size_t(m)].peso;
    }

    std::vector<PosicionIndicador> posiciones;

private:
    int NuevoGrupo(int padre) {
        d_.grupos.push_back({padre, {}, 0.0});
        return int(d_.grupos.size()) - 1;
    }

    int Anadir(NivelNodo nivel, std::string codigo, const NodoRequerimiento& nodo, int grupo) {
        NodoAnalisis n;
        n.codigo = std::move(codigo);
        n.nombre = nodo.nombre;
        n.nivel = nivel;
        n.peso = nodo.peso.value_or(0.0);
        // A node's parent is its group's parent, so all siblings share one.
        n.padre = d_.grupos[std::size_t(grupo)].padre;
        n.grupo = grupo;
        d_.nodos.push_back(std::move(n));
        const int indice = int(d_.nodos.size()) - 1;
        d_.grupos[std::size_t(grupo)].miembros.push_back(indice);
        return indice;
    }

    void Indicadores(const NodoRequerimiento& padre, PosicionIndicador posicion, int grupo) {
        for (std::size_t i = 0; i < padre.hijos.size(); ++i) {
            posicion.i = int(i) + 1;
            const int n = Anadir(NivelNodo::Indicador, CodigoIndicador(posicion), padre.hijos[i], grupo);
            // The node's index in d.indicadores, which lines up with the entries of posiciones and
            // funciones.
            d_.nodos[std::size_t(n)].indicador = int(d_.indicadores.size());
            d_.indicadores.push_back(n);
            d_.funciones.emplace_back(padre.hijos[i].funcion);
            posiciones.push_back(posicion);
        }
    }

    DatosAnalisis& d_;
};

// A letter and a position, then what follows ("S2" + "C1").
std::string Codigo(char letra, std::size_t posicion, const std::string& resto = {}) {
    std::string codigo(1, letra);
    codigo += std::to_string(posicion);
    codigo += resto;
    return codigo;
}

// Stages become E1, E2 and so on. A component without subcomponents is one leaf "Cn". A divided
// one adds only its subcomponents, as "SsCc" named "Component (Subcomponent)".
void PartesCicloVida(const Modelo& modelo, DatosAnalisis& d) {
    for (std::size_t e = 0; e < modelo.etapas.size(); ++e)
        d.etapas.push_back({Codigo('E', e + 1), modelo.etapas[e].nombre});
    for (std::size_t c = 0; c < modelo.componentes.size(); ++c) {
        const Componente& cmp = modelo.componentes[c];
        if (cmp.subcomponentes.empty())
            d.componentes.push_back({Codigo('C', c + 1), cmp.nombre});
        for (std::size_t s = 0; s < cmp.subcomponentes.size(); ++s) {
            std::string nombre = cmp.nombre;
            nombre += " (";
            nombre += cmp.subcomponentes[s];
            nombre += ')';
            d.componentes.push_back({Codigo('S', s + 1, Codigo('C', c + 1)), std::move(nombre)});
        }
    }
}

// The sum of the numbers in cells (fijo, 0..n-1) along one direction, or the
// total cell of that line when a cell is empty; nothing when both fail.
template <typename Celda> double SumaOTotal(int n, Celda&& celda) {
    // Example: cells 3, 4 and an empty one fall back to celda(n), the line's total cell. n = 0
    // always goes to the total.
    double suma = 0.0;
    bool completa = n > 0;
    for (int k = 0; k < n && completa; ++k) {
        const ValorEntrada& v = celda(k);
        completa = v.esNumero();
        suma += v.numero();
    }
    if (completa)
        return suma;
    const ValorEntrada& total = celda(n);
    return total.esNumero() ? total.numero() : kSinReparto;
}

// Stage amounts, then leaf-component amounts, of one value slot.
void AnadirRepartos(const ValoresIndicador& v, int ranura, const DatosAnalisis& d,
                    std::vector<double>& repartos) {
    const int nc = v.ranurasComponentes(), ne = v.ranurasEtapas();
    // Leaf slots exclude the last, summing slot. A count of 0 means a single slot that is read
    // directly.
    const int hojasC = nc - 1, hojasE = ne - 1;
    // Always pushes one amount per stage then one per component, so every value slot adds the same
    // number of entries.
    for (int e = 0; e < int(d.etapas.size()); ++e) {
        if (e >= hojasE)
            repartos.push_back(kSinReparto);
        else if (hojasC == 0)
            repartos.push_back(v.valor(0, e, ranura).esNumero() ? v.valor(0, e, ranura).numero()
                                                                : kSinReparto);
        else
            repartos.push_back(
                SumaOTotal(hojasC, [&](int c) -> const ValorEntrada& { return v.valor(c, e, ranura); }));
    }
    for (int c = 0; c < int(d.componentes.size()); ++c) {
        if (c >= hojasC)
            repartos.push_back(kSinReparto);
        else if (hojasE == 0)
            repartos.push_back(v.valor(c, 0, ranura).esNumero() ? v.valor(c, 0, ranura).numero()
                                                                : kSinReparto);
        else
            repartos.push_back(
                SumaOTotal(hojasE, [&](int e) -> const ValorEntrada& { return v.valor(c, e, ranura); }));
    }
}

void TomarEntradas(const Proyecto& proyecto, const std::vector<PosicionIndicador>& posiciones,
                   DatosAnalisis& d) {
    // With no stages and no components, no amounts are recorded at all.
    const bool conPartes = !d.etapas.empty() || !d.componentes.empty();
    for (int posicion : d.posiciones) {
        const Alternativa& alt = proyecto.alternativas[std::size_t(posicion)];
        for (const auto& p : posiciones) {
            const ValoresIndicador& v = *Valores(alt, p);
            // Where this indicator's totals start in d.celdas, and how many value slots it has.
            d.entradas.push_back({d.celdas.size(), v.numValores()});
            for (int j = 0; j < v.numValores(); ++j) {
                d.celdas.push_back(v.total(j));
                if (conPartes)
                    AnadirRepartos(v, j, d, d.repartos);
            }
        }
    }
}

void ValoresDelArbol(DatosAnalisis& d) {
    const std::size_t A = d.numAlternativas();
    // Node-major: node n's value for alternative a is at n × A + a. Only indicators start
    // non-zero.
    d.valoresNodo.assign(d.nodos.size() * A, 0.0);
    for (std::size_t n = 0; n < d.nodos.size(); ++n)
        if (int i = d.nodos[n].indicador; i >= 0)
            for (std::size_t a = 0; a < A; ++a)
                d.valoresNodo[n * A + a] = d.normalizado(a, std::size_t(i));
    d.totales.assign(A, 0.0);
    // Deeper groups come later, so going backwards sums every child before its parent is used.
    for (std::size_t g = d.grupos.size(); g-- > 0;) {
        const GrupoHermanos& grupo = d.grupos[g];
        for (int m : grupo.miembros) {
            // Example: siblings weighing 60 and 40 with values 0.5 and 1 add 0.3 + 0.4 = 0.7 to
            // their parent, or to the totals for the top group.
            const double fraccion = d.nodos[std::size_t(m)].peso / 100.0;
            for (std::size_t a = 0; a < A; ++a) {
                const double v = fraccion * d.valoresNodo[std::size_t(m) * A + a];
                (grupo.padre < 0 ? d.totales[a] : d.valoresNodo[std::size_t(grupo.padre) * A + a]) += v;
            }
        }
    }
    // Groups are visited in creation order, where a parent's group comes before its children's.
    // Each node gets the product of its ancestors' weights / 100. Example: requirement weight 20
    // and criterion weight 25 give its indicators 0.2 × 0.25 = 0.05.
    d.trayectorias.assign(d.nodos.size(), 1.0);
    for (const GrupoHermanos& grupo : d.grupos)
        if (grupo.padre >= 0)
            for (int m : grupo.miembros)
                d.trayectorias[std::size_t(m)] =
                    d.trayectorias[std::size_t(grupo.padre)] * d.nodos[std::size_t(grupo.padre)].peso / 100.0;
}

} // namespace

// Linear search; returns the first match, or -1.
int DatosAnalisis::BuscarNodo(const std::string& codigo) const {
    for (std::size_t n = 0; n < nodos.size(); ++n)
        if (nodos[n].codigo == codigo)
            return int(n);
    return -1;
}

int DatosAnalisis::BuscarAlternativa(const std::string& nombre) const {
    for (std::size_t a = 0; a < alternativas.size(); ++a)
        if (alternativas[a] == nombre)
            return int(a);
    return -1;
}

// -1 when there are no totals. Otherwise a later alternative takes first place only when Supera
// says it beats the current one, so ties keep the earlier alternative.
int DatosAnalisis::Primera() const {
    int mejor = totales.empty() ? -1 : 0;
    for (std::size_t a = 1; a < totales.size(); ++a)
        if (Supera(totales[a], totales[std::size_t(mejor)]))
            mejor = int(a);
    return mejor;
}

DatosAnalisis PrepararAnalisis(const Proyecto& proyecto) {
    DatosAnalisis d;
    Arbol arbol(d);
    arbol.Construir(proyecto.modelo);
    PartesCicloVida(proyecto.modelo, d);

    bool error = false;
    const Proyecto evaluado = EvaluarSinMensajes(proyecto, error);
    for (std::size_t a = 0; a < evaluado.alternativas.size(); ++a) {
        const Alternativa& alt = evaluado.alternativas[a];
        // Complete means not marked incomplete and with a numeric total.
        const bool completa = !alt.incompleta && alt.total.esNumero();
        (completa ? d.alternativas : d.incompletas).push_back(alt.nombre);
        if (completa)
            d.posiciones.push_back(int(a));
    }
    // The names are sorted into complete and incomplete even when the evaluation fails.
    if (error) {
        d.estado = EstadoAnalisis::ErrorEvaluacion;
        return d;
    }
    if (d.alternativas.empty()) {
        d.estado = EstadoAnalisis::SinAlternativasCompletas;
        return d;
    }
    // Alternative-major: one normalized value per indicator for each complete alternative, in tree
    // order.
    for (int posicion : d.posiciones)
        for (const auto& p : arbol.posiciones)
            d.normalizados.push_back(
                Valores(evaluado.alternativas[std::size_t(posicion)], p)->normalizado.valor());
    // Reads the original project, which keeps every cell, through the complete alternatives'
    // original indices.
    TomarEntradas(proyecto, arbol.posiciones, d);
    ValoresDelArbol(d);
    return d;
}

} // namespace zenta
