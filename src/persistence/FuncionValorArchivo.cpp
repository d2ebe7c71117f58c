/*
 * Reads and writes value functions as key lines. The writer puts a "FUNCION VALOR" banner and then
 * the FUN_ keys; the reader reads the FUN_ keys in the same order: identifier, unit, limits,
 * satisfaction points and the _TIP type. The type decides which further keys follow: parameters,
 * steps, optional items or scoring elements. An optional-items function holds one nested reduced
 * function per item, which can only be continuous or stepped, so nesting goes one level deep. A
 * count that is missing or not a number throws ErrorZenta naming its key.
 */
#include "persistence/FuncionValorArchivo.hpp"

#include "core/Errores.hpp"
#include "core/Texto.hpp"
#include "persistence/RangoEscalones.hpp"

namespace zenta {
namespace {

std::string Num(int n) {
    return std::to_string(n);
}

// "igual" stands for "=" in the files: a value never holds an equals sign.
std::string SignoLeido(std::string_view texto) {
    return texto == "igual" ? "=" : Cp1252AUtf8(texto);
}
std::string SignoEscrito(const std::string& signo) {
    return signo == "=" ? "igual" : signo;
}

// A limit: the number and, only when there is one, its sign; a missing sign
// takes the side's default.
std::optional<Cota> LeerLimite(LectorClaves& lector, const std::string& clave, const char* porDefecto) {
    // With no number, the sign key is not looked up; EscribirLimite then writes only the empty
    // number line, so reading and writing agree.
    Numero numero = lector.Escalado(clave);
    if (!numero)
        return std::nullopt;
    auto signo = lector.Buscar(clave + "S");
    // A limit stored without its S line takes the side's default: "<" for _XMN, ">" for _XMX.
    return Cota{signo.vacia() ? porDefecto : SignoLeido(signo.valor), *numero};
}

void EscribirLimite(EscritorClaves& e, const std::string& clave, const std::optional<Cota>& limite) {
    if (!limite) {
        e.Crudo(clave, "");
        return;
    }
    e.Escalado(clave, limite->numero);
    e.Texto(clave + "S", SignoEscrito(limite->signo));
}

// A step bound: both lines are always there; the sign is kept as read.
std::optional<Cota> LeerCotaEscalon(LectorClaves& lector, const std::string& claveValor,
                                    const std::string& claveSigno) {
    // Unlike a limit, the sign key is looked up even when the number is missing, since
    // EscribirCotaEscalon always writes both lines.
    Numero numero = lector.Escalado(claveValor);
    std::string signo = SignoLeido(lector.Buscar(claveSigno).valor);
    if (!numero)
        return std::nullopt;
    return Cota{signo, *numero};
}

void EscribirCotaEscalon(EscritorClaves& e, const std::string& claveValor, const std::string& claveSigno,
                         const std::optional<Cota>& cota) {
    if (!cota) {
        e.Crudo(claveValor, "");
        e.Crudo(claveSigno, "");
        return;
    }
    e.Escalado(claveValor, cota->numero);
    e.Texto(claveSigno, SignoEscrito(cota->signo));
}

// A count that must be a number: a missing key fails the read.
int CuentaObligatoria(LectorClaves& lector, const std::string& clave) {
    // Missing or non-numeric counts throw kTiposNoCoinciden with the key as text, and the error
    // leaves the whole function read.
    auto cuenta = lector.Cuenta(clave);
    if (!cuenta)
        throw ErrorZenta(error::kTiposNoCoinciden, clave);
    return *cuenta;
}

void LeerParametros(LectorClaves& lector, const std::string& id, FuncionValor& f) {
    f.c = lector.Escalado(id + "_C");
    f.k = lector.Escalado(id + "_K");
    f.p = lector.Escalado(id + "_P");
}

void EscribirParametros(EscritorClaves& e, const std::string& id, const FuncionValor& f) {
    e.Escalado(id + "_C", f.c);
    e.Escalado(id + "_K", f.k);
    e.Escalado(id + "_P", f.p);
}

void LeerEscalones(LectorClaves& lector, const std::string& id, FuncionValor& f) {
    const int total = CuentaObligatoria(lector, id + "_ESC_NUM");
    // Reservar gets the count and element size before the vector is sized, naming the count key.
    lector.Reservar(static_cast<std::size_t>(total), sizeof(Escalon), id + "_ESC_NUM");
    f.escalones.assign(static_cast<std::size_t>(total), {});
    for (int j = 1; j <= total; ++j) {
        // Keys count from 1 while the vector counts from 0: with id FUN_X, step j = 2 is read from
        // FUN_X_ESC2_VINI into escalones[1].
        const std::string p = id + "_ESC" + Num(j);
        auto& esc = f.escalones[j - 1];
        esc.inicio = LeerCotaEscalon(lector, p + "_VINI", p + "_SINI");
        esc.fin = LeerCotaEscalon(lector, p + "_VFIN", p + "_SFIN");
        esc.valor = lector.Escalado(p + "_VAL");
    }
    // Runs only after every step has been read.
    AjustarRangoEscalones(f);
}

void EscribirEscalones(EscritorClaves& e, const std::string& id, const FuncionValor& f) {
    e.Entero(id + "_ESC_NUM", static_cast<long long>(f.escalones.size()));
    for (int j = 1; j <= static_cast<int>(f.escalones.size()); ++j) {
        const std::string p = id + "_ESC" + Num(j);
        const auto& esc = f.escalones[j - 1];
        EscribirCotaEscalon(e, p + "_VINI", p + "_SINI", esc.inicio);
        EscribirCotaEscalon(e, p + "_VFIN", p + "_SFIN", esc.fin);
        e.Escalado(p + "_VAL", esc.valor);
    }
}

void LeerElementos(LectorClaves& lector, const std::string& id, FuncionValor& f) {
    // Scoring elements also carry the C, K and P parameters, read before the count;
    // EscribirElementos writes them in the same place.
    LeerParametros(lector, id, f);
    const int total = CuentaObligatoria(lector, id + "_PTN_NUM");
    lector.Reservar(static_cast<std::size_t>(total), sizeof(ElementoPuntuacion), id + "_PTN_NUM");
    f.elementos.assign(static_cast<std::size_t>(total), {});
    for (int j = 1; j <= total; ++j) {
        const std::string p = id + "_PTN" + Num(j);
        auto& el = f.elementos[j - 1];
        el.nombre = lector.Texto(p + "_NOM");
        // Any _TIP other than "pBooleana", an empty one included, makes the element numeric;
        // boolean elements have no _MIN or _MAX lines to read.
        el.tipo =
            lector.Buscar(p + "_TIP").valor == "pBooleana" ? TipoElemento::Booleana : TipoElemento::Numerica;
        if (el.tipo == TipoElemento::Numerica) {
            el.minimo = lector.Escalado(p + "_MIN");
            el.maximo = lector.Escalado(p + "_MAX");
        }
        el.puntosBajo = lector.Escalado(p + "_VLN");
        el.puntosAlto = lector.Escalado(p + "_VLS");
    }
}

void EscribirElementos(EscritorClaves& e, const std::string& id, const FuncionValor& f) {
    EscribirParametros(e, id, f);
    e.Entero(id + "_PTN_NUM", static_cast<long long>(f.elementos.size()));
    for (int j = 1; j <= static_cast<int>(f.elementos.size()); ++j) {
        const std::string p = id + "_PTN" + Num(j);
        const auto& el = f.elementos[j - 1];
        e.Texto(p + "_NOM", el.nombre);
        const bool booleana = el.tipo == TipoElemento::Booleana;
        e.Crudo(p + "_TIP", booleana ? "pBooleana" : "pNumerica");
        if (!booleana) {
            // Element numbers are written with Redondeo::MitadPar, unlike the other scaled values
            // in this file, which use the writer's default.
            e.Escalado(p + "_MIN", el.minimo, Redondeo::MitadPar);
            e.Escalado(p + "_MAX", el.maximo, Redondeo::MitadPar);
        }
        e.Escalado(p + "_VLN", el.puntosBajo, Redondeo::MitadPar);
        e.Escalado(p + "_VLS", el.puntosAlto, Redondeo::MitadPar);
    }
}

// A reduced function, the one nested under an optional item, cannot be of optional or scoring
// type; any unknown text gives Ninguna, and then no further keys are read.
TipoFuncion TipoLeido(std::string_view texto, bool reducida) {
    if (texto == "fContinua")
        return TipoFuncion::Continua;
    if (texto == "fEscalon")
        return TipoFuncion::Escalon;
    if (!reducida && texto == "fOptativos")
        return TipoFuncion::Optativos;
    if (!reducida && texto == "fPuntuacion")
        return TipoFuncion::Puntuacion;
    return TipoFuncion::Ninguna;
}

// Declared ahead because LeerOptativos and LeerFuncion call each other.
FuncionValor LeerFuncion(LectorClaves& lector, const std::string& identificador, bool reducida);

void LeerOptativos(LectorClaves& lector, const std::string& id, FuncionValor& f) {
    const int total = CuentaObligatoria(lector, id + "_OPT_NUM");
    auto sel = lector.Buscar(id + "_OPT_SEL");
    // An empty _OPT_SEL gives 0 items to value.
    f.optativosAValorar = sel.vacia() ? 0 : ParteEntera(sel.valor);
    lector.Reservar(static_cast<std::size_t>(total), sizeof(Optativo), id + "_OPT_NUM");
    f.optativos.assign(static_cast<std::size_t>(total), {});
    for (int j = 1; j <= total; ++j) {
        auto& opt = f.optativos[j - 1];
        opt.nombre = lector.Texto(id + "_OPT" + Num(j) + "_NOM");
        // The nested identifier joins "O", the item number and the identifier actually read: item
        // 2 of function "A1" is read under "O2A1", with keys "FUN_O2A1_...".
        opt.funcion = LeerFuncion(lector, "O" + Num(j) + f.identificador, true);
    }
}

// Items after the banner: identifier, unit, range, satisfaction points, type
// and what the type needs.
FuncionValor LeerFuncion(LectorClaves& lector, const std::string& identificador, bool reducida) {
    FuncionValor f;
    // The _IND line is looked up under the identifier given, but its value, when present, becomes
    // the function's identifier, and every later key is built from that value: given "A1" with
    // FUN_A1_IND = "B", the unit is read from FUN_B_UNI.
    auto ind = lector.Buscar("FUN_" + identificador + "_IND");
    f.identificador = ind.vacia() ? identificador : Cp1252AUtf8(ind.valor);
    // The identifier is turned back to the file's encoding so that the keys match the ones
    // EscribirFuncion builds.
    const std::string id = "FUN_" + Utf8ACp1252(f.identificador);
    f.unidad = lector.Texto(id + "_UNI");
    f.minimo = LeerLimite(lector, id + "_XMN", "<");
    f.maximo = LeerLimite(lector, id + "_XMX", ">");
    f.puntoMinimo = lector.Escalado(id + "_RMN");
    f.puntoMaximo = lector.Escalado(id + "_RMX");
    f.tipo = TipoLeido(lector.Buscar(id + "_TIP").valor, reducida);
    switch (f.tipo) {
    case TipoFuncion::Continua:
        LeerParametros(lector, id, f);
        break;
    case TipoFuncion::Escalon:
        LeerEscalones(lector, id, f);
        break;
    case TipoFuncion::Optativos:
        LeerOptativos(lector, id, f);
        break;
    case TipoFuncion::Puntuacion:
        LeerElementos(lector, id, f);
        break;
    case TipoFuncion::Ninguna:
        break;
    }
    return f;
}

void EscribirFuncion(EscritorClaves& e, const FuncionValor& f, const std::string& identificador) {
    const std::string id = "FUN_" + Utf8ACp1252(identificador);
    // _IND is always written, so the reader's fallback to the given identifier only matters for
    // lines that lack it.
    e.Texto(id + "_IND", identificador);
    e.Texto(id + "_UNI", f.unidad);
    EscribirLimite(e, id + "_XMN", f.minimo);
    EscribirLimite(e, id + "_XMX", f.maximo);
    e.Escalado(id + "_RMN", f.puntoMinimo);
    e.Escalado(id + "_RMX", f.puntoMaximo);
    e.Crudo(id + "_TIP", NombreTipoFuncion(f.tipo));
    switch (f.tipo) {
    case TipoFuncion::Continua:
        EscribirParametros(e, id, f);
        break;
    case TipoFuncion::Escalon:
        EscribirEscalones(e, id, f);
        break;
    case TipoFuncion::Optativos:
        // The count and selection come before the items, as LeerOptativos expects them; each
        // item's name line precedes its nested function, which gets no banner of its own.
        e.Entero(id + "_OPT_NUM", static_cast<long long>(f.optativos.size()));
        e.Entero(id + "_OPT_SEL", f.optativosAValorar);
        for (int j = 1; j <= static_cast<int>(f.optativos.size()); ++j) {
            const auto& opt = f.optativos[j - 1];
            e.Texto(id + "_OPT" + Num(j) + "_NOM", opt.nombre);
            EscribirFuncion(e, opt.funcion, "O" + Num(j) + identificador);
        }
        break;
    case TipoFuncion::Puntuacion:
        EscribirElementos(e, id, f);
        break;
    case TipoFuncion::Ninguna:
        break;
    }
}

} // namespace

// Top-level functions are read unreduced, so all four types are accepted.
FuncionValor LeerFuncionValor(LectorClaves& lector, const std::string& codigo) {
    return LeerFuncion(lector, codigo, false);
}

void EscribirFuncionValor(EscritorClaves& e, const FuncionValor& funcion, const std::string& codigo) {
    // A function with no identifier is written under the code it is stored for, in both its banner
    // and its keys.
    const std::string& id = funcion.identificador.empty() ? codigo : funcion.identificador;
    e.Banner("FUNCION VALOR " + id);
    EscribirFuncion(e, funcion, id);
}

} // namespace zenta
