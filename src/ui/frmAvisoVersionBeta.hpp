#pragma once
// The notice shown at start while the program is a test release.
#include "ui/AvisoConCasilla.hpp"

namespace zenta {

class Sesion;

class frmAvisoVersionBeta : public AvisoConCasilla {
    Q_OBJECT
public:
    frmAvisoVersionBeta(Sesion& sesion, QWidget* padre);
};

} // namespace zenta
