/*
 * Single-line editor laid over a grid cell. It turns Enter, Esc, the arrows and Delete into
 * peticion signals instead of acting on them, checks typed characters with FiltrarTeclaNumerica
 * when a decimal separator is set, and reports a lost focus unless a popup took it.
 */
#include "ui/EditorValor.hpp"

#include "ui/FiltroNumerico.hpp"

#include <QApplication>
#include <QKeyEvent>

namespace zenta {

EditorValor::EditorValor(QWidget* padre) : QLineEdit(padre) {
    setObjectName(QStringLiteral("txtValor"));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    hide();
}

void EditorValor::setColorFondo(const QColor& color) {
    color_ = color;
    // A style sheet, because the grid's own sheet would override a palette.
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: black; border: 1px solid #3264c8; }")
                      .arg(color.name()));
}

void EditorValor::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit peticion(Peticion::Confirmar);
        return;
    case Qt::Key_Escape:
        emit peticion(Peticion::Cancelar);
        return;
    case Qt::Key_Left:
        emit peticion(Peticion::Izquierda);
        return;
    case Qt::Key_Right:
        emit peticion(Peticion::Derecha);
        return;
    case Qt::Key_Up:
        emit peticion(Peticion::Arriba);
        return;
    case Qt::Key_Down:
        emit peticion(Peticion::Abajo);
        return;
    case Qt::Key_Delete:
        // Delete empties the text before the request, so the commit that follows receives an empty
        // text.
        clear();
        emit peticion(Peticion::Borrar);
        return;
    default:
        break;
    }
    const QString texto = evento->text();
    const bool caracter =
        !texto.isEmpty() && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // A null decimal_ turns the filter off, and keys held with Ctrl or Alt skip it so shortcuts
    // still reach QLineEdit.
    if (caracter && !decimal_.isNull()) {
        switch (FiltrarTeclaNumerica(this->text(), texto.at(0), decimal_)) {
        case Tecla::Aceptada:
            break;
        // An ignored key is swallowed silently and a refused one beeps and is reported; only an
        // accepted key reaches QLineEdit.
        case Tecla::Ignorada:
            return;
        case Tecla::Rechazada:
            QApplication::beep();
            emit teclaRechazada(texto.at(0));
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void EditorValor::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // A menu (the editor's own, or the menu bar's) only borrows the focus:
    // the edit goes on, and a command chosen there commits it first.
    if (evento->reason() != Qt::PopupFocusReason)
        emit focoPerdido();
}

} // namespace zenta
