#pragma once
// One entered value: empty (not entered yet), a number, or a yes/no answer.
// Typed texts are turned into numbers in the user's format when they are
// committed, so a cell never holds a text.
#include <cstdint>

namespace zenta {

class ValorEntrada {
public:
    enum class Tipo : std::uint8_t { Vacio, Numero, Booleano };

    ValorEntrada() = default;
    static ValorEntrada Numero(double valor) { return ValorEntrada(Tipo::Numero, valor); }
    static ValorEntrada Booleano(bool valor) { return ValorEntrada(Tipo::Booleano, valor ? 1.0 : 0.0); }

    Tipo tipo() const { return tipo_; }
    bool esVacio() const { return tipo_ == Tipo::Vacio; }
    bool esNumero() const { return tipo_ == Tipo::Numero; }
    bool esBooleano() const { return tipo_ == Tipo::Booleano; }

    // The number a cell stands for: a yes answer counts as -1 and a no as 0,
    // which is how yes/no answers come back from a project file.
    double numero() const { return tipo_ == Tipo::Booleano ? (valor_ != 0.0 ? -1.0 : 0.0) : valor_; }
    bool booleano() const { return valor_ != 0.0; }

    // Comparison by value: true and -1 are yes, false and 0 are no.
    bool esSi() const { return !esVacio() && numero() == -1.0; }
    bool esNo() const { return !esVacio() && numero() == 0.0; }

    bool operator==(const ValorEntrada&) const = default;

private:
    ValorEntrada(Tipo tipo, double valor) : tipo_(tipo), valor_(valor) {}
    Tipo tipo_ = Tipo::Vacio;
    double valor_ = 0.0;
};

} // namespace zenta
