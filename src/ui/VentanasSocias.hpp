#pragma once
// The windows the main window opens but does not own: the model selection
// and the value-entry window. The value-entry window is driven through its
// public slots setEtapa(int), setFormatoTabla(bool) and LlenarControles().
#include <QWidget>

namespace zenta {

class Sesion;

// Runs the model selection; true when a model was accepted and the project prepared.
bool EjecutarAbrirModelo(Sesion& sesion, QWidget* padre);

QWidget* CrearVentanaValores(Sesion& sesion, QWidget* padre);
void LlenarVentanaValores(QWidget* ventana);
void PonerEtapaVentanaValores(QWidget* ventana, int etapa);
void PonerFormatoTablaVentanaValores(QWidget* ventana, bool tabla);

} // namespace zenta
