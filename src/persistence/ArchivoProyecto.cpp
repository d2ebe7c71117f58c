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

    Respuesta Mostrar(const Mensaje& mensaje, int numero, const std::string& descripcion) {
        if (!silencioso_)
            return interlocutor_.Mostrar(mensaje);
        RegistrarError(ruta_, numero, "ZENTA", descripcion);
        return Respuesta::Abortar;
    }
    Respuesta Mostrar(const Mensaje& mensaje, const ErrorZenta& error) {
        return Mostrar(mensaje, error.numero(), error.descripcion());
    }

private:
    Interlocutor& interlocutor_;
    const std::string& ruta_;
    bool silencioso_;
};

enum class Paso { Hecho, Omitido, Abortado };

// Runs one step of the header under the Abort/Retry/Ignore handler.
template <typename Funcion> Paso EjecutarPaso(Avisos& avisos, Funcion&& paso) {
    for (;;) {
        try {
            paso();
            return Paso::Hecho;
        } catch (const ErrorZenta& e) {
            auto respuesta = avisos.Mostrar({"ZENTA",
                                             "Error grave " + std::to_string(e.numero()) +
                                                 " en la carga del proyecto: " + e.descripcion(),
                                             Icono::Critico, Botones::AbortarReintentarIgnorar},
                                            e);
            if (respuesta == Respuesta::Ignorar)
                return Paso::Omitido;
            if (respuesta != Respuesta::Reintentar)
                return Paso::Abortado;
        }
    }
}

// One message for every indicator whose stored slots were fitted to the
// model, naming its key; at most the first kListados, then how many more.
void AvisarAjustes(Avisos& avisos, const std::vector<RanurasAjustadas>& ajustes) {
    if (ajustes.empty())
        return;
    constexpr std::size_t kListados = 20;
    std::string texto = "El número de valores guardado de estos indicadores no coincide con su función de "
                        "valor en el modelo y se ha ajustado a ella: los valores de más se han descartado y "
                        "los que faltan quedan vacíos.";
    for (std::size_t n = 0; n < ajustes.size() && n < kListados; ++n)
        texto += "\r" + ajustes[n].clave + " = " + std::to_string(ajustes[n].guardadas) +
                 " (el modelo tiene " + std::to_string(ajustes[n].modelo) + ")";
    if (ajustes.size() > kListados)
        texto += "\r... y " + std::to_string(ajustes.size() - kListados) + " más.";
    avisos.Mostrar({"ZENTA", texto, Icono::Advertencia, Botones::Aceptar}, error::kSubindiceFueraDeIntervalo,
                   texto);
}

enum class Lectura { Entera, Parcial, Rechazada };

// The alternatives section. A failure keeps what was read and reports it;
// values that no count covers refuse the whole project.
Lectura LeerAlternativas(LectorClaves& lector, Proyecto& proyecto, Avisos& avisos) {
    std::vector<RanurasAjustadas> ajustes;
    Lectura lectura = Lectura::Entera;
    try {
        LeerValoresAlternativas(lector, proyecto, ajustes);
        ComprobarFinal(lector);
    } catch (const ValoresSinCuenta& e) {
        avisos.Mostrar({"ZENTA: error", e.descripcion() + ".", Icono::Critico, Botones::Aceptar}, e);
        return Lectura::Rechazada;
    } catch (const ErrorZenta& e) {
        lectura = Lectura::Parcial;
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
    AvisarAjustes(avisos, ajustes);
    return lectura;
}

} // namespace

std::optional<Proyecto> LeerProyecto(std::string bytes, const std::string& ruta, Interlocutor& interlocutor,
                                     const OpcionesLectura& opciones) {
    Avisos avisos(interlocutor, ruta, opciones.silencioso);
    std::optional<LectorClaves> lector;
    // Ignore reads on whatever the file holds, as the program always has.
    const Paso apertura = EjecutarPaso(avisos, [&] {
        if (!lector)
            lector.emplace(AbrirCifrado(std::move(bytes)));
        ComprobarCabecera(*lector, "*****PROYECTO*****");
    });
    if (apertura == Paso::Abortado)
        return std::nullopt;
    if (!lector)
        lector.emplace(std::string());

    Proyecto proyecto;
    proyecto.ruta = ruta;
    const Paso cabecera = EjecutarPaso(avisos, [&] {
        proyecto.aplicacion = lector->Texto("PRO_APL");
        proyecto.nombre = lector->Texto("PRO_NOM");
        // The counts are recomputed from the model below.
        for (const char* clave : {"PRO_IND", "PRO_CMP", "PRO_ETA", "PRO_ALT"})
            lector->Buscar(clave);
    });
    if (cabecera == Paso::Abortado)
        return std::nullopt;

    bool modeloCompleto = true;
    proyecto.modelo = LeerModelo(*lector, interlocutor, modeloCompleto);
    ComprobarFinalModelo(*lector);
    RecalcularCuentas(proyecto);
    const Lectura alternativas = LeerAlternativas(*lector, proyecto, avisos);
    if (alternativas == Lectura::Rechazada)
        return std::nullopt;
    proyecto.lecturaParcial = apertura == Paso::Omitido || cabecera == Paso::Omitido || !modeloCompleto ||
                              alternativas == Lectura::Parcial;
    return proyecto;
}

std::optional<Proyecto> LeerArchivoProyecto(const std::string& ruta, Interlocutor& interlocutor,
                                            const OpcionesLectura& opciones) {
    Avisos avisos(interlocutor, ruta, opciones.silencioso);
    std::string bytes;
    const Paso lectura = EjecutarPaso(avisos, [&] { bytes = LeerArchivoCompleto(ruta); });
    if (lectura == Paso::Abortado)
        return std::nullopt;
    auto proyecto = LeerProyecto(std::move(bytes), ruta, interlocutor, opciones);
    if (proyecto && lectura == Paso::Omitido)
        proyecto->lecturaParcial = true;
    return proyecto;
}

Mensaje AvisoLecturaParcial(const std::string& ruta) {
    return {"ZENTA USUARIO",
            "El proyecto no se cargó entero desde " + ruta +
                ": guardarlo sobre ese archivo perdería lo que no se pudo leer.\nGuárdelo con otro nombre.",
            Icono::Advertencia, Botones::Aceptar};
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
