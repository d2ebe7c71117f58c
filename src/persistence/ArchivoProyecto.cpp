#include "persistence/ArchivoProyecto.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/ValoresArchivo.hpp"

namespace zenta {
namespace {

enum class Paso { Hecho, Omitido, Abortado };

// Runs one step of the opening; when it fails the policy decides, and Retry
// runs it again. Every failure is kept with the decision taken on it.
template <typename Funcion>
Paso EjecutarPaso(PoliticaLectura& politica, std::vector<Incidencia>& incidencias, Funcion&& paso) {
    for (;;) {
        try {
            paso();
            return Paso::Hecho;
        } catch (const ErrorZenta& e) {
            Incidencia incidencia = IncidenciaDe(TipoIncidencia::PasoProyecto, Gravedad::Rechazo, e);
            const Decision decision = politica.Decidir(incidencia);
            incidencia.decision = decision;
            if (decision == Decision::Ignorar)
                incidencia.gravedad = Gravedad::Omision;
            else if (decision == Decision::Reintentar)
                incidencia.gravedad = Gravedad::Aviso;
            incidencias.push_back(std::move(incidencia));
            if (decision == Decision::Ignorar)
                return Paso::Omitido;
            if (decision != Decision::Reintentar)
                return Paso::Abortado;
        }
    }
}

// The alternatives section. A failure keeps what was read; values that no
// count covers refuse the whole project (false).
bool LeerAlternativas(LectorClaves& lector, Proyecto& proyecto, std::vector<Incidencia>& incidencias) {
    std::vector<RanurasAjustadas> ajustes;
    try {
        LeerValoresAlternativas(lector, proyecto, ajustes);
        ComprobarFinal(lector);
    } catch (const ValoresSinCuenta& e) {
        incidencias.push_back(IncidenciaDe(TipoIncidencia::ValoresSinCuenta, Gravedad::Rechazo, e));
        return false;
    } catch (const ErrorZenta& e) {
        const auto tipo =
            proyecto.alternativas.empty() ? TipoIncidencia::NingunaAlternativa : TipoIncidencia::Alternativas;
        incidencias.push_back(IncidenciaDe(tipo, Gravedad::Omision, e));
    }
    for (const auto& ajuste : ajustes)
        incidencias.push_back({TipoIncidencia::RanurasAjustadas, Gravedad::Aviso,
                               error::kSubindiceFueraDeIntervalo,
                               ajuste.clave + " = " + std::to_string(ajuste.guardadas) +
                                   " (el modelo tiene " + std::to_string(ajuste.modelo) + ")",
                               ajuste.clave, std::nullopt});
    return true;
}

// Reads the bytes into the reading; a failure that escapes (the model) is
// the caller's Fallo.
void LeerBytes(std::string bytes, const std::string& ruta, PoliticaLectura& politica,
               Lectura<Proyecto>& lectura) {
    auto& incidencias = lectura.incidencias;
    std::optional<LectorClaves> lector;
    // Ignore reads on whatever the file holds, as the program always has.
    const Paso apertura = EjecutarPaso(politica, incidencias, [&] {
        if (!lector)
            lector.emplace(AbrirCifrado(std::move(bytes)));
        ComprobarCabecera(*lector, "*****PROYECTO*****");
    });
    if (apertura == Paso::Abortado)
        return;
    if (!lector)
        lector.emplace(std::string());

    Proyecto proyecto;
    proyecto.ruta = ruta;
    const Paso cabecera = EjecutarPaso(politica, incidencias, [&] {
        proyecto.aplicacion = lector->Texto("PRO_APL");
        proyecto.nombre = lector->Texto("PRO_NOM");
        // The counts are recomputed from the model below.
        for (const char* clave : {"PRO_IND", "PRO_CMP", "PRO_ETA", "PRO_ALT"})
            lector->Buscar(clave);
    });
    if (cabecera == Paso::Abortado)
        return;

    proyecto.modelo = LeerModelo(*lector, incidencias);
    ComprobarFinalModelo(*lector);
    RecalcularCuentas(proyecto);
    if (!LeerAlternativas(*lector, proyecto, incidencias))
        return;
    proyecto.lecturaParcial = lectura.parcial();
    lectura.valor = std::move(proyecto);
}

} // namespace

Lectura<Proyecto> LeerProyecto(std::string bytes, const std::string& ruta, PoliticaLectura& politica) {
    return LeerHastaElFallo<Proyecto>(
        [&](Lectura<Proyecto>& lectura) { LeerBytes(std::move(bytes), ruta, politica, lectura); });
}

Lectura<Proyecto> LeerArchivoProyecto(const std::string& ruta, PoliticaLectura& politica) {
    return LeerHastaElFallo<Proyecto>([&](Lectura<Proyecto>& lectura) {
        std::string bytes;
        const Paso archivo =
            EjecutarPaso(politica, lectura.incidencias, [&] { bytes = LeerArchivoCompleto(ruta); });
        if (archivo != Paso::Abortado)
            LeerBytes(std::move(bytes), ruta, politica, lectura);
    });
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

Escritura GuardarProyecto(const std::string& ruta, const Proyecto& proyecto, char decimal) {
    // The failure names the section it happened in.
    TipoIncidencia seccion = TipoIncidencia::GuardarProyecto;
    try {
        // Scrambled and saved a piece at a time: a large project is never
        // held whole in memory a second time as text.
        ArchivoAtomico archivo(ruta);
        EscritorClaves escritor(decimal);
        escritor.Desaguar([&](std::string_view cifrado) { archivo.Escribir(cifrado); });
        escritor.Cifrar();
        EscribirCabeceraYModelo(escritor, proyecto);
        seccion = TipoIncidencia::GuardarAlternativas;
        EscribirValoresAlternativas(escritor, proyecto);
        escritor.Vaciar();
        seccion = TipoIncidencia::GuardarProyecto;
        archivo.Confirmar();
        return {};
    } catch (const ErrorZenta& e) {
        return {IncidenciaDe(seccion, Gravedad::Rechazo, e)};
    }
}

} // namespace zenta
