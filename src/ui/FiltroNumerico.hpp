#pragma once
// The character filter of the numeric cell editors.
#include <QChar>
#include <QString>

namespace zenta {

enum class Tecla {
    Aceptada,
    Ignorada,  // a second decimal character: dropped without a sound
    Rechazada, // anything else: dropped with a beep
};

// Digits, backspace, signs, separators and exponent letters pass; the
// decimal character only once.
Tecla FiltrarTeclaNumerica(const QString& texto, QChar tecla, QChar decimal);

} // namespace zenta
