#pragma once
// The short texts of the model preview: the header's properties, the
// components tree and the life-cycle stages.
#include "core/Modelo.hpp"

class QTextDocument;

namespace zenta {

void EscribirPropiedadesModelo(QTextDocument& documento, const Modelo& modelo);
void EscribirComponentes(QTextDocument& documento, const Modelo& modelo);
void EscribirEtapas(QTextDocument& documento, const Modelo& modelo);

} // namespace zenta
