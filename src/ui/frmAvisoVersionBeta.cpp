/*
 * Builds the test-release notice on the shared AvisoConCasilla layout from four paragraphs, the
 * third being the web address constant, and stores the user's check-box answer in the session
 * settings. The stored value is the inverse of the box: ticking it writes that the notice should
 * no longer show at start.
 */
#include "ui/frmAvisoVersionBeta.hpp"

#include "ui/Interruptores.hpp"
#include "ui/Marca.hpp"
#include "ui/Sesion.hpp"

namespace zenta {

frmAvisoVersionBeta::frmAvisoVersionBeta(Sesion& sesion, QWidget* padre)
    : AvisoConCasilla(
          {QStringLiteral("Esta aplicación se encuentra en proceso de desarrollo, por lo que pueden "
                          "aparecer errores."),
           QStringLiteral("Se recomienda guardar los cambios con regularidad e informar de los errores "
                          "a los desarrolladores a través de la web:"),
           kDireccionWeb,
           QStringLiteral("Es conveniente tener instalada la última versión disponible y efectuar un "
                          "control regular de la web para posibles actualizaciones.")},
          padre) {
    setObjectName(QStringLiteral("frmAvisoVersionBeta"));
    // The lambda holds the session by reference, so the Sesion must outlive this dialog.
    connect(this, &AvisoConCasilla::avisoMarcado, this,
            [&sesion](bool marcada) { EscribirMostrarAvisoBeta(sesion, !marcada); });
}

} // namespace zenta
