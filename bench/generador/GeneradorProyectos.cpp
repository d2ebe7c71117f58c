/*
 * Builds a large measurement model and a project with every value filled, the same for the same
 * size, for the benchmarks. GenerarModelo lays out five requirements of four criteria each and
 * spreads the requested indicators over those twenty criteria. Even-numbered criteria hold their
 * indicators in subcriteria of at most ten. The turno counter runs through the whole tree walk, so
 * the five function kinds rotate across every indicator rather than restarting per criterion.
 * GenerarProyecto then creates the alternatives and fills each indicator's value slots from one
 * mt19937 with a fixed seed. The values therefore depend only on the size and on the order
 * RecorrerIndicadores visits the indicators.
 */
#include "generador/GeneradorProyectos.hpp"

#include <random>
#include <string>

namespace zenta::bench {
namespace {

constexpr int kRequerimientos = 5;
constexpr int kCriteriosPorRequerimiento = 4;
// A criterion grouped in subcriteria with n indicators gets ceil(n / 10) of them.
constexpr int kIndicadoresPorSubcriterio = 10;
constexpr int kCentesimasPorCelda = 10000; // cell values 0.00 .. 100.00

// Weights of n siblings that add up to exactly 100 in whole millionths.
std::vector<double> PesosIguales(int n) {
    // 100 in millionths, so the split is exact in integers before the division by 1e6. Example: n
    // = 3 gives 33333334, 33333333 and 33333333, that is 33.333334 + 33.333333 + 33.333333. n must
    // be positive.
    const long long total = 100'000'000;
    std::vector<double> pesos(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        pesos[static_cast<std::size_t>(k)] = static_cast<double>(total / n + (k < total % n ? 1 : 0)) / 1e6;
    return pesos;
}

// n items split over partes groups as evenly as possible.
std::vector<int> Repartir(int n, int partes) {
    // Needs partes > 0; the first n % partes groups take one extra. Example: n = 23, partes = 20
    // gives three groups of 2 and seventeen of 1.
    std::vector<int> grupos(static_cast<std::size_t>(partes), n / partes);
    for (int k = 0; k < n % partes; ++k)
        ++grupos[static_cast<std::size_t>(k)];
    return grupos;
}

Cota Relacion(const char* signo, double numero) {
    return Cota{signo, numero};
}

// Functions scaled to the sum of n cells of 0..100 each, so that the totals
// of random cells fall well inside the satisfaction range.
// A function of the given kind admitting 0 .. maximo.
FuncionValor Funcion(TipoFuncion tipo, const char* unidad, std::optional<double> maximo) {
    // The minimum bound is always "< 0". A maximum "> maximo" is set only when one is given;
    // Puntuacion passes none.
    FuncionValor f;
    f.tipo = tipo;
    f.unidad = unidad;
    f.minimo = Relacion("<", 0);
    if (maximo)
        f.maximo = Relacion(">", *maximo);
    return f;
}

// With n leaf cells averaging 50, totals gather near 50n, between the points 20n and 80n (rising)
// or 85n and 15n (falling). Example: 5 leaf components × 4 stages gives n = 20, so the rising
// function goes from 400 to 1600, with 2000 as the maximum.
FuncionValor Continua(double n, bool creciente) {
    FuncionValor f = Funcion(TipoFuncion::Continua, "u", 100 * n);
    f.puntoMinimo = (creciente ? 20 : 85) * n;
    f.puntoMaximo = (creciente ? 80 : 15) * n;
    f.c = (creciente ? 30 : 40) * n;
    f.k = creciente ? 1.0 : 0.8;
    f.p = creciente ? 1.5 : 1.0;
    return f;
}

FuncionValor Escalones(double n) {
    FuncionValor f = Funcion(TipoFuncion::Escalon, "nº", 100 * n);
    // Four steps split at 25n, 50n and 75n over the whole 0 .. 100n range.
    f.escalones = {
        {Relacion("=", 0), Relacion("<", 25 * n), 0.2},
        {Relacion("=", 25 * n), Relacion("<", 50 * n), 0.5},
        {Relacion(">", 50 * n), Relacion("<", 75 * n), 0.8},
        {Relacion("=", 75 * n), Relacion("=", 100 * n), 1.0},
    };
    return f;
}

// Three options, two to be valued: continuous, steps, and one without a function.
FuncionValor Optativos(double n) {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    // Must match LlenarIndicador, which fills exactly the first optativosAValorar value slots.
    f.optativosAValorar = 2;
    f.optativos = {{"Opción continua", Continua(n, true)},
                   {"Opción por escalones", Escalones(n)},
                   {"Opción sin función", FuncionValor{}}};
    return f;
}

FuncionValor Puntuacion(double n) {
    FuncionValor f = Funcion(TipoFuncion::Puntuacion, "puntos", std::nullopt);
    f.puntoMinimo = 0;
    f.puntoMaximo = 10;
    f.c = 5;
    f.k = 1;
    f.p = 1;
    // Two boolean and two numeric elements. The numeric ones admit 0 .. 100n like the cell sums
    // LlenarConTotales writes into their slots.
    f.elementos = {
        {TipoElemento::Booleana, "Elemento sí/no 1", {}, {}, 0.0, 2.0},
        {TipoElemento::Booleana, "Elemento sí/no 2", {}, {}, 0.0, 2.0},
        {TipoElemento::Numerica, "Elemento numérico 1", 0.0, 100 * n, 0.0, 3.0},
        {TipoElemento::Numerica, "Elemento numérico 2", 0.0, 100 * n, 0.0, 3.0},
    };
    return f;
}

// The function kinds in turn, so that every kind appears throughout the tree.
FuncionValor FuncionDeTurno(int turno, double celdas, const std::string& id) {
    FuncionValor f;
    // Example: turno 7 gives 7 % 5 = 2, so a step function.
    switch (turno % 5) {
    case 0:
        f = Continua(celdas, true);
        break;
    case 1:
        f = Continua(celdas, false);
        break;
    case 2:
        f = Escalones(celdas);
        break;
    case 3:
        f = Optativos(celdas);
        break;
    default:
        f = Puntuacion(celdas);
        break;
    }
    f.identificador = id;
    // Among the kinds built here, only Optativos fills optativos. Its options get "O1", "O2", "O3"
    // before the indicator code.
    for (std::size_t j = 0; j < f.optativos.size(); ++j)
        f.optativos[j].funcion.identificador = "O" + std::to_string(j + 1) + id;
    return f;
}

NodoRequerimiento Nodo(std::string codigo, std::string nombre, double peso, int hermanos) {
    NodoRequerimiento nodo;
    nodo.codigo = std::move(codigo);
    nodo.nombre = std::move(nombre);
    nodo.descripcion = "Descripción de " + nodo.nombre;
    nodo.peso = peso;
    // One comparison entry per sibling, the node itself included, each a default Numero.
    nodo.comparacion.assign(static_cast<std::size_t>(hermanos), Numero{});
    return nodo;
}

// s = 0 means the indicators hang straight from the criterion. turno is taken by reference so the
// rotation carries over between calls.
std::vector<NodoRequerimiento> Indicadores(int n, int r, int c, int s, int& turno, double celdas) {
    std::vector<NodoRequerimiento> lista;
    auto pesos = PesosIguales(n);
    for (int i = 1; i <= n; ++i) {
        std::string codigo = CodigoIndicador({r, c, s, i});
        auto ind = Nodo(codigo, "Indicador " + codigo, pesos[static_cast<std::size_t>(i - 1)], n);
        ind.funcion = FuncionDeTurno(turno++, celdas, codigo);
        lista.push_back(std::move(ind));
    }
    return lista;
}

// Example: hojas = 5 gives a component of 3 subcomponents, then 2 left is fewer than 5, so two
// plain components follow, which is 5 leaves. For hojas = 15 the result is 3 + 4 subcomponents and
// 8 plain components. Dividing only when at least subdivididos + 1 leaves remain always leaves one
// plain component after the divided ones.
std::vector<Componente> Componentes(int hojas) {
    std::vector<Componente> lista;
    int restantes = hojas;
    // The first components are divided, the rest are leaves themselves.
    for (int subdivididos : {3, 4}) {
        if (restantes < subdivididos + 1)
            break;
        Componente cmp{"Componente " + std::to_string(lista.size() + 1), {}};
        for (int s = 1; s <= subdivididos; ++s)
            cmp.subcomponentes.push_back("Subcomponente " + std::to_string(s) + " de " + cmp.nombre);
        lista.push_back(std::move(cmp));
        restantes -= subdivididos;
    }
    // hojas of 0 gives an empty list.
    while (restantes-- > 0)
        lista.push_back({"Componente " + std::to_string(lista.size() + 1), {}});
    return lista;
}

// Random cells of 0.00 .. 100.00 in every leaf slot and their sums in the
// "TODO" and "TOTAL" slots, for one value slot.
void LlenarConTotales(ValoresIndicador& v, int ranura, std::mt19937& azar) {
    // The last slot on each axis holds the sums. With a single slot there is no sum slot, and that
    // slot is itself the one leaf.
    const int nc = v.ranurasComponentes(), ne = v.ranurasEtapas();
    const int hojasC = nc > 1 ? nc - 1 : 1, hojasE = ne > 1 ? ne - 1 : 1;
    // Indexed by stage: each entry accumulates one stage's sum over the leaf components.
    std::vector<long long> filas(static_cast<std::size_t>(ne), 0);
    long long total = 0;
    for (int c = 0; c < hojasC; ++c) {
        long long fila = 0;
        for (int e = 0; e < hojasE; ++e) {
            // Drawn in integer hundredths so every sum is exact. The totals then equal the sum of
            // the two-decimal cells shown. Example: nc = 6, ne = 5 gives 5 × 4 random cells,
            // stage-total cells of each component row, component-total cells of each stage and the
            // grand total.
            long long centesimas = azar() % (kCentesimasPorCelda + 1);
            v.valor(c, e, ranura) = ValorEntrada::Numero(static_cast<double>(centesimas) / 100);
            fila += centesimas;
            filas[static_cast<std::size_t>(e)] += centesimas;
        }
        if (ne > 1)
            v.valor(c, ne - 1, ranura) = ValorEntrada::Numero(static_cast<double>(fila) / 100);
        total += fila;
    }
    if (nc > 1)
        for (int e = 0; e < hojasE; ++e)
            v.valor(nc - 1, e, ranura) =
                ValorEntrada::Numero(static_cast<double>(filas[static_cast<std::size_t>(e)]) / 100);
    v.total(ranura) = ValorEntrada::Numero(static_cast<double>(total) / 100);
}

void LlenarIndicador(ValoresIndicador& v, const FuncionValor& f, std::mt19937& azar) {
    // Optativos fills the first optativosAValorar slots; Puntuacion fills one slot per element;
    // any other kind uses slot 0.
    switch (f.tipo) {
    case TipoFuncion::Optativos:
        // The options to be valued, in order; the others stay empty.
        for (int j = 0; j < f.optativosAValorar; ++j)
            LlenarConTotales(v, j, azar);
        break;
    case TipoFuncion::Puntuacion:
        // Indexes elementos by value slot, so the indicator must not have more value slots than
        // its function has elements.
        for (int j = 0; j < v.numValores(); ++j) {
            if (f.elementos[static_cast<std::size_t>(j)].tipo == TipoElemento::Numerica) {
                LlenarConTotales(v, j, azar);
                continue;
            }
            // Boolean elements get a random yes/no in every cell, sum slots included, and no
            // total.
            for (int c = 0; c < v.ranurasComponentes(); ++c)
                for (int e = 0; e < v.ranurasEtapas(); ++e)
                    v.valor(c, e, j) = ValorEntrada::Booleano(azar() % 2 == 0);
        }
        break;
    default:
        LlenarConTotales(v, 0, azar);
        break;
    }
}

} // namespace

Modelo GenerarModelo(const Tamano& tamano) {
    Modelo m;
    m.aplicacion = "ZENTA Programador";
    m.nombre = "Modelo de medida (" + std::string(tamano.nombre) + ")";
    m.fecha = "01/01/2026";
    m.autor = "Generador de proyectos de medida";
    m.version = "1";
    m.descripcion = "Modelo generado: " + std::to_string(tamano.indicadores) + " indicadores.";
    m.usuarioPuedeVer = true;
    m.componentes = Componentes(tamano.componentesHoja);
    for (int e = 1; e <= tamano.etapas; ++e)
        m.etapas.push_back({"Etapa " + std::to_string(e)});
    // The number of leaf cells that feed one total, counting at least 1 per axis. Example: the
    // medium size gives 5 × 4 = 20.
    const double celdas =
        static_cast<double>(std::max(1, tamano.componentesHoja) * std::max(1, tamano.etapas));

    const int criterios = kRequerimientos * kCriteriosPorRequerimiento;
    // Example: 200 indicators over 20 criteria gives 10 each; 2000 gives 100.
    auto porCriterio = Repartir(tamano.indicadores, criterios);
    auto pesosR = PesosIguales(kRequerimientos);
    auto pesosC = PesosIguales(kCriteriosPorRequerimiento);
    int turno = 0;
    for (int r = 1; r <= kRequerimientos; ++r) {
        auto req = Nodo(CodigoRequerimiento(r), "Requerimiento " + std::to_string(r), pesosR[r - 1],
                        kRequerimientos);
        req.numHijos = kCriteriosPorRequerimiento;
        for (int c = 1; c <= kCriteriosPorRequerimiento; ++c) {
            auto cri = Nodo(CodigoCriterio(r, c), "Criterio " + CodigoCriterio(r, c), pesosC[c - 1],
                            kCriteriosPorRequerimiento);
            // Criteria are numbered row by row. Example: r = 2, c = 3 gives index 6.
            int n = porCriterio[static_cast<std::size_t>((r - 1) * kCriteriosPorRequerimiento + c - 1)];
            // Every other criterion groups its indicators in subcriteria.
            if (c % 2 == 0 && n > 0) {
                // Ceiling division. Example: n = 23 gives 3 subcriteria holding 8, 8 and 7
                // indicators.
                int subcriterios = (n + kIndicadoresPorSubcriterio - 1) / kIndicadoresPorSubcriterio;
                auto porSub = Repartir(n, subcriterios);
                auto pesosS = PesosIguales(subcriterios);
                for (int s = 1; s <= subcriterios; ++s) {
                    auto sub = Nodo(CodigoSubcriterio(r, c, s), "Subcriterio " + CodigoSubcriterio(r, c, s),
                                    pesosS[s - 1], subcriterios);
                    sub.hijos = Indicadores(porSub[s - 1], r, c, s, turno, celdas);
                    sub.numHijos = static_cast<int>(sub.hijos.size());
                    cri.subcriterios.push_back(std::move(sub));
                }
            } else {
                cri.hijos = Indicadores(n, r, c, 0, turno, celdas);
            }
            // A criterion split into subcriteria has no direct indicators, so its count is 0.
            cri.numHijos = static_cast<int>(cri.hijos.size());
            cri.numSubcriterios = static_cast<int>(cri.subcriterios.size());
            req.hijos.push_back(std::move(cri));
        }
        m.requerimientos.push_back(std::move(req));
    }
    m.tieneSubcriterios = AlgunCriterioConSubcriterios(m);
    return m;
}

Proyecto GenerarProyecto(const Tamano& tamano) {
    Proyecto p;
    p.nombre = "Proyecto de medida (" + std::string(tamano.nombre) + ")";
    p.modelo = GenerarModelo(tamano);
    // Called once the model is in place and before any alternative is created from it.
    RecalcularCuentas(p);
    // One engine for the whole project. Each alternative continues the stream of the previous one,
    // so reordering the alternatives or the tree walk would change every value.
    std::mt19937 azar(20260101);
    for (int a = 1; a <= tamano.alternativas; ++a) {
        auto alt = CrearAlternativa(p.modelo, "Alternativa " + std::to_string(a));
        RecorrerIndicadores(p.modelo, [&](const PosicionIndicador& pos, const NodoRequerimiento& ind) {
            LlenarIndicador(*Valores(alt, pos), ind.funcion, azar);
        });
        p.alternativas.push_back(std::move(alt));
    }
    return p;
}

long long LineasDeValores(const Proyecto& proyecto) {
    long long lineas = 0;
    for (const auto& alt : proyecto.alternativas)
        RecorrerIndicadores(proyecto.modelo, [&](const PosicionIndicador& pos, const NodoRequerimiento&) {
            // Counts every cell of every indicator in every alternative.
            lineas += static_cast<long long>(Valores(alt, pos)->celdas().size());
        });
    return lineas;
}

} // namespace zenta::bench
