/*
 * Declares the scoring window on top of VentanaEntrada: two ModeloPuntuacion models, their grids,
 * the numeric cell editor and its EdicionRejilla, all created by the constructor with this window
 * as parent.
 */
#pragma once
// "Valores de puntuación": yes/no elements answered in one grid, numeric
// elements typed in another.
#include "ui/VentanaEntrada.hpp"

class QTableView;

namespace zenta {

class EdicionRejilla;
class EditorValor;
class ModeloPuntuacion;

class frmPuntuacion : public VentanaEntrada {
    Q_OBJECT
public:
    frmPuntuacion(Sesion& sesion, OrigenCelda origen, QWidget* padre);

    // These accessors dereference pointers that the constructor sets, so they are only valid once
    // construction has finished.
    ModeloPuntuacion& booleanos() { return *booleanos_; }
    ModeloPuntuacion& numericos() { return *numericos_; }
    QTableView& rejillaBooleanos() { return *grdBooleanos_; }
    QTableView& rejillaNumericos() { return *grdNumericos_; }
    EdicionRejilla& edicion() { return *edicion_; }

protected:
    void Guardar(ValoresIndicador& valores) override;
    void ConfirmarEdicion() override;
    void Recargar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Answers a boolean cell from a click or a key press.
    void Responder(const QModelIndex& celda);
    ModeloPuntuacion* booleanos_ = nullptr;
    ModeloPuntuacion* numericos_ = nullptr;
    QTableView* grdBooleanos_ = nullptr;
    QTableView* grdNumericos_ = nullptr;
    EditorValor* txtValorN_ = nullptr;
    EdicionRejilla* edicion_ = nullptr;
};

} // namespace zenta
