#pragma once
// The look every window shares: Verdana where the system has it, otherwise
// the platform's sans-serif font.
#include <QFont>
#include <QString>
#include <string>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zenta {

QFont FuenteZenta(qreal puntos = 0, bool negrita = false);
// Gives the window the program's font; its controls inherit it.
void AplicarFuente(QWidget* ventana);

// An option button with its text and the name tests find it by.
QRadioButton* BotonOpcion(const QString& texto, const char* nombre, QWidget* padre);

// The "Aceptar" and "Cancelar" buttons at the right of a row; Cancelar
// closes the dialog, Aceptar is the caller's to connect.
struct BotonesDialogo {
    QPushButton* aceptar;
    QPushButton* cancelar;
    QHBoxLayout* fila;
};
BotonesDialogo CrearAceptarCancelar(QDialog* dialogo);

// Places a window of the program over the middle of its owner, so that it
// opens where the user looks, not at the screen's corner.
void CentrarSobre(QWidget* ventana, const QWidget* duenno);

// Entering the box selects its whole text, by mouse or by key.
void SeleccionarAlEntrar(QLineEdit* caja);

// The hourglass pointer while a long operation runs; the arrow comes back
// however the operation ends.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

inline QString Qt8(const std::string& texto) {
    return QString::fromStdString(texto);
}
inline std::string Std8(const QString& texto) {
    return texto.toStdString();
}

} // namespace zenta
