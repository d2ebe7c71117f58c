#pragma once
// "Iniciar ZENTA": offers a new or an existing project at start-up.
#include <QDialog>

class QCheckBox;
class QToolButton;

namespace zenta {

class Sesion;

class frmInicio : public QDialog {
    Q_OBJECT
public:
    frmInicio(Sesion& sesion, QWidget* padre);
    ~frmInicio() override;

    // The start dialog while it is loaded (opening a project closes it first).
    static frmInicio* Cargado();

signals:
    void nuevoPedido();
    void existentePedido();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    Sesion& sesion_;
    QToolButton* cmdNuevo_;
    static frmInicio* cargado_;
};

} // namespace zenta
