/*
 * Converts between doubles and decimal text through an exact decimal form (sign, digit string,
 * power of ten), so scaling by a million and rounding to integers are done on digits rather than
 * in binary. Text enters through Analizar, which yields a normalized Decimal; a double enters
 * through DeDouble's shortest scientific digits; ADouble turns a Decimal back into the nearest
 * double. Regional input first has its grouping characters removed by SinAgrupar, while file input
 * accepts either separator. Integer fields are truncated or rounded on the digits and then
 * range-checked into 16 or 32 bits. Failures in the file readers throw ErrorZenta with
 * kTiposNoCoinciden or kDesbordamiento.
 */
#include "core/Numeros.hpp"

#include "core/Errores.hpp"
#include "core/Texto.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace zenta {
namespace {

// value = (-1)^negativo x digitos x 10^exponente, digitos without leading zeros.
struct Decimal {
    bool negativo = false;
    std::string digitos;
    long exponente = 0;
};

// Gives each value one form: leading zeros are dropped and trailing zeros move into the exponent.
// Example: "01200" with exponent -1 becomes "12" with exponent 1, still 120. An all-zero string
// becomes a positive "0", so a negative zero loses its sign.
void Normalizar(Decimal& d) {
    auto primero = d.digitos.find_first_not_of('0');
    if (primero == std::string::npos) {
        d = Decimal{false, "0", 0};
        return;
    }
    d.digitos.erase(0, primero);
    while (d.digitos.size() > 1 && d.digitos.back() == '0') {
        d.digitos.pop_back();
        ++d.exponente;
    }
}

// Reads an optional sign, then digits with at most one separator (only those enabled by punto and
// coma), then an optional exponent. Each digit after the separator lowers the exponent by one.
// Example: "-3,25e2" with coma gives digits "325", exponent -2 + 2 = 0, negative.
// Leading-separator forms like ".5" and trailing ones like "5." are accepted.
std::optional<Decimal> Analizar(std::string_view texto, bool punto, bool coma) {
    texto = QuitarBlancos(texto);
    Decimal d;
    std::size_t i = 0;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        d.negativo = texto[i++] == '-';
    bool hayDigitos = false, separador = false;
    for (; i < texto.size(); ++i) {
        char c = texto[i];
        if (c >= '0' && c <= '9') {
            d.digitos += c;
            hayDigitos = true;
            if (separador)
                --d.exponente;
        } else if (!separador && ((c == '.' && punto) || (c == ',' && coma))) {
            separador = true;
        } else {
            break;
        }
    }
    // Empty text, a bare sign or a bare separator has no digits and is no number.
    if (!hayDigitos)
        return std::nullopt;
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        bool negativo = false;
        if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
            negativo = texto[i++] == '-';
        long exp = 0;
        bool hay = false;
        for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
            hay = true;
            // Capping keeps exp below a million, so a long run of exponent digits cannot overflow
            // long; such an exponent is already far outside double range.
            if (exp < 100000)
                exp = exp * 10 + (texto[i] - '0');
        }
        if (!hay)
            return std::nullopt;
        d.exponente += negativo ? -exp : exp;
    }
    // Any character left over, such as a second separator or a unit, makes the whole text no
    // number.
    if (i != texto.size())
        return std::nullopt;
    Normalizar(d);
    return d;
}

Decimal DeDouble(double valor) {
    // Callers pass only finite values, whose scientific output always parses. Example: 4.35 is
    // written "4.35e+00" and becomes digits "435" with exponent -2.
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific);
    return *Analizar(std::string_view(buffer, r.ptr - buffer), true, false);
}

// The double nearest to the decimal; nothing past the largest double. A
// value too small for any double is 0, as a user would expect of 1e-400.
std::optional<double> ADouble(const Decimal& d) {
    // from_chars leaves valor unchanged on out_of_range. The digit count plus the exponent then
    // tells an overflow from an underflow. Example: 1e400 has magnitude 401 and gives nothing;
    // 1e-400 has magnitude -399 and gives 0.
    std::string texto = (d.negativo ? "-" : "") + d.digitos + "e" + std::to_string(d.exponente);
    double valor = 0;
    auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (r.ec == std::errc::result_out_of_range) {
        // The value lies in [10^(magnitud - 1), 10^magnitud).
        const long magnitud = d.exponente + static_cast<long>(d.digitos.size());
        if (magnitud > 0)
            return std::nullopt;
        return 0.0;
    }
    return valor;
}

