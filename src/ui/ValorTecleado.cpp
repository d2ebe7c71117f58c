/*
 * Turns the text a user left in a cell into a value, and tells the user through the Interlocutor
 * when a number is too large to store.
 */
#include "ui/ValorTecleado.hpp"

#include "ui/CeldaValor.hpp"
#include "ui/Rotulos.hpp"

namespace zenta {

ValorIntroducido LeerEdicion(const QString& texto, const ValorEntrada& anterior, char decimal) {
    // Matching the cell's shown text keeps the stored number unrounded when the user changed
    // nothing; an empty previous value always goes through parsing.
    if (!anterior.esVacio() && texto == TextoValor(anterior, decimal))
        return {ValorIntroducido::Estado::Numero, anterior.numero()};
    return LeerValorIntroducido(Ss(texto), decimal);
}

void AvisarDemasiadoGrande(Interlocutor& interlocutor) {
    interlocutor.Mostrar({"ZENTA",
                          "El valor introducido es demasiado grande para guardarlo en el proyecto. Se "
                          "mantendrá el valor anterior.",
                          Icono::Informacion, Botones::Aceptar});
}

bool AvisarSiDemasiadoGrande(const ValorIntroducido& valor, Interlocutor& interlocutor) {
    if (valor.estado != ValorIntroducido::Estado::DemasiadoGrande)
        return false;
    AvisarDemasiadoGrande(interlocutor);
    return true;
}

} // namespace zenta
