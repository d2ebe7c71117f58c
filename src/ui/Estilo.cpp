/*
 * Shared look-and-feel helpers for the windows: the program font, a guard that shows the wait
 * cursor for a scope, the Aceptar/Cancelar button row, centring a window over its owner, and
 * select-all on entering a text box. The font family is picked once per process and reused by
 * every later call.
 */
#include "ui/Estilo.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace zenta {

QFont FuenteZenta(qreal puntos, bool negrita) {
    // The static initializer runs on the first call only, so the family is chosen once and later
    // calls reuse it without querying the font database again.
    static const QString familia = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Verdana"), Qt::CaseInsensitive))
            return QStringLiteral("Verdana");
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont fuente(familia);
    fuente.setStyleHint(QFont::SansSerif);
    // A size of zero or less takes the application font's point size, so the defaults give the
    // program family at the usual size.
    fuente.setPointSizeF(puntos > 0 ? puntos : QApplication::font().pointSizeF());
    fuente.setBold(negrita);
    return fuente;
}

CursorEspera::CursorEspera() {
    // Each guard pushes one override cursor and its destructor pops one, so nested guards stack
    // and unwind in order.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
CursorEspera::~CursorEspera() {
    QApplication::restoreOverrideCursor();
}

void AplicarFuente(QWidget* ventana) {
    ventana->setFont(FuenteZenta());
}

BotonesDialogo CrearAceptarCancelar(QDialog* dialogo) {
    BotonesDialogo botones;
    botones.aceptar = new QPushButton(QStringLiteral("Aceptar"), dialogo);
    botones.aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    botones.aceptar->setDefault(true);
    botones.cancelar = new QPushButton(QStringLiteral("Cancelar"), dialogo);
    botones.cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    QObject::connect(botones.cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    // The row layout has no parent here; the caller adds it to the dialog's layout, which then
    // owns it.
    botones.fila = new QHBoxLayout;
    botones.fila->addStretch();
    botones.fila->addWidget(botones.aceptar);
    botones.fila->addWidget(botones.cancelar);
    return botones;
}

void CentrarSobre(QWidget* ventana, const QWidget* duenno) {
    // Without an owner the window keeps the position it has.
    if (!duenno)
        return;
    // Frame geometry includes the window decorations, so the whole framed window is centred, not
    // just its client area.
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(duenno->frameGeometry().center());
    ventana->move(marco.topLeft());
}

namespace {
class SeleccionTotal : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A mouse click places the cursor after focus-in: select once it has.
        if (evento->type() == QEvent::FocusIn)
            if (auto* caja = qobject_cast<QLineEdit*>(objeto))
                QTimer::singleShot(0, caja, &QLineEdit::selectAll);
        // Returning false lets the box handle its focus event as usual.
        return false;
    }
};
} // namespace

void SeleccionarAlEntrar(QLineEdit* caja) {
    // The filter is a child of the box and is deleted with it.
    caja->installEventFilter(new SeleccionTotal(caja));
}

QRadioButton* BotonOpcion(const QString& texto, const char* nombre, QWidget* padre) {
    auto* opcion = new QRadioButton(texto, padre);
    opcion->setObjectName(QLatin1String(nombre));
    return opcion;
}

} // namespace zenta
