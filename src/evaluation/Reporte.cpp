/*
 * Writes the evaluation as a report of "$name=value;" lines between "<?" and "?>": first the
 * project and model texts, then the $arbol array indexed by section, alternative and the r, c, s,
 * i positions. Bloque accumulates the lines with CR LF ends and records whether any result could
 * not be written. EscribirReporte returns both, so the caller can refuse to save a report with
 * omissions. Section 0 holds the tree's counts, 1 the alternatives' names, 2 the nodes' names, 3
 * each alternative's completeness and 4 the results of complete alternatives.
 */
#include "evaluation/Reporte.hpp"

#include "core/Texto.hpp"
#include "evaluation/ContextoEvaluacion.hpp"

#include <cmath>
#include <cstdio>

namespace zenta {
namespace {

// The indices of one "$arbol" line: section, alternative, r, c, s, i.
struct Indices {
    // Brace-initialising only the leading fields leaves the rest at 0, so {0, 0, 2} addresses
    // requirement 2 at the structure level.
    int k = 0, a = 0, r = 0, c = 0, s = 0, i = 0;
};

class Bloque {
public:
    void Linea(const std::string& contenido) { texto_ += contenido + "\r\n"; }
    void Texto(const std::string& variable, const std::string& valor) {
        Linea("$" + variable + "=" + Comillas(valor) + ";");
    }
    // For example, {0, 0, 2} with 3 gives "$arbol[0][0][2][0][0][0]=3;".
    void Arbol(const Indices& x, const std::string& valor) {
        Linea("$arbol[" + std::to_string(x.k) + "][" + std::to_string(x.a) + "][" + std::to_string(x.r) +
              "][" + std::to_string(x.c) + "][" + std::to_string(x.s) + "][" + std::to_string(x.i) +
              "]=" + valor + ";");
    }
    void Arbol(const Indices& x, std::size_t cuenta) { Arbol(x, std::to_string(cuenta)); }
    // A result that cannot be formatted writes no line at all and only sets the omission flag.
    void Resultado(const Indices& x, const zenta::Resultado& valor) {
        if (auto texto = TextoResultadoReporte(valor))
            Arbol(x, *texto);
        else
            omitidos_ = true;
    }
    static std::string Comillas(const std::string& texto) { return "\"" + EscaparTexto(texto) + "\""; }

