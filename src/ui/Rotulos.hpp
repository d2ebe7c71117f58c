#pragma once
// Captions of the value slots, shared by the value grids, the component tabs
// and the value matrix.
#include "core/Modelo.hpp"

#include <QColor>
#include <QString>
#include <QStringList>

namespace zenta {

// Cell colours of the value grids.
inline const QColor kColorConValor{255, 255, 255};
inline const QColor kColorSinValor{255, 192, 192};
inline const QColor kColorTotalSinCalcular{255, 255, 192};
// A value the evaluation will refuse for lying outside its admissible range.
inline const QColor kColorFueraDeRango{255, 170, 80};

// One caption per component slot: a component's name, or for each of its
// subcomponents the name, a line feed and " (" subcomponent ")"; the last
// one "TODO". A slot whose component or subcomponent has no name gets none.
QStringList RotulosComponentes(const Modelo& modelo);

// One caption per stage slot: the stages' names and "TOTAL".
QStringList RotulosEtapas(const Modelo& modelo);

QString Qs(const std::string& texto);
std::string Ss(const QString& texto);

} // namespace zenta
