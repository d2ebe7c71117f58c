/*
 * Builds the test model and project in code and fills their values deterministically. Small
 * builders make named, weighted nodes and one value function of each kind; ModeloPrueba assembles
 * two requirements in a shape chosen by FormaModelo and ends with Completar, which sets codes,
 * comparison rows and counts over the finished tree. ProyectoPrueba puts that model in a project,
 * calls RecalcularCuentas, and only then creates the alternatives from the model. Rellenar walks
 * the indicator positions collected by PosicionesIndicadores and writes into each alternative's
 * cells. RellenarValores and RellenarTotales differ only in whether cells other than the total are
 * written.
 */
#include "support/ProyectosPrueba.hpp"

#include <utility>

namespace zenta::prueba {
namespace {

// The description is derived from the name after it is stored, e.g. "Ruido" gives "Descripción de
// Ruido".
NodoRequerimiento Nodo(std::string nombre, double peso) {
    NodoRequerimiento nodo;
    nodo.nombre = std::move(nombre);
    nodo.descripcion = "Descripción de " + nodo.nombre;
    nodo.peso = peso;
    return nodo;
}

NodoRequerimiento IndicadorCon(std::string nombre, double peso, FuncionValor funcion) {
    NodoRequerimiento nodo = Nodo(std::move(nombre), peso);
    nodo.funcion = std::move(funcion);
    return nodo;
}

// Only the unit varies: every continuous indicator gets bounds > 0 and < 1000, points 0 and 100,
// and c 50, k 1.5, p 2.
FuncionValor Continua(std::string unidad) {
    FuncionValor f;
    f.tipo = TipoFuncion::Continua;
    f.unidad = std::move(unidad);
    f.minimo = Cota{">", 0.0};
    f.maximo = Cota{"<", 1000.0};
    f.puntoMinimo = 0.0;
    f.puntoMaximo = 100.0;
    f.c = 50.0;
    f.k = 1.5;
    f.p = 2.0;
    return f;
}

// Three steps chained at 10 and 20 and worth 0.2, 0.6 and 1.0; the function's minimum and maximum
// repeat the first step's lower bound and the last step's upper bound.
FuncionValor Escalones(std::string unidad) {
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    f.unidad = std::move(unidad);
    f.escalones = {Escalon{Cota{"=", 0.0}, Cota{"<", 10.0}, 0.2},
                   Escalon{Cota{"=", 10.0}, Cota{"<", 20.0}, 0.6},
                   Escalon{Cota{"=", 20.0}, Cota{"<", 1000.0}, 1.0}};
    f.minimo = Cota{"=", 0.0};
    f.maximo = Cota{"<", 1000.0};
    return f;
}

// Only the unit is set; tipo keeps FuncionValor's default.
FuncionValor Ninguna(std::string unidad) {
    FuncionValor f;
    f.unidad = std::move(unidad);
    return f;
}

// Three options, one of each other function kind, with two of them to be valued; Rellenar empties
// every value slot from index 2 on.
FuncionValor Optativos() {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    f.optativosAValorar = 2;
    f.optativos = {Optativo{"Rampa", Continua("m")}, Optativo{"Ascensor", Escalones("s")},
                   Optativo{"Escalera mecánica", Ninguna("")}};
    return f;
}

// Rellenar picks the kind of value by elementos[v], so this order decides that slot 0 gets a
// yes/no answer and slot 1 a number.
FuncionValor Puntuacion() {
    FuncionValor f;
    f.tipo = TipoFuncion::Puntuacion;
    f.c = 5.0;
    f.k = 1.0;
    f.p = 1.0;
    f.elementos = {ElementoPuntuacion{TipoElemento::Booleana, "Certificado", {}, {}, 0.0, 2.0},
                   ElementoPuntuacion{TipoElemento::Numerica, "Nota", 0.0, 10.0, 0.0, 3.0}};
    return f;
}

// Node codes, function identifiers, counts and comparison rows as a reader rebuilds them.
void Completar(Modelo& modelo) {
    // Codes are the position, 1-based, prefixed to the parent's code: the second indicator under
    // parent code X becomes "I2" + X, and its first option "O1" + "I2" + X. Each comparison row
    // has one default Numero per sibling.
    auto completarIndicadores = [](std::vector<NodoRequerimiento>& indicadores, const std::string& padre) {
        for (std::size_t i = 0; i < indicadores.size(); ++i) {
            auto& ind = indicadores[i];
            ind.codigo = "I" + std::to_string(i + 1) + padre;
            ind.comparacion.assign(indicadores.size(), Numero{});
            ind.funcion.identificador = ind.codigo;
            for (std::size_t j = 0; j < ind.funcion.optativos.size(); ++j)
                ind.funcion.optativos[j].funcion.identificador = "O" + std::to_string(j + 1) + ind.codigo;
        }
    };
    // Positions passed to the code builders are 1-based, so the first requirement is built from 1,
    // not 0.
    for (std::size_t r = 0; r < modelo.requerimientos.size(); ++r) {
        auto& req = modelo.requerimientos[r];
        req.codigo = CodigoRequerimiento(int(r) + 1);
        req.comparacion.assign(modelo.requerimientos.size(), Numero{});
        req.numHijos = int(req.hijos.size());
        for (std::size_t c = 0; c < req.hijos.size(); ++c) {
            auto& cri = req.hijos[c];
            cri.codigo = CodigoCriterio(int(r) + 1, int(c) + 1);
            cri.comparacion.assign(req.hijos.size(), Numero{});
            cri.numHijos = int(cri.hijos.size());
            cri.numSubcriterios = int(cri.subcriterios.size());
            // Indicators held directly by the criterion are coded as well as those under its
            // subcriteria, so with ambasListas both lists get codes.
            completarIndicadores(cri.hijos, cri.codigo);
            for (std::size_t s = 0; s < cri.subcriterios.size(); ++s) {
                auto& sub = cri.subcriterios[s];
                sub.codigo = CodigoSubcriterio(int(r) + 1, int(c) + 1, int(s) + 1);
                sub.comparacion.assign(cri.subcriterios.size(), Numero{});
                sub.numHijos = int(sub.hijos.size());
                completarIndicadores(sub.hijos, sub.codigo);
            }
        }
    }
    // Computed from the finished tree, so it is false for Subcriterios::Ninguno, where no
    // criterion gets subcriteria, and true for the other two shapes.
    modelo.tieneSubcriterios = AlgunCriterioConSubcriterios(modelo);
}

// Puts the indicators under one subcriterion or directly under the criterion.
void Colgar(NodoRequerimiento& criterio, bool conSubcriterio, const std::string& subcriterio,
            std::vector<NodoRequerimiento> indicadores) {
    // Without a subcriterion the indicators replace the criterion's direct children; otherwise
    // they go into a new subcriterion of weight 100 appended to the criterion's list.
    if (!conSubcriterio) {
        criterio.hijos = std::move(indicadores);
        return;
    }
    NodoRequerimiento sub = Nodo(subcriterio, 100.0);
    sub.hijos = std::move(indicadores);
    criterio.subcriterios.push_back(std::move(sub));
}

} // namespace

Modelo ModeloPrueba(const FormaModelo& forma) {
    const bool todos = forma.subcriterios == Subcriterios::Todos;
    const bool alguno = forma.subcriterios != Subcriterios::Ninguno;

    Modelo modelo;
    modelo.aplicacion = "ZENTA Programador";
    modelo.nombre = "Modelo de prueba";
    modelo.fecha = "01/02/2024";
    modelo.autor = "Pruebas";
    modelo.version = "1";

    // Sibling weights sum to 100 at each level: Diseño 50 and Coste 50, Forma 60 and Uso 40,
    // Superficie 70 and Ruido 30, or 40 + 30 + 30 in the flat case.
    NodoRequerimiento diseno = Nodo("Diseño", 50.0);
    if (alguno) {
        NodoRequerimiento forma1 = Nodo("Forma", 60.0);
        forma1.hijos = {IndicadorCon("Superficie", 70.0, Continua("m2")),
                        IndicadorCon("Ruido", 30.0, Escalones("dB"))};
        NodoRequerimiento uso = Nodo("Uso", 40.0);
        uso.hijos = {IndicadorCon("Accesos", 100.0, Optativos())};
        diseno.subcriterios = {std::move(forma1), std::move(uso)};
        // Only reached when the criterion has subcriteria, so the indicator sits beside them.
        if (forma.ambasListas)
            diseno.hijos = {IndicadorCon("Sin valores", 100.0, Continua("%"))};
    } else {
        diseno.hijos = {IndicadorCon("Superficie", 40.0, Continua("m2")),
                        IndicadorCon("Ruido", 30.0, Escalones("dB")),
                        IndicadorCon("Accesos", 30.0, Optativos())};
    }
    NodoRequerimiento coste = Nodo("Coste", 50.0);
    Colgar(
        coste, todos, "Economía",
        {IndicadorCon("Valoración", 80.0, Puntuacion()), IndicadorCon("Observación", 20.0, Ninguna("ud"))});

    NodoRequerimiento calidad = Nodo("Calidad", 60.0);
    calidad.hijos = {std::move(diseno), std::move(coste)};

    // Energía is the single criterion of Entorno, so its weight is 100.
    NodoRequerimiento energia = Nodo("Energía", 100.0);
    Colgar(energia, todos, "Consumo", {IndicadorCon("Demanda", 100.0, Continua("kWh/m2"))});
    NodoRequerimiento entorno = Nodo("Entorno", 40.0);
    entorno.hijos = {std::move(energia)};

    modelo.requerimientos = {std::move(calidad), std::move(entorno)};
    if (forma.componentes)
        modelo.componentes = {Componente{"Estructura", {}},
                              Componente{"Instalaciones", {"Electricidad", "Fontanería", "Climatización"}}};
    if (forma.etapas)
        modelo.etapas = {Etapa{"Fabricación"}, Etapa{"Construcción"}, Etapa{"Uso"}, Etapa{"Fin de vida"}};
    // Runs last because comparison rows and counts are sized from the final lists of siblings.
    Completar(modelo);
    return modelo;
}

Proyecto ProyectoPrueba(const FormaModelo& forma, const std::vector<std::string>& alternativas) {
    Proyecto proyecto;
    proyecto.nombre = "Proyecto de prueba";
    proyecto.modelo = ModeloPrueba(forma);
    // Called after the model is placed in the project and before any alternative is created from
    // it.
    RecalcularCuentas(proyecto);
    for (const auto& nombre : alternativas)
        proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, nombre));
    return proyecto;
}

