#include "persistence/ArchivoProyecto.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/RegistroErrores.hpp"
#include "persistence/ValoresArchivo.hpp"

namespace zenta {
namespace {

// Shows a message, or appends it to the ".err" log when reading silently
// (the log takes the place of every question; questions then abort).
class Avisos {
public:
    Avisos(Interlocutor& interlocutor, const std::string& ruta, bool silencioso)
        : interlocutor_(interlocutor), ruta_(ruta), silencioso_(silencioso) {}

    Respuesta Mostrar(const Mensaje& mensaje, const ErrorZenta& error) {
        if (!silencioso_)
            return interlocutor_.Mostrar(mensaje);
        RegistrarError(ruta_, error.numero(), "ZENTA", error.descripcion());
        return Respuesta::Abortar;
    }

private:
    Interlocutor& interlocutor_;
    const std::string& ruta_;
    bool silencioso_;
};

// Runs one step of the header under the Abort/Retry/Ignore handler. Returns
// false when the user aborted.
template <typename Paso> bool PasoCabecera(Avisos& avisos, Paso&& paso) {
    for (;;) {
        try {
            paso();
            return true;
        } catch (const ErrorZenta& e) {
            auto respuesta = avisos.Mostrar({"ZENTA",
                                             "Error grave " + std::to_string(e.numero()) +
                                                 " en la carga del proyecto: " + e.descripcion(),
                                             Icono::Critico, Botones::AbortarReintentarIgnorar},
                                            e);
            if (respuesta == Respuesta::Ignorar)
                return true;
            if (respuesta != Respuesta::Reintentar)
                return false;
        }
    }
}

// The alternatives section; a failure keeps what was read and reports it.
void LeerAlternativas(LectorClaves& lector, Proyecto& proyecto, Avisos& avisos) {
    try {
        LeerValoresAlternativas(lector, proyecto);
        ComprobarFinal(lector);
    } catch (const ErrorZenta& e) {
        if (proyecto.alternativas.empty()) {
            avisos.Mostrar(
                {"ZENTA", "No se ha cargado ninguna alternativa.", Icono::Critico, Botones::Aceptar}, e);
        } else {
            avisos.Mostrar({"ZENTA: error",
                            "Error " + std::to_string(e.numero()) + " al cargar alternativas.\r\n" +
                                e.descripcion() + ".",
                            Icono::Critico, Botones::Aceptar},
                           e);
        }
    }
}

} // namespace

std::optional<Proyecto> LeerProyecto(std::string bytes, const std::string& ruta, Interlocutor& interlocutor,
                                     const OpcionesLectura& opciones) {
    Avisos avisos(interlocutor, ruta, opciones.silencioso);
    std::optional<LectorClaves> lector;
    // Ignore reads on whatever the file holds, as the program always has.
    if (!PasoCabecera(avisos, [&] {
            if (!lector)
                lector.emplace(AbrirCifrado(std::move(bytes)));
            ComprobarCabecera(*lector, "*****PROYECTO*****");
        }))
        return std::nullopt;
    if (!lector)
        lector.emplace(std::string());

    Proyecto proyecto;
    proyecto.ruta = ruta;
    if (!PasoCabecera(avisos, [&] {
            proyecto.aplicacion = lector->Texto("PRO_APL");
            proyecto.nombre = lector->Texto("PRO_NOM");
            // The counts are recomputed from the model below.
            for (const char* clave : {"PRO_IND", "PRO_CMP", "PRO_ETA", "PRO_ALT"})
                lector->Buscar(clave);
        }))
        return std::nullopt;

    proyecto.modelo = LeerModelo(*lector, interlocutor);
    ComprobarFinalModelo(*lector);
    RecalcularCuentas(proyecto);
    LeerAlternativas(*lector, proyecto, avisos);
    return proyecto;
}

std::optional<Proyecto> LeerArchivoProyecto(const std::string& ruta, Interlocutor& interlocutor,
                                            const OpcionesLectura& opciones) {
    Avisos avisos(interlocutor, ruta, opciones.silencioso);
    std::string bytes;
    if (!PasoCabecera(avisos, [&] { bytes = LeerArchivoCompleto(ruta); }))
        return std::nullopt;
    return LeerProyecto(std::move(bytes), ruta, interlocutor, opciones);
}

namespace {

// The PROYECTO section and the model sections: what precedes the alternatives.
void EscribirCabeceraYModelo(EscritorClaves& e, const Proyecto& proyecto) {
    e.Banner("PROYECTO");
    e.Texto("PRO_APL", proyecto.aplicacion);
    e.Texto("PRO_NOM", proyecto.nombre);
    e.Entero("PRO_IND", proyecto.numIndicadores);
    e.Entero("PRO_CMP", proyecto.ranurasComponentes);
    e.Entero("PRO_ETA", proyecto.ranurasEtapas);
    e.Entero("PRO_ALT", static_cast<long long>(proyecto.alternativas.size()));
    EscribirModelo(e, proyecto.modelo);
}

} // namespace

void EscribirProyecto(EscritorClaves& e, const Proyecto& proyecto) {
    EscribirCabeceraYModelo(e, proyecto);
    EscribirValoresAlternativas(e, proyecto);
}

bool GuardarProyecto(const std::string& ruta, const Proyecto& proyecto, char decimal,
                     Interlocutor& interlocutor) {
    // The message names the section the failure happened in.
    const char* seccion = " al guardar el proyecto.\r\n";
    try {
        // Scrambled and saved a piece at a time: a large project is never
        // held whole in memory a second time as text.
        ArchivoAtomico archivo(ruta);
        EscritorClaves escritor(decimal);
        escritor.Desaguar([&](std::string_view cifrado) { archivo.Escribir(cifrado); });
        escritor.Cifrar();
        EscribirCabeceraYModelo(escritor, proyecto);
        seccion = " al guardar las alternativas.\r\n";
        EscribirValoresAlternativas(escritor, proyecto);
        escritor.Vaciar();
        seccion = " al guardar el proyecto.\r\n";
        archivo.Confirmar();
        return true;
    } catch (const ErrorZenta& e) {
        interlocutor.Mostrar({"ZENTA: Error ",
                              "Error " + std::to_string(e.numero()) + seccion + e.descripcion(),
                              Icono::Critico, Botones::Aceptar});
        return false;
    }
}

} // namespace zenta
