/*
 * Decides when the program is built which model-selection and value-entry windows exist. It
 * reaches the value-entry window only by slot name, so callers never need its class.
 */
#include "ui/VentanasSocias.hpp"

#include "ui/Sesion.hpp"

#include <QMetaObject>

#if __has_include("ui/frmAbrirModelo.hpp")
#include "ui/frmAbrirModelo.hpp"
#define ZENTA_CON_ABRIR_MODELO 1
#endif
#if __has_include("ui/frmAlternativas.hpp")
#include "ui/frmAlternativas.hpp"
#else
#include "ui/VistaAlternativas.hpp"
#endif

namespace zenta {

bool EjecutarAbrirModelo(Sesion& sesion, QWidget* padre) {
#ifdef ZENTA_CON_ABRIR_MODELO
    frmAbrirModelo ventana(sesion, padre);
    return ventana.exec() == QDialog::Accepted;
#else
    (void)sesion;
    (void)padre;
    // Without the selection dialog nothing can be accepted, so no project is ever prepared here.
    return false;
#endif
}

QWidget* CrearVentanaValores(Sesion& sesion, QWidget* padre) {
#if __has_include("ui/frmAlternativas.hpp")
    return new frmAlternativas(sesion, padre);
#else
    return new VistaAlternativas(sesion, padre);
#endif
}

// invokeMethod calls the slot by its name at run time, so either window class works as long as it
// declares slots with these names and argument types.
void LlenarVentanaValores(QWidget* ventana) { QMetaObject::invokeMethod(ventana, "LlenarControles"); }

void PonerEtapaVentanaValores(QWidget* ventana, int etapa) {
    QMetaObject::invokeMethod(ventana, "setEtapa", Q_ARG(int, etapa));
}

void PonerFormatoTablaVentanaValores(QWidget* ventana, bool tabla) {
    QMetaObject::invokeMethod(ventana, "setFormatoTabla", Q_ARG(bool, tabla));
}

} // namespace zenta
