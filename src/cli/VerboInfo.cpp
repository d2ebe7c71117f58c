// info: what a model or project file holds, for a person at a terminal.
#include "cli/Verbos.hpp"

#include "cli/InterlocutorConsola.hpp"
#include "cli/Opciones.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "core/Numeros.hpp"
#include "evaluation/ComprobacionValores.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"

namespace zenta {
namespace {

// A weight that is set is always formatted with '.' as the decimal, whatever the user's region,
// then " %". An unset one reads "(sin peso)".
std::string Peso(const Numero& peso) {
    return peso ? FormatearNumero(*peso, '.') + " %" : "(sin peso)";
}

// Indents two spaces per level, so level 3 gives 6 spaces, then code, name and weight separated by
// two spaces. No line end is written: callers add more text or the newline.
void Nodo(std::ostream& out, int sangria, const NodoRequerimiento& nodo, const std::string& codigo) {
    out << std::string(static_cast<std::size_t>(sangria) * 2, ' ') << codigo << "  " << nodo.nombre << "  "
        << Peso(nodo.peso);
}

// Each child of padre gets the code "I", its 1-based position, then the parent's code; the second
// indicator under a node coded X is "I2X". The function type's name follows, and the unit in
// brackets only when the unit is not empty.
void Indicadores(std::ostream& out, int sangria, const NodoRequerimiento& padre,
                 const std::string& codigoPadre) {
    for (std::size_t i = 0; i < padre.hijos.size(); ++i) {
        const auto& ind = padre.hijos[i];
        Nodo(out, sangria, ind, "I" + std::to_string(i + 1) + codigoPadre);
        out << "  " << NombreTipoFuncion(ind.funcion.tipo);
        if (!ind.funcion.unidad.empty())
            out << " [" << ind.funcion.unidad << "]";
        out << '\n';
    }
}

// Header fields print in a fixed order and only when not empty. The tree follows with requirements
// at level 1, criteria at 2, a criterion's own indicators and its subcriteria at 3, and
// subcriteria's indicators at 4. A criterion's indicators come before its subcriteria.
void Modelo_(std::ostream& out, const Modelo& m) {
    out << "Modelo: " << m.nombre << '\n';
    // The pairs hold pointers to the members, so the loop copies no strings.
    for (auto [etiqueta, valor] : {std::pair{"Fecha", &m.fecha},
                                   {"Realizado por", &m.autor},
                                   {"Versión", &m.version},
                                   {"Localización", &m.localizacion},
                                   {"Referencia", &m.referencia},
                                   {"Descripción", &m.descripcion}})
        if (!valor->empty())
            out << etiqueta << ": " << *valor << '\n';
    out << "Indicadores: " << NumeroIndicadores(m) << "\n\nRequerimientos:\n";
    for (std::size_t r = 0; r < m.requerimientos.size(); ++r) {
        const auto& req = m.requerimientos[r];
        Nodo(out, 1, req, CodigoRequerimiento(int(r) + 1));
        out << '\n';
        for (std::size_t c = 0; c < req.hijos.size(); ++c) {
            const auto& cri = req.hijos[c];
            const std::string codigoC = CodigoCriterio(int(r) + 1, int(c) + 1);
            Nodo(out, 2, cri, codigoC);
            out << '\n';
            Indicadores(out, 3, cri, codigoC);
            for (std::size_t s = 0; s < cri.subcriterios.size(); ++s) {
                const std::string codigoS = CodigoSubcriterio(int(r) + 1, int(c) + 1, int(s) + 1);
                Nodo(out, 3, cri.subcriterios[s], codigoS);
                out << '\n';
                Indicadores(out, 4, cri.subcriterios[s], codigoS);
            }
        }
    }
    out << "\nComponentes: " << m.componentes.size() << '\n';
    for (const auto& cmp : m.componentes) {
        out << "  " << cmp.nombre << '\n';
        for (const auto& sub : cmp.subcomponentes)
            out << "    " << sub << '\n';
    }
    out << "Etapas: " << m.etapas.size() << '\n';
    for (const auto& etapa : m.etapas)
        out << "  " << etapa.nombre << '\n';
}

// Every read failure in this verb ends here: the path and reason go to err, and the exit is the
// usage code 2.
int NoSeLeyo(const std::string& ruta, const std::string& motivo, std::ostream& err) {
    err << "zenta info: " << ruta << ": " << motivo << '\n';
    return kSalidaUso;
}

// An incident becomes text through TextoError with its number, description and place.
int NoSeLeyo(const std::string& ruta, const Incidencia& fallo, std::ostream& err) {
    return NoSeLeyo(ruta, TextoError(fallo.numero, fallo.descripcion, fallo.donde), err);
}

} // namespace

// Takes exactly one file, decrypts it and reads it as a project or a model depending on how its
// plain text begins.
int VerboInfo(const Argumentos& args, std::ostream& out, std::ostream& err) {
    auto opciones = AnalizarOpciones(args, 1, {}, {}, err, "zenta info FILE");
    if (!opciones)
        return kSalidaUso;
    const std::string& ruta = opciones->posicionales[0];
    InterlocutorConsola interlocutor(err);
    std::string plano;
    // Open, read or decryption failures arrive as ErrorZenta and end with the usage exit code.
    try {
        plano = AbrirCifrado(LeerArchivoCompleto(ruta));
    } catch (const ErrorZenta& e) {
        return NoSeLeyo(ruta, e.what(), err);
    }
    // rfind from position 0 is a starts-with test. Only text beginning with the project marker is
    // read as a project; anything else is read as a model.
    if (plano.rfind("*****PROYECTO*****", 0) != 0) {
        auto modelo = LeerModeloAlmacenado(std::move(plano));
        // Incidents are shown before the failure check, so warnings still reach the console when
        // the read fails.
        MostrarIncidencias(modelo.incidencias, interlocutor);
        if (!modelo)
            return NoSeLeyo(ruta, *modelo.fallo(), err);
        Modelo_(out, *modelo);
        return kSalidaBien;
    }
    // The project reader is handed a policy that puts its questions to the console.
    PoliticaPreguntando politica(interlocutor);
    auto proyecto = LeerProyecto(std::move(plano), ruta, politica);
    MostrarIncidencias(proyecto.incidencias, interlocutor);
    if (const Incidencia* fallo = proyecto.fallo())
        return NoSeLeyo(ruta, *fallo, err);
    // A project that is absent without a failure incident also exits 2, with no message from this
    // verb.
    if (!proyecto)
        return kSalidaUso;
    out << "Proyecto: " << proyecto->nombre << '\n';
    Modelo_(out, proyecto->modelo);
    out << "\nAlternativas: " << proyecto->alternativas.size() << '\n';
    for (std::size_t a = 0; a < proyecto->alternativas.size(); ++a) {
        const auto& alt = proyecto->alternativas[a];
        // Alternatives are numbered from 1, each with its count of empty values against the model.
        out << "  " << a + 1 << ". " << alt.nombre << ": " << ContarValoresVacios(proyecto->modelo, alt)
            << " valores vacíos\n";
    }
    return kSalidaBien;
}

} // namespace zenta