    std::string Tomar() { return Utf8ACp1252(texto_); }
    bool omitidos() const { return omitidos_; }

private:
    std::string texto_;
    bool omitidos_ = false;
};

void Estructura(Bloque& b, const Modelo& modelo) {
    // Each count covers the level below: criteria per requirement, subcriteria per criterion when
    // it has them or else its indicators, and indicators per subcriterion.
    b.Arbol({0}, modelo.requerimientos.size());
    for (int r = 1; r <= static_cast<int>(modelo.requerimientos.size()); ++r) {
        const auto& req = modelo.requerimientos[r - 1];
        b.Arbol({0, 0, r}, req.hijos.size());
        for (int c = 1; c <= static_cast<int>(req.hijos.size()); ++c) {
            const auto& cri = req.hijos[c - 1];
            b.Arbol({0, 0, r, c}, cri.tieneSubcriterios() ? cri.subcriterios.size() : cri.hijos.size());
            for (int s = 1; s <= static_cast<int>(cri.subcriterios.size()); ++s)
                b.Arbol({0, 0, r, c, s}, cri.subcriterios[s - 1].hijos.size());
        }
    }
}

void Nombres(Bloque& b, const Modelo& modelo) {
    auto nombre = [&](const Indices& x, const NodoRequerimiento& nodo) {
        b.Arbol(x, Bloque::Comillas(nodo.nombre));
    };
    for (int r = 1; r <= static_cast<int>(modelo.requerimientos.size()); ++r) {
        const auto& req = modelo.requerimientos[r - 1];
        nombre({2, 0, r}, req);
        for (int c = 1; c <= static_cast<int>(req.hijos.size()); ++c) {
            const auto& cri = req.hijos[c - 1];
            nombre({2, 0, r, c}, cri);
            if (cri.tieneSubcriterios()) {
                for (int s = 1; s <= static_cast<int>(cri.subcriterios.size()); ++s) {
                    const auto& sub = cri.subcriterios[s - 1];
                    nombre({2, 0, r, c, s}, sub);
                    for (int i = 1; i <= static_cast<int>(sub.hijos.size()); ++i)
                        nombre({2, 0, r, c, s, i}, sub.hijos[i - 1]);
                }
            } else {
                // Indicators directly under a criterion are written with s = 0.
                for (int i = 1; i <= static_cast<int>(cri.hijos.size()); ++i)
                    nombre({2, 0, r, c, 0, i}, cri.hijos[i - 1]);
            }
        }
    }
}

template <typename V> const auto* En(const V& vector, int indice) {
    // The lookup is one-based, like the indices; 0 or a position past the end gives null.
    return indice >= 1 && indice <= static_cast<int>(vector.size()) ? &vector[indice - 1] : nullptr;
}

// A node the alternative's values do not reach is written as no value.
template <typename T> Resultado ValorDe(const T* nodo) {
    return nodo ? nodo->valor : Resultado::Vacio();
}

// One line is written per indicator of the model, so a missing value still writes a line, which is
// formatted as 0.
void Ponderados(Bloque& b, const std::vector<ValoresIndicador>* valores, Indices x, int cuenta) {
    for (x.i = 1; x.i <= cuenta; ++x.i) {
        const ValoresIndicador* v = valores ? En(*valores, x.i) : nullptr;
        b.Resultado(x, v ? v->ponderado : Resultado::Vacio());
    }
}

// The model's shape drives the walk, not the alternative's, so every alternative writes the same
// positions that section 0 declares.
void Resultados(Bloque& b, const Modelo& modelo, const Alternativa& alt, int a) {
    b.Resultado({4, a}, alt.total);
    for (int r = 1; r <= static_cast<int>(modelo.requerimientos.size()); ++r) {
        const auto& req = modelo.requerimientos[r - 1];
        const auto* vr = En(alt.requerimientos, r);
        b.Resultado({4, a, r}, ValorDe(vr));
        for (int c = 1; c <= static_cast<int>(req.hijos.size()); ++c) {
            const auto& cri = req.hijos[c - 1];
            const auto* vc = vr ? En(vr->criterios, c) : nullptr;
            b.Resultado({4, a, r, c}, ValorDe(vc));
            if (cri.tieneSubcriterios()) {
                for (int s = 1; s <= static_cast<int>(cri.subcriterios.size()); ++s) {
                    const auto* vs = vc ? En(vc->subcriterios, s) : nullptr;
                    b.Resultado({4, a, r, c, s}, ValorDe(vs));
                    Ponderados(b, vs ? &vs->indicadores : nullptr, {4, a, r, c, s},
                               static_cast<int>(cri.subcriterios[s - 1].hijos.size()));
                }
            } else {
                Ponderados(b, vc ? &vc->indicadores : nullptr, {4, a, r, c},
                           static_cast<int>(cri.hijos.size()));
            }
        }
    }
}

} // namespace

// For example, 5" becomes 5\". Quotes, backslashes and $ each get a backslash, so the quoted value
// cannot end early.
std::string EscaparTexto(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (char ch : texto) {
        if (ch == '"' || ch == '\\' || ch == '$')
            salida += '\\';
        salida += ch;
    }
    return salida;
}

std::optional<std::string> TextoResultadoReporte(const Resultado& valor) {
    if (valor.esError())
        return std::nullopt;
    // Empty results are written as 0; only Error and values beyond the tolerance around 0 to 1
    // give nothing.
    double v = valor.esNumero() ? valor.valor() : 0.0;
    if (!(v >= -kToleranciaLimites && v <= 1.0 + kToleranciaLimites))
        return std::nullopt;
    // Halves upwards; a value that rounds to a million is 1.
    double millonesimas = std::floor(std::max(v, 0.0) * 1000000.0 + 0.5);
    if (millonesimas >= 1000000.0)
        return "1.000000";
    char digitos[16];
    std::snprintf(digitos, sizeof digitos, "0.%06d", static_cast<int>(millonesimas));
    return std::string(digitos);
}

Reporte EscribirReporte(const Proyecto& proyecto) {
    const Modelo& modelo = proyecto.modelo;
    Bloque b;
    b.Linea("<?");
    b.Texto("nombre_proyecto", proyecto.nombre);
    b.Texto("descripcion_proyecto", proyecto.descripcion);
    b.Texto("nombre_modelo", modelo.nombre);
    b.Texto("descripcion_modelo", modelo.descripcion);
    b.Texto("fecha_modelo", modelo.fecha);
    b.Texto("localizacion_modelo", modelo.localizacion);
    b.Texto("realizadopor_modelo", modelo.autor);
    b.Texto("referencia_modelo", modelo.referencia);
    b.Texto("version_modelo", modelo.version);
    // $subcriterios is 1 when any criterion has subcriteria.
    b.Linea(std::string("$subcriterios=") + (AlgunCriterioConSubcriterios(modelo) ? "1" : "0") + ";");
    b.Linea("$alternativas=" + std::to_string(proyecto.alternativas.size()) + ";");
    Estructura(b, modelo);
    const auto& alternativas = proyecto.alternativas;
    for (int a = 1; a <= static_cast<int>(alternativas.size()); ++a)
        b.Arbol({1, a}, Bloque::Comillas(alternativas[a - 1].nombre));
    Nombres(b, modelo);
    for (int a = 1; a <= static_cast<int>(alternativas.size()); ++a)
        b.Arbol({3, a}, alternativas[a - 1].incompleta ? "\"NO\"" : "\"SI\"");
    for (int a = 1; a <= static_cast<int>(alternativas.size()); ++a)
        if (!alternativas[a - 1].incompleta)
            Resultados(b, modelo, alternativas[a - 1], a);
    b.Linea("?>");
    // The omission flag travels with the text, and GuardarProyectoCompilado refuses to write when
    // it is set.
    return {b.Tomar(), b.omitidos()};
}

} // namespace zenta
