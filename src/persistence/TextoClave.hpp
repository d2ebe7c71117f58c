#pragma once
// The keyed text of model, project and compiled files: "KEY = value" lines
// under "*****SECTION*****" banners, CR LF line ends, Windows-1252 bytes.
#include "core/Modelo.hpp"
#include "core/Numeros.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenta {

// Looks values up by key the way every reader does: forward from the current
// line, wrapping round to the start once, so reading keys in the order they
// were written is linear in the file.
class LectorClaves {
public:
    enum class Estado {
        Valor,        // the key was found
        NoEncontrada, // no line has the key: the empty text
        Fin,          // the text was already at its end: an empty variant
    };
    struct Lectura {
        Estado estado = Estado::Fin;
        std::string_view valor; // Windows-1252 bytes, blanks at both ends removed
        bool vacia() const { return valor.empty(); }
    };

    // plano: the plain bytes, lines separated by CR LF.
    explicit LectorClaves(std::string plano);

    Lectura Buscar(std::string_view clave);

    // Conveniences on top of Buscar. Text values come back as UTF-8.
    std::string Texto(std::string_view clave);
    // A weight, bound or parameter: the stored number / 1,000,000, or empty.
    // Throws ErrorZenta 13 when the text is not a number.
    Numero Escalado(std::string_view clave);
    // A count: empty when the key is missing, else its integer part (or the
    // nearest integer, halves to even). Throws ErrorZenta when it is not a
    // number, negative, above 32,767 or more than the text could describe:
    // every count draws on a budget of elements as large as the text's line
    // count, so no file makes the readers allocate beyond its own size.
    std::optional<int> Cuenta(std::string_view clave, bool redondear = false);

    // A 32-bit integer field: its integer part, 0 when empty or missing.
    // Throws ErrorZenta (13, 6) naming the key when it is not such a number.
    std::int32_t Entero32(std::string_view clave);

    // Draws the memory of elementos records of tamano bytes from a budget of
    // a few times the text's size, before the reader allocates them; throws
    // ErrorZenta 62 (naming clave) when the budget would run out. Counts are
    // backed by lines, but their products are not (sibling comparison rows,
    // components x stages x value slots, whose missing keys read as empty):
    // drawing every record from this one budget bounds what any file makes
    // a reader hold.
    void Reservar(std::size_t elementos, std::size_t tamano, std::string_view clave);

    // The first key that satisfies the test, from the start of the text or
    // from the current position.
    std::optional<std::string_view> PrimeraClave(const std::function<bool(std::string_view)>& buscada,
                                                 bool desdeElPrincipio) const;

    // Lines after the current position, the least that any count must be backed by.
    std::size_t LineasRestantes() const { return totalLineas_ - lineaActual_; }
    bool AlFinal() const { return posicion_ >= texto_.size(); }
    bool EmpiezaPor(std::string_view inicio) const {
        return std::string_view(texto_).substr(0, inicio.size()) == inicio;
    }
    // Whether a lookup was asked for after the text had ended: the readers
    // take it for a file cut short.
    bool PasoDelFinal() const { return pasoDelFinal_; }
    // Whether the latest lookup found its key.
    bool UltimaEncontrada() const { return ultimaEncontrada_; }

    // Key and value of one line, as the format defines them.
    static std::string_view ClaveDeLinea(std::string_view linea);
    static std::string_view ValorDeLinea(std::string_view linea);

private:
    Lectura BuscarEnTexto(std::string_view clave);
    // The line starting at posicion_, and where the next one starts.
    std::string_view LineaEn(std::size_t posicion, std::size_t& siguiente) const;

    // Whether any line has the key; built on the first miss, so that a file
    // with many missing keys costs one pass instead of one pass per key.
    bool PuedeExistir(std::string_view clave);

    std::string texto_;
    std::size_t posicion_ = 0;
    std::size_t lineaActual_ = 0;
    std::size_t totalLineas_ = 0;
    std::size_t elementosReservados_ = 0;
    std::size_t presupuesto_ = 0;                // bytes Reservar may still hand out
    std::vector<std::uint64_t> clavesPresentes_; // sorted hashes
    bool indiceHecho_ = false;
    bool pasoDelFinal_ = false;
    bool ultimaEncontrada_ = false;
};

// Throws ErrorZenta 321 when the text does not begin with the banner that
// opens its kind of file, so that any other file is refused with a clear
// message instead of reading as an empty record.
void ComprobarCabecera(const LectorClaves& lector, std::string_view banner);
// Throws ErrorZenta 62 when a lookup came after the end of the text.
void ComprobarFinal(const LectorClaves& lector);
// The same, and also when the model's last key (its stage count or last
// stage name, which every writer writes) was missing: the file was cut short.
void ComprobarFinalModelo(const LectorClaves& lector);

// Builds keyed text in memory (Windows-1252, CR LF).
class EscritorClaves {
public:
    explicit EscritorClaves(char decimal = ',') : decimal_(decimal) {}

    void Banner(std::string_view titulo); // "*****" titulo "*****"
    // A text value, given in UTF-8.
    void Texto(std::string_view clave, std::string_view valor);
    // A value already in its stored form (numbers, words).
    void Crudo(std::string_view clave, std::string_view valor);
    void Entero(std::string_view clave, long long valor);
    // valor x 1,000,000 rounded as asked; nothing after " = " when empty.
    void Escalado(std::string_view clave, const Numero& valor, Redondeo redondeo = Redondeo::HaciaAbajo);
    // The same with the key given in two parts, as value cells build it.
    void Escalado(std::string_view prefijo, std::string_view sufijo, const Numero& valor, Redondeo redondeo);

    char decimal() const { return decimal_; }
    std::string& texto() { return texto_; }
    std::string Tomar() { return std::move(texto_); }

    // From now on, hands the text written so far to vaciar whenever it
    // passes pieza bytes, each piece ending with a whole line, so that a
    // large file is never whole in memory. Vaciar() hands over the rest.
    void Desaguar(std::function<void(std::string_view)> vaciar, std::size_t pieza = std::size_t{1} << 20);
    void Vaciar();
    // From now on, writes each line scrambled as GuardarCifrado would, as
    // soon as it is complete: the pieces handed over are then ready to store.
    void Cifrar() { cifrar_ = true; }

private:
    // Starts a "KEY = " line; returns where it starts.
    std::size_t EmpezarLinea(std::string_view prefijo, std::string_view sufijo = {});
    void EscribirEscalado(const Numero& valor, Redondeo redondeo);
    // Ends the line that starts at inicio (scrambling it if asked).
    void TerminarLinea(std::size_t inicio);
    std::string texto_;
    char decimal_;
    bool cifrar_ = false;
    std::function<void(std::string_view)> vaciar_;
    std::size_t pieza_ = 0;
};

} // namespace zenta
