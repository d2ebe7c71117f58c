#include "analysis/MuestreoValores.hpp"

#include <cmath>

namespace zenta {

MuestreadorValores::MuestreadorValores(const DatosAnalisis& datos, double porcentaje)
    : datos_(datos), fraccion_(porcentaje / 100.0) {
    if (fraccion_ == 0.0)
        return;
    for (std::size_t a = 0; a < datos.numAlternativas(); ++a)
        for (std::size_t i = 0; i < datos.numIndicadores(); ++i) {
            const std::size_t inicio = ranuras_.size();
            for (int r : datos.funciones[i].RanurasVariables(datos.celda(a, i)))
                ranuras_.push_back(r);
            variables_.emplace_back(inicio, ranuras_.size());
        }
}

double MuestreadorValores::Indicador(Aleatorio& azar, std::size_t a, std::size_t i,
                                     std::vector<ValorEntrada>& fila) const {
    const auto [inicio, fin] = variables_[a * datos_.numIndicadores() + i];
    const double entrado = datos_.normalizado(a, i);
    if (inicio == fin)
        return entrado;
    const auto celda = datos_.celda(a, i);
    const FuncionPreparada& f = datos_.funciones[i];
    fila.assign(celda.begin(), celda.end());
    auto dibujar = [&](std::size_t k) {
        const int r = ranuras_[k];
        const double x = celda[std::size_t(r)].numero(), margen = std::abs(x) * fraccion_;
        const double y = azar.Uniforme(x - margen, x + margen);
        fila[std::size_t(r)] = ValorEntrada::Numero(y);
        return y;
    };
    if (f.funcion().tipo == TipoFuncion::Optativos) {
        for (std::size_t k = inicio; k < fin; ++k) {
            const int r = ranuras_[k];
            bool conValor = false;
            for (int intento = 0; intento <= kRedibujos && !conValor; ++intento)
                conValor = f.RanuraConValor(r, dibujar(k));
            if (!conValor)
                fila[std::size_t(r)] = celda[std::size_t(r)];
        }
        return f.Aplicar(fila).value_or(entrado);
    }
    for (int intento = 0; intento <= kRedibujos; ++intento) {
        for (std::size_t k = inicio; k < fin; ++k)
            dibujar(k);
        if (auto v = f.Aplicar(fila))
            return *v;
    }
    return entrado;
}

void MuestreadorValores::Muestrear(Aleatorio& azar, std::vector<double>& normalizados) const {
    if (fraccion_ == 0.0) {
        normalizados = datos_.normalizados;
        return;
    }
    normalizados.resize(datos_.normalizados.size());
    std::vector<ValorEntrada> fila;
    for (std::size_t a = 0; a < datos_.numAlternativas(); ++a)
        for (std::size_t i = 0; i < datos_.numIndicadores(); ++i)
            normalizados[a * datos_.numIndicadores() + i] = Indicador(azar, a, i, fila);
}

} // namespace zenta
