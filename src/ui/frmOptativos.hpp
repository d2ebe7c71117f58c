#pragma once
// "Valores de los indicadores optativos": the user ticks the options to value
// (as many as the function asks) and types a value for each ticked one.
#include "ui/VentanaEntrada.hpp"

#include <functional>

class QLabel;
class QTableView;

namespace zenta {

class EdicionRejilla;
class EditorValor;
class ModeloOptativos;

class frmOptativos : public VentanaEntrada {
    Q_OBJECT
public:
    // `confirmarVacios`: the value-entry window's switch for the notice about
    // empty options; the notice's check box may turn it off.
    frmOptativos(Sesion& sesion, OrigenCelda origen, bool& confirmarVacios, QWidget* padre);

    ModeloOptativos& modelo() { return *modelo_; }
    QTableView& rejilla() { return *grdOptativos_; }
    EdicionRejilla& edicion() { return *edicion_; }
    // The notice shown when fewer options than asked hold a value; it
    // returns whether to show it next time.
    std::function<bool(QWidget*)> avisoVacios;

    // Ticks or unticks the current row ("Sel." column).
    void Seleccionar(int fila);

protected:
    void Guardar(ValoresIndicador& valores) override;
    void ConfirmarEdicion() override;
    void Recargar() override;

private:
    QStringList TextosGuardados();
    bool PuedeEditar(const QModelIndex& celda);
    bool& confirmarVacios_;
    ModeloOptativos* modelo_ = nullptr;
    QTableView* grdOptativos_ = nullptr;
    EditorValor* txtValor_ = nullptr;
    EdicionRejilla* edicion_ = nullptr;
    QLabel* lblRestantes_ = nullptr;
};

} // namespace zenta
