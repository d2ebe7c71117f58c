/*
 * Builds a frameless splash window that stacks, in a centred column on white inside a blue border,
 * the logo, the product name, "USUARIO" and kNombreLargo. The window lets mouse events pass
 * through, so it takes no clicks.
 */
#include "ui/frmSplash.hpp"

#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"
#include "ui/Marca.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace zenta {

frmSplash::frmSplash(QWidget* padre) : QWidget(padre, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // Clicks on the splash go to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    // The selector names both the class and the object name, so the white background and border
    // reach this widget itself.
    setStyleSheet(
        QStringLiteral("frmSplash, QWidget#frmSplash { background: white; border: 1px solid #184e8c; }"));
    AplicarFuente(this);

    auto* imagen = new QLabel(this);
    imagen->setPixmap(Anagrama(128));
    imagen->setAlignment(Qt::AlignCenter);
    auto* producto = new QLabel(QStringLiteral("ZENTA"), this);
    producto->setFont(FuenteZenta(30, true));
    producto->setAlignment(Qt::AlignCenter);
    producto->setStyleSheet(QStringLiteral("color: #184e8c;"));
    auto* lblUsuario = new QLabel(QStringLiteral("USUARIO"), this);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    lblUsuario->setFont(FuenteZenta(18, true));
    lblUsuario->setAlignment(Qt::AlignCenter);
    lblUsuario->setStyleSheet(QStringLiteral("color: #2e8b57;"));
    auto* lblNombreLargo = new QLabel(kNombreLargo, this);
    lblNombreLargo->setObjectName(QStringLiteral("lblNombreLargo"));
    lblNombreLargo->setAlignment(Qt::AlignCenter);

    auto* diseno = new QVBoxLayout(this);
    diseno->setContentsMargins(40, 30, 40, 30);
    diseno->addWidget(imagen);
    diseno->addWidget(producto);
    diseno->addWidget(lblUsuario);
    diseno->addSpacing(12);
    diseno->addWidget(lblNombreLargo);
    // The size is fixed, at least 420 by 320. A sizeHint of 380 by 350, for example, gives 420 by
    // 350.
    setFixedSize(sizeHint().expandedTo(QSize(420, 320)));
}

} // namespace zenta
