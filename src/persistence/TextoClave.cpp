/*
 * Holds the whole plain text of a keyed file and answers lookups from a cursor made of a byte
 * offset and a line number: each lookup first tries the line under the cursor, then scans forward,
 * then wraps once. The first complete miss builds a sorted index of key hashes that lets later
 * misses skip the scan. Counts and Reservar draw on line and byte budgets fixed at construction
 * from the text's size. The writer appends "KEY = value" lines; TerminarLinea ends each one by
 * scrambling it or adding CR LF, and may hand the text to the drain set by Desaguar.
 */
#include "persistence/TextoClave.hpp"

#include "core/Errores.hpp"
#include "core/Texto.hpp"
#include "persistence/Cifrado.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace zenta {

namespace {

// Decimal digits written straight into the text, with no string per number.
void AnadirEntero(std::string& texto, long long valor) {
    // A long long needs at most 19 digits and a sign, so to_chars always fits in 24 bytes.
    char digitos[24];
    const auto fin = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    texto.append(digitos, fin);
}

// Lines end at CR LF; text after the last line feed is one line more. One
// comparison of neighbouring bytes, which the compiler turns into vector
// code: this pass over the whole text comes before every read.
std::size_t ContarLineas(const std::string& texto) {
    // The loop starts at byte 1 because each test pairs byte i-1 with byte i. For "A\r\nB", the
    // pair at index 2 counts 1, and the final "B" adds one more, giving 2.
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const std::size_t n = texto.size();
    std::size_t lineas = 0;
    // Counted in bytes over stretches short enough not to overflow one.
    for (std::size_t inicio = 1; inicio < n; inicio += 255) {
        const std::size_t fin = std::min(n, inicio + 255);
        // A stretch holds at most 255 tests, so this one-byte counter cannot wrap.
        unsigned char tramo = 0;
        for (std::size_t i = inicio; i < fin; ++i)
            tramo += static_cast<unsigned char>((p[i - 1] == '\r') & (p[i] == '\n'));
        lineas += tramo;
    }
    // A text ending in CR LF adds nothing here, and an empty text counts 0 lines.
    if (n > 0 && p[n - 1] != '\n')
        ++lineas;
    return lineas;
}

// The records a reader builds may take this many bytes per byte of text,
// plus a fixed part for small files. With the text itself, its index of keys
// and the texts read, a reader holds at most about 16 times the file's size.
constexpr std::size_t kBytesPorByte = 8;
// 2 MiB, so that tiny files still get a usable budget.
constexpr std::size_t kBytesFijos = std::size_t{2} << 20;

} // namespace

// Both initialisers read texto_, which works only because texto_ is declared before totalLineas_
// and presupuesto_. A 1,000-byte text gets 8,000 bytes plus 2 MiB.
LectorClaves::LectorClaves(std::string plano)
    : texto_(std::move(plano)), totalLineas_(ContarLineas(texto_)),
      presupuesto_(kBytesPorByte * texto_.size() + kBytesFijos) {}

std::string_view LectorClaves::LineaEn(std::size_t posicion, std::size_t& siguiente) const {
    const char* datos = texto_.data();
    std::size_t fin = posicion;
    // A bare LF does not end a line, so the search goes on past it. With no CR LF left, the line
    // runs to the end of the text.
    for (;;) {
        const void* lf = std::memchr(datos + fin, '\n', texto_.size() - fin);
        if (!lf) {
            siguiente = texto_.size();
            return std::string_view(datos + posicion, texto_.size() - posicion);
        }
        fin = static_cast<std::size_t>(static_cast<const char*>(lf) - datos);
        // The fin > posicion test keeps a CR that lies before this line from pairing with an LF at
        // its first byte.
        if (fin > posicion && datos[fin - 1] == '\r') {
            siguiente = fin + 1;
            return std::string_view(datos + posicion, fin - 1 - posicion);
        }
        ++fin;
    }
}

