/*
 * Builds the housing model for the preview tests entirely in code. Helpers make named, weighted
 * nodes and attach value functions; Hijos sets numHijos together with the list, so the two stay
 * equal. ModeloVivienda fills the descriptive fields, then two requirements, two components and
 * two stages. No codes or comparison rows are set here.
 */
#include "support/ModeloVivienda.hpp"

namespace zenta::prueba {
namespace {

// Numero accepts std::nullopt, which Confort uses for an empty weight.
NodoRequerimiento Nodo(std::string nombre, Numero peso) {
    NodoRequerimiento n;
    n.nombre = std::move(nombre);
    n.peso = peso;
    return n;
}

NodoRequerimiento Indicador(std::string nombre, Numero peso, FuncionValor f) {
    NodoRequerimiento n = Nodo(std::move(nombre), peso);
    n.funcion = std::move(f);
    return n;
}

void Hijos(NodoRequerimiento& padre, std::vector<NodoRequerimiento> hijos) {
    padre.numHijos = static_cast<int>(hijos.size());
    padre.hijos = std::move(hijos);
}

// Only a lower bound is set; points come from the arguments, so Consumo's 200 and 20 put the first
// point above the second.
FuncionValor Continua(double rmn, double rmx) {
    FuncionValor f;
    f.tipo = TipoFuncion::Continua;
    f.unidad = "kWh/m2";
    f.minimo = Cota{"<", 0};
    f.puntoMinimo = rmn;
    f.puntoMaximo = rmx;
    f.c = 50;
    f.k = 2.5;
    f.p = 1;
    return f;
}

// Two steps, 0 to 5 worth 0.2 and 5 to 10 worth 0.8.
FuncionValor Escalones() {
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    f.minimo = Cota{"<", 0};
    f.maximo = Cota{">", 10};
    f.escalones = {{Cota{"=", 0}, Cota{"<", 5}, 0.2}, {Cota{"=", 5}, Cota{"=", 10}, 0.8}};
    return f;
}

FuncionValor Optativos() {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    f.optativosAValorar = 1;
    f.optativos = {{"Placas solares", Continua(0, 10)}, {"Geotermia", Continua(0, 5)}};
    return f;
}

} // namespace

Modelo ModeloVivienda(bool usuarioPuedeVer) {
    Modelo m;
    m.aplicacion = "ZENTA Programador";
    m.nombre = "Vivienda Social";
    m.version = "2.1";
    m.fecha = "01/02/2025";
    m.autor = "Equipo de pruebas";
    m.referencia = "REF-7";
    m.localizacion = "Bilbao";
    m.descripcion = "Modelo de prueba";
    m.usuarioPuedeVer = usuarioPuedeVer;

    NodoRequerimiento sub = Nodo("Energía", 100);
    Hijos(sub, {Indicador("Consumo", 100, Continua(200, 20))});
    NodoRequerimiento cri1 = Nodo("Explotación", 75.5);
    Hijos(cri1, {Indicador("Plazo", 100, Escalones())});
    // Set by hand because Hijos counts only the direct children; Explotación holds Plazo directly
    // and the Energía subcriterion.
    cri1.numSubcriterios = 1;
    cri1.subcriterios = {sub};
    NodoRequerimiento req1 = Nodo("Ambiental", 60);
    Hijos(req1, {cri1});

    // Confort's weight is left empty.
    NodoRequerimiento cri2 = Nodo("Confort", std::nullopt);
    Hijos(cri2, {Indicador("Renovables", 100, Optativos())});
    NodoRequerimiento req2 = Nodo("Social", 40);
    Hijos(req2, {cri2});
    m.requerimientos = {req1, req2};

    m.componentes = {{"Estructura", {}}, {"Instalaciones", {"Fontanería", "Electricidad", "Clima"}}};
    m.etapas = {{"Construcción"}, {"Uso"}};
    return m;
}

} // namespace zenta::prueba
