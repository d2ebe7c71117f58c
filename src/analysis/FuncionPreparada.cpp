/*
 * Applies an indicator's value function to one alternative's total cell and offers the same
 * computation in pieces that can be reused. The constructor prepares the function's own continuous
 * or step part, a score's function of its sum, each scoring element's slope and one Simple per
 * option. Aplicar then dispatches on the function's type to slot 0, to Optativos or to Puntuacion.
 * Every number passes Acotar before it is returned, and any Error or missing value comes back as
 * nothing.
 */
#include "analysis/FuncionPreparada.hpp"

#include "evaluation/ContextoEvaluacion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zenta {
namespace {

// The bounds check the evaluation applies to every result.
Resultado Acotar(const Resultado& r) {
    if (!r.esNumero())
        return r;
    const double v = r.valor();
    // Beyond the tolerance on either side the result becomes Error; within it the value is
    // clamped, so a result a little under 0 comes back as exactly 0.
    if (v < -kToleranciaLimites || v > 1.0 + kToleranciaLimites)
        return Resultado::Error();
    return Resultado::Numero(v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v);
}

std::optional<double> Numero_(const Resultado& r) {
    return r.esNumero() ? std::optional(r.valor()) : std::nullopt;
}

bool EsContinuaOEscalon(const FuncionValor& f) {
    return f.tipo == TipoFuncion::Continua || f.tipo == TipoFuncion::Escalon;
}

// A slot past the end of the cell reads as a default ValorEntrada instead of going out of range,
// so a short cell still passes through every loop below.
ValorEntrada Celda(std::span<const ValorEntrada> celda, std::size_t ranura) {
    return ranura < celda.size() ? celda[ranura] : ValorEntrada();
}

double Limitar(double x, const std::optional<Cota>& minimo, const std::optional<Cota>& maximo) {
    constexpr double kInfinito = std::numeric_limits<double>::infinity();
    if (minimo && !minimo->signo.empty()) {
        const double l = minimo->numero;
        // Only the first character of the sign is read: '<' admits the limit, so x is raised to l;
        // '=' excludes it, so with l = 0 and x = 0 x becomes the smallest positive double.
        if (minimo->signo[0] == '<' && x < l)
            x = l;
        else if (minimo->signo[0] == '=' && x <= l)
            x = std::nextafter(l, kInfinito);
    }
    if (maximo && !maximo->signo.empty()) {
        const double u = maximo->numero;
        if (maximo->signo[0] == '>' && x > u)
            x = u;
        else if (maximo->signo[0] == '=' && x >= u)
            x = std::nextafter(u, -kInfinito);
    }
    return x;
}

} // namespace

// Only the part for the function's own type is prepared; for any other type Aplicar gives no
// value.
FuncionPreparada::Simple::Simple(const FuncionValor& f) : tipo(f.tipo) {
    if (tipo == TipoFuncion::Continua)
        continua = ContinuaPreparada(f);
    else if (tipo == TipoFuncion::Escalon)
        escalones = EscalonesPreparados(f);
}

Resultado FuncionPreparada::Simple::Aplicar(double x) const {
    bool fuera = false;
    if (tipo == TipoFuncion::Continua)
        return Acotar(continua.Aplicar(x, fuera));
    if (tipo == TipoFuncion::Escalon)
        return Acotar(escalones.Aplicar(x));
    return Resultado::Vacio();
}

// simple_ is built from funcion_ after the move, which works because funcion_ is declared before
// simple_.
FuncionPreparada::FuncionPreparada(FuncionValor funcion) : funcion_(std::move(funcion)), simple_(funcion_) {
    if (funcion_.tipo == TipoFuncion::Puntuacion)
        puntuacion_ = ContinuaPreparada(funcion_);
    for (const auto& e : funcion_.elementos) {
        Elemento p;
        p.booleana = e.tipo == TipoElemento::Booleana;
        p.puntosSi = e.puntosAlto;
        p.puntosNo = e.puntosBajo;
        p.calculable = e.puntosAlto && e.puntosBajo && e.maximo && e.minimo;
        if (p.calculable) {
            // Only the slope is kept: with 10 and 0 points over limits 100 and 0, Puntos gives 50
            // * 10 / 100 = 5 for the value 50, with no offset from the minimum.
            p.puntos = *e.puntosAlto - *e.puntosBajo;
            p.rango = *e.maximo - *e.minimo;
        }
        elementos_.push_back(p);
    }
    for (const auto& opcion : funcion_.optativos)
        opciones_.emplace_back(opcion.funcion);
}

Resultado FuncionPreparada::AplicarOpcion(int j, double x) const {
    return opciones_[std::size_t(j)].Aplicar(x);
}

std::optional<double> FuncionPreparada::AplicarMedia(double suma) const {
    // The sum is divided by the number of options to value, not by how many gave a number, and the
    // mean gets the same bounds check as any result.
    return Numero_(Acotar(Resultado::Numero(suma / funcion_.optativosAValorar)));
}

std::optional<double> FuncionPreparada::AplicarNumero(double x) const {
    return Numero_(simple_.Aplicar(x));
}

double FuncionPreparada::Puntos(int i, double v) const {
    const Elemento& e = elementos_[std::size_t(i)];
    return v * e.puntos / e.rango;
}