std::string_view LectorClaves::ClaveDeLinea(std::string_view linea) {
    auto igual = linea.find('=');
    if (igual == std::string_view::npos || igual == 0)
        return {};
    // The key is what comes before the first "=", minus the one space of " = ": "PESO = 5" gives
    // "PESO". A line with no "=", or one that opens with "=", has an empty key.
    return linea.substr(0, igual - 1);
}

std::string_view LectorClaves::ValorDeLinea(std::string_view linea) {
    if (linea.size() < 2)
        return {};
    // The last character is never taken as the equals sign.
    auto igual = linea.substr(0, linea.size() - 1).rfind('=');
    if (igual == std::string_view::npos)
        return {};
    // The value follows the last "=", so "K = a=b" reads "b".
    return QuitarBlancos(linea.substr(igual + 2));
}

static std::uint64_t Hash(std::string_view texto) {
    // The index stores only these hashes, so a collision at most makes PuedeExistir answer true
    // for an absent key, which costs one scan.
    std::uint64_t h = 1469598103934665603ULL; // FNV-1a
    for (char c : texto) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

bool LectorClaves::PuedeExistir(std::string_view clave) {
    if (!indiceHecho_)
        return true;
    return std::binary_search(clavesPresentes_.begin(), clavesPresentes_.end(), Hash(clave));
}

LectorClaves::Lectura LectorClaves::Buscar(std::string_view clave) {
    auto lectura = BuscarEnTexto(clave);
    // ComprobarFinalModelo reads this flag, so it reflects only the very last lookup.
    ultimaEncontrada_ = lectura.estado == Estado::Valor;
    return lectura;
}

LectorClaves::Lectura LectorClaves::BuscarEnTexto(std::string_view clave) {
    if (AlFinal()) {
        // The lookup still returns, but ComprobarFinal later turns this flag into error 62.
        pasoDelFinal_ = true;
        return {Estado::Fin, {}};
    }
    // The usual case, keys read in the order they were written: the next
    // line begins with the key and its " =" (no key holds an equals sign).
    std::size_t trasLinea = 0;
    const auto proxima = LineaEn(posicion_, trasLinea);
    // These tests accept a line exactly when ClaveDeLinea would return clave for it. For example,
    // "PESO = 5" is accepted for "PESO" because index 5 holds the "=".
    if (proxima.size() > clave.size() + 1 && proxima[clave.size() + 1] == '=' &&
        proxima[clave.size()] != '=' && proxima.substr(0, clave.size()) == clave &&
        clave.find('=') == std::string_view::npos) {
        posicion_ = trasLinea;
        ++lineaActual_;
        return {Estado::Valor, ValorDeLinea(proxima)};
    }
    // With the index built, a key it lacks returns at once and leaves the cursor where it was.
    if (!PuedeExistir(clave))
        return {Estado::NoEncontrada, {}};
    const std::size_t inicio = posicion_;
    const std::size_t lineaInicio = lineaActual_;
    std::string_view claveInicial;
    bool hayClaveInicial = false;
    std::size_t pos = posicion_, linea = lineaActual_, siguiente = 0;
    while (pos < texto_.size()) {
        auto texto = LineaEn(pos, siguiente);
        auto k = ClaveDeLinea(texto);
        pos = siguiente;
        ++linea;
        // The wrap pass stops at the first line carrying this key; if the forward pass met no key,
        // the wrap scans the whole text.
        if (!hayClaveInicial && !k.empty()) {
            claveInicial = k;
            hayClaveInicial = true;
        }
        if (k == clave) {
            // The cursor moves past the found line, so the next key written after it is found on
            // the fast path.
            posicion_ = pos;
            lineaActual_ = linea;
            return {Estado::Valor, ValorDeLinea(texto)};
        }
    }
    // Wrap round once, up to the first key met on the forward pass.
    pos = 0;
    linea = 0;
    while (pos < texto_.size()) {
        auto texto = LineaEn(pos, siguiente);
        auto k = ClaveDeLinea(texto);
        pos = siguiente;
        ++linea;
        if (k == clave) {
            posicion_ = pos;
            lineaActual_ = linea;
            return {Estado::Valor, ValorDeLinea(texto)};
        }
        if (hayClaveInicial && k == claveInicial)
            break;
    }
    // A miss leaves the cursor where the lookup began.
    posicion_ = inicio;
    lineaActual_ = lineaInicio;
    if (!indiceHecho_) {
        clavesPresentes_.reserve(totalLineas_);
        for (std::size_t p = 0; p < texto_.size();)
            clavesPresentes_.push_back(Hash(ClaveDeLinea(LineaEn(p, p))));
        std::sort(clavesPresentes_.begin(), clavesPresentes_.end());
        clavesPresentes_.erase(std::unique(clavesPresentes_.begin(), clavesPresentes_.end()),
                               clavesPresentes_.end());
        clavesPresentes_.shrink_to_fit();
        indiceHecho_ = true;
    }
    return {Estado::NoEncontrada, {}};
}

std::string LectorClaves::Texto(std::string_view clave) {
    return Cp1252AUtf8(Buscar(clave).valor);
}

Numero LectorClaves::Escalado(std::string_view clave) {
    auto lectura = Buscar(clave);
    if (lectura.vacia())
        return std::nullopt;
    try {
        return DesescalarMillon(lectura.valor);
    } catch (const ErrorZenta& e) {
        throw ErrorZenta(e.numero(), std::string(clave));
    }
}

std::optional<int> LectorClaves::Cuenta(std::string_view clave, bool redondear) {
    auto lectura = Buscar(clave);
    // The lookup still sets pasoDelFinal_, so ComprobarFinal can refuse the file later.
    if (lectura.estado == Estado::Fin)
        return 0; // an empty variant counts as 0
    if (lectura.vacia())
        return std::nullopt;
    int cuenta = 0;
    try {
        cuenta = redondear ? RedondearEntero(lectura.valor) : ParteEntera(lectura.valor);
    } catch (const ErrorZenta& e) {
        throw ErrorZenta(e.numero(), std::string(clave));
    }
    if (cuenta < 0)
        throw ErrorZenta(error::kArgumentoNoValido, std::string(clave));
    elementosReservados_ += static_cast<std::size_t>(cuenta);
    if (static_cast<std::size_t>(cuenta) > LineasRestantes() || elementosReservados_ > totalLineas_)
        throw ErrorZenta(error::kEntradaPasaDelFinal, std::string(clave));
    return cuenta;
}

std::int32_t LectorClaves::Entero32(std::string_view clave) {
    auto lectura = Buscar(clave);
    if (lectura.vacia())
        return 0;
    try {
        return ParteEntera32(lectura.valor);
    } catch (const ErrorZenta& e) {
        throw ErrorZenta(e.numero(), std::string(clave));
    }
}

void LectorClaves::Reservar(std::size_t elementos, std::size_t tamano, std::string_view clave) {
    // Dividing avoids overflow in elementos * tamano. With 1,000 bytes left and tamano 16, at most
    // 62 elements pass; a tamano of 0 draws nothing.
    if (tamano != 0 && elementos > presupuesto_ / tamano)
        throw ErrorZenta(error::kEntradaPasaDelFinal, std::string(clave));
    presupuesto_ -= elementos * tamano;
}

std::optional<std::string_view>
LectorClaves::PrimeraClave(const std::function<bool(std::string_view)>& buscada,
                           bool desdeElPrincipio) const {
    // Being const, this never moves the cursor; LineaEn(p, p) advances the local p.
    for (std::size_t p = desdeElPrincipio ? 0 : posicion_; p < texto_.size();) {
        const auto clave = ClaveDeLinea(LineaEn(p, p));
        if (!clave.empty() && buscada(clave))
            return clave;
    }
    return std::nullopt;
}

std::size_t EscritorClaves::EmpezarLinea(std::string_view prefijo, std::string_view sufijo) {
    const std::size_t inicio = texto_.size();
    texto_ += prefijo;
    texto_ += sufijo;
    texto_ += " = ";
    // The returned offset lets TerminarLinea scramble the whole line, key included.
    return inicio;
}

void EscritorClaves::TerminarLinea(std::size_t inicio) {
    if (cifrar_)
        CifrarLineaFinal(texto_, inicio);
    else
        texto_ += "\r\n";
    // The check runs only after a whole line is written, so every piece handed over ends with a
    // complete line.
    if (vaciar_ && texto_.size() >= pieza_)
        Vaciar();
}

void ComprobarCabecera(const LectorClaves& lector, std::string_view banner) {
    // The banner must be the entire first line: adding CR LF refuses a first line that merely
    // begins with it.
    if (!lector.EmpiezaPor(std::string(banner) + "\r\n"))
        throw ErrorZenta(error::kFormatoArchivoNoValido, std::string(banner));
}

void ComprobarFinal(const LectorClaves& lector) {
    if (lector.PasoDelFinal())
        throw ErrorZenta(error::kEntradaPasaDelFinal);
}

void ComprobarFinalModelo(const LectorClaves& lector) {
    ComprobarFinal(lector);
    // Meaningful only when called right after looking up the model's last key.
    if (!lector.UltimaEncontrada())
        throw ErrorZenta(error::kEntradaPasaDelFinal);
}

void EscritorClaves::Banner(std::string_view titulo) {
    const std::size_t inicio = texto_.size();
    texto_ += "*****";
    texto_ += Utf8ACp1252(titulo);
    texto_ += "*****";
    TerminarLinea(inicio);
}

void EscritorClaves::Texto(std::string_view clave, std::string_view valor) {
    const std::string bytes = Utf8ACp1252(valor);
    // The reader takes a value from after the last "=" of its line and ends
    // the line at CR LF: a text that holds either may not come back whole.
    if (bytes.find('=') != std::string::npos || bytes.find("\r\n") != std::string::npos) {
        const std::string linea = std::string(clave) + " = " + bytes;
        if (linea.find("\r\n") != std::string::npos ||
            LectorClaves::ValorDeLinea(linea) != QuitarBlancos(bytes))
            throw ErrorZenta(error::kArgumentoNoValido,
                             "El texto \"" + std::string(valor) + "\" de la clave " + std::string(clave) +
                                 " no se leería igual al abrir el archivo: " +
                                 (bytes.find('=') != std::string::npos ? "contiene el signo \"=\""
                                                                       : "contiene un salto de línea"),
                             std::string(clave));
    }
    Crudo(clave, bytes);
}

void EscritorClaves::Crudo(std::string_view clave, std::string_view valor) {
    const std::size_t inicio = EmpezarLinea(clave);
    texto_ += valor;
    TerminarLinea(inicio);
}

void EscritorClaves::Entero(std::string_view clave, long long valor) {
    const std::size_t inicio = EmpezarLinea(clave);
    AnadirEntero(texto_, valor);
    TerminarLinea(inicio);
}

void EscritorClaves::Escalado(std::string_view clave, const Numero& valor, Redondeo redondeo) {
    Escalado(clave, {}, valor, redondeo);
}

void EscritorClaves::Escalado(std::string_view prefijo, std::string_view sufijo, const Numero& valor,
                              Redondeo redondeo) {
    const std::size_t inicio = EmpezarLinea(prefijo, sufijo);
    EscribirEscalado(valor, redondeo);
    TerminarLinea(inicio);
}

// Whole millionths, nearly every value, go straight into the text; only the
// others take the decimal arithmetic.
void EscritorClaves::EscribirEscalado(const Numero& valor, Redondeo redondeo) {
    if (!valor)
        return;
    if (auto entero = MillonesExactos(*valor))
        AnadirEntero(texto_, *entero);
    else
        texto_ += EscalarMillon(*valor, redondeo, decimal_);
}

void EscritorClaves::Desaguar(std::function<void(std::string_view)> vaciar, std::size_t pieza) {
    vaciar_ = std::move(vaciar);
    pieza_ = pieza;
    // The extra eighth leaves room for the line that carries the text past pieza.
    texto_.reserve(pieza + pieza / 8);
}

void EscritorClaves::Vaciar() {
    if (vaciar_ && !texto_.empty())
        vaciar_(texto_);
    // The text is cleared even when no drain is set, so without Desaguar this call discards it.
    texto_.clear();
}

} // namespace zenta
