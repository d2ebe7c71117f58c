/*
 * Prints a project's results as a text table. A heading gives the name and the count of evaluated
 * alternatives, each row gives a rank, a numbered name, the index and one column per requirement,
 * and a legend names the requirements. Columns are padded by UTF-8 length and trailing spaces are
 * cut from every line.
 */
#include "cli/TablaResultados.hpp"

#include "core/Texto.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace zenta {
namespace {

std::string Celda(const Resultado& r, char decimal) {
    if (r.esError())
        return "Error";
    if (r.esVacio())
        return "-";
    char texto[32];
    // Six decimals are printed, and the '.' is then replaced by the decimal character asked for.
    std::snprintf(texto, sizeof texto, "%.6f", r.valor());
    std::string s = texto;
    std::replace(s.begin(), s.end(), '.', decimal);
    return s;
}

std::string Ajustar(std::string texto, std::size_t ancho) {
    std::size_t largo = LongitudUtf8(texto);
    // Width counts UTF-8 characters rather than bytes, so "Índice" pads like six letters; text
    // longer than the width is kept whole.
    return texto + std::string(ancho > largo ? ancho - largo : 0, ' ');
}

void Linea(std::ostream& out, std::string linea) {
    linea.erase(linea.find_last_not_of(' ') + 1);
    out << linea << '\n';
}

bool Evaluada(const Alternativa& a) {
    return !a.incompleta && a.total.esNumero();
}

} // namespace

void EscribirTablaResultados(std::ostream& out, const Proyecto& proyecto, char decimal) {
    const auto& alternativas = proyecto.alternativas;
    const auto& requerimientos = proyecto.modelo.requerimientos;
    out << "Proyecto: " << proyecto.nombre << '\n'
        << "Alternativas evaluadas: " << proyecto.evaluadas << " de " << alternativas.size() << "\n\n";

    // Evaluated alternatives first, highest index first; the rest in their order.
    std::vector<std::size_t> orden(alternativas.size());
    std::iota(orden.begin(), orden.end(), 0);
    // Unevaluated pairs compare equal, as do equal totals, so stable_sort leaves those in project
    // order.
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t x, std::size_t y) {
        const Alternativa& a = alternativas[x];
        const Alternativa& b = alternativas[y];
        if (Evaluada(a) != Evaluada(b))
            return Evaluada(a);
        return Evaluada(a) && a.total.valor() > b.total.valor();
    });

    std::vector<std::string> nombres;
    std::size_t ancho = LongitudUtf8("Alternativa");
    for (std::size_t a = 0; a < alternativas.size(); ++a) {
        // A name carries its 1-based position in the project rather than its rank, so it stays the
        // same however the rows are sorted.
        nombres.push_back(std::to_string(a + 1) + ". " + alternativas[a].nombre);
        ancho = std::max(ancho, LongitudUtf8(nombres.back()));
    }
    constexpr std::size_t kAnchoValor = 10;
    std::string cabecera =
        Ajustar("Puesto", 8) + Ajustar("Alternativa", ancho + 2) + Ajustar("Índice", kAnchoValor);
    for (std::size_t r = 0; r < requerimientos.size(); ++r)
        cabecera += Ajustar("R" + std::to_string(r + 1), kAnchoValor);
    Linea(out, cabecera);

    // Only evaluated alternatives take a rank, and equal totals still get consecutive ranks.
    int puesto = 0;
    for (std::size_t a : orden) {
        const Alternativa& alt = alternativas[a];
        std::string linea =
            Ajustar(Evaluada(alt) ? std::to_string(++puesto) : "-", 8) + Ajustar(nombres[a], ancho + 2);
        if (!Evaluada(alt)) {
            // An evaluation stopped by an "Error" never reached the alternatives after it.
            const bool alcanzada = static_cast<int>(a) < proyecto.recorridas;
            // An unevaluated row ends after the name: "sin evaluar" past the point where
            // evaluation stopped, "Error" for a total that is an error, otherwise "incompleta".
            Linea(out, linea + (!alcanzada ? "sin evaluar" : alt.total.esError() ? "Error" : "incompleta"));
            continue;
        }
        linea += Ajustar(Celda(alt.total, decimal), kAnchoValor);
        for (std::size_t r = 0; r < requerimientos.size(); ++r)
            linea +=
                Ajustar(r < alt.requerimientos.size() ? Celda(alt.requerimientos[r].valor, decimal) : "-",
                        kAnchoValor);
        Linea(out, linea);
    }
    out << '\n';
    for (std::size_t r = 0; r < requerimientos.size(); ++r)
        out << "R" << r + 1 << ": " << requerimientos[r].nombre << '\n';
}

} // namespace zenta
