#pragma once
// Numbers as the program writes and reads them. Files hold weights, bounds
// and values multiplied by 1,000,000; the scaling is done on the decimal
// digits, so 4.35 is written as 4350000 and reads back as the same double.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zenta {

// The user's regional number format: only its decimal character matters.
struct FormatoNumero {
    char decimal = ',';
};

enum class Redondeo {
    Ninguno,    // keep every digit (entered values may have a fraction)
    HaciaAbajo, // towards minus infinity: 2.9 gives 2, -2.1 gives -3
    MitadPar,   // to the nearest, halves to even
};

// The significant digits a number has wherever the program shows or makes
// it: what a double always holds exactly, so a sum like 0.1 + 0.2 is 0.3.
inline constexpr int kCifrasSignificativas = 15;

// The double nearest to valor rounded to 15 significant digits.
double RedondearCifras(double valor);

// Plain decimal notation, never an exponent, at most 15 significant digits:
// the shortest digits that read back to the same double once rounded.
std::string FormatearNumero(double valor, char decimal);

// A number in the given regional format: the full text (blanks at the ends
// removed) must be a number. The other of "," and "." groups the integer
// digits in threes ("1.250,5" with decimal ","); anywhere else it makes the
// text no number. A number past the largest double is no number; one too
// small for any double reads as 0. Never throws.
std::optional<double> LeerNumeroRegional(std::string_view texto, char decimal);

// Numbers of model and project files accept "," and "." alike. Never throws.
std::optional<double> LeerNumeroArchivo(std::string_view texto);

// Whether the value's stored form in a file (valor x 1,000,000) is a double.
bool CabeEnArchivo(double valor);

// A value the user gives: typed in a cell, pasted, or a field of a values file.
struct ValorIntroducido {
    enum class Estado { Numero, NoEsNumero, DemasiadoGrande };
    Estado estado = Estado::NoEsNumero;
    double numero = 0.0; // rounded to 15 significant digits
    bool esNumero() const { return estado == Estado::Numero; }
};

// LeerNumeroRegional, rounded to 15 significant digits, and refused as too
// large when its stored form would not be a double. Never throws.
ValorIntroducido LeerValorIntroducido(std::string_view texto, char decimal);

// valor x 1,000,000 when it is a whole number that EscalarMillon writes as
// plain digits whatever the rounding; empty otherwise.
std::optional<long long> MillonesExactos(double valor);

// valor x 1,000,000 as text, rounded as asked.
std::string EscalarMillon(double valor, Redondeo redondeo, char decimal);

// texto / 1,000,000; throws ErrorZenta 13 when the text is not a number and
// 6 when it is past the largest double (the file readers report both).
double DesescalarMillon(std::string_view texto);

// Integer part of a number text; throws ErrorZenta 13 when not a number and
// 6 when it does not fit 16 bits.
int ParteEntera(std::string_view texto);

// The same for a 32-bit field (a node's calculated flag).
std::int32_t ParteEntera32(std::string_view texto);

// Round half to even to an integer; throws ErrorZenta 13 / 6 likewise.
int RedondearEntero(std::string_view texto);

// Round half to even (what the program does when a real becomes a count).
double RedondearMitadPar(double valor);

} // namespace zenta