double ADoubleArchivo(const Decimal& d) {
    if (auto valor = ADouble(d))
        return *valor;
    throw ErrorZenta(error::kDesbordamiento);
}

// The digits of the integer part when they are grouped in threes by the
// grouping character ("1.250" or "12.345.678" with grouping "."), without
// it; nothing when a grouping character stands anywhere else.
std::optional<std::string> SinAgrupar(std::string_view texto, char agrupacion) {
    // Example with grouping '.': in "1.250,5" the integer part "1.250" has a head of 1 digit and a
    // remainder of 4, one group, so the result is "1250,5". "12.34" leaves a remainder of 3, not a
    // multiple of 4, and is refused. Text without the grouping character is returned trimmed and
    // otherwise unchanged.
    texto = QuitarBlancos(texto);
    const std::size_t primera = texto.find(agrupacion);
    if (primera == std::string_view::npos)
        return std::string(texto);
    std::size_t inicio = !texto.empty() && (texto[0] == '-' || texto[0] == '+') ? 1 : 0;
    std::size_t fin = inicio;
    while (fin < texto.size() && ((texto[fin] >= '0' && texto[fin] <= '9') || texto[fin] == agrupacion))
        ++fin;
    if (texto.find(agrupacion, fin) != std::string_view::npos)
        return std::nullopt; // in the fraction or the exponent
    const std::string_view entera = texto.substr(inicio, fin - inicio);
    const std::size_t cabeza = entera.find(agrupacion);
    // The head before the first grouping character must hold 1 to 3 digits; a leading grouping
    // character gives a head of 0 and is refused.
    if (cabeza < 1 || cabeza > 3 || (entera.size() - cabeza) % 4 != 0)
        return std::nullopt;
    std::string limpio(texto.substr(0, inicio));
    limpio += entera.substr(0, cabeza);
    for (std::size_t i = cabeza; i < entera.size(); i += 4) {
        // Each group is the grouping character followed by exactly three digits; the multiple-of-4
        // test above makes the substring always three characters long.
        if (entera[i] != agrupacion || entera.substr(i + 1, 3).find(agrupacion) != std::string_view::npos)
            return std::nullopt;
        limpio += entera.substr(i + 1, 3);
    }
    limpio += texto.substr(fin);
    return limpio;
}

// Writes digits × 10^exponente without an exponent. Examples with ',': "435" with exponent -2
// gives "4,35"; "5" with exponent -3 gives "0,005"; "12" with exponent 2 gives "1200". A negative
// zero is written without a sign.
std::string Plano(const Decimal& d, char decimal) {
    std::string texto = d.negativo && d.digitos != "0" ? "-" : "";
    if (d.exponente >= 0) {
        texto += d.digitos;
        if (d.digitos != "0")
            texto.append(static_cast<std::size_t>(d.exponente), '0');
        return texto;
    }
    auto fraccion = static_cast<std::size_t>(-d.exponente);
    if (d.digitos.size() > fraccion) {
        texto += d.digitos.substr(0, d.digitos.size() - fraccion);
    } else {
        texto += '0';
    }
    texto += decimal;
    if (fraccion > d.digitos.size())
        texto.append(fraccion - d.digitos.size(), '0');
    texto += d.digitos.substr(d.digitos.size() > fraccion ? d.digitos.size() - fraccion : 0);
    return texto;
}

// Adds one to a string of decimal digits.
void Incrementar(std::string& digitos) {
    // Carries from the right: "199" becomes "200", and "99" runs out of digits and gets a leading
    // 1, becoming "100".
    for (auto i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return;
        }
        digitos[i] = '0';
    }
    digitos.insert(digitos.begin(), '1');
}

