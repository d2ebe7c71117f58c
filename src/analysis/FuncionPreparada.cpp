#include "analysis/FuncionPreparada.hpp"

#include "core/Errores.hpp"
#include "evaluation/AritmeticaSegura.hpp"
#include "evaluation/ContextoEvaluacion.hpp"
#include "evaluation/FuncionesBasicas.hpp"
#include "evaluation/FuncionesValor.hpp"

#include <cmath>
#include <limits>

namespace zenta {
namespace {

using namespace aritmetica;

// The bounds check the evaluation applies to every result.
Resultado Acotar(const Resultado& r) {
    if (!r.esNumero())
        return r;
    const double v = r.valor();
    if (v < -kToleranciaLimites || v > 1.0 + kToleranciaLimites)
        return Resultado::Error();
    return Resultado::Numero(v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v);
}

bool EsContinuaOEscalon(const FuncionValor& f) {
    return f.tipo == TipoFuncion::Continua || f.tipo == TipoFuncion::Escalon;
}

ValorEntrada Celda(std::span<const ValorEntrada> celda, std::size_t ranura) {
    return ranura < celda.size() ? celda[ranura] : ValorEntrada();
}

double Limitar(double x, const std::optional<Cota>& minimo, const std::optional<Cota>& maximo) {
    constexpr double kInfinito = std::numeric_limits<double>::infinity();
    if (minimo && !minimo->signo.empty()) {
        const double l = minimo->numero;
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

ContinuaPreparada::ContinuaPreparada(const FuncionValor& funcion) : funcion_(&funcion) {
    intervalo_ = funcion.puntoMinimo && funcion.puntoMaximo;
    xmin_ = funcion.puntoMinimo.value_or(0.0);
    xmax_ = funcion.puntoMaximo.value_or(0.0);
    if ((funcion.c && !(std::abs(*funcion.c) > 0.0)) || !intervalo_) {
        estado_ = Estado::Fallo;
        return;
    }
    // What does not depend on the entered value, with the evaluation's own
    // arithmetic: a failure here is the run-time failure of every value.
    try {
        c_ = Requerido(funcion.c);
        k_ = Requerido(funcion.k);
        p_ = Requerido(funcion.p);
        const double e = Exponencial(-k_ * Potencia(Dividir(std::abs(xmax_ - xmin_), c_), p_));
        if (1.0 - e == 0.0)
            return;
        b_ = Dividir(1.0, 1.0 - e);
        estado_ = Estado::Calculable;
    } catch (const ErrorZenta&) {
        estado_ = Estado::SinValor;
    }
}

Resultado ContinuaPreparada::Aplicar(double x, bool& fuera) const {
    fuera = FueraDeRango(x, *funcion_);
    if (fuera)
        return Resultado::Vacio();
    if (intervalo_) {
        if (xmax_ > xmin_) {
            if (x > xmax_)
                return Resultado::Numero(1.0);
            if (x < xmin_)
                return Resultado::Numero(0.0);
        } else if (xmax_ < xmin_) {
            if (x < xmax_)
                return Resultado::Numero(1.0);
            if (x > xmin_)
                return Resultado::Numero(0.0);
        }
    }
    if (estado_ == Estado::Fallo)
        return Resultado::Error();
    if (estado_ == Estado::SinValor)
        return Resultado::Vacio();
    // The evaluation's checked arithmetic, spelled out: any step that is not
    // a finite number is its run-time failure, which gives no value.
    const double base = std::abs(x - xmin_) / c_;
    if (!std::isfinite(base) || (base == 0.0 && p_ < 0.0))
        return Resultado::Vacio();
    const double exponente = -k_ * std::pow(base, p_);
    if (!std::isfinite(exponente))
        return Resultado::Vacio();
    const double v = b_ * (1.0 - std::exp(exponente));
    return std::isfinite(v) ? Resultado::Numero(v) : Resultado::Vacio();
}

FuncionPreparada::FuncionPreparada(FuncionValor funcion) : funcion_(std::move(funcion)) {
    if (funcion_.tipo == TipoFuncion::Continua || funcion_.tipo == TipoFuncion::Puntuacion)
        continua_ = ContinuaPreparada(funcion_);
    for (const auto& opcion : funcion_.optativos)
        opciones_.emplace_back(opcion.funcion);
}

Resultado FuncionPreparada::Optativo(std::size_t j, const ValorEntrada& valor) const {
    if (valor.esVacio())
        return Resultado::Vacio();
    const FuncionValor& propia = funcion_.optativos[j].funcion;
    bool fuera = false;
    try {
        if (propia.tipo == TipoFuncion::Continua)
            return Acotar(opciones_[j].Aplicar(valor.numero(), fuera));
        if (propia.tipo == TipoFuncion::Escalon)
            return Acotar(EvaluarEscalones(valor.numero(), propia).resultado);
    } catch (const ErrorZenta&) {
    }
    return Resultado::Vacio();
}

std::optional<double> FuncionPreparada::Optativos(std::span<const ValorEntrada> celda) const {
    int dados = 0;
    for (const auto& valor : celda)
        dados += valor.esVacio() ? 0 : 1;
    if (dados != funcion_.optativosAValorar || dados == 0)
        return std::nullopt;
    double suma = 0.0;
    for (std::size_t j = 0; j < funcion_.optativos.size(); ++j) {
        Resultado r = Optativo(j, Celda(celda, j));
        if (r.esError())
            return std::nullopt;
        if (r.esNumero())
            suma += r.valor();
    }
    Resultado total = Acotar(Resultado::Numero(suma / funcion_.optativosAValorar));
    return total.esNumero() ? std::optional(total.valor()) : std::nullopt;
}

std::optional<double> FuncionPreparada::Puntuacion(std::span<const ValorEntrada> celda) const {
    double suma = 0.0;
    try {
        for (std::size_t i = 0; i < funcion_.elementos.size(); ++i) {
            const ElementoPuntuacion& e = funcion_.elementos[i];
            const ValorEntrada v = Celda(celda, i);
            double puntos = 0.0;
            if (e.tipo == TipoElemento::Booleana) {
                if (!v.esSi() && !v.esNo())
                    return std::nullopt;
                puntos = Requerido(v.esSi() ? e.puntosAlto : e.puntosBajo);
            } else {
                if (v.esVacio() || !e.puntosAlto || !e.puntosBajo || !e.maximo || !e.minimo)
                    return std::nullopt;
                puntos = Dividir(v.numero() * (*e.puntosAlto - *e.puntosBajo), *e.maximo - *e.minimo);
            }
            suma = Finito(suma + puntos);
        }
    } catch (const ErrorZenta&) {
        return std::nullopt;
    }
    bool fuera = false;
    Resultado r = Acotar(continua_.Aplicar(suma, fuera));
    return r.esNumero() && !fuera ? std::optional(r.valor()) : std::nullopt;
}

std::optional<double> FuncionPreparada::Aplicar(std::span<const ValorEntrada> celda) const {
    Resultado r;
    switch (funcion_.tipo) {
    case TipoFuncion::Continua:
    case TipoFuncion::Escalon: {
        const ValorEntrada v = Celda(celda, 0);
        if (v.esVacio())
            return std::nullopt;
        bool fuera = false;
        try {
            r = funcion_.tipo == TipoFuncion::Continua ? continua_.Aplicar(v.numero(), fuera)
                                                       : EvaluarEscalones(v.numero(), funcion_).resultado;
        } catch (const ErrorZenta&) {
            return std::nullopt;
        }
        break;
    }
    case TipoFuncion::Optativos:
        return Optativos(celda);
    case TipoFuncion::Puntuacion:
        return Puntuacion(celda);
    case TipoFuncion::Ninguna:
        return std::nullopt;
    }
    r = Acotar(r);
    return r.esNumero() ? std::optional(r.valor()) : std::nullopt;
}

std::vector<int> FuncionPreparada::RanurasVariables(std::span<const ValorEntrada> celda) const {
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

bool FuncionPreparada::RanuraConValor(int ranura, double x) const {
    if (funcion_.tipo != TipoFuncion::Optativos)
        return true;
    return Optativo(static_cast<std::size_t>(ranura), ValorEntrada::Numero(x)).esNumero();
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
        if (e.minimo && e.maximo && *e.minimo <= *e.maximo)
            return std::min(std::max(x, *e.minimo), *e.maximo);
        return x;
    }
    default:
        return Limitar(x, funcion_.minimo, funcion_.maximo);
    }
}

} // namespace zenta
