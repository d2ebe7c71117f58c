#pragma once
// The notice about optional indicators left without a value. Its check box
// lasts only while the value-entry window stays loaded; nothing is written.
#include "ui/AvisoConCasilla.hpp"

namespace zenta {

class frmConfirmacion : public AvisoConCasilla {
    Q_OBJECT
public:
    explicit frmConfirmacion(QWidget* padre);

    // Shows the notice modally; false when the user asked not to see it again.
    static bool SeguirConfirmando(QWidget* padre);
};

} // namespace zenta