Decimal Redondear(Decimal d, Redondeo redondeo) {
    if (redondeo == Redondeo::Ninguno || d.exponente >= 0)
        return d;
    auto fraccion = static_cast<std::size_t>(-d.exponente);
    // A number below 1 gets integer part "0", and its fraction is left-padded with zeros to the
    // full fraction length.
    std::string entera = d.digitos.size() > fraccion ? d.digitos.substr(0, d.digitos.size() - fraccion) : "0";
    std::string resto = d.digitos.size() > fraccion
                            ? d.digitos.substr(d.digitos.size() - fraccion)
                            : std::string(fraccion - d.digitos.size(), '0') + d.digitos;
    bool subir = false;
    // Towards minus infinity is truncation for a positive number and truncation plus one for a
    // negative one: -2.1 gives integer part 2, raised to 3, so -3.
    if (redondeo == Redondeo::HaciaAbajo) {
        subir = d.negativo; // the fraction is never zero after Normalizar
    } else {
        // Both strings have the same length, so comparing them as text compares the fractions
        // numerically. Example: 2.5 ties, and integer part 2 is even, so it stays 2; 3.5 rises to
        // 4; -2.5 gives -2, since the rounding works on the magnitude.
        std::string mitad = "5" + std::string(resto.size() - 1, '0');
        int cmp = resto.compare(mitad);
        subir = cmp > 0 || (cmp == 0 && (entera.back() - '0') % 2 == 1);
    }
    if (subir)
        Incrementar(entera);
    Decimal r{d.negativo, entera, 0};
    Normalizar(r);
    return r;
}

Decimal AnalizarArchivo(std::string_view texto) {
    // Either separator is accepted. On failure the error carries the trimmed text in quotes.
    auto d = Analizar(texto, true, true);
    if (!d)
        throw ErrorZenta(error::kTiposNoCoinciden, "\"" + std::string(QuitarBlancos(texto)) + "\"");
    return *d;
}

template <typename Entero> Entero AEntero(double valor) {
    // Written as a negated range test so that NaN, which fails every comparison, also throws.
    if (!(valor >= static_cast<double>(std::numeric_limits<Entero>::min()) &&
          valor <= static_cast<double>(std::numeric_limits<Entero>::max())))
        throw ErrorZenta(error::kDesbordamiento);
    return static_cast<Entero>(valor);
}

Decimal SinFraccion(Decimal d) {
    // Drops the fraction digits, which truncates towards zero: -2.7 becomes -2. The sign is kept,
    // so -0.7 gives a negative "0".
    if (d.exponente < 0) {
        auto fraccion = static_cast<std::size_t>(-d.exponente);
        d.digitos = d.digitos.size() > fraccion ? d.digitos.substr(0, d.digitos.size() - fraccion) : "0";
        d.exponente = 0;
    }
    return d;
}

} // namespace

std::string FormatearNumero(double valor, char decimal) {
    if (!std::isfinite(valor))
        throw ErrorZenta(error::kDesbordamiento);
    // Rounding to 15 significant digits first hides binary noise: 0.1 + 0.2 is written "0,3", not
    // with 17 digits.
    return Plano(DeDouble(RedondearCifras(valor)), decimal);
}

std::optional<double> LeerNumeroRegional(std::string_view texto, char decimal) {
    // The grouping character is the other of ',' and '.', and only the decimal character is then
    // accepted as a separator. Example with ',': "1.250,5" reads 1250.5, and "1,5" with '.' is
    // refused because its ',' does not form a group of three.
    const auto limpio = SinAgrupar(texto, decimal == ',' ? '.' : ',');
    if (!limpio)
        return std::nullopt;
    auto d = Analizar(*limpio, decimal == '.', decimal == ',');
    return d ? ADouble(*d) : std::nullopt;
}

std::optional<double> LeerNumeroArchivo(std::string_view texto) {
    auto d = Analizar(texto, true, true);
    return d ? ADouble(*d) : std::nullopt;
}

double RedondearCifras(double valor) {
    if (!std::isfinite(valor) || valor == 0.0)
        return valor;
    char buffer[64];
    // A precision of 14 in scientific form means one digit before the point plus 14 after, 15
    // significant digits in all.
    const auto escrito = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific,
                                       kCifrasSignificativas - 1);
    double redondeado = valor;
    // Rounding up past the largest double leaves the value as it was.
    std::from_chars(buffer, escrito.ptr, redondeado);
    return redondeado;
}

bool CabeEnArchivo(double valor) {
    // Example: 1e303 passes, but 1e305 × 1e6 overflows to infinity and fails.
    return std::isfinite(valor) && std::isfinite(valor * 1e6);
}

ValorIntroducido LeerValorIntroducido(std::string_view texto, char decimal) {
    const auto numero = LeerNumeroRegional(texto, decimal);
    if (!numero)
        return {ValorIntroducido::Estado::NoEsNumero, 0.0};
    // The size test runs on the rounded value, the one that is kept.
    const double valor = RedondearCifras(*numero);
    if (!CabeEnArchivo(valor))
        return {ValorIntroducido::Estado::DemasiadoGrande, 0.0};
    return {ValorIntroducido::Estado::Numero, valor};
}

