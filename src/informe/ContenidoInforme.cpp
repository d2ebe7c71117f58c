/*
 * Gathers what a report needs from a project once its analysis is ready: it evaluates the project,
 * then fills the header, names, ranking, one entry per tree node and per indicator, the left-out
 * alternatives, the sensitivity of requirement and criterion weights, and a robustness run that
 * matches. PrepararContenido orders the steps so that later ones find what they need:
 * sensitivities look nodes up by code, and the indicator walk pairs each indicator with the
 * analysis data's prepared functions by position.
 */
#include "informe/ContenidoInforme.hpp"

#include "analysis/Sensibilidad.hpp"
#include "informe/ExclusionesInforme.hpp"

#include <algorithm>
#include <map>
#include <numeric>

namespace zenta {
namespace {

std::optional<double> Numero(const Resultado& r) {
    return r.esNumero() ? std::optional<double>(r.valor()) : std::nullopt;
}

// Turns a weight in percent into a fraction, a missing weight counting as 0: 40 gives 0.4.
double Fraccion(const NodoRequerimiento& nodo) {
    return nodo.peso.value_or(0.0) / 100.0;
}

// Where an alternative stands on its indicator's plot: the entered number of
// a continuous or step function, the sum of points of a score.
std::optional<double> Abscisa(const FuncionPreparada& preparada, std::span<const ValorEntrada> celda) {
    const FuncionValor& f = preparada.funcion();
    if (f.tipo == TipoFuncion::Continua || f.tipo == TipoFuncion::Escalon)
        return !celda.empty() && !celda[0].esVacio() ? std::optional<double>(celda[0].numero())
                                                     : std::nullopt;
    // A score needs a cell per element, and other function types have no position. One unanswered
    // element, yes/no or numeric, leaves no position at all; otherwise the points are summed: a
    // yes worth 3 in puntosAlto and a number that Puntos turns into 2 give 5.
    if (f.tipo != TipoFuncion::Puntuacion || celda.size() < f.elementos.size())
        return std::nullopt;
    double suma = 0.0;
    for (std::size_t i = 0; i < f.elementos.size(); ++i) {
        const ElementoPuntuacion& e = f.elementos[i];
        const ValorEntrada& v = celda[i];
        std::optional<double> puntos;
        if (e.tipo == TipoElemento::Booleana)
            puntos = v.esSi() ? e.puntosAlto : v.esNo() ? e.puntosBajo : std::nullopt;
        else if (!v.esVacio())
            puntos = preparada.Puntos(int(i), v.numero());
        if (!puntos)
            return std::nullopt;
        suma += *puntos;
    }
    return suma;
}

// Walks the model's tree in order and takes each node's figures from the
// evaluated alternatives.
class Nodos {
public:
    Nodos(ContenidoInforme& c, const Proyecto& original, const Proyecto& evaluado, const DatosAnalisis& datos)
        : c_(c), original_(original), evaluado_(evaluado), datos_(datos) {}

    // Pushes nodes depth first: a requirement, then each criterion followed by its subcriteria or
    // indicators. Route weights multiply down the path: a requirement at 50 and a criterion at 40
    // give 0.2, and an indicator at 25 below it 0.05.
    void Recorrer() {
        const auto& requerimientos = original_.modelo.requerimientos;
        for (std::size_t r = 0; r < requerimientos.size(); ++r) {
            const auto& req = requerimientos[r];
            const int R = int(r) + 1;
            const double rutaR = Fraccion(req);
            Anadir(NivelNodo::Requerimiento, CodigoRequerimiento(R), req, 0, rutaR,
                   [&](const Alternativa& a) { return a.requerimientos[r].valor; });
            for (std::size_t ci = 0; ci < req.hijos.size(); ++ci) {
                const auto& cri = req.hijos[ci];
                const int C = int(ci) + 1;
                const double rutaC = rutaR * Fraccion(cri);
                Anadir(NivelNodo::Criterio, CodigoCriterio(R, C), cri, 1, rutaC,
                       [&](const Alternativa& a) { return a.requerimientos[r].criterios[ci].valor; });
                if (!cri.tieneSubcriterios()) {
                    // Indicators are at depth 3 even with no subcriterion above them; their code
                    // then carries subcriterion 0.
                    Indicadores(cri, {R, C, 0, 0}, rutaC);
                    continue;
                }
                for (std::size_t s = 0; s < cri.subcriterios.size(); ++s) {
                    const auto& sub = cri.subcriterios[s];
                    const double rutaS = rutaC * Fraccion(sub);
                    Anadir(NivelNodo::Subcriterio, CodigoSubcriterio(R, C, int(s) + 1), sub, 2, rutaS,
                           [&](const Alternativa& a) {
                               return a.requerimientos[r].criterios[ci].subcriterios[s].valor;
                           });
                    Indicadores(sub, {R, C, int(s) + 1, 0}, rutaS);
                }
            }
        }
    }

private:
    // Contribution and satisfaction run parallel to c_.completas, one entry per complete
    // alternative. Satisfaction is the contribution over the route weight: 0.12 on a route of 0.2
    // gives 0.6; a zero route or a contribution that is no number gives none.
    template <typename Valor>
    void Anadir(NivelNodo nivel, std::string codigo, const NodoRequerimiento& nodo, int profundidad,
                double ruta, Valor&& valor) {
        NodoInforme n;
        n.codigo = std::move(codigo);
        n.nombre = nodo.nombre;
        n.nivel = nivel;
        n.profundidad = profundidad;
        n.peso = nodo.peso.value_or(0.0);
        n.pesoRuta = ruta;
        for (int a : c_.completas) {
            const auto contribucion = Numero(valor(evaluado_.alternativas[std::size_t(a)]));
            n.contribucion.push_back(contribucion);
            n.satisfaccion.push_back(contribucion && ruta > 0.0 ? std::optional<double>(*contribucion / ruta)
                                                                : std::nullopt);
        }
        c_.nodos.push_back(std::move(n));
    }

