// The "Valores" sheets: every cell the user entered, one row each, continued
// on "Valores 2", "Valores 3", ... when a sheet is full.
#include "report/HojaExcel.hpp"
#include "report/HojasExcel.hpp"

#include <memory>

namespace zenta {
namespace {

// The names of the component slots (leaf components, then "TODO") and of
// the stage slots (stages, then "TOTAL").
std::vector<std::string> NombresComponentes(const Modelo& m) {
    // A component without subcomponents gives one name. A component with subcomponents gives one
    // "name (sub)" per subcomponent and no bare name. The order must match the component slot
    // index c used when writing rows.
    std::vector<std::string> nombres;
    for (const Componente& c : m.componentes) {
        if (c.subcomponentes.empty())
            nombres.push_back(c.nombre);
        for (const auto& s : c.subcomponentes)
            nombres.push_back(c.nombre + " (" + s + ")");
    }
    nombres.push_back("TODO");
    return nombres;
}

std::vector<std::string> NombresEtapas(const Modelo& m) {
    std::vector<std::string> nombres;
    for (const Etapa& e : m.etapas)
        nombres.push_back(e.nombre);
    // "TOTAL" comes last, matching the last stage slot.
    nombres.push_back("TOTAL");
    return nombres;
}

// The name is empty for slots past the list or for other function types.
std::string NombreRanura(const FuncionValor& f, int j) {
    if (f.tipo == TipoFuncion::Optativos && std::size_t(j) < f.optativos.size())
        return f.optativos[std::size_t(j)].nombre;
    if (f.tipo == TipoFuncion::Puntuacion && std::size_t(j) < f.elementos.size())
        return f.elementos[std::size_t(j)].nombre;
    return {};
}

// Yes/no answers come back from a project file as the numbers -1 and 0.
bool EsSiNo(const FuncionValor& f, int j) {
    return f.tipo == TipoFuncion::Puntuacion && std::size_t(j) < f.elementos.size() &&
           f.elementos[std::size_t(j)].tipo == TipoElemento::Booleana;
}

// Counts the non-empty cells over the same traversal HojasValores writes, so the progress total
// equals the number of rows.
long long CeldasIntroducidas(const Proyecto& p) {
    long long total = 0;
    for (const auto& alt : p.alternativas)
        RecorrerIndicadores(p.modelo, [&](const PosicionIndicador& pos, const NodoRequerimiento&) {
            if (const ValoresIndicador* v = Valores(alt, pos))
                for (const ValorEntrada& celda : v->celdas())
                    total += !celda.esVacio();
        });
    return total;
}

class EscritorValores {
public:
    EscritorValores(lxw_workbook* libro, const Formatos& f, const OpcionesLibro& o)
        : libro_(libro), f_(f), opciones_(o) {}

    // `siNo`: the cell answers a yes/no scoring element.
    void Fila(const std::vector<std::string>& textos, const ValorEntrada& valor, bool siNo,
              const std::string& unidad) {
        // A sheet starts on the first row and again once fila_ reaches filasPorHoja. Data begins
        // at row 1, so each sheet holds filasPorHoja − 1 data rows; with 1000, rows 1 to 999.
        if (!hoja_ || fila_ >= opciones_.filasPorHoja)
            NuevaHoja();
        for (std::size_t c = 0; c < textos.size(); ++c)
            hoja_->Texto(fila_, lxw_col_t(c), textos[c]);
        // Column 6 is "Valor" and 7 is "Unidad". A yes/no answer becomes a boolean cell rather
        // than its stored -1 or 0.
        if (siNo && (valor.esSi() || valor.esNo()))
            hoja_->Logico(fila_, 6, valor.esSi());
        else if (valor.esBooleano())
            hoja_->Logico(fila_, 6, valor.booleano());
        else
            hoja_->Numero(fila_, 6, valor.numero(), nullptr, 12);
        hoja_->Texto(fila_, 7, unidad);
        ++fila_;
        // hechas_ is only counted when progress is reported, because of the short-circuit.
        // Callbacks come every 20,000 rows.
        if (opciones_.progreso && ++hechas_ % 20000 == 0)
            opciones_.progreso(hechas_, total_);
    }

    void Terminar() {
        // An empty project still gets one headed "Valores" sheet.
        if (!hoja_)
            NuevaHoja(); // the sheet is there even with nothing entered
        hoja_->Terminar();
    }

    // Set by HojasValores before writing, and only when progress is reported.
    long long total_ = 0;

private:
    void NuevaHoja() {
        if (hoja_)
            hoja_->Terminar();
        ++hojas_;
        hoja_ = std::make_unique<HojaExcel>(libro_,
                                            hojas_ == 1 ? "Valores" : "Valores " + std::to_string(hojas_));
        hoja_->Cabecera(
            {"Código", "Indicador", "Etapa", "Componente", "Elemento", "Alternativa", "Valor", "Unidad"},
            f_.cabecera);
        fila_ = 1;
    }

    lxw_workbook* libro_;
    const Formatos& f_;
    // Held by reference, so the options must outlive the writer.
    const OpcionesLibro& opciones_;
    std::unique_ptr<HojaExcel> hoja_;
    int hojas_ = 0;
    lxw_row_t fila_ = 0;
    long long hechas_ = 0;
};

} // namespace

void HojasValores(lxw_workbook* libro, const Proyecto& proyecto, const ContenidoInforme&,
                  const Formatos& formatos, const OpcionesLibro& opciones) {
    const auto componentes = NombresComponentes(proyecto.modelo);
    const auto etapas = NombresEtapas(proyecto.modelo);
    EscritorValores escritor(libro, formatos, opciones);
    // Counting walks every cell once more, so it is done only when someone reports progress.
    if (opciones.progreso)
        escritor.total_ = CeldasIntroducidas(proyecto);
    RecorrerIndicadores(proyecto.modelo, [&](const PosicionIndicador& pos, const NodoRequerimiento& nodo) {
        const std::string codigo = CodigoIndicador(pos);
        for (const auto& alt : proyecto.alternativas) {
            const ValoresIndicador* v = Valores(alt, pos);
            if (!v)
                continue;
            // One row per non-empty cell over component slots × stage slots × values. Slot indices
            // past the name lists get a blank name.
            for (int c = 0; c < v->ranurasComponentes(); ++c)
                for (int e = 0; e < v->ranurasEtapas(); ++e)
                    for (int j = 0; j < v->numValores(); ++j) {
                        const ValorEntrada& celda = v->valor(c, e, j);
                        if (celda.esVacio())
                            continue;
                        escritor.Fila(
                            {codigo, nodo.nombre,
                             std::size_t(e) < etapas.size() ? etapas[std::size_t(e)] : std::string(),
                             std::size_t(c) < componentes.size() ? componentes[std::size_t(c)]
                                                                 : std::string(),
                             NombreRanura(nodo.funcion, j), alt.nombre},
                            celda, EsSiNo(nodo.funcion, j), nodo.funcion.unidad);
                    }
        }
    });
    escritor.Terminar();
}

} // namespace zenta
