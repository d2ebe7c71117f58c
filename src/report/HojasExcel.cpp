/*
 * Writes the workbook's summary, breakdown, sensitivity and robustness sheets from a
 * ContenidoInforme, each through a HojaExcel finished with Terminar. Alternatives are referred to
 * by index into c.alternativas. Ranking-winner, sensitivity and robustness positions index
 * c.completas, which maps a position among the complete alternatives back to c.alternativas. The
 * summary chart reads its data back by cell range from the sheet named "Resumen", so the columns
 * HojaResumen writes and the ranges in GraficoResumen must stay in step.
 */
#include "report/HojasExcel.hpp"

#include "informe/ComponerInforme.hpp"
#include "informe/TextoInforme.hpp"
#include "report/HojaExcel.hpp"

#include <algorithm>

namespace zenta {
namespace {

// Indicador and any value outside the switch both fall to the final return.
const char* Nivel(NivelNodo nivel) {
    switch (nivel) {
    case NivelNodo::Requerimiento:
        return "Requerimiento";
    case NivelNodo::Criterio:
        return "Criterio";
    case NivelNodo::Subcriterio:
        return "Subcriterio";
    case NivelNodo::Indicador:
        break;
    }
    return "Indicador";
}

// Label and value pairs, in the order they go down the summary's data column.
std::vector<std::pair<std::string, std::string>> DatosCabecera(const CabeceraInforme& h) {
    return {{"Proyecto", h.proyecto},
            {"Descripción del proyecto", h.descripcionProyecto},
            {"Modelo", h.modelo},
            {"Descripción del modelo", h.descripcionModelo},
            {"Referencia", h.referencia},
            {"Versión", h.version},
            {"Fecha del modelo", h.fecha},
            {"Lugar", h.localizacion},
            {"Autor", h.autor},
            {"Fecha del informe", h.fechaInforme}};
}

// The ranking's bars, one series per requirement, the best alternative on top.
void GraficoResumen(lxw_workbook* libro, HojaExcel& hoja, const ContenidoInforme& c, lxw_row_t fila,
                    lxw_col_t columna) {
    // Each series uses the alternative names in column 1 as categories and column 3 + r as values,
    // over rows 1 to N. Its name is the heading in row 0 of that column. Example: requirement 0
    // with 3 alternatives uses cells D2:D4.
    lxw_chart* grafico = workbook_add_chart(libro, LXW_CHART_BAR_STACKED);
    const lxw_row_t ultima = lxw_row_t(c.clasificacion.size());
    for (std::size_t r = 0; r < c.requerimientos.size(); ++r) {
        lxw_chart_series* serie = chart_add_series(grafico, nullptr, nullptr);
        chart_series_set_categories(serie, "Resumen", 1, 1, ultima, 1);
        chart_series_set_values(serie, "Resumen", 1, lxw_col_t(3 + r), ultima, lxw_col_t(3 + r));
        chart_series_set_name_range(serie, "Resumen", 0, lxw_col_t(3 + r));
    }
    chart_title_set_name(grafico, "Índice de cada alternativa por requerimiento");
    // In a bar chart the categories run up the y axis and the values along x.
    chart_axis_set_reverse(grafico->y_axis);
    // The index axis is fixed to 0–1 so charts of different projects compare.
    chart_axis_set_min(grafico->x_axis, 0.0);
    chart_axis_set_max(grafico->x_axis, 1.0);
    chart_legend_set_position(grafico, LXW_CHART_LEGEND_BOTTOM);
    lxw_chart_options opciones{};
    opciones.x_scale = 1.4;
    // The height scale grows with the alternatives: 10 give 0.35 + 1.2 = 1.55, and up to 5 keep 1.
    opciones.y_scale = std::max(1.0, 0.35 + 0.12 * double(c.clasificacion.size()));
    ComprobarExcel(worksheet_insert_chart_opt(hoja.hoja(), fila, columna, grafico, &opciones));
}

} // namespace

void HojaResumen(lxw_workbook* libro, const ContenidoInforme& c, const Formatos& f) {
    HojaExcel hoja(libro, "Resumen");
    std::vector<std::string> titulos{"Puesto", "Alternativa", "Índice"};
    for (const auto& req : c.requerimientos)
        titulos.push_back(req);
    hoja.Cabecera(titulos, f.cabecera);
    // The project's data beside the ranking, written row by row with it.
    const lxw_col_t datos = lxw_col_t(titulos.size() + 1);
    auto cabecera = DatosCabecera(c.cabecera);
    // Two rows with empty text, filled with the counts of complete and incomplete alternatives
    // below.
    cabecera.emplace_back("Alternativas completas", "");
    cabecera.emplace_back("Alternativas incompletas", "");
    // Runs to the longer of the ranking and the data list, so neither column is cut short.
    const std::size_t filas = std::max(c.clasificacion.size(), cabecera.size());
    for (std::size_t i = 0; i < filas; ++i) {
        const lxw_row_t fila = lxw_row_t(i + 1);
        if (i < c.clasificacion.size()) {
            const PuestoInforme& p = c.clasificacion[i];
            hoja.Numero(fila, 0, double(i + 1), f.entero, 6);
            hoja.Texto(fila, 1, c.alternativas[std::size_t(p.alternativa)]);
            hoja.Numero(fila, 2, p.total, f.indice);
            for (std::size_t r = 0; r < p.requerimientos.size(); ++r)
                hoja.Numero(fila, lxw_col_t(3 + r), p.requerimientos[r], f.indice);
        }
        if (i < cabecera.size()) {
            hoja.Texto(fila, datos, cabecera[i].first, f.cabecera);
            // The last two entries are the counts, written as numbers instead of text.
            if (i + 2 == cabecera.size())
                hoja.Numero(fila, datos + 1, double(c.cabecera.completas), f.entero, 4);
            else if (i + 1 == cabecera.size())
                hoja.Numero(fila, datos + 1, double(c.cabecera.incompletas), f.entero, 4);
            else
                hoja.Texto(fila, datos + 1, cabecera[i].second);
        }
    }
    // Two rows below the last filled row, in the data column.
    GraficoResumen(libro, hoja, c, lxw_row_t(filas + 2), datos);
    hoja.Terminar();
}

void HojaDesglose(lxw_workbook* libro, const ContenidoInforme& c, const Formatos& f) {
    HojaExcel hoja(libro, "Desglose");
    hoja.Cabecera({"Código", "Nodo", "Nivel", "Peso", "Peso en la ruta", "Alternativa", "Valor introducido",
                   "Satisfacción", "Contribución"},
                  f.cabecera);
    // Maps each node index to its indicator, leaving null for nodes that are not indicators.
    std::vector<const IndicadorInforme*> indicadores(c.nodos.size(), nullptr);
    for (const auto& ind : c.indicadores)
        indicadores[std::size_t(ind.nodo)] = &ind;
    lxw_row_t fila = 1;
    for (std::size_t n = 0; n < c.nodos.size(); ++n) {
        const NodoInforme& nodo = c.nodos[n];
        const IndicadorInforme* ind = indicadores[n];
        // One row per node for every alternative; fila advances with a.
        for (std::size_t a = 0; a < c.alternativas.size(); ++a, ++fila) {
            hoja.Texto(fila, 0, nodo.codigo);
            hoja.Texto(fila, 1, nodo.nombre);
            hoja.Texto(fila, 2, Nivel(nodo.nivel));
            hoja.Numero(fila, 3, nodo.peso / 100.0, f.peso);
            hoja.Numero(fila, 4, nodo.pesoRuta, f.peso);
            hoja.Texto(fila, 5, c.alternativas[a]);
            // k's position among the complete alternatives indexes the node's satisfaccion and
            // contribucion, which have entries only for complete ones.
            const auto k = std::find(c.completas.begin(), c.completas.end(), int(a));
            const bool completa = k != c.completas.end();
            if (ind) {
                const ValorIndicadorInforme& v = ind->valores[a];
                // A single numeric or boolean entry keeps its type. Anything else is written as
                // text with '.' as decimal point.
                if (v.entrada.size() == 1 && v.entrada[0].esNumero())
                    hoja.Numero(fila, 6, v.entrada[0].numero(), nullptr);
                else if (v.entrada.size() == 1 && v.entrada[0].esBooleano())
                    hoja.Logico(fila, 6, v.entrada[0].booleano());
                else
                    hoja.Texto(fila, 6, TextoEntrada(ind->funcion, v.entrada, '.'));
                if (v.normalizado.esNumero())
                    hoja.Numero(fila, 7, v.normalizado.valor(), f.contribucion);
            } else if (completa) {
                hoja.Numero(fila, 7, nodo.satisfaccion[std::size_t(k - c.completas.begin())], f.contribucion);
            }
            if (completa)
                hoja.Numero(fila, 8, nodo.contribucion[std::size_t(k - c.completas.begin())], f.contribucion);
        }
    }
    hoja.Terminar();
}

void HojaSensibilidad(lxw_workbook* libro, const ContenidoInforme& c, const Formatos& f) {
    HojaExcel hoja(libro, "Sensibilidad");
    hoja.Cabecera({"Código", "Nodo", "Nivel", "Peso", "Peso máximo", "Ganadora", "Gana desde", "Gana hasta",
                   "Cambios de ganadora"},
                  f.cabecera);
    // c.ganadora is a position among the complete alternatives, so c.completas must be non-empty
    // here.
    const std::string ganadora = c.alternativas[std::size_t(c.completas[std::size_t(c.ganadora)])];
    lxw_row_t fila = 1;
    for (const SensibilidadInforme& s : c.sensibilidad) {
        const NodoInforme& nodo = c.nodos[std::size_t(s.nodo)];
        hoja.Texto(fila, 0, nodo.codigo);
        hoja.Texto(fila, 1, nodo.nombre);
        hoja.Texto(fila, 2, Nivel(nodo.nivel));
        hoja.Numero(fila, 3, s.peso / 100.0, f.peso);
        hoja.Numero(fila, 4, s.hermanos / 100.0, f.peso);
        hoja.Texto(fila, 5, ganadora);
        hoja.Numero(fila, 6, s.desde / 100.0, f.peso);
        hoja.Numero(fila, 7, s.hasta / 100.0, f.peso);
        // Changes are joined by "; ", each as the weight with two decimals, " %: ", and the
        // alternative that wins before and after it, for example "12.50 %: A → B".
        std::string cambios;
        for (const auto& cambio : s.cambios)
            cambios += (cambios.empty() ? "" : "; ") + TextoFijo(cambio.peso, 2, '.') +
                       " %: " + c.alternativas[std::size_t(c.completas[std::size_t(cambio.de)])] + " → " +
                       c.alternativas[std::size_t(c.completas[std::size_t(cambio.a)])];
        hoja.Texto(fila, 8, cambios);
        ++fila;
    }
    hoja.Terminar();
}

void HojaRobustez(lxw_workbook* libro, const ContenidoInforme& c, const Formatos& f) {
    HojaExcel hoja(libro, "Robustez");
    // Dereferenced without a check, so this sheet needs c.robustez to be set.
    const ResultadoRobustez& r = c.robustez->resultado;
    std::vector<std::string> titulos{"Alternativa"};
    // One column per rank among the complete alternatives, then the mean and the 5th and 95th
    // percentile results.
    for (std::size_t p = 0; p < c.completas.size(); ++p)
        titulos.push_back("Puesto " + std::to_string(p + 1));
    for (const char* t : {"Media", "P5", "P95"})
        titulos.push_back(t);
    hoja.Cabecera(titulos, f.cabecera);
    for (std::size_t k = 0; k < c.completas.size(); ++k) {
        const lxw_row_t fila = lxw_row_t(k + 1);
        hoja.Texto(fila, 0, c.alternativas[std::size_t(c.completas[k])]);
        // Row k is the k-th complete alternative; column p + 1 is its share of outcomes at rank p
        // + 1.
        for (std::size_t p = 0; p < r.aceptabilidad[k].size(); ++p)
            hoja.Numero(fila, lxw_col_t(1 + p), r.aceptabilidad[k][p], f.porcentaje);
        // With 4 complete alternatives, the ranks fill columns 1–4 and Media starts at column 5.
        const lxw_col_t resto = lxw_col_t(1 + c.completas.size());
        hoja.Numero(fila, resto, r.media[k], f.indice);
        hoja.Numero(fila, resto + 1, r.p05[k], f.indice);
        hoja.Numero(fila, resto + 2, r.p95[k], f.indice);
    }
    hoja.Terminar();
}

} // namespace zenta
