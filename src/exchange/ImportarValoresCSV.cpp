/*
 * Merges the values of a project read from the file (copia) into the open project. Fusionar first
 * refuses the whole import when the new alternatives would pass kMaximoAlternativas. It then
 * appends the file's missing alternatives, and for each project indicator it looks for the file
 * indicator with the same requirement, criterion, subcriterion and indicator names. Matching
 * values are copied per alternative by name and slot by slot, with options and scoring elements
 * also matched by name, so a reordered file still lands in the right places. Copiar applies the
 * overwrite rule, Optativos rolls back a merge that selects too many optional indicators, and
 * ImportarValoresCSV shows the resulting summary.
 */
#include "exchange/ImportarValoresCSV.hpp"

#include <optional>
#include <unordered_set>
#include <vector>

namespace zenta {
namespace {

// The names that identify an indicator between the project and the file.
struct ClaveIndicador {
    std::string requerimiento, criterio;
    // Separates an indicator directly under a criterion from one under a subcriterion whose name
    // is empty, since subcriterio is empty in both cases.
    bool enSubcriterio = false;
    std::string subcriterio, indicador;
    bool operator==(const ClaveIndicador&) const = default;
};

ClaveIndicador Clave(const Modelo& modelo, const PosicionIndicador& p, const NodoRequerimiento& indicador) {
    const auto& req = modelo.requerimientos[std::size_t(p.r - 1)];
    const auto& cri = req.hijos[std::size_t(p.c - 1)];
    // Positions are 1-based; the subcriterion name is read only when s is above 0.
    ClaveIndicador clave{req.nombre, cri.nombre, p.s > 0, {}, indicador.nombre};
    if (p.s > 0)
        clave.subcriterio = cri.subcriterios[std::size_t(p.s - 1)].nombre;
    return clave;
}

// Position of the first element whose name is nombre.
template <typename Lista> std::optional<int> PorNombre(const Lista& lista, const std::string& nombre) {
    // Duplicate names resolve to the first, so a later namesake is never matched.
    for (std::size_t j = 0; j < lista.size(); ++j)
        if (lista[j].nombre == nombre)
            return int(j);
    return std::nullopt;
}

// Counts are 16-bit in the program's files: no reader accepts more.
constexpr std::size_t kMaximoAlternativas = 32767;

class Fusion {
public:
    Fusion(Proyecto& proyecto, const Proyecto& copia, bool sobrescribir, Interlocutor& interlocutor)
        : proyecto_(proyecto), copia_(copia), sobrescribir_(sobrescribir), interlocutor_(interlocutor) {}

    std::optional<ResumenImportacion> Fusionar() {
        const std::vector<const Alternativa*> nuevas = AlternativasNuevas();
        // Checked before any change, so a refused import leaves the project untouched; for
        // example, 32760 existing plus 8 new gives 32768 and stops.
        if (proyecto_.alternativas.size() + nuevas.size() > kMaximoAlternativas) {
            interlocutor_.Mostrar({"ZENTA: error en la importación de valores",
                                   "La importación crearía " + std::to_string(nuevas.size()) +
                                       " alternativas nuevas y el proyecto, que tiene " +
                                       std::to_string(proyecto_.alternativas.size()) +
                                       ", pasaría del máximo de " + std::to_string(kMaximoAlternativas) +
                                       " alternativas.\nNo se ha importado ningún valor.",
                                   Icono::Critico, Botones::Aceptar});
            return std::nullopt;
        }
        ResumenImportacion resumen;
        resumen.alternativasAntes = int(proyecto_.alternativas.size());
        // Every alternative of the file, new or already present, counts as updated in the summary.
        resumen.alternativasFichero = int(copia_.alternativas.size());
        for (const Alternativa* alt : nuevas)
            proyecto_.alternativas.push_back(CrearAlternativa(proyecto_.modelo, alt->nombre));
        resumen.alternativasDespues = int(proyecto_.alternativas.size());

        // The file's keys are gathered once; each project indicator scans them in order and takes
        // the first equal key, so a repeated key in the file uses only its first occurrence.
        std::vector<std::pair<ClaveIndicador, PosicionIndicador>> delFichero;
        RecorrerIndicadores(copia_.modelo, [&](const PosicionIndicador& p, const NodoRequerimiento& ind) {
            delFichero.emplace_back(Clave(copia_.modelo, p, ind), p);
        });
        RecorrerIndicadores(proyecto_.modelo, [&](const PosicionIndicador& p, const NodoRequerimiento& ind) {
            ++resumen.indicadoresProyecto;
            const ClaveIndicador clave = Clave(proyecto_.modelo, p, ind);
            for (const auto& [otra, posicion] : delFichero)
                if (otra == clave) {
                    ++resumen.indicadoresActualizados;
                    ActualizarIndicador(p, ind.funcion, posicion, *zenta::Indicador(copia_.modelo, posicion));
                    break;
                }
        });
        return resumen;
    }

private:
    // The file's alternatives that the project lacks, in the file's order.
    std::vector<const Alternativa*> AlternativasNuevas() const {
        std::unordered_set<std::string_view> existentes;
        // Seeded with the project's names so that file names already present are skipped;
        // inserting the file's names as well drops any name repeated later in the file.
        for (const auto& alt : proyecto_.alternativas)
            existentes.insert(alt.nombre);
        std::vector<const Alternativa*> nuevas;
        for (const auto& alt : copia_.alternativas)
            if (existentes.insert(alt.nombre).second)
                nuevas.push_back(&alt);
        return nuevas;
    }

