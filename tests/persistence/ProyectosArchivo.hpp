#pragma once
// Small projects and the keyed text they write, with a line changed, for
// the tests of project files.
#include "persistence/ArchivoProyecto.hpp"

#include <optional>
#include <string>

namespace zenta::prueba {

inline std::string Escribir(const Proyecto& proyecto, char decimal = ',') {
    EscritorClaves e(decimal);
    EscribirProyecto(e, proyecto);
    return e.Tomar();
}

// A project on a small model: one requirement with a criterion holding two
// direct indicators (the second a yes/no score) and a criterion holding a
// subcriterion and one direct indicator that carries no values.
inline Proyecto ProyectoPequeno() {
    Proyecto p;
    p.nombre = "Pequeño";
    NodoRequerimiento req, c1, c2, sub, ind, puntuacion;
    puntuacion.funcion.tipo = TipoFuncion::Puntuacion;
    puntuacion.funcion.elementos = {ElementoPuntuacion{TipoElemento::Booleana, "¿Sí?", {}, {}, 0.0, 1.0}};
    c1.numHijos = 2;
    c1.hijos = {ind, puntuacion};
    sub.numHijos = 1;
    sub.hijos = {ind};
    c2.numHijos = 1;
    c2.hijos = {ind};
    c2.numSubcriterios = 1;
    c2.subcriterios = {sub};
    req.numHijos = 2;
    req.hijos = {c1, c2};
    p.modelo.requerimientos = {req};
    p.modelo.componentes = {Componente{"A", {}}, Componente{"B", {"B1", "B2"}}};
    p.modelo.etapas = {Etapa{"E1"}};
    RecalcularCuentas(p);
    p.alternativas = {CrearAlternativa(p.modelo, "Alternativa ñ")};
    return p;
}

// The text with the line of a key replaced (nothing: the line removed).
inline std::string ConLinea(std::string texto, const std::string& clave,
                            const std::optional<std::string>& valor) {
    const auto i = texto.find("\n" + clave + " = ") + 1;
    const auto fin = texto.find("\r\n", i) + 2;
    texto.replace(i, fin - i, valor ? clave + " = " + *valor + "\r\n" : std::string());
    return texto;
}

inline Proyecto DosAlternativas() {
    Proyecto p = ProyectoPequeno();
    p.alternativas.push_back(CrearAlternativa(p.modelo, "Segunda"));
    Valores(p.alternativas[1], {1, 1, 0, 1})->total(0) = ValorEntrada::Numero(7);
    return p;
}

} // namespace zenta::prueba
