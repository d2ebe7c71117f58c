/*
 * Builds four report sections from a prepared ContenidoInforme: node contributions for the
 * complete alternatives in ranking order, each indicator's entries with its value-function chart,
 * the excluded alternatives with their reasons, and weight sensitivity followed by the robustness
 * run. Every text is composed here in Spanish, with numbers formatted by TextoInforme and
 * alternative names from NombreNumerado. Indices move between three orders: project order
 * (alternativas), complete order (completas, used by nodes, sensitivity and robustness) and
 * ranking order (clasificacion). CompletasPorPuesto and Ganadora translate between them.
 */
#include "informe/SeccionesInforme.hpp"

#include "informe/ComponerInforme.hpp"
#include "informe/TextoInforme.hpp"

#include <algorithm>

namespace zenta {
namespace {

std::string CodigoYNombre(const NodoInforme& n) {
    return n.codigo + " " + n.nombre;
}

// One alternative's part of a node: its contribution, and its satisfaction
// below it, shaded on the colour scale.
CeldaDocumento Contribucion(const NodoInforme& n, std::size_t k, char decimal) {
    // A missing contribution gives a bare dash cell, with no second line and no shade. Otherwise
    // the contribution shows with 4 decimals and the satisfaction as a percentage: contribution
    // 0.1234 and satisfaction 0.617 give "0,1234" over "61,7 %".
    if (!n.contribucion[k])
        return CeldaTexto(kSinValor, Alineacion::Derecha);
    CeldaDocumento c = CeldaNumero(*n.contribucion[k], TextoFijo(*n.contribucion[k], 4, decimal));
    c.segunda = n.satisfaccion[k] ? TextoPorcentaje(*n.satisfaccion[k], decimal) : kSinValor;
    // The shade is the satisfaction itself, so a node whose path weight is 0 keeps its
    // contribution text but stays unshaded.
    c.tono = n.satisfaccion[k];
    return c;
}

FilaDocumento CabeceraAlternativas(const ContenidoInforme& c, const std::vector<std::size_t>& orden,
                                   std::vector<CeldaDocumento> fijas) {
    // Appends one right-aligned name per complete alternative, in the given order, after the
    // caller's leading cells, so header and body rows line up column by column.
    for (std::size_t k : orden)
        fijas.push_back(CeldaTexto(NombreNumerado(c, c.completas[k]), Alineacion::Derecha));
    return fijas;
}

TablaDocumento TablaNodos(const ContenidoInforme& c, char decimal) {
    // Columns follow the ranking, not the project. orden holds positions in completas, and those
    // positions index each node's per-alternative vectors.
    const std::vector<std::size_t> orden = CompletasPorPuesto(c);
    TablaDocumento t;
    t.clase = "nodos";
    // Node name and weight are repeated on every part when the table is split by alternatives.
    t.columnasFijas = 2;
    t.nombreColumnas = "alternativas";
    t.cabecera.push_back(
        CabeceraAlternativas(c, orden, {CeldaTexto("Nodo"), CeldaTexto("Peso", Alineacion::Derecha)}));
    // The first row is the whole index. Its weight is always 100 % and its cells are the ranking
    // totals with 6 decimals.
    FilaDocumento total{CeldaTexto("Índice"), CeldaTexto("100 %", Alineacion::Derecha)};
    total[0].destacada = true;
    for (std::size_t k : orden) {
        // Finds the ranking entry for this complete alternative; the dereference expects every
        // complete alternative to appear in clasificacion.
        const auto& puesto =
            *std::find_if(c.clasificacion.begin(), c.clasificacion.end(),
                          [&](const PuestoInforme& p) { return p.alternativa == c.completas[k]; });
        CeldaDocumento celda = CeldaNumero(puesto.total, TextoFijo(puesto.total, 6, decimal));
        celda.destacada = true;
        total.push_back(std::move(celda));
    }
    t.filas.push_back(std::move(total));
    for (const NodoInforme& n : c.nodos) {
        // Indicators belong to the indicator section, so only requirements, criteria and
        // subcriteria get rows here.
        if (n.nivel == NivelNodo::Indicador)
            continue;
        FilaDocumento fila{CeldaTexto(CodigoYNombre(n)),
                           CeldaTexto(TextoPeso(n.peso, decimal), Alineacion::Derecha)};
        // Indent follows depth (0, 1 or 2), and requirements are set in bold.
        fila[0].sangria = n.profundidad;
        fila[0].destacada = n.nivel == NivelNodo::Requerimiento;
        for (std::size_t k : orden)
            fila.push_back(Contribucion(n, k, decimal));
        t.filas.push_back(std::move(fila));
    }
    return t;
}

std::optional<GraficoDocumento> GraficoIndicador(const ContenidoInforme& c, const IndicadorInforme& ind,
                                                 char decimal) {
    GraficoFuncionValor g{ind.funcion, ind.funcion.unidad, {}, decimal};
    // A score is charted over the sum of its points, so it is drawn as continuous. Kinds other
    // than continuous and step get no chart.
    if (ind.funcion.tipo == TipoFuncion::Puntuacion)
        g.funcion.tipo = TipoFuncion::Continua; // plotted as the continuous function of its sum
    else if (ind.funcion.tipo != TipoFuncion::Continua && ind.funcion.tipo != TipoFuncion::Escalon)
        return std::nullopt;
    // Each alternative is marked by its 1-based position in project order, and only when it has
    // both an abscissa and a numeric normalised value. For example, the third alternative with
    // abscissa 12 and value 0.5 becomes mark "3" at (12, 0.5).
    for (std::size_t a = 0; a < ind.valores.size(); ++a) {
        const ValorIndicadorInforme& v = ind.valores[a];
        if (v.abscisa && v.normalizado.esNumero())
            g.marcas.push_back({std::to_string(a + 1), *v.abscisa, v.normalizado.valor()});
    }
    return GraficoDocumento{std::move(g), 420.0, 190.0,
                            "Función de valor de " + CodigoYNombre(c.nodos[std::size_t(ind.nodo)])};
}

// One column per alternative in project order, complete or not, with one row of entered values and
// one row of normalised values.
TablaDocumento TablaIndicador(const ContenidoInforme& c, const IndicadorInforme& ind, char decimal) {
    TablaDocumento t;
    t.clase = "indicador";
    t.nombreColumnas = "alternativas";
    FilaDocumento cabecera{CeldaTexto("Alternativa")};
    FilaDocumento entrada{CeldaTexto("Valor introducido")}, normalizado{CeldaTexto("Valor normalizado")};
    for (std::size_t a = 0; a < ind.valores.size(); ++a) {
        const ValorIndicadorInforme& v = ind.valores[a];
        cabecera.push_back(CeldaTexto(NombreNumerado(c, int(a)), Alineacion::Derecha));
        CeldaDocumento celda = CeldaTexto(TextoEntrada(ind.funcion, v.entrada, decimal), Alineacion::Derecha);
        // The exact number is kept only for a single numeric slot; option and score entries have
        // several slots and no single value to carry.
        if (v.entrada.size() == 1 && v.entrada[0].esNumero())
            celda.valor = v.entrada[0].numero();
        entrada.push_back(std::move(celda));
        // A numeric normalised value shows with 4 decimals and is shaded. An error shows "Error",
        // and any other non-number shows the dash.
        if (v.normalizado.esNumero()) {
            CeldaDocumento n =
                CeldaNumero(v.normalizado.valor(), TextoFijo(v.normalizado.valor(), 4, decimal));
            n.tono = v.normalizado.valor();
            normalizado.push_back(std::move(n));
        } else {
            normalizado.push_back(
                CeldaTexto(v.normalizado.esError() ? "Error" : kSinValor, Alineacion::Derecha));
        }
    }
    t.cabecera.push_back(std::move(cabecera));
    t.filas = {std::move(entrada), std::move(normalizado)};
    return t;
}

// Turns a position in completas into the alternative's name: with completas {0, 2, 3}, position 1
// gives alternativas[2].
std::string Ganadora(const ContenidoInforme& c, int completa) {
    return c.alternativas[std::size_t(c.completas[std::size_t(completa)])];
}

TablaDocumento TablaSensibilidad(const ContenidoInforme& c, char decimal) {
    TablaDocumento t;
    t.clase = "sensibilidad";
    t.cabecera.push_back({CeldaTexto("Nodo"), CeldaTexto("Peso", Alineacion::Derecha),
                          CeldaTexto("La ganadora se mantiene entre", Alineacion::Derecha),
                          CeldaTexto("Cambios de ganadora")});
    for (const SensibilidadInforme& s : c.sensibilidad) {
        const NodoInforme& n = c.nodos[std::size_t(s.nodo)];
        FilaDocumento fila{CeldaTexto(CodigoYNombre(n)), CeldaNumero(s.peso, TextoPeso(s.peso, decimal)),
                           CeldaTexto(TextoPeso(s.desde, decimal) + " y " + TextoPeso(s.hasta, decimal),
                                      Alineacion::Derecha)};
        fila[0].sangria = n.profundidad;
        std::string cambios;
        // Each change reads "con <weight>: <from> → <to>", and changes are joined by "; ". Both
        // ends are positions in completas.
        for (const auto& cambio : s.cambios)
            cambios += (cambios.empty() ? "" : "; ") + std::string("con ") + TextoPeso(cambio.peso, decimal) +
                       ": " + Ganadora(c, cambio.de) + " → " + Ganadora(c, cambio.a);
        // With no change, the row states that the current winner wins at every weight of that
        // node.
        fila.push_back(
            CeldaTexto(cambios.empty() ? "ninguno: gana siempre " + Ganadora(c, c.ganadora) : cambios));
        t.filas.push_back(std::move(fila));
    }
    return t;
}

std::string TextoModoPesos(const OpcionesRobustez& o, char decimal) {
    // Simplex draws random weights among all possible distributions. Any other mode is described
    // by its percentage of variation.
    if (o.pesos == ModoPesos::Simplex)
        return "pesos al azar entre todos los repartos posibles";
    return "pesos variados ±" + TextoPeso(o.porcentajePesos, decimal);
}

// Adds a subtitle to the sensitivity section, then either a note that no run exists or the run's
// settings, its most likely winner and the acceptability table.
void Robustez(SeccionDocumento& s, const ContenidoInforme& c, char decimal) {
    s.bloques.push_back(ParrafoDocumento{"Robustez", EstiloParrafo::Subtitulo});
    if (!c.robustez) {
        s.bloques.push_back(
            ParrafoDocumento{"No se ha calculado la robustez de este resultado.", EstiloParrafo::Nota});
        return;
    }
    const OpcionesRobustez& o = c.robustez->opciones;
    const ResultadoRobustez& r = c.robustez->resultado;
    s.bloques.push_back(ParrafoDocumento{
        std::to_string(r.iteraciones) + " iteraciones (semilla " + std::to_string(r.semilla) + "), " +
        TextoModoPesos(o, decimal) + ", valores variados ±" + TextoPeso(o.porcentajeValores, decimal) + "."});
    s.bloques.push_back(ParrafoDocumento{"Ganadora más probable: " + Ganadora(c, r.ganadora) +
                                         ", primera en el " + TextoPorcentaje(r.cuotaGanadora, decimal) +
                                         " de las iteraciones."});
    TablaDocumento t;
    t.clase = "robustez";
    t.nombreColumnas = "puestos";
    FilaDocumento cabecera{CeldaTexto("Alternativa")};
    // One column per place, as many as there are complete alternatives, followed by Media, P5 and
    // P95 with 6 decimals.
    for (std::size_t p = 0; p < c.completas.size(); ++p)
        cabecera.push_back(CeldaTexto("Puesto " + std::to_string(p + 1), Alineacion::Derecha));
    for (const char* titulo : {"Media", "P5", "P95"})
        cabecera.push_back(CeldaTexto(titulo, Alineacion::Derecha));
    t.cabecera.push_back(std::move(cabecera));
    // Rows follow completas order, not the ranking, because the robustness result is indexed by
    // complete alternative.
    for (std::size_t k = 0; k < c.completas.size(); ++k) {
        FilaDocumento fila{CeldaTexto(NombreNumerado(c, c.completas[k]))};
        // Each share is a fraction, printed as a percentage and used as its own shade.
        for (double cuota : r.aceptabilidad[k]) {
            CeldaDocumento celda = CeldaNumero(cuota, TextoPorcentaje(cuota, decimal));
            celda.tono = cuota;
            fila.push_back(std::move(celda));
        }
        for (double v : {r.media[k], r.p05[k], r.p95[k]})
            fila.push_back(CeldaNumero(v, TextoFijo(v, 6, decimal)));
        t.filas.push_back(std::move(fila));
    }
    s.bloques.push_back(std::move(t));
}

} // namespace

// Maps each ranking entry to its alternative's position in completas: with completas {0, 2, 3} and
// a ranking of alternatives 3, 0, 2, the result is {2, 0, 1}.
std::vector<std::size_t> CompletasPorPuesto(const ContenidoInforme& c) {
    std::vector<std::size_t> orden;
    for (const PuestoInforme& p : c.clasificacion)
        orden.push_back(std::size_t(std::find(c.completas.begin(), c.completas.end(), p.alternativa) -
                                    c.completas.begin()));
    return orden;
}

SeccionDocumento SeccionNodos(const ContenidoInforme& c, char decimal) {
    SeccionDocumento s{"3. Comparación por nodo", {}};
    s.bloques.push_back(ParrafoDocumento{
        "Cada celda da la contribución del nodo al índice de la alternativa (su parte ponderada del total) "
        "y, debajo, su satisfacción: la contribución dividida por el producto de los pesos de su ruta "
        "(«" +
        std::string(kSinValor) + "» cuando ese producto es 0). El color sigue la satisfacción."});
    // The colour key comes before the node table, whose cells are shaded by satisfaction.
    s.bloques.push_back(GraficoDocumento{EscalaSatisfaccion{decimal}, 360.0, 40.0,
                                         "Escala de colores de la satisfacción, de 0 a 1"});
    s.bloques.push_back(TablaNodos(c, decimal));
    return s;
}

SeccionDocumento SeccionIndicadores(const ContenidoInforme& c, char decimal) {
    SeccionDocumento s{"4. Indicadores", {}};
    s.bloques.push_back(ParrafoDocumento{
        "Para cada indicador: su unidad, su peso en la ruta (el producto de los pesos desde el "
        "requerimiento), el valor que se introdujo para cada alternativa (el total de etapas y componentes) "
        "y su valor "
        "normalizado. En la gráfica de la función de valor, cada alternativa se marca con su número."});
    for (const IndicadorInforme& ind : c.indicadores) {
        const NodoInforme& n = c.nodos[std::size_t(ind.nodo)];
        s.bloques.push_back(ParrafoDocumento{CodigoYNombre(n), EstiloParrafo::Subtitulo});
        // An indicator with no unit shows the dash. Its path weight, a fraction, is shown as a
        // percentage with 2 decimals.
        s.bloques.push_back(ParrafoDocumento{
            "Unidad: " + (ind.funcion.unidad.empty() ? std::string(kSinValor) : ind.funcion.unidad) +
                ". Peso en la ruta: " + TextoPorcentaje(n.pesoRuta, decimal, 2) +
                ". Función de valor: " + NombreFuncion(ind.funcion.tipo) + ".",
            EstiloParrafo::Nota});
        // The chart is added only when the function kind can be plotted; the table always follows.
        if (auto grafico = GraficoIndicador(c, ind, decimal))
            s.bloques.push_back(std::move(*grafico));
        s.bloques.push_back(TablaIndicador(c, ind, decimal));
    }
    return s;
}

SeccionDocumento SeccionExclusiones(const ContenidoInforme& c) {
    SeccionDocumento s{"5. Alternativas excluidas", {}};
    // With no exclusions, the section is one sentence and has no table.
    if (c.exclusiones.empty()) {
        s.bloques.push_back(ParrafoDocumento{"Todas las alternativas están completas y tienen índice."});
        return s;
    }
    s.bloques.push_back(ParrafoDocumento{"Estas alternativas no tienen índice: a cada una le faltan los "
                                         "valores de los indicadores que se indican, "
                                         "o alguno no es admisible."});
    TablaDocumento t;
    t.clase = "exclusiones";
    t.cabecera.push_back({CeldaTexto("Alternativa"), CeldaTexto("Indicador y motivo")});
    for (const ExclusionInforme& e : c.exclusiones) {
        // An excluded alternative with no reasons still gets one row, with the dash as its reason.
        if (e.motivos.empty())
            t.filas.push_back({CeldaTexto(NombreNumerado(c, e.alternativa)), CeldaTexto(kSinValor)});
        // Several reasons become several rows with the name only on the first, so they read as one
        // group.
        for (std::size_t m = 0; m < e.motivos.size(); ++m)
            t.filas.push_back(
                {CeldaTexto(m == 0 ? NombreNumerado(c, e.alternativa) : ""), CeldaTexto(e.motivos[m])});
    }
    s.bloques.push_back(std::move(t));
    return s;
}

SeccionDocumento SeccionSensibilidad(const ContenidoInforme& c, char decimal) {
    SeccionDocumento s{"6. Sensibilidad", {}};
    s.bloques.push_back(ParrafoDocumento{
        "Hoy gana " + Ganadora(c, c.ganadora) +
        ". Para cada requerimiento y criterio, los pesos entre los que seguiría ganando si solo cambiara ese "
        "peso (los de sus hermanos se reparten el resto en su proporción), y los pesos en los que cambiaría "
        "la "
        "ganadora."});
    s.bloques.push_back(TablaSensibilidad(c, decimal));
    // Robustness goes in this same section, after the sensitivity table.
    Robustez(s, c, decimal);
    return s;
}

} // namespace zenta
