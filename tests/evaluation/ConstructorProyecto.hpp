/*
 * Builds small in-memory projects for the evaluation tests. Nodo and Indicador make requirement
 * trees, and Continua and Porcentaje make the value functions for their leaves. ProyectoCon places
 * the tree in a model, derives the subcriteria flag, the indicator codes and the counts, and only
 * then creates one alternative per name from the finished model. Poner and UnValor then put input
 * values into the total cell of an indicator, either in a project's alternative or in a standalone
 * value set.
 */
#pragma once
// Small projects built in code for the evaluation tests.
#include "core/Proyecto.hpp"

#include <string>
#include <vector>

namespace zenta::prueba {

// Continuous function rising from the minimum point rmn to the maximum point rmx, with C, K and P
// all defaulting to 1. Its admissible range limits are left unset, so no input is excluded unless
// a test sets them.
inline FuncionValor Continua(double rmn, double rmx, Numero c = 1.0, Numero k = 1.0, Numero p = 1.0) {
    FuncionValor f;
    f.tipo = TipoFuncion::Continua;
    f.puntoMinimo = rmn;
    f.puntoMaximo = rmx;
    f.c = c;
    f.k = k;
    f.p = p;
    return f;
}

// Whole percentages 0 to 100 become 0 to 1, so aggregation tests can pick
// their normalised values exactly.
inline FuncionValor Porcentaje() {
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    // One step per integer 0 to 100, with both bounds equal to that integer and the value i/100,
    // so 37 gives 0.37.
    for (int i = 0; i <= 100; ++i)
        f.escalones.push_back({Cota{"=", double(i)}, Cota{"=", double(i)}, i / 100.0});
    return f;
}

inline NodoRequerimiento Nodo(std::string nombre, Numero peso, std::vector<NodoRequerimiento> hijos = {}) {
    NodoRequerimiento n;
    n.nombre = std::move(nombre);
    n.peso = peso;
    // The count is read before the next line moves the vector out, because a moved-from vector may
    // be empty.
    n.numHijos = static_cast<int>(hijos.size());
    n.hijos = std::move(hijos);
    return n;
}

// A leaf with no children whose function defaults to whole percentages.
inline NodoRequerimiento Indicador(std::string nombre, Numero peso, FuncionValor funcion = Porcentaje()) {
    NodoRequerimiento n = Nodo(std::move(nombre), peso);
    n.funcion = std::move(funcion);
    return n;
}

// Keeps numSubcriterios equal to the vector's size. This must run before ProyectoCon so that the
// subcriteria flag sees these children.
inline NodoRequerimiento ConSubcriterios(NodoRequerimiento criterio,
                                         std::vector<NodoRequerimiento> subcriterios) {
    criterio.numSubcriterios = static_cast<int>(subcriterios.size());
    criterio.subcriterios = std::move(subcriterios);
    return criterio;
}

// Fills in the codes the model reader would rebuild.
inline void AsignarCodigos(Modelo& modelo) {
    // Each indicator gets a code built from its position, and its function's identifier is set to
    // the same code. That code is the name used in the evaluation messages and in the exclusion
    // reasons.
    RecorrerIndicadores(modelo, [](const PosicionIndicador& p, NodoRequerimiento& n) {
        n.codigo = CodigoIndicador(p);
        n.funcion.identificador = n.codigo;
    });
}

inline Proyecto ProyectoCon(std::vector<NodoRequerimiento> requerimientos,
                            std::vector<std::string> alternativas) {
    Proyecto proyecto;
    proyecto.nombre = "Proyecto de prueba";
    proyecto.modelo.nombre = "Modelo de prueba";
    proyecto.modelo.requerimientos = std::move(requerimientos);
    // Derived after the requirements are in place, since it inspects them.
    proyecto.modelo.tieneSubcriterios = AlgunCriterioConSubcriterios(proyecto.modelo);
    AsignarCodigos(proyecto.modelo);
    // Counts are recalculated before any alternative exists, so CrearAlternativa sees the final
    // model.
    RecalcularCuentas(proyecto);
    for (auto& nombre : alternativas)
        proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, nombre));
    return proyecto;
}

// Sets element `ranura` of the total cell of an indicator.
inline void Poner(Proyecto& proyecto, int a, PosicionIndicador p, ValorEntrada valor, int ranura = 0) {
    // The alternative index a is 1-based: alternative 1 is alternativas[0].
    Valores(proyecto.alternativas[a - 1], p)->total(ranura) = valor;
}

inline ValoresIndicador UnValor(ValorEntrada valor) {
    // One total cell with a single slot; the third argument is the slot count, as Celdas uses it.
    ValoresIndicador v(1, 1, 1);
    v.total(0) = valor;
    return v;
}

} // namespace zenta::prueba
