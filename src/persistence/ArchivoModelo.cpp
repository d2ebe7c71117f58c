/*
 * Reads and writes a model as keyed text: header fields, then the requirement tree of
 * requirements, criteria, optional subcriteria and indicators, then the components and stages
 * trees. Each node's keys are built from a code that depends on its position. The reader assigns
 * codes that way, the writer rebuilds them from order, and keys are written in the order they are
 * read. A failure in the components or stages tree only empties that tree and adds an Omision
 * incidence; other read failures reach the caller. Stored files are unscrambled and checked for
 * the model header and end before the model is assigned. Saving scrambles the text, writes it
 * atomically and reports failure as a Rechazo incidence.
 */
#include "persistence/ArchivoModelo.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/FuncionValorArchivo.hpp"

namespace zenta {
namespace {

std::string Num(int n) {
    return std::to_string(n);
}

// ---- Reading ------------------------------------------------------------

// The fields every level shares: name, description, weight, comparison row,
// direction and calculated flag.
void LeerComunes(LectorClaves& lector, const std::string& prefijo, NodoRequerimiento& nodo, int hermanos) {
    nodo.nombre = lector.Texto(prefijo + "_NOM");
    nodo.descripcion = lector.Texto(prefijo + "_DSC");
    nodo.peso = lector.Escalado(prefijo + "_PSO");
    // Each sibling has a row as long as the siblings: the square of a count.
    lector.Reservar(static_cast<std::size_t>(hermanos), sizeof(Numero), prefijo + "_STY");
    // The comparison row always has one entry per sibling, read from _STY1 to _STYn: one
    // requirement among 4 reads four values.
    nodo.comparacion.resize(static_cast<std::size_t>(hermanos));
    for (int n = 1; n <= hermanos; ++n)
        nodo.comparacion[n - 1] = lector.Escalado(prefijo + "_STY" + Num(n));
    nodo.direccion = lector.Escalado(prefijo + "_DIR");
    // Read as a 32-bit integer; the writer stores only 1 or 0.
    nodo.calculado = lector.Entero32(prefijo + "_CAL");
}

// Reads the children announced by a count key; an empty count keeps no children.
template <typename LeerHijo>
void LeerHijos(LectorClaves& lector, const std::string& claveCuenta, std::optional<int>& cuenta,
               std::vector<NodoRequerimiento>& hijos, LeerHijo&& leerHijo) {
    // The count is kept as read, even when absent or not positive, so the writer can reproduce it;
    // in that case no children are read.
    cuenta = lector.Cuenta(claveCuenta);
    hijos.clear();
    if (cuenta.value_or(0) <= 0)
        return;
    lector.Reservar(static_cast<std::size_t>(*cuenta), sizeof(NodoRequerimiento), claveCuenta);
    hijos.resize(static_cast<std::size_t>(*cuenta));
    // Children are numbered from 1 and get the count as their sibling total, which sizes their
    // comparison rows.
    for (int n = 1; n <= *cuenta; ++n)
        leerHijo(n, hijos[n - 1], *cuenta);
}

void LeerIndicador(LectorClaves& lector, NodoRequerimiento& ind, const std::string& codigo, int hermanos) {
    // Common fields live under "REQ_" plus the code, and the value function under the bare code.
    ind.codigo = codigo;
    LeerComunes(lector, "REQ_" + codigo, ind, hermanos);
    ind.funcion = LeerFuncionValor(lector, codigo);
}

void LeerRequerimientos(LectorClaves& lector, Modelo& modelo) {
    // Both outputs are reset first, so a model without a positive REQ_NUMR comes back with no
    // requirements and no subcriteria flag.
    modelo.tieneSubcriterios = false;
    modelo.requerimientos.clear();
    auto numR = lector.Cuenta("REQ_NUMR");
    if (numR.value_or(0) <= 0)
        return;
    const int totalR = *numR;
    lector.Reservar(static_cast<std::size_t>(totalR), sizeof(NodoRequerimiento), "REQ_NUMR");
    modelo.requerimientos.resize(static_cast<std::size_t>(totalR));
    for (int r = 1; r <= totalR; ++r) {
        auto& req = modelo.requerimientos[r - 1];
        req.codigo = CodigoRequerimiento(r);
        LeerComunes(lector, "REQ_" + req.codigo, req, totalR);
        LeerHijos(lector, "REQ_" + req.codigo + "_NUMC", req.numHijos, req.hijos,
                  [&](int c, NodoRequerimiento& cri, int totalC) {
                      cri.codigo = CodigoCriterio(r, c);
                      const std::string prefijo = "REQ_" + cri.codigo;
                      LeerComunes(lector, prefijo, cri, totalC);
                      // A criterion's indicators are read before its subcriteria, the same order
                      // EscribirRequerimientos writes them.
                      LeerHijos(lector, prefijo + "_NUMI", cri.numHijos, cri.hijos,
                                [&](int i, NodoRequerimiento& ind, int totalI) {
                                    // An indicator's code is I, its number and the parent's code:
                                    // indicator 2 under code X is I2X.
                                    LeerIndicador(lector, ind, "I" + Num(i) + cri.codigo, totalI);
                                });
                      LeerHijos(lector, prefijo + "_NUMS", cri.numSubcriterios, cri.subcriterios,
                                [&](int s, NodoRequerimiento& sub, int totalS) {
                                    sub.codigo = CodigoSubcriterio(r, c, s);
                                    LeerComunes(lector, "REQ_" + sub.codigo, sub, totalS);
                                    LeerHijos(lector, "REQ_" + sub.codigo + "_NUMI", sub.numHijos, sub.hijos,
                                              [&](int i, NodoRequerimiento& ind, int totalI) {
                                                  LeerIndicador(lector, ind, "I" + Num(i) + sub.codigo,
                                                                totalI);
                                              });
                                });
                      // One criterion with at least one subcriterion sets the flag for the whole
                      // model.
                      if (!cri.subcriterios.empty())
                          modelo.tieneSubcriterios = true;
                  });
    }
}

// A count that is rounded to an integer; an empty variant counts as 0 and
// an empty text is not a number.
int CuentaRedondeada(LectorClaves& lector, const std::string& clave) {
    auto cuenta = lector.Cuenta(clave, true);
    // When Cuenta gives nothing, this throws a type mismatch naming the key. Inside
    // LeerComponentes, that throw empties the components tree through LeerArbolOpcional.
    if (!cuenta)
        throw ErrorZenta(error::kTiposNoCoinciden, clave);
    return *cuenta;
}

// The count of the components or the stages: nothing when its key holds the
// empty text, 0 for an empty variant, else the rounded number, which must be
// backed by the lines that follow.
std::optional<int> CuentaArbol(LectorClaves& lector, const char* clave) {
    auto numero = lector.Buscar(clave);
    // A lookup that reports Fin counts as 0.
    if (numero.estado == LectorClaves::Estado::Fin)
        return 0;
    if (numero.vacia())
        return std::nullopt;
    int total = RedondearEntero(numero.valor);
    // A count must be non-negative and no larger than the lines left in the reader: 5 components
    // with 3 lines left throws kEntradaPasaDelFinal.
    if (total < 0 || static_cast<std::size_t>(total) > lector.LineasRestantes())
        throw ErrorZenta(total < 0 ? error::kArgumentoNoValido : error::kEntradaPasaDelFinal, clave);
    return total;
}

// Reads one of the two trees whose failure only empties that tree, and is
// added to incidencias as that kind.
template <typename Elemento, typename LeerElemento>
void LeerArbolOpcional(LectorClaves& lector, const char* claveCuenta, std::vector<Elemento>& destino,
                       std::vector<Incidencia>& incidencias, TipoIncidencia tipo, LeerElemento&& leer) {
    destino.clear();
    try {
        auto total = CuentaArbol(lector, claveCuenta);
        // An empty-text count gives no elements and no incidence.
        lector.Reservar(static_cast<std::size_t>(total.value_or(0)), sizeof(Elemento), claveCuenta);
        // Elements are read into a local vector and moved in only when all succeed, so a failure
        // never leaves a partly read tree.
        std::vector<Elemento> elementos(static_cast<std::size_t>(total.value_or(0)));
        for (int n = 1; n <= static_cast<int>(elementos.size()); ++n)
            leer(n, elementos[n - 1]);
        destino = std::move(elementos);
    } catch (const ErrorZenta& e) {
        destino.clear();
        // Any ErrorZenta from the count or from reading an element, such as a bad subcomponent
        // count, is recorded as an omission of this tree's kind.
        incidencias.push_back(IncidenciaDe(tipo, Gravedad::Omision, e));
    }
}

void LeerComponentes(LectorClaves& lector, Modelo& modelo, std::vector<Incidencia>& incidencias) {
    LeerArbolOpcional(lector, "CMP_NUM", modelo.componentes, incidencias, TipoIncidencia::Componentes,
                      [&](int c, Componente& cmp) {
                          cmp.nombre = lector.Texto("CMP_C" + Num(c) + "_NOM");
                          const std::string claveSubs = "CMP_C" + Num(c) + "_NUM";
                          int subs = CuentaRedondeada(lector, claveSubs);
                          lector.Reservar(static_cast<std::size_t>(subs), sizeof(std::string), claveSubs);
                          cmp.subcomponentes.resize(static_cast<std::size_t>(subs));
                          // Subcomponent keys carry both numbers, subcomponent first: subcomponent
                          // 3 of component 2 is CMP_S3C2_NOM.
                          for (int s = 1; s <= subs; ++s)
                              cmp.subcomponentes[s - 1] =
                                  lector.Texto("CMP_S" + Num(s) + "C" + Num(c) + "_NOM");
                      });
}

void LeerEtapas(LectorClaves& lector, Modelo& modelo, std::vector<Incidencia>& incidencias) {
    LeerArbolOpcional(lector, "ETA_NUM", modelo.etapas, incidencias, TipoIncidencia::Etapas,
                      [&](int e, Etapa& etapa) { etapa.nombre = lector.Texto("ETA_NOM" + Num(e)); });
}

// ---- Writing ------------------------------------------------------------

void EscribirComunes(EscritorClaves& e, const std::string& prefijo, const NodoRequerimiento& nodo,
                     int hermanos) {
    e.Texto(prefijo + "_NOM", nodo.nombre);
    e.Texto(prefijo + "_DSC", nodo.descripcion);
    e.Escalado(prefijo + "_PSO", nodo.peso);
    // Writes exactly as many comparison keys as there are siblings. A short row is padded with an
    // empty Numero and extra entries are dropped, so the reader finds every key it asks for.
    for (int n = 1; n <= hermanos; ++n)
        e.Escalado(prefijo + "_STY" + Num(n),
                   n <= static_cast<int>(nodo.comparacion.size()) ? nodo.comparacion[n - 1] : Numero{});
    e.Escalado(prefijo + "_DIR", nodo.direccion);
    // Any value other than 1 is stored as 0.
    e.Entero(prefijo + "_CAL", nodo.calculado == 1 ? 1 : 0);
}

void EscribirCuenta(EscritorClaves& e, const std::string& clave, const std::optional<int>& cuenta) {
    // An absent count is written raw as empty text rather than as 0.
    e.Crudo(clave, cuenta ? Num(*cuenta) : std::string());
}

int Hermanos(const std::optional<int>& cuenta) {
    // Absent or non-positive counts give no siblings.
    return cuenta.value_or(0) > 0 ? *cuenta : 0;
}

void EscribirIndicadores(EscritorClaves& e, const NodoRequerimiento& padre, const std::string& codigoPadre) {
    const int total = Hermanos(padre.numHijos);
    for (int i = 1; i <= static_cast<int>(padre.hijos.size()); ++i) {
        const auto& ind = padre.hijos[i - 1];
        const std::string codigo = "I" + Num(i) + codigoPadre;
        EscribirComunes(e, "REQ_" + codigo, ind, total);
        EscribirFuncionValor(e, ind.funcion, codigo);
    }
}

void EscribirRequerimientos(EscritorClaves& e, const Modelo& modelo) {
    e.Banner("REQUERIMIENTOS");
    const int totalR = static_cast<int>(modelo.requerimientos.size());
    e.Entero("REQ_NUMR", totalR);
    for (int r = 1; r <= totalR; ++r) {
        const auto& req = modelo.requerimientos[r - 1];
        const std::string codigoR = CodigoRequerimiento(r);
        EscribirComunes(e, "REQ_" + codigoR, req, totalR);
        EscribirCuenta(e, "REQ_" + codigoR + "_NUMC", req.numHijos);
        // A requirement without a criteria count gets no criterion keys.
        if (!req.numHijos)
            continue;
        const int totalC = Hermanos(req.numHijos);
        for (int c = 1; c <= static_cast<int>(req.hijos.size()); ++c) {
            const auto& cri = req.hijos[c - 1];
            // Codes come from the node's position, not its stored codigo, the same way the reader
            // assigns them.
            const std::string codigoC = CodigoCriterio(r, c);
            EscribirComunes(e, "REQ_" + codigoC, cri, totalC);
            EscribirCuenta(e, "REQ_" + codigoC + "_NUMI", cri.numHijos);
            EscribirIndicadores(e, cri, codigoC);
            EscribirCuenta(e, "REQ_" + codigoC + "_NUMS", cri.numSubcriterios);
            const int totalS = Hermanos(cri.numSubcriterios);
            for (int s = 1; s <= static_cast<int>(cri.subcriterios.size()); ++s) {
                const auto& sub = cri.subcriterios[s - 1];
                const std::string codigoS = CodigoSubcriterio(r, c, s);
                EscribirComunes(e, "REQ_" + codigoS, sub, totalS);
                EscribirCuenta(e, "REQ_" + codigoS + "_NUMI", sub.numHijos);
                EscribirIndicadores(e, sub, codigoS);
            }
        }
    }
}

void EscribirComponentes(EscritorClaves& e, const Modelo& modelo) {
    e.Banner("COMPONENTES");
    // Component and stage counts are the vector sizes, so these trees are always written with a
    // numeric count.
    e.Entero("CMP_NUM", static_cast<long long>(modelo.componentes.size()));
    for (int c = 1; c <= static_cast<int>(modelo.componentes.size()); ++c) {
        const auto& cmp = modelo.componentes[c - 1];
        e.Texto("CMP_C" + Num(c) + "_NOM", cmp.nombre);
        e.Entero("CMP_C" + Num(c) + "_NUM", static_cast<long long>(cmp.subcomponentes.size()));
        for (int s = 1; s <= static_cast<int>(cmp.subcomponentes.size()); ++s)
            e.Texto("CMP_S" + Num(s) + "C" + Num(c) + "_NOM", cmp.subcomponentes[s - 1]);
    }
}

void EscribirEtapas(EscritorClaves& e, const Modelo& modelo) {
    e.Banner("ETAPAS");
    e.Entero("ETA_NUM", static_cast<long long>(modelo.etapas.size()));
    for (int n = 1; n <= static_cast<int>(modelo.etapas.size()); ++n)
        e.Texto("ETA_NOM" + Num(n), modelo.etapas[n - 1].nombre);
}

} // namespace

Modelo LeerModelo(LectorClaves& lector, std::vector<Incidencia>& incidencias) {
    Modelo modelo;
    modelo.aplicacion = lector.Texto("MOD_APL");
    modelo.nombre = lector.Texto("MOD_NOM");
    modelo.fecha = lector.Texto("MOD_DAT");
    modelo.autor = lector.Texto("MOD_POR");
    modelo.version = lector.Texto("MOD_VER");
    modelo.localizacion = lector.Texto("MOD_LOC");
    modelo.referencia = lector.Texto("MOD_REF");
    modelo.descripcion = lector.Texto("MOD_DSC");
    modelo.fcp = lector.Texto("MOD_FCP");
    modelo.ejeX = lector.Texto("MOD_EJX");
    modelo.ejeY = lector.Texto("MOD_EJY");
    modelo.ejeZ = lector.Texto("MOD_EJZ");
    // Only the texts Verdadero or True grant the permission; any other value, including a missing
    // one, leaves it off.
    auto permiso = lector.Buscar("MOD_PERM_USU_VER").valor;
    modelo.usuarioPuedeVer = permiso == "Verdadero" || permiso == "True";
    // Errors in the requirement tree are not caught here and end the read, while components and
    // stages record their own incidences.
    LeerRequerimientos(lector, modelo);
    LeerComponentes(lector, modelo, incidencias);
    LeerEtapas(lector, modelo, incidencias);
    return modelo;
}

namespace {

void LeerAlmacenado(std::string bytes, Lectura<Modelo>& lectura) {
    // The bytes are unscrambled, and the model header is checked before any field is read.
    LectorClaves lector(AbrirCifrado(std::move(bytes)));
    ComprobarCabecera(lector, "*****MODELO*****");
    Modelo modelo = LeerModelo(lector, lectura.incidencias);
    ComprobarFinalModelo(lector);
    // The model is assigned only after the end check passes, so a failed read never sets the value
    // here, though incidences already gathered stay.
    lectura.valor = std::move(modelo);
}

} // namespace

Lectura<Modelo> LeerModeloAlmacenado(std::string bytes) {
    return LeerHastaElFallo<Modelo>(
        [&](Lectura<Modelo>& lectura) { LeerAlmacenado(std::move(bytes), lectura); });
}

Lectura<Modelo> LeerArchivoModelo(const std::string& ruta) {
    return LeerHastaElFallo<Modelo>([&](Lectura<Modelo>& lectura) {
        LeerAlmacenado(LeerArchivoCompleto(ruta), lectura);
        // The path is recorded only after a read that completed without throwing.
        lectura->ruta = ruta;
    });
}

// Keys are written in the order LeerModelo reads them, and the permission is written as Verdadero
// or Falso.
void EscribirModelo(EscritorClaves& e, const Modelo& modelo) {
    e.Banner("MODELO");
    e.Texto("MOD_APL", modelo.aplicacion);
    e.Texto("MOD_NOM", modelo.nombre);
    e.Texto("MOD_DAT", modelo.fecha);
    e.Texto("MOD_POR", modelo.autor);
    e.Texto("MOD_VER", modelo.version);
    e.Texto("MOD_LOC", modelo.localizacion);
    e.Texto("MOD_REF", modelo.referencia);
    e.Texto("MOD_DSC", modelo.descripcion);
    e.Texto("MOD_FCP", modelo.fcp);
    e.Texto("MOD_EJX", modelo.ejeX);
    e.Texto("MOD_EJY", modelo.ejeY);
    e.Texto("MOD_EJZ", modelo.ejeZ);
    e.Crudo("MOD_PERM_USU_VER", modelo.usuarioPuedeVer ? "Verdadero" : "Falso");
    EscribirRequerimientos(e, modelo);
    EscribirComponentes(e, modelo);
    EscribirEtapas(e, modelo);
}

Escritura GuardarArchivoModelo(const std::string& ruta, const Modelo& modelo) {
    // Any ErrorZenta from writing or saving becomes a single Rechazo incidence; success returns an
    // empty Escritura.
    try {
        EscritorClaves escritor;
        EscribirModelo(escritor, modelo);
        GuardarArchivoAtomico(ruta, GuardarCifrado(escritor.texto()));
        return {};
    } catch (const ErrorZenta& e) {
        return {IncidenciaDe(TipoIncidencia::GuardarModelo, Gravedad::Rechazo, e)};
    }
}

} // namespace zenta
