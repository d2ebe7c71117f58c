#pragma once
// What a reader or writer met, handed back as values: the record it read (if
// any) and every failure or adjustment, each with its number, description
// and place. The readers show nothing and ask nothing; where a step may be
// repeated they take the decision from the policy their caller gives them,
// and each program turns the rest into its own messages.
#include "core/Errores.hpp"

#include <new>
#include <optional>
#include <string>
#include <vector>

namespace zenta {

// Which failure or adjustment it was: the programs show each kind with its
// own message.
enum class TipoIncidencia {
    // Project files.
    PasoProyecto,       // reading the file, its first line or its header keys failed: the policy decided
    Fallo,              // the read stopped with nothing to give (the model, memory): the caller reports it
    Componentes,        // the components tree could not be read and is left empty
    Etapas,             // the stage list could not be read and is left empty
    Alternativas,       // reading the alternatives stopped; those read so far stay
    NingunaAlternativa, // the same, before any alternative was read
    ValoresSinCuenta,   // values that no count covers: the project is refused
    RanurasAjustadas,   // an indicator's stored value slots were fitted to its function
    // Values files (CSV).
    ArchivoValores,        // the file cannot be read, ends early or has a line too short
    SubcriteriosDistintos, // the file is laid out for the other kind of tree
    NombreConSignoIgual,   // an alternative's name holds "=", which project files cannot keep
    NombresRepetidos,      // two alternatives share a name
    // Writers.
    GuardarProyecto,     // the PROYECTO section or the model sections of a project
    GuardarAlternativas, // the alternatives of a project
    GuardarModelo,       // a model file
};

enum class Gravedad {
    Aviso,   // the record is whole; something in it was adjusted
    Omision, // the record comes back without a part of the file
    Rechazo, // nothing comes back (or nothing was written)
};

// What the policy decides when a step of a reading fails.
enum class Decision { Abortar, Reintentar, Ignorar };

struct Incidencia {
    TipoIncidencia tipo = TipoIncidencia::Fallo;
    Gravedad gravedad = Gravedad::Rechazo;
    int numero = 0;
    std::string descripcion; // the error's description, or the reader's own statement
    std::string donde;       // the key, line or text it concerns; may be empty
    // For a step the policy was asked about: what it decided. Telling the
    // user of such a step is the policy's part, not the messages'.
    std::optional<Decision> decision;
};

// Decides, for the reader, what to do when a step that can be repeated fails.
class PoliticaLectura {
public:
    virtual ~PoliticaLectura() = default;
    virtual Decision Decidir(const Incidencia& incidencia) = 0;
};

// Always the same decision, without telling anyone: Abortar for a reading
// whose failures go to a log, Ignorar to read on as far as possible.
class PoliticaFija : public PoliticaLectura {
public:
    explicit PoliticaFija(Decision decision) : decision_(decision) {}
    Decision Decidir(const Incidencia&) override { return decision_; }

private:
    Decision decision_;
};

template <typename T> struct Lectura {
    std::optional<T> valor;
    std::vector<Incidencia> incidencias;

    explicit operator bool() const { return valor.has_value(); }
    T& operator*() { return *valor; }
    const T& operator*() const { return *valor; }
    T* operator->() { return &*valor; }
    const T* operator->() const { return &*valor; }

    // Whether a part of the file was left out of what came back.
    bool parcial() const {
        for (const auto& incidencia : incidencias)
            if (incidencia.gravedad == Gravedad::Omision)
                return true;
        return false;
    }
    // The failure that ended the reading with nothing, which the reader has
    // no message of its own for; null when there was none.
    const Incidencia* fallo() const {
        for (const auto& incidencia : incidencias)
            if (incidencia.tipo == TipoIncidencia::Fallo)
                return &incidencia;
        return nullptr;
    }
};

// A failure met as an exception, as an incidencia of the given kind.
Incidencia IncidenciaDe(TipoIncidencia tipo, Gravedad gravedad, const ErrorZenta& error);

// Runs leer on a new Lectura and gives it back. A failure that escapes leer
// (ErrorZenta, or memory running out) ends the reading with nothing but the
// incidencias met so far and that failure, as a Fallo for the caller.
template <typename T, typename Leer> Lectura<T> LeerHastaElFallo(Leer&& leer) {
    Lectura<T> lectura;
    try {
        leer(lectura);
    } catch (const ErrorZenta& e) {
        lectura.valor.reset();
        lectura.incidencias.push_back(IncidenciaDe(TipoIncidencia::Fallo, Gravedad::Rechazo, e));
    } catch (const std::bad_alloc&) {
        lectura.valor.reset();
        lectura.incidencias.push_back(
            IncidenciaDe(TipoIncidencia::Fallo, Gravedad::Rechazo, ErrorZenta(error::kMemoriaInsuficiente)));
    }
    return lectura;
}

// A writer's outcome: true when the file was written; otherwise the target
// is as it was and fallo says why.
struct Escritura {
    std::optional<Incidencia> fallo;
    explicit operator bool() const { return !fallo; }
};

} // namespace zenta