std::optional<long long> MillonesExactos(double valor) {
    // Most values are whole millionths: below 1e15 no two multiples of a
    // millionth round to the same double, so the integer is the digit shift.
    // The product itself may miss the integer by its own rounding (2.01 x 1e6
    // gives 2009999.9999999998), so the nearest integer is tried: it stands
    // when it reads back. Infinities and NaN fail the size test.
    const double escalado = std::nearbyint(valor * 1e6);
    if (std::fabs(escalado) < 1e15 && escalado / 1e6 == valor)
        return static_cast<long long>(escalado);
    return std::nullopt;
}

std::string EscalarMillon(double valor, Redondeo redondeo, char decimal) {
    if (!std::isfinite(valor))
        throw ErrorZenta(error::kDesbordamiento);
    if (auto entero = MillonesExactos(valor))
        return std::to_string(*entero);
    Decimal d = DeDouble(valor);
    // The zero Decimal is left at exponent 0 so it stays in normalized form. Example: 1.2345678
    // becomes digits "12345678" with exponent -1. MitadPar then gives "1234568", while Ninguno
    // with ',' gives "1234567,8".
    if (d.digitos != "0")
        d.exponente += 6;
    return Plano(Redondear(d, redondeo), decimal);
}

double DesescalarMillon(std::string_view texto) {
    // A whole number below 2^53 divides exactly as the digit shift rounds.
    // Read digit by digit: this runs once per value line of a project.
    auto limpio = QuitarBlancos(texto);
    const std::size_t signo = !limpio.empty() && limpio[0] == '-' ? 1 : 0;
    // The fast path takes an optional '-' and at most 16 digits, always below 10^16, so it cannot
    // overflow long long. A '+' sign or a separator falls through to the decimal path. Example:
    // "4350000" gives 4.35.
    if (limpio.size() > signo && limpio.size() <= 16) {
        long long entero = 0;
        std::size_t i = signo;
        for (; i < limpio.size(); ++i) {
            // Subtracting as unsigned makes characters below '0' wrap to large values, so one test
            // against 9 rejects both sides.
            const unsigned digito = static_cast<unsigned char>(limpio[i]) - unsigned{'0'};
            if (digito > 9)
                break;
            entero = entero * 10 + digito;
        }
        if (i == limpio.size() && entero <= (1LL << 53))
            return static_cast<double>(signo ? -entero : entero) / 1e6;
    }
    // The decimal path divides by shifting the exponent down by 6. It throws kTiposNoCoinciden for
    // non-numbers and kDesbordamiento past the largest double.
    Decimal d = AnalizarArchivo(texto);
    if (d.digitos != "0")
        d.exponente -= 6;
    return ADoubleArchivo(d);
}

// An integer from its decimal digits; a count is 16 bits, a flag 32.
template <typename Entero> static Entero EnteroDe(const Decimal& d) {
    // The digit count throws early on huge integers: at most 5 digits for 16 bits and 10 for 32. A
    // 5-digit value such as 99999 passes this test and is then refused by AEntero's range check.
    if (d.digitos.size() + static_cast<std::size_t>(std::max(d.exponente, 0L)) >
        std::numeric_limits<Entero>::digits10 + 1u)
        throw ErrorZenta(error::kDesbordamiento);
    return AEntero<Entero>(ADoubleArchivo(d));
}

static int Entero16(const Decimal& d) {
    return EnteroDe<std::int16_t>(d);
}

int ParteEntera(std::string_view texto) {
    // Truncates towards zero: "-3,9" gives -3.
    return Entero16(SinFraccion(AnalizarArchivo(texto)));
}

std::int32_t ParteEntera32(std::string_view texto) {
    return EnteroDe<std::int32_t>(SinFraccion(AnalizarArchivo(texto)));
}

int RedondearEntero(std::string_view texto) {
    // Rounds on the decimal digits, so "2,5" gives 2 and "3,5" gives 4 without binary error.
    return Entero16(Redondear(AnalizarArchivo(texto), Redondeo::MitadPar));
}

double RedondearMitadPar(double valor) {
    // Example: 2.5 gives 2, and -0.5 gives -0.0.
    return std::nearbyint(valor); // the default rounding mode is to nearest, ties to even
}

} // namespace zenta
