/*
 * Shows, modally, the one-paragraph notice that empty optional indicators will get 0, and reports
 * whether to keep showing it.
 */
#include "ui/frmConfirmacion.hpp"

#include <QCheckBox>

namespace zenta {

frmConfirmacion::frmConfirmacion(QWidget* padre)
    : AvisoConCasilla(
          {QStringLiteral("No se ha dado valor a la totalidad de indicadores optativos seleccionables. "
                          "Se dará valor 0 a aquellos que permanezcan vacíos.")},
          padre) {
    setObjectName(QStringLiteral("frmConfirmacion"));
}

bool frmConfirmacion::SeguirConfirmando(QWidget* padre) {
    frmConfirmacion aviso(padre);
    aviso.exec();
    // A ticked box gives false, meaning stop asking.
    return !aviso.chkAviso()->isChecked();
}

} // namespace zenta
