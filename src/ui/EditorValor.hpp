#pragma once
// The overlay text box of the grids (`txtValor`): it turns the keys that end
// or move an edit into requests, and passes typed characters through the
// numeric filter when it has one.
#include <QColor>
#include <QLineEdit>

namespace zenta {

class EditorValor : public QLineEdit {
    Q_OBJECT
public:
    enum class Peticion { Confirmar, Cancelar, Izquierda, Derecha, Arriba, Abajo, Borrar };

    explicit EditorValor(QWidget* padre = nullptr);

    // Without a decimal character every character passes.
    void setFiltroNumerico(QChar decimal) { decimal_ = decimal; }
    QChar decimal() const { return decimal_; }
    void setColorFondo(const QColor& color);
    QColor colorFondo() const { return color_; }

signals:
    void peticion(zenta::EditorValor::Peticion peticion);
    void focoPerdido();
    // A typed character the numeric filter refused (after the beep).
    void teclaRechazada(QChar tecla);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    QChar decimal_;
    QColor color_;
};

} // namespace zenta
