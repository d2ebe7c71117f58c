#pragma once
// "Matriz de sumas": all values of one indicator of one alternative, stages
// by components, with the totals kept in step while the user types. Modal;
// the caller copies the matrix back into the indicator when it closes.
#include "ui/MatrizSumas.hpp"

#include <QDialog>

class QStatusBar;
class QTableView;

namespace zenta {

class EdicionRejilla;
class EditorValor;
class Sesion;

class frmMatrizValores : public QDialog {
    Q_OBJECT
public:
    // `valores` is read now; Volcar() writes the matrix's values to it.
    frmMatrizValores(Sesion& sesion, const ValoresIndicador& valores, QWidget* padre);

    MatrizSumas& matriz() { return *matriz_; }
    QTableView& rejilla() { return *grdMatrizValores_; }
    EdicionRejilla& edicion() { return *edicion_; }
    // Refusals are said here: the matrix is modal, over the main window's status bar.
    QStatusBar& estado() { return *stbMatriz_; }

    // After "Aceptar" the matrix's values, after "Cancelar" those it opened with.
    void Volcar(ValoresIndicador& valores) const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void AjustarRejilla();
    void Avisar(const QString& texto);
    MatrizSumas* matriz_;
    ValoresIndicador inicial_;
    QTableView* grdMatrizValores_;
    EditorValor* txtValor_;
    EdicionRejilla* edicion_;
    QStatusBar* stbMatriz_;
};

} // namespace zenta