std::vector<PosicionIndicador> PosicionesIndicadores(const Modelo& modelo) {
    std::vector<PosicionIndicador> posiciones;
    // Positions are kept in the order RecorrerIndicadores visits them; the node argument is not
    // used.
    RecorrerIndicadores(
        modelo, [&](const PosicionIndicador& p, const NodoRequerimiento&) { posiciones.push_back(p); });
    return posiciones;
}

static void Rellenar(Proyecto& proyecto, double semilla, bool soloTotales) {
    const auto posiciones = PosicionesIndicadores(proyecto.modelo);
    for (std::size_t a = 0; a < proyecto.alternativas.size(); ++a) {
        for (std::size_t n = 0; n < posiciones.size(); ++n) {
            const auto& funcion = Indicador(proyecto.modelo, posiciones[n])->funcion;
            ValoresIndicador* valores = Valores(proyecto.alternativas[a], posiciones[n]);
            // Positions for which Valores gives no storage are skipped, so those indicators stay
            // empty.
            if (valores == nullptr)
                continue;
            for (int c = 0; c < valores->ranurasComponentes(); ++c)
                for (int e = 0; e < valores->ranurasEtapas(); ++e) {
                    // The total cell is the last component slot combined with the last stage slot;
                    // with soloTotales every other cell is left as it was.
                    const bool total =
                        c == valores->ranurasComponentes() - 1 && e == valores->ranurasEtapas() - 1;
                    if (soloTotales && !total)
                        continue;
                    for (int v = 0; v < valores->numValores(); ++v) {
                        auto& celda = valores->valor(c, e, v);
                        // For option functions, slots at or beyond optativosAValorar are cleared
                        // to an empty ValorEntrada, so exactly that many values remain.
                        if (funcion.tipo == TipoFuncion::Optativos && v >= funcion.optativosAValorar)
                            celda = ValorEntrada();
                        else if (funcion.tipo == TipoFuncion::Puntuacion &&
                                 funcion.elementos[std::size_t(v)].tipo == TipoElemento::Booleana)
                            celda = ValorEntrada::Booleano((a + n + std::size_t(c + e)) % 2 == 0);
                        else
                            celda = ValorEntrada::Numero(semilla + double(a) * 100.0 + double(n) * 1.25 +
                                                         c * 0.5 + e * 0.125 + v * 0.03125);
                    }
                }
        }
    }
}

void RellenarValores(Proyecto& proyecto, double semilla) {
    Rellenar(proyecto, semilla, false);
}

void RellenarTotales(Proyecto& proyecto, double semilla) {
    Rellenar(proyecto, semilla, true);
}

} // namespace zenta::prueba