std::optional<double> FuncionPreparada::AplicarSuma(double suma) const {
    if (!std::isfinite(suma))
        return std::nullopt;
    bool fuera = false;
    const Resultado r = Acotar(puntuacion_.Aplicar(suma, fuera));
    // A sum that the score function reports as outside it gives nothing, even when a number came
    // back.
    return fuera ? std::nullopt : Numero_(r);
}

std::optional<double> FuncionPreparada::Optativos(std::span<const ValorEntrada> celda) const {
    // Every non-empty entry of the cell counts, and the count must match exactly: with 3 to value
    // and 2 given there is no value. Zero to value also gives none, which keeps AplicarMedia from
    // dividing by zero.
    int dados = 0;
    for (const auto& valor : celda)
        dados += valor.esVacio() ? 0 : 1;
    if (dados != funcion_.optativosAValorar || dados == 0)
        return std::nullopt;
    double suma = 0.0;
    for (std::size_t j = 0; j < opciones_.size(); ++j) {
        const ValorEntrada valor = Celda(celda, j);
        // An empty option is skipped, but one that gives no value still counts: results 0.6 and
        // 0.8 plus one with no value, with 3 to value, give 1.4 / 3.
        if (valor.esVacio())
            continue;
        const Resultado r = AplicarOpcion(int(j), valor.numero());
        // A single Error fails the whole indicator.
        if (r.esError())
            return std::nullopt;
        if (r.esNumero())
            suma += r.valor();
    }
    return AplicarMedia(suma);
}

// Any step of the sum that is not finite stays so to its end, where
// AplicarSuma looks, as the evaluation's check of every step would.
std::optional<double> FuncionPreparada::Puntuacion(std::span<const ValorEntrada> celda) const {
    double suma = 0.0;
    for (std::size_t i = 0; i < elementos_.size(); ++i) {
        const Elemento& e = elementos_[i];
        const ValorEntrada v = Celda(celda, i);
        if (e.booleana) {
            // Any answer other than yes or no, or points left empty, gives no value.
            const Numero& puntos = v.esSi() ? e.puntosSi : v.esNo() ? e.puntosNo : Numero{};
            if (!puntos)
                return std::nullopt;
            suma += *puntos;
        } else {
            // A numeric element needs a value, all four numbers and a nonzero range; the last also
            // keeps Puntos from dividing by zero.
            if (v.esVacio() || !e.calculable || e.rango == 0.0)
                return std::nullopt;
            suma += Puntos(int(i), v.numero());
        }
    }
    return AplicarSuma(suma);
}

std::optional<double> FuncionPreparada::Aplicar(std::span<const ValorEntrada> celda) const {
    switch (funcion_.tipo) {
    case TipoFuncion::Continua:
    case TipoFuncion::Escalon: {
        const ValorEntrada v = Celda(celda, 0);
        return v.esVacio() ? std::nullopt : AplicarNumero(v.numero());
    }
    case TipoFuncion::Optativos:
        return Optativos(celda);
    case TipoFuncion::Puntuacion:
        return Puntuacion(celda);
    case TipoFuncion::Ninguna:
        break;
    }
    return std::nullopt;
}

std::vector<int> FuncionPreparada::RanurasVariables(std::span<const ValorEntrada> celda) const {
    // Slots are pushed in increasing order, which MuestreadorValores::Planear relies on when it
    // walks them alongside the cell.
    std::vector<int> ranuras;
    switch (funcion_.tipo) {
    case TipoFuncion::Continua:
    case TipoFuncion::Escalon:
        if (Celda(celda, 0).esNumero())
            ranuras.push_back(0);
        break;
    case TipoFuncion::Optativos:
        for (std::size_t j = 0; j < funcion_.optativos.size(); ++j)
            if (Celda(celda, j).esNumero() && EsContinuaOEscalon(funcion_.optativos[j].funcion))
                ranuras.push_back(static_cast<int>(j));
        break;
    case TipoFuncion::Puntuacion:
        for (std::size_t i = 0; i < funcion_.elementos.size(); ++i)
            if (Celda(celda, i).esNumero() && funcion_.elementos[i].tipo == TipoElemento::Numerica)
                ranuras.push_back(static_cast<int>(i));
        break;
    case TipoFuncion::Ninguna:
        break;
    }
    return ranuras;
}

double FuncionPreparada::AlRango(int ranura, double x) const {
    const auto j = static_cast<std::size_t>(ranura);
    switch (funcion_.tipo) {
    case TipoFuncion::Optativos: {
        const FuncionValor& propia = funcion_.optativos[j].funcion;
        return Limitar(x, propia.minimo, propia.maximo);
    }
    case TipoFuncion::Puntuacion: {
        const ElementoPuntuacion& e = funcion_.elementos[j];
        // A scoring element's range is inclusive and applies only when both limits are given and
        // ordered; otherwise x is returned as it came.
        if (e.minimo && e.maximo && *e.minimo <= *e.maximo)
            return std::min(std::max(x, *e.minimo), *e.maximo);
        return x;
    }
    default:
        return Limitar(x, funcion_.minimo, funcion_.maximo);
    }
}

} // namespace zenta
