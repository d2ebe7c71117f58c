#pragma once
// Numbers as the program writes and reads them. Files hold weights, bounds
// and values multiplied by 1,000,000; the scaling is done on the decimal
// digits, so 4.35 is written as 4350000 and reads back as the same double.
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

// Plain decimal notation, never an exponent, the shortest digits that read
// back to the same double.
std::string FormatearNumero(double valor, char decimal);

// A whole number in a file, or a typed number, in the given regional format:
// the full text (blanks at the ends removed) must be a number.
std::optional<double> LeerNumeroRegional(std::string_view texto, char decimal);

// Numbers of model and project files accept "," and "." alike.
std::optional<double> LeerNumeroArchivo(std::string_view texto);

// valor x 1,000,000 when it is a whole number that EscalarMillon writes as
// plain digits whatever the rounding; empty otherwise.
std::optional<long long> MillonesExactos(double valor);

// valor x 1,000,000 as text, rounded as asked.
std::string EscalarMillon(double valor, Redondeo redondeo, char decimal);

// texto / 1,000,000; throws ErrorZenta 13 when the text is not a number.
double DesescalarMillon(std::string_view texto);

// Integer part of a number text; throws ErrorZenta 13 when not a number and
// 6 when it does not fit 16 bits.
int ParteEntera(std::string_view texto);

// Round half to even to an integer; throws ErrorZenta 13 / 6 likewise.
int RedondearEntero(std::string_view texto);

// Round half to even (what the program does when a real becomes a count).
double RedondearMitadPar(double valor);

} // namespace zenta
