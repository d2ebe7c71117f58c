#include "persistence/RangoEscalones.hpp"

namespace zenta {
namespace {

// The limit takes the bound's number; its relation follows the bound's
// relation through the table of its side, or the limit is removed.
void Ajustar(std::optional<Cota>& limite, const std::optional<Cota>& cota, const char* cerrado,
             const char* abierto, const char* sinLimite, const char* nuevoCerrado, const char* nuevoAbierto) {
    if (!limite || !cota)
        return;
    const std::string& relacion = cota->signo;
    if (relacion == sinLimite) {
        limite.reset();
        return;
    }
    limite->numero = cota->numero;
    if (relacion == cerrado)
        limite->signo = nuevoCerrado;
    else if (relacion == abierto)
        limite->signo = nuevoAbierto;
}

} // namespace

void AjustarRangoEscalones(FuncionValor& funcion) {
    if (funcion.escalones.empty())
        return;
    // Lower side: "=" gives "<", ">" gives "=", "<" removes the limit.
    Ajustar(funcion.minimo, funcion.escalones.front().inicio, "=", ">", "<", "<", "=");
    // Upper side: "=" gives ">", "<" gives "=", ">" removes the limit.
    Ajustar(funcion.maximo, funcion.escalones.back().fin, "=", "<", ">", ">", "=");
}

} // namespace zenta
