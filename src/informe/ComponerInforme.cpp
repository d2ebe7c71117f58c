/*
 * Turns prepared report content into a Documento of six sections in a fixed order, and builds the
 * ranking chart either from that content or straight from an evaluated project. Numbers are shown
 * as text written with the caller's decimal character, and numeric cells are also given the number
 * itself.
 */
#include "informe/ComponerInforme.hpp"

#include "informe/SeccionesInforme.hpp"
#include "informe/TextoInforme.hpp"

#include <algorithm>
#include <numeric>

namespace zenta {
namespace {

// Builds a two-column table of the project's and model's data; an empty text is shown as kSinValor
// rather than as a blank cell.
SeccionDocumento Cabecera(const ContenidoInforme& c) {
    const CabeceraInforme& h = c.cabecera;
    TablaDocumento t;
    t.clase = "cabecera";
    t.cabecera = {{CeldaTexto("Dato"), CeldaTexto("Valor")}};
    auto fila = [&](std::string nombre, std::string valor) {
        t.filas.push_back({CeldaTexto(std::move(nombre)),
                           CeldaTexto(valor.empty() ? std::string(kSinValor) : std::move(valor))});
    };
    fila("Proyecto", h.proyecto);
    fila("Descripción del proyecto", h.descripcionProyecto);
    fila("Modelo", h.modelo);
    fila("Descripción del modelo", h.descripcionModelo);
    fila("Referencia", h.referencia);
    fila("Versión", h.version);
    fila("Fecha del modelo", h.fecha);
    fila("Lugar", h.localizacion);
    fila("Autor", h.autor);
    fila("Fecha del informe", h.fechaInforme);
    fila("Alternativas completas", std::to_string(h.completas));
    fila("Alternativas incompletas", std::to_string(h.incompletas));
    // Rows 10 and 11, counted from zero in the order of the fila calls above, hold the counts of
    // complete and incomplete alternatives; adding or moving a row before them would put these
    // numbers on the wrong cells.
    t.filas[10][1].valor = h.completas;
    t.filas[11][1].valor = h.incompletas;
    return {"1. Proyecto y modelo", {t}};
}

// Reads the ranking's first place unchecked, so at least one alternative must be ranked. The chart
// is 500 wide and 60 plus 26 per alternative high, never under 160: 3 alternatives give 138,
// raised to 160, and 5 give 190.
SeccionDocumento Clasificacion(const ContenidoInforme& c, char decimal) {
    SeccionDocumento s{"2. Clasificación", {}};
    const PuestoInforme& primera = c.clasificacion.front();
    s.bloques.push_back(ParrafoDocumento{"La alternativa mejor valorada es " +
                                         c.alternativas[std::size_t(primera.alternativa)] +
                                         ", con un índice de " + TextoFijo(primera.total, 6, decimal) + "."});
    GraficoDocumento grafico{GraficoDeClasificacion(c, decimal), 500.0,
                             std::max(160.0, 60.0 + 26.0 * double(c.clasificacion.size())),
                             "Índice de cada alternativa por requerimiento"};
    s.bloques.push_back(std::move(grafico));

    TablaDocumento t;
    t.clase = "clasificacion";
    t.columnasFijas = 2;
    FilaDocumento cabecera{CeldaTexto("Puesto"), CeldaTexto("Alternativa"), CeldaTexto("Índice")};
    for (std::size_t r = 0; r < c.requerimientos.size(); ++r)
        cabecera.push_back(CeldaTexto("R" + std::to_string(r + 1) + " " + c.requerimientos[r]));
    t.cabecera.push_back(std::move(cabecera));
    for (std::size_t p = 0; p < c.clasificacion.size(); ++p) {
        const PuestoInforme& puesto = c.clasificacion[p];
        // The place is the row's position in the sorted ranking, while the name carries the
        // alternative's number in the project, so place 1 may read "4. ...".
        FilaDocumento fila{CeldaNumero(double(p + 1), std::to_string(p + 1)),
                           CeldaTexto(NombreNumerado(c, puesto.alternativa)),
                           CeldaNumero(puesto.total, TextoFijo(puesto.total, 6, decimal))};
        fila.back().destacada = true;
        for (double v : puesto.requerimientos)
            fila.push_back(CeldaNumero(v, TextoFijo(v, 6, decimal)));
        t.filas.push_back(std::move(fila));
    }
    t.nombreColumnas = "requerimientos";
    s.bloques.push_back(std::move(t));
    return s;
}

} // namespace

// Numbers from the 0-based index in the project's list: index 2 gives "3. " and its name.
std::string NombreNumerado(const ContenidoInforme& contenido, int alternativa) {
    return std::to_string(alternativa + 1) + ". " + contenido.alternativas[std::size_t(alternativa)];
}

// Keeps the order of c.clasificacion, which Clasificar has already sorted.
GraficoClasificacion GraficoDeClasificacion(const ContenidoInforme& c, char decimal) {
    GraficoClasificacion g{{}, c.requerimientos, {}, decimal};
    for (const PuestoInforme& puesto : c.clasificacion) {
        g.alternativas.push_back(c.alternativas[std::size_t(puesto.alternativa)]);
        g.valores.push_back(puesto.requerimientos);
    }
    return g;
}

// Leaves out incomplete alternatives and those whose total is no number; the stable sort puts the
// highest first and keeps project order between equal totals. A requirement value that is missing
// or no number is drawn as 0.
GraficoClasificacion GraficoDeClasificacion(const Proyecto& evaluado, char decimal) {
    GraficoClasificacion g;
    g.decimal = decimal;
    for (const auto& req : evaluado.modelo.requerimientos)
        g.requerimientos.push_back(req.nombre);
    std::vector<std::size_t> orden;
    for (std::size_t a = 0; a < evaluado.alternativas.size(); ++a)
        if (!evaluado.alternativas[a].incompleta && evaluado.alternativas[a].total.esNumero())
            orden.push_back(a);
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t x, std::size_t y) {
        return evaluado.alternativas[x].total.valor() > evaluado.alternativas[y].total.valor();
    });
    for (std::size_t a : orden) {
        const Alternativa& alt = evaluado.alternativas[a];
        g.alternativas.push_back(alt.nombre);
        std::vector<double> valores;
        for (std::size_t r = 0; r < g.requerimientos.size(); ++r)
            valores.push_back(r < alt.requerimientos.size() && alt.requerimientos[r].valor.esNumero()
                                  ? alt.requerimientos[r].valor.valor()
                                  : 0.0);
        g.valores.push_back(std::move(valores));
    }
    return g;
}

// The order of these calls is the sections' order in the document; the numbers in the first two
// titles are written inside Cabecera and Clasificacion.
Documento ComponerInforme(const ContenidoInforme& c, char decimal) {
    Documento d;
    d.titulo = "Informe de resultados: " + c.cabecera.proyecto;
    d.secciones.push_back(Cabecera(c));
    d.secciones.push_back(Clasificacion(c, decimal));
    d.secciones.push_back(SeccionNodos(c, decimal));
    d.secciones.push_back(SeccionIndicadores(c, decimal));
    d.secciones.push_back(SeccionExclusiones(c));
    d.secciones.push_back(SeccionSensibilidad(c, decimal));
    return d;
}

} // namespace zenta
