/*
 * Writes the results of the three analyses as JSON text built by string concatenation. Cadena
 * quotes strings, Lista joins any vector through a function applied to each element, and Cabecera
 * opens the object that the sensitivity and robustness writers go on to fill and close. Numbers
 * pass through TextoNumero, and alternatives inside records appear as indices into "alternatives".
 */
#include "analysis/SalidaAnalisis.hpp"
#include "analysis/TextoNumero.hpp"

#include <cstdio>

namespace zenta {
namespace {

std::string Cadena(const std::string& texto) {
    std::string s = "\"";
    for (unsigned char c : texto) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            s += escape;
        } else {
            s += char(c);
        }
    }
    return s + '"';
}

template <typename T, typename F> std::string Lista(const std::vector<T>& elementos, F&& texto) {
    std::string s = "[";
    // A separator comes before every element but the first, as in [1, 2, 3]; an empty vector gives
    // [].
    for (std::size_t k = 0; k < elementos.size(); ++k)
        s += (k ? ", " : "") + texto(elementos[k]);
    return s + "]";
}

std::string Numeros(const std::vector<double>& numeros) {
    return Lista(numeros, [](double x) { return TextoNumero(x); });
}

std::string Nombres(const std::vector<std::string>& nombres) {
    return Lista(nombres, Cadena);
}

std::string Cabecera(const DatosAnalisis& datos) {
    // Leaves the object open: callers append their own members and the closing brace.
    return "{\"alternatives\": " + Nombres(datos.alternativas) +
           ", \"incomplete\": " + Nombres(datos.incompletas);
}

std::string Nodo(const DatosAnalisis& datos, const SensibilidadNodo& s) {
    const NodoAnalisis& n = datos.nodos[std::size_t(s.nodo)];
    std::string t = "{\"code\": " + Cadena(n.codigo) + ", \"name\": " + Cadena(n.nombre) +
                    ", \"weight\": " + TextoNumero(s.peso) + ", \"siblings\": " + TextoNumero(s.hermanos) +
                    ", \"at_zero\": " + Numeros(s.conPesoCero) + ", \"at_full\": " + Numeros(s.conPesoTotal);
    // Crossings and winner changes refer to alternatives by their index into "alternatives".
    t += ", \"crossings\": " + Lista(s.cruces, [](const Cruce& c) {
             return "{\"weight\": " + TextoNumero(c.peso) + ", \"a\": " + std::to_string(c.a) +
                    ", \"b\": " + std::to_string(c.b) + "}";
         });
    t += ", \"winner_changes\": " + Lista(s.cambios, [](const CambioGanadora& c) {
             return "{\"weight\": " + TextoNumero(c.peso) + ", \"from\": " + std::to_string(c.de) +
                    ", \"to\": " + std::to_string(c.a) + "}";
         });
    return t + "}";
}

} // namespace

std::string JsonSensibilidad(const DatosAnalisis& datos, const std::vector<SensibilidadNodo>& nodos) {
    std::string t = Cabecera(datos) + ", \"nodes\": [";
    for (std::size_t k = 0; k < nodos.size(); ++k)
        t += (k ? ",\n" : "\n") + Nodo(datos, nodos[k]);
    return t + "\n]}\n";
}

std::string JsonTornado(const DatosAnalisis& datos, const ResultadoTornado& tornado) {
    // Opens its own object without Cabecera, so this output names its one alternative directly
    // instead of by index.
    std::string t = "{\"alternative\": " + Cadena(datos.alternativas[std::size_t(tornado.alternativa)]) +
                    ", \"total\": " + TextoNumero(tornado.total) + ", \"factors\": [";
    for (std::size_t k = 0; k < tornado.factores.size(); ++k) {
        const FactorTornado& f = tornado.factores[k];
        t += (k ? ",\n" : "\n");
        t += "{\"kind\": \"" + std::string(NombreTipoFactor(f.tipo)) + "\", \"code\": " + Cadena(f.codigo) +
             ", \"name\": " + Cadena(f.nombre) + ", \"low\": " + TextoNumero(f.bajo) +
             ", \"high\": " + TextoNumero(f.alto) + "}";
    }
    return t + "\n]}\n";
}

std::string JsonRobustez(const DatosAnalisis& datos, const ResultadoRobustez& r) {
    // Each row becomes a list of numbers, giving a list of lists indexed [a][k] for acceptability
    // and [a][b] for pairwise.
    auto matriz = [](const std::vector<std::vector<double>>& filas) { return Lista(filas, Numeros); };
    return Cabecera(datos) + ", \"iterations\": " + std::to_string(r.iteraciones) +
           ", \"seed\": " + std::to_string(r.semilla) + ",\n\"acceptability\": " + matriz(r.aceptabilidad) +
           ",\n\"pairwise\": " + matriz(r.victorias) + ",\n\"mean\": " + Numeros(r.media) +
           ", \"p05\": " + Numeros(r.p05) + ", \"p95\": " + Numeros(r.p95) +
           ",\n\"winner\": " + std::to_string(r.ganadora) +
           ", \"winner_share\": " + TextoNumero(r.cuotaGanadora) + "}\n";
}

} // namespace zenta
