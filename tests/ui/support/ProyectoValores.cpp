/*
 * Builds the model and project for the values tests. Every node weighs 50, and the counts are set
 * only after the whole tree is assembled. Funcionalidad has a flat criterion with continuous,
 * option and scoring indicators and a criterion with two subcriteria. Coste has one criterion
 * holding a step indicator plus forma.indicadoresExtra continuous ones. Components and stages come
 * from FormaModelo. ProyectoValores recounts and adds alternatives named "Alternativa 1" onwards.
 */
#include "support/ProyectoValores.hpp"

namespace zenta::prueba {
namespace {

NodoRequerimiento Nodo(std::string nombre, std::string descripcion = {}) {
    NodoRequerimiento n;
    n.nombre = std::move(nombre);
    n.descripcion = std::move(descripcion);
    // Every node gets weight 50 whatever its number of siblings, so three siblings add up to 150.
    n.peso = 50.0;
    return n;
}

// Points 0 and 100, c 50, k and p 1; no bounds are set.
NodoRequerimiento Continuo(std::string nombre, std::string unidad) {
    NodoRequerimiento n = Nodo(std::move(nombre));
    n.funcion.tipo = TipoFuncion::Continua;
    n.funcion.unidad = std::move(unidad);
    n.funcion.puntoMinimo = 0.0;
    n.funcion.puntoMaximo = 100.0;
    n.funcion.c = 50.0;
    n.funcion.k = 1.0;
    n.funcion.p = 1.0;
    return n;
}

ElementoPuntuacion Elemento(TipoElemento tipo, std::string nombre) {
    ElementoPuntuacion e;
    e.tipo = tipo;
    e.nombre = std::move(nombre);
    // All elements score from 0 to 10 points; only numeric ones also get a value range of 0 to 10.
    e.puntosBajo = 0.0;
    e.puntosAlto = 10.0;
    if (tipo == TipoElemento::Numerica) {
        e.minimo = 0.0;
        e.maximo = 10.0;
    }
    return e;
}

NodoRequerimiento Puntuacion(std::string nombre, std::vector<ElementoPuntuacion> elementos) {
    NodoRequerimiento n = Nodo(std::move(nombre));
    n.funcion.tipo = TipoFuncion::Puntuacion;
    n.funcion.elementos = std::move(elementos);
    // Points 0 and 30 with c 10.
    n.funcion.puntoMinimo = 0.0;
    n.funcion.puntoMaximo = 30.0;
    n.funcion.c = 10.0;
    n.funcion.k = 1.0;
    n.funcion.p = 1.0;
    return n;
}

} // namespace

Modelo ModeloDePrueba(const FormaModelo& forma) {
    Modelo m;
    m.nombre = "Modelo de prueba";
    auto r1 = Nodo("Funcionalidad", "Lo que el edificio permite hacer");
    auto c1 = Nodo("Espacio");
    c1.hijos.push_back(Continuo("Superficie útil", "m2"));
    auto optativo = Nodo("Equipamiento");
    optativo.funcion.tipo = TipoFuncion::Optativos;
    optativo.funcion.optativosAValorar = 2;
    for (const char* nombre : {"Ascensores", "Rampas", "Aparcamiento"}) {
        Optativo o;
        o.nombre = nombre;
        // Each option's continuous function carries only its unit; two of the three options are to
        // be valued.
        o.funcion.tipo = TipoFuncion::Continua;
        o.funcion.unidad = "uds";
        optativo.funcion.optativos.push_back(o);
    }
    c1.hijos.push_back(optativo);
    c1.hijos.push_back(Puntuacion("Accesibilidad", {Elemento(TipoElemento::Booleana, "Acceso adaptado"),
                                                    Elemento(TipoElemento::Numerica, "Puertas anchas"),
                                                    Elemento(TipoElemento::Booleana, "Señalización")}));
    auto c2 = Nodo("Confort");
    auto s1 = Nodo("Térmico");
    s1.hijos.push_back(Continuo("Demanda de calefacción", "kWh/m2"));
    s1.hijos.push_back(Continuo("Horas de sobrecalentamiento", "h"));
    auto s2 = Nodo("Acústico");
    s2.hijos.push_back(Puntuacion("Aislamiento", {Elemento(TipoElemento::Numerica, "Fachada"),
                                                  Elemento(TipoElemento::Numerica, "Tabiques")}));
    // Confort holds only subcriteria and no direct indicators.
    c2.subcriterios = {s1, s2};
    r1.hijos = {c1, c2};
    auto r2 = Nodo("Coste");
    auto c21 = Nodo("Inversión");
    auto escalon = Continuo("Presupuesto", "euros");
    // Starts as a continuous indicator, keeping its points and parameters, then becomes a single
    // step from 0 to 100 worth 1.0.
    escalon.funcion.tipo = TipoFuncion::Escalon;
    escalon.funcion.escalones.push_back({Cota{"=", 0.0}, Cota{"<", 100.0}, 1.0});
    c21.hijos.push_back(escalon);
    // Extra indicators are named "Partida 1" onwards and follow Presupuesto.
    for (int k = 0; k < forma.indicadoresExtra; ++k)
        c21.hijos.push_back(Continuo("Partida " + std::to_string(k + 1), "euros"));
    r2.hijos = {c21};
    m.requerimientos = {r1, r2};
    // The counts the model files carry beside every list.
    for (auto& req : m.requerimientos) {
        req.numHijos = static_cast<int>(req.hijos.size());
        for (auto& cri : req.hijos) {
            cri.numHijos = static_cast<int>(cri.hijos.size());
            cri.numSubcriterios = static_cast<int>(cri.subcriterios.size());
            for (auto& sub : cri.subcriterios)
                sub.numHijos = static_cast<int>(sub.hijos.size());
        }
    }
    // Always true, since Confort always holds subcriteria.
    m.tieneSubcriterios = true;
    m.componentes = forma.componentes;
    // Each stage name is wrapped as an Etapa, in the given order.
    for (const auto& nombre : forma.etapas)
        m.etapas.push_back({nombre});
    return m;
}

Proyecto ProyectoValores(const FormaModelo& forma, int alternativas) {
    Proyecto p;
    p.nombre = "Proyecto de prueba";
    p.modelo = ModeloDePrueba(forma);
    // Called after the model is placed in the project and before any alternative is created from
    // it.
    RecalcularCuentas(p);
    for (int a = 0; a < alternativas; ++a)
        p.alternativas.push_back(CrearAlternativa(p.modelo, "Alternativa " + std::to_string(a + 1)));
    return p;
}

} // namespace zenta::prueba
