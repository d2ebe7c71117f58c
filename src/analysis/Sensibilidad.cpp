#include "analysis/Sensibilidad.hpp"

#include "analysis/Empates.hpp"

#include <algorithm>

namespace zenta {
namespace {

// What the rest of the group adds at weight t for alternative a: the
// siblings' values weighted by their share of W - t, in percent.
double RestoDelGrupo(const DatosAnalisis& datos, int nodo, std::size_t a, double t) {
    const NodoAnalisis& n = datos.nodos[std::size_t(nodo)];
    const GrupoHermanos& grupo = datos.grupos[std::size_t(n.grupo)];
    const double libre = grupo.suma - n.peso;
    double suma = 0.0;
    int otros = 0;
    for (int m : grupo.miembros) {
        if (m == nodo)
            continue;
        ++otros;
        suma += (libre > 0.0 ? datos.nodos[std::size_t(m)].peso : 1.0) * datos.valorNodo(m, a);
    }
    if (otros == 0)
        return 0.0;
    return (grupo.suma - t) * suma / (libre > 0.0 ? libre : double(otros));
}

// The group's part of the total now, in percent.
double GrupoActual(const DatosAnalisis& datos, int nodo, std::size_t a) {
    const GrupoHermanos& grupo = datos.grupos[std::size_t(datos.nodos[std::size_t(nodo)].grupo)];
    double suma = 0.0;
    for (int m : grupo.miembros)
        suma += datos.nodos[std::size_t(m)].peso * datos.valorNodo(m, a);
    return suma;
}

// The top-ranked alternative on the lines at weight t; ties go to the first.
int Ganadora(const SensibilidadNodo& s, double t) {
    auto en = [&](std::size_t a) {
        const double f = s.hermanos > 0.0 ? t / s.hermanos : 0.0;
        return s.conPesoCero[a] + (s.conPesoTotal[a] - s.conPesoCero[a]) * f;
    };
    std::size_t mejor = 0;
    double valorMejor = en(0);
    for (std::size_t a = 1; a < s.conPesoCero.size(); ++a)
        if (double v = en(a); Supera(v, valorMejor)) {
            mejor = a;
            valorMejor = v;
        }
    return int(mejor);
}

void BuscarCruces(SensibilidadNodo& s) {
    const std::size_t A = s.conPesoCero.size();
    for (std::size_t a = 0; a < A; ++a)
        for (std::size_t b = a + 1; b < A; ++b) {
            // Lines that tie at an end meet there, not inside; tied at both ends they coincide.
            if (Empatados(s.conPesoCero[a], s.conPesoCero[b]) ||
                Empatados(s.conPesoTotal[a], s.conPesoTotal[b]))
                continue;
            const double d0 = s.conPesoCero[a] - s.conPesoCero[b];
            const double d1 = s.conPesoTotal[a] - s.conPesoTotal[b];
            if ((d0 > 0.0) == (d1 > 0.0))
                continue;
            s.cruces.push_back({s.hermanos * d0 / (d0 - d1), int(a), int(b)});
        }
    std::sort(s.cruces.begin(), s.cruces.end(), [](const Cruce& x, const Cruce& y) {
        return x.peso != y.peso ? x.peso < y.peso : x.a != y.a ? x.a < y.a : x.b < y.b;
    });
}

// The winner only changes where two lines cross, so one look between each
// pair of consecutive crossings finds every change.
void BuscarCambios(SensibilidadNodo& s) {
    if (s.conPesoCero.empty() || !(s.hermanos > 0.0))
        return;
    std::vector<double> cortes{0.0};
    for (const Cruce& c : s.cruces)
        if (c.peso != cortes.back())
            cortes.push_back(c.peso);
    cortes.push_back(s.hermanos);
    int anterior = Ganadora(s, 0.0);
    for (std::size_t k = 0; k + 1 < cortes.size(); ++k) {
        const int ganadora = Ganadora(s, (cortes[k] + cortes[k + 1]) / 2.0);
        if (ganadora != anterior)
            s.cambios.push_back({cortes[k], anterior, ganadora});
        anterior = ganadora;
    }
}

} // namespace

double TotalConPeso(const DatosAnalisis& datos, int nodo, std::size_t a, double t) {
    const double camino = datos.trayectorias[std::size_t(nodo)];
    const double sinGrupo = datos.totales[a] - camino * GrupoActual(datos, nodo, a) / 100.0;
    return sinGrupo + camino * (t * datos.valorNodo(nodo, a) + RestoDelGrupo(datos, nodo, a, t)) / 100.0;
}

SensibilidadNodo Sensibilidad(const DatosAnalisis& datos, int nodo) {
    SensibilidadNodo s;
    s.nodo = nodo;
    s.peso = datos.nodos[std::size_t(nodo)].peso;
    s.hermanos = datos.grupos[std::size_t(datos.nodos[std::size_t(nodo)].grupo)].suma;
    for (std::size_t a = 0; a < datos.numAlternativas(); ++a) {
        s.conPesoCero.push_back(TotalConPeso(datos, nodo, a, 0.0));
        s.conPesoTotal.push_back(TotalConPeso(datos, nodo, a, s.hermanos));
    }
    BuscarCruces(s);
    BuscarCambios(s);
    return s;
}

std::vector<SensibilidadNodo> SensibilidadTodos(const DatosAnalisis& datos) {
    std::vector<SensibilidadNodo> todos;
    todos.reserve(datos.nodos.size());
    for (std::size_t n = 0; n < datos.nodos.size(); ++n)
        todos.push_back(Sensibilidad(datos, int(n)));
    return todos;
}

} // namespace zenta
