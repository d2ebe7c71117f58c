#pragma once
// "Preferencias": the start-dialog switch; the other choices are shown but
// not in use.
#include <QDialog>

class QCheckBox;

namespace zenta {

class Sesion;

class frmPreferencias : public QDialog {
    Q_OBJECT
public:
    frmPreferencias(Sesion& sesion, QWidget* padre);

public slots:
    void Aceptar();

private:
    Sesion& sesion_;
    QCheckBox* chkMostrarInicio_;
};

} // namespace zenta