    void ActualizarIndicador(const PosicionIndicador& p, const FuncionValor& funcion,
                             const PosicionIndicador& pc, const NodoRequerimiento& delFichero) {
        for (std::size_t a = 0; a < proyecto_.alternativas.size(); ++a) {
            auto& alt = proyecto_.alternativas[a];
            // Alternatives are matched by name, not position; a project alternative absent from
            // the file keeps its values.
            auto namesake = PorNombre(copia_.alternativas, alt.nombre);
            if (!namesake)
                continue;
            ValoresIndicador* destino = Valores(alt, p);
            const ValoresIndicador* origen = Valores(copia_.alternativas[std::size_t(*namesake)], pc);
            if (destino == nullptr || origen == nullptr)
                continue;
            // The project's function type decides how slots map, and the file's function supplies
            // the names used to match options and elements.
            switch (funcion.tipo) {
            case TipoFuncion::Optativos:
                Optativos(p, a, funcion, *destino, *origen, delFichero.funcion);
                break;
            case TipoFuncion::Puntuacion:
                for (std::size_t j = 0; j < funcion.elementos.size(); ++j)
                    if (auto jc = PorNombre(delFichero.funcion.elementos, funcion.elementos[j].nombre))
                        Copiar(*destino, int(j), *origen, *jc);
                break;
            default:
                // Single-valued functions use slot 0 on both sides.
                Copiar(*destino, 0, *origen, 0);
            }
        }
    }

    void Optativos(const PosicionIndicador& p, std::size_t a, const FuncionValor& funcion,
                   ValoresIndicador& destino, const ValoresIndicador& origen,
                   const FuncionValor& delFichero) {
        // A copy of the values before merging, restored when the check below fails.
        const ValoresIndicador guardados = destino;
        for (std::size_t j = 0; j < funcion.optativos.size(); ++j)
            if (auto jc = PorNombre(delFichero.optativos, funcion.optativos[j].nombre))
                Copiar(destino, int(j), origen, *jc);
        int valorados = 0;
        for (int j = 0; j < destino.numValores(); ++j)
            valorados += destino.total(j).esVacio() ? 0 : 1;
        // With optativosAValorar at 2, three non-empty totals after the merge exceed it and are
        // rolled back; two or fewer stand.
        if (valorados <= funcion.optativosAValorar)
            return;
        // Gives a code such as R1C2S1I3, or R1C2I3 when there is no subcriterion.
        std::string codigo = "R" + std::to_string(p.r) + "C" + std::to_string(p.c) +
                             (p.s > 0 ? "S" + std::to_string(p.s) : "") + "I" + std::to_string(p.i);
        interlocutor_.Mostrar(
            {"ZENTA: error en la importación de valores",
             "El indicador " + codigo + " de la alternativa " + std::to_string(a + 1) + " (" +
                 proyecto_.alternativas[a].nombre +
                 ") tiene seleccionados más indicadores optativos de los permitidos.\n"
                 "En dicha alternativa se mantendrán los valores existentes anteriormente a la "
                 "importación.",
             Icono::Informacion, Botones::Aceptar});
        // Only this alternative's indicator is restored; values already merged elsewhere stay.
        destino = guardados;
    }

    void Copiar(ValoresIndicador& destino, int ranura, const ValoresIndicador& origen,
                int ranuraOrigen) const {
        // A slot beyond either side's count is skipped.
        if (ranura >= destino.numValores() || ranuraOrigen >= origen.numValores())
            return;
        // Without sobrescribir, only empty totals are filled, so values already entered survive
        // the import.
        if (sobrescribir_ || destino.total(ranura).esVacio())
            destino.total(ranura) = origen.total(ranuraOrigen);
    }

    Proyecto& proyecto_;
    const Proyecto& copia_;
    bool sobrescribir_;
    Interlocutor& interlocutor_;
};

} // namespace

std::optional<ResumenImportacion> FusionarValoresCSV(Proyecto& proyecto, const Proyecto& copia,
                                                     bool sobrescribir, Interlocutor& interlocutor) {
    return Fusion(proyecto, copia, sobrescribir, interlocutor).Fusionar();
}

std::string TextoResumenImportacion(const ResumenImportacion& r) {
    // Lines are separated by lone CR; new alternatives are counted as the count after minus the
    // count before.
    std::string texto =
        "Número de alternativas existentes antes de la importación: " + std::to_string(r.alternativasAntes) +
        "\r" + "Número de alternativas después de la importación: " + std::to_string(r.alternativasDespues) +
        "\r" + "Número de alternativas actualizadas: " + std::to_string(r.alternativasFichero) + "\r" +
        "Número de alternativas de nueva creación: " +
        std::to_string(r.alternativasDespues - r.alternativasAntes) + "\r\r" +
        "Número de indicadores del proyecto: " + std::to_string(r.indicadoresProyecto) + "\r" +
        "Número de indicadores actualizados: " + std::to_string(r.indicadoresActualizados);
    // The warning appears only when fewer indicators matched than the project holds.
    if (r.indicadoresActualizados < r.indicadoresProyecto)
        texto +=
            "\r\rIMPORTANTE: la cantidad de indicadores actualizados es diferente a la existente en el "
            "proyecto.\rPosiblemente se deba a una modificación en los campos de texto del fichero 'csv'.\r";
    return texto;
}

std::optional<ResumenImportacion> ImportarValoresCSV(Proyecto& proyecto, const Proyecto& copia,
                                                     bool sobrescribir, Interlocutor& interlocutor) {
    auto resumen = FusionarValoresCSV(proyecto, copia, sobrescribir, interlocutor);
    // Nothing is shown when the merge was refused, because the refusal already showed its own
    // message.
    if (resumen)
        interlocutor.Mostrar({"ZENTA: importación de valores", TextoResumenImportacion(*resumen),
                              Icono::Informacion, Botones::Aceptar});
    return resumen;
}

} // namespace zenta
