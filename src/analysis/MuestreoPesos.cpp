/*
 * Draws new weights for every sibling group, either spread over all weightings with the group's
 * sum or kept inside a box around the current weights. The constructor fixes each group's box
 * once, in the same order as the groups, so Muestrear takes cajas_[g] for group g. Each call
 * starts from the model's weights and overwrites only the members of each non-empty group.
 */
#include "analysis/MuestreoPesos.hpp"

#include <algorithm>
#include <cmath>

namespace zenta {

void PesosSimplex(Aleatorio& azar, double suma, std::span<double> pesos) {
    // A lone weight can only take the whole sum.
    if (pesos.size() == 1) {
        pesos[0] = suma;
        return;
    }
    double total = 0.0;
    for (double& p : pesos)
        total += p = azar.Exponencial();
    // Draws 1 and 3 with a sum of 100 become 25 and 75.
    for (double& p : pesos)
        p = suma * p / total;
}

Caja PrepararCaja(std::span<const double> pesos, double porcentaje) {
    Caja caja;
    double anchoMayor = 0.0;
    int moviles = 0;
    bool dentro = true;
    for (std::size_t k = 0; k < pesos.size(); ++k) {
        // With w = 40 and P = 10 the range is 36 to 44; with w = 2 and P = 200 the lower end is
        // clamped to 0, giving 0 to 6.
        const double w = pesos[k], margen = std::abs(w) * porcentaje / 100.0;
        caja.desde.push_back(std::max(0.0, w - margen));
        caja.hasta.push_back(w + margen);
        caja.suma += w;
        dentro = dentro && w >= caja.desde.back();
        const double ancho = caja.hasta.back() - caja.desde.back();
        if (ancho > 0.0)
            ++moviles;
        // The strict comparison keeps the first of equally wide weights as the derived one.
        if (ancho > anchoMayor) {
            anchoMayor = ancho;
            caja.derivado = int(k);
        }
    }
    // One movable weight alone is pinned by the sum; a weight below 0 is not in its own box.
    if (moviles < 2 || !dentro)
        caja.derivado = -1;
    return caja;
}

bool PesosCaja(Aleatorio& azar, const Caja& caja, std::span<const double> actuales, std::span<double> pesos) {
    // Copying first means an immovable group, or one whose draws never fit, keeps its current
    // weights.
    std::copy(actuales.begin(), actuales.end(), pesos.begin());
    if (caja.derivado < 0)
        return true;
    const auto d = std::size_t(caja.derivado);
    for (int intento = 0; intento < kIntentosCaja; ++intento) {
        double resto = caja.suma;
        for (std::size_t k = 0; k < pesos.size(); ++k)
            if (k != d)
                resto -= pesos[k] = azar.Uniforme(caja.desde[k], caja.hasta[k]);
        if (resto >= caja.desde[d] && resto <= caja.hasta[d]) {
            pesos[d] = resto;
            return true;
        }
    }
    std::copy(actuales.begin(), actuales.end(), pesos.begin());
    return false;
}

MuestreadorPesos::MuestreadorPesos(const DatosAnalisis& datos, ModoPesos modo, double porcentaje)
    : datos_(datos), modo_(modo), fijos_(modo == ModoPesos::Caja && porcentaje == 0.0) {
    for (const auto& nodo : datos.nodos)
        actuales_.push_back(nodo.peso);
    if (modo != ModoPesos::Caja)
        return;
    std::vector<double> grupo;
    for (const auto& g : datos.grupos) {
        grupo.clear();
        for (int m : g.miembros)
            grupo.push_back(actuales_[std::size_t(m)]);
        cajas_.push_back(PrepararCaja(grupo, porcentaje));
    }
}

void MuestreadorPesos::Muestrear(Aleatorio& azar, std::vector<double>& pesos) const {
    pesos = actuales_;
    // A box of 0 % cannot move any weight, so no draw is made.
    if (fijos_)
        return;
    std::vector<double> actuales, grupo;
    for (std::size_t g = 0; g < datos_.grupos.size(); ++g) {
        const auto& miembros = datos_.grupos[g].miembros;
        if (miembros.empty())
            continue;
        grupo.resize(miembros.size());
        // Simplex keeps the group's stored sum W, while a box keeps the sum of the current weights
        // held in its Caja.
        if (modo_ == ModoPesos::Simplex) {
            PesosSimplex(azar, datos_.grupos[g].suma, grupo);
        } else {
            actuales.clear();
            for (int m : miembros)
                actuales.push_back(actuales_[std::size_t(m)]);
            PesosCaja(azar, cajas_[g], actuales, grupo);
        }
        for (std::size_t k = 0; k < miembros.size(); ++k)
            pesos[std::size_t(miembros[k])] = grupo[k];
    }
}

} // namespace zenta
