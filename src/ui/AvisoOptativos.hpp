#pragma once
// The notice about optional indicators left without a value. Stands in for
// the program's confirmation dialog until that one is shared.
class QWidget;

namespace zenta {

// Shows the notice modally; returns whether it should be shown next time
// (false once the user ticked "No volver a mostrar esta ventana.").
bool AvisoOptativosVacios(QWidget* padre);

} // namespace zenta
