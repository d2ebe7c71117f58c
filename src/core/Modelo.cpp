/*
 * Read-only queries over the evaluation model, plus a reset. They count indicators, leaf
 * components and stages, size each value-array dimension with one extra total slot, build node
 * codes and find the indicator at a 1-based position. Codes are built inside out: each level puts
 * its letter and number in front of its parent's code.
 */
#include "core/Modelo.hpp"

namespace zenta {

// Compares every field one by one; optativos compares each Optativo, whose defaulted equality goes
// back into its reduced FuncionValor.
bool FuncionValor::operator==(const FuncionValor& otra) const {
    return identificador == otra.identificador && tipo == otra.tipo && unidad == otra.unidad &&
           minimo == otra.minimo && maximo == otra.maximo && puntoMinimo == otra.puntoMinimo &&
           puntoMaximo == otra.puntoMaximo && c == otra.c && k == otra.k && p == otra.p &&
           optativosAValorar == otra.optativosAValorar && optativos == otra.optativos &&
           escalones == otra.escalones && elementos == otra.elementos;
}

void VaciarModelo(Modelo& modelo) {
    // Assigning a default Modelo also clears ruta, fcp, usuarioPuedeVer and tieneSubcriterios;
    // only aplicacion is copied across.
    Modelo vacio;
    vacio.aplicacion = modelo.aplicacion;
    modelo = std::move(vacio);
}

int NumeroIndicadores(const Modelo& modelo) {
    int n = 0;
    // Counts a criterion's direct indicators and those under its subcriteria alike, whereas
    // RecorrerIndicadores visits only the subcriteria's indicators when a criterion has
    // subcriteria.
    for (const auto& req : modelo.requerimientos)
        for (const auto& cri : req.hijos) {
            n += static_cast<int>(cri.hijos.size());
            for (const auto& sub : cri.subcriterios)
                n += static_cast<int>(sub.hijos.size());
        }
    return n;
}

int NumeroComponentesHoja(const Modelo& modelo) {
    int n = 0;
    for (const auto& cmp : modelo.componentes)
        n += cmp.subcomponentes.empty() ? 1 : static_cast<int>(cmp.subcomponentes.size());
    return n;
}

int NumeroEtapas(const Modelo& modelo) {
    return static_cast<int>(modelo.etapas.size());
}

int RanurasComponentes(const Modelo& modelo) {
    int hojas = NumeroComponentesHoja(modelo);
    // One slot per leaf plus a last one for the total; a model with no components still gets the
    // total slot alone. Example: 4 leaves give 5 slots, index 4 being the total.
    return hojas <= 0 ? 1 : hojas + 1;
}

int RanurasEtapas(const Modelo& modelo) {
    int etapas = NumeroEtapas(modelo);
    return etapas <= 0 ? 1 : etapas + 1;
}

bool AlgunCriterioConSubcriterios(const Modelo& modelo) {
    for (const auto& req : modelo.requerimientos)
        for (const auto& cri : req.hijos)
            if (cri.tieneSubcriterios())
                return true;
    return false;
}

bool AlgunComponenteConSubcomponentes(const Modelo& modelo) {
    for (const auto& cmp : modelo.componentes)
        if (!cmp.subcomponentes.empty())
            return true;
    return false;
}

const char* NombreTipoFuncion(TipoFuncion tipo) {
    switch (tipo) {
    case TipoFuncion::Continua:
        return "fContinua";
    case TipoFuncion::Escalon:
        return "fEscalon";
    case TipoFuncion::Optativos:
        return "fOptativos";
    case TipoFuncion::Puntuacion:
        return "fPuntuacion";
    case TipoFuncion::Ninguna:
        // Ninguna, like any value outside the enumerators, falls through to "ninguna".
        break;
    }
    return "ninguna";
}

int NumeroValores(const FuncionValor& funcion) {
    // An empty element or option list gives 0 value slots.
    switch (funcion.tipo) {
    case TipoFuncion::Puntuacion:
        return static_cast<int>(funcion.elementos.size());
    case TipoFuncion::Optativos:
        return static_cast<int>(funcion.optativos.size());
    default:
        return 1;
    }
}

std::string CodigoRequerimiento(int r) {
    return "R" + std::to_string(r);
}

std::string CodigoCriterio(int r, int c) {
    return "C" + std::to_string(c) + CodigoRequerimiento(r);
}

std::string CodigoSubcriterio(int r, int c, int s) {
    return "S" + std::to_string(s) + CodigoCriterio(r, c);
}

std::string CodigoIndicador(const PosicionIndicador& p) {
    // Example: {r 1, c 3, s 1, i 2} gives "I2S1C3R1"; with s 0 the subcriterion part is left out,
    // giving "I2C3R1".
    return "I" + std::to_string(p.i) +
           (p.s > 0 ? CodigoSubcriterio(p.r, p.c, p.s) : CodigoCriterio(p.r, p.c));
}

const NodoRequerimiento* Indicador(const Modelo& modelo, const PosicionIndicador& p) {
    // A 0 or negative number at any level fails this bounds test and gives nullptr.
    auto dentro = [](const auto& v, int n) { return n >= 1 && n <= static_cast<int>(v.size()); };
    if (!dentro(modelo.requerimientos, p.r))
        return nullptr;
    const auto& req = modelo.requerimientos[p.r - 1];
    if (!dentro(req.hijos, p.c))
        return nullptr;
    const auto* padre = &req.hijos[p.c - 1];
    // With s 0, a direct indicator is returned even when the criterion also has subcriteria.
    if (p.s > 0) {
        if (!dentro(padre->subcriterios, p.s))
            return nullptr;
        padre = &padre->subcriterios[p.s - 1];
    }
    return dentro(padre->hijos, p.i) ? &padre->hijos[p.i - 1] : nullptr;
}

} // namespace zenta
