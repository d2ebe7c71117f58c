#pragma once
// Outcome of a value function or a node sum: a number, no value, or the
// failure marker "Error". Callers cannot mistake one for another.
namespace zenta {

class Resultado {
public:
    enum class Estado { Vacio, Numero, Error };

    Resultado() = default;
    static Resultado Vacio() { return {}; }
    static Resultado Error() { return Resultado(Estado::Error, 0.0); }
    static Resultado Numero(double valor) { return Resultado(Estado::Numero, valor); }

    Estado estado() const { return estado_; }
    bool esVacio() const { return estado_ == Estado::Vacio; }
    bool esNumero() const { return estado_ == Estado::Numero; }
    bool esError() const { return estado_ == Estado::Error; }
    // Only meaningful for a number.
    double valor() const { return valor_; }

    bool operator==(const Resultado&) const = default;

private:
    Resultado(Estado estado, double valor) : estado_(estado), valor_(valor) {}
    Estado estado_ = Estado::Vacio;
    double valor_ = 0.0;
};

} // namespace zenta
