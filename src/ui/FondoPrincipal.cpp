/*
 * Paints the main window's background panel over its whole rectangle with PintarFondo.
 */
#include "ui/FondoPrincipal.hpp"

#include "ui/Dibujos.hpp"

#include <QPainter>

namespace zenta {

FondoPrincipal::FondoPrincipal(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("pctFondo"));
    // Clicks pass through the panel to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FondoPrincipal::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    PintarFondo(pintor, rect());
}

} // namespace zenta