    // The indicator's node is pushed first, so ind.nodo is the last index. The prepared function
    // is taken by the count of indicators so far, so datos_.funciones must follow this same walk's
    // order.
    void Indicadores(const NodoRequerimiento& padre, PosicionIndicador p, double rutaPadre) {
        for (std::size_t i = 0; i < padre.hijos.size(); ++i) {
            p.i = int(i) + 1;
            const auto& nodo = padre.hijos[i];
            Anadir(NivelNodo::Indicador, CodigoIndicador(p), nodo, 3, rutaPadre * Fraccion(nodo),
                   [&](const Alternativa& a) { return Valores(a, p)->ponderado; });
            IndicadorInforme ind;
            ind.posicion = p;
            ind.nodo = int(c_.nodos.size()) - 1;
            ind.funcion = nodo.funcion;
            const FuncionPreparada& preparada = datos_.funciones[c_.indicadores.size()];
            // Unlike the node lists, these values cover every alternative: entered cells from the
            // original project, the normalized value from the evaluated one, each left empty where
            // the alternative has no values at that position.
            for (std::size_t a = 0; a < original_.alternativas.size(); ++a) {
                const ValoresIndicador* entrada = Valores(original_.alternativas[a], p);
                const ValoresIndicador* evaluado = Valores(evaluado_.alternativas[a], p);
                ValorIndicadorInforme v;
                if (entrada)
                    for (int j = 0; j < entrada->numValores(); ++j)
                        v.entrada.push_back(entrada->total(j));
                if (evaluado)
                    v.normalizado = evaluado->normalizado;
                v.abscisa = Abscisa(preparada, v.entrada);
                ind.valores.push_back(std::move(v));
            }
            c_.indicadores.push_back(std::move(ind));
        }
    }

    ContenidoInforme& c_;
    const Proyecto& original_;
    const Proyecto& evaluado_;
    const DatosAnalisis& datos_;
};

// Complete alternatives are those the analysis kept; every other alternative of the project counts
// as incomplete.
CabeceraInforme Cabecera(const Proyecto& p, const DatosAnalisis& datos, const std::string& fecha) {
    const Modelo& m = p.modelo;
    return {p.nombre,
            p.descripcion,
            m.nombre,
            m.descripcion,
            m.referencia,
            m.version,
            m.fecha,
            m.localizacion,
            m.autor,
            fecha,
            int(datos.alternativas.size()),
            int(p.alternativas.size() - datos.alternativas.size())};
}

// Each complete alternative's total is read as a number; a requirement value that is no number
// counts as 0. Ties keep c.completas order.
void Clasificar(ContenidoInforme& c, const Proyecto& evaluado) {
    for (std::size_t k = 0; k < c.completas.size(); ++k) {
        const Alternativa& alt = evaluado.alternativas[std::size_t(c.completas[k])];
        PuestoInforme puesto{int(c.completas[k]), alt.total.valor(), {}};
        for (const auto& req : alt.requerimientos)
            puesto.requerimientos.push_back(Numero(req.valor).value_or(0.0));
        c.clasificacion.push_back(std::move(puesto));
    }
    std::stable_sort(c.clasificacion.begin(), c.clasificacion.end(),
                     [](const PuestoInforme& x, const PuestoInforme& y) { return x.total > y.total; });
}

// The stretch of weights around today's, between two changes of winner,
// where today's winner stays on top. Today's weight on a change belongs to
// the stretch after it, or to the one before when that is today's winner's.
void Intervalo(SensibilidadInforme& s, const SensibilidadNodo& sn, int ganadora) {
    // Taking the changes in list order, each at or below today's weight starts a new stretch for
    // its new winner, and the first above ends the stretch, which otherwise reaches sn.hermanos.
    // With changes at 20 (A to B) and 70 (B to C), winner B: today 40 gives 20 to 70; today 70
    // falls in C's stretch, but the one before was B's, so again 20 to 70.
    double inicio = 0.0, fin = sn.hermanos, inicioAnterior = 0.0;
    int enTramo = sn.cambios.empty() ? ganadora : sn.cambios.front().de, antes = enTramo;
    for (const CambioGanadora& cambio : sn.cambios) {
        if (cambio.peso > s.peso) {
            fin = cambio.peso;
            break;
        }
        inicioAnterior = inicio;
        antes = enTramo;
        inicio = cambio.peso;
        enTramo = cambio.a;
    }
    if (enTramo == ganadora) {
        s.desde = inicio;
        s.hasta = fin;
    } else if (inicio == s.peso && antes == ganadora) {
        s.desde = inicioAnterior;
        s.hasta = inicio;
    } else {
        s.desde = s.hasta = s.peso; // a tie today
    }
}

// Each requirement or criterion is tied to its report node by code, so c.nodos must be filled
// first; at throws when a code is missing.
void Sensibilidades(ContenidoInforme& c, const DatosAnalisis& datos) {
    std::map<std::string, int> porCodigo;
    for (std::size_t n = 0; n < c.nodos.size(); ++n)
        porCodigo[c.nodos[n].codigo] = int(n);
    for (std::size_t n = 0; n < datos.nodos.size(); ++n) {
        const NivelNodo nivel = datos.nodos[n].nivel;
        if (nivel != NivelNodo::Requerimiento && nivel != NivelNodo::Criterio)
            continue;
        const SensibilidadNodo sn = Sensibilidad(datos, int(n));
        SensibilidadInforme s;
        s.nodo = porCodigo.at(datos.nodos[n].codigo);
        s.peso = sn.peso;
        s.hermanos = sn.hermanos;
        for (const CambioGanadora& cambio : sn.cambios)
            s.cambios.push_back({cambio.peso, cambio.de, cambio.a});
        Intervalo(s, sn, c.ganadora);
        c.sensibilidad.push_back(std::move(s));
    }
}

} // namespace

// Prepares the analysis here; the other overload takes one already prepared.
ResultadoContenido PrepararContenido(const Proyecto& proyecto, const PedidoInforme& pedido) {
    return PrepararContenido(proyecto, PrepararAnalisis(proyecto), pedido);
}

ResultadoContenido PrepararContenido(const Proyecto& proyecto, const DatosAnalisis& datos,
                                     const PedidoInforme& pedido) {
    ResultadoContenido resultado;
    resultado.estado = datos.estado;
    // Any state but Listo, or a failed evaluation, comes back with the content left empty.
    if (datos.estado != EstadoAnalisis::Listo)
        return resultado;
    bool error = false;
    const Proyecto evaluado = EvaluarSinMensajes(proyecto, error);
    if (error) {
        resultado.estado = EstadoAnalisis::ErrorEvaluacion;
        return resultado;
    }
    ContenidoInforme& c = resultado.contenido;
    c.cabecera = Cabecera(proyecto, datos, pedido.fecha);
    for (const auto& alt : proyecto.alternativas)
        c.alternativas.push_back(alt.nombre);
    c.completas = datos.posiciones;
    for (const auto& req : proyecto.modelo.requerimientos)
        c.requerimientos.push_back(req.nombre);
    Clasificar(c, evaluado);
    // The winner is set before Sensibilidades, which measures each weight's stretch for it.
    c.ganadora = datos.Primera();
    Nodos(c, proyecto, evaluado, datos).Recorrer();
    c.exclusiones = ExclusionesInforme(proyecto, c, pedido.decimal);
    Sensibilidades(c, datos);
    // A run on other alternatives than these (the project changed since) is left out.
    if (pedido.robustez && pedido.robustez->resultado.aceptabilidad.size() == c.completas.size())
        c.robustez = pedido.robustez;
    return resultado;
}

} // namespace zenta
