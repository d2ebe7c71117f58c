/*
 * Builds the about box. The program's emblem sits at the top left beside a column with the product
 * name, long name, version text and web address. A default Aceptar button closes the dialog.
 */
#include "ui/frmAcercaDe.hpp"

#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"
#include "ui/Marca.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zenta {

frmAcercaDe::frmAcercaDe(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de ZENTA Usuario"));
    AplicarFuente(this);

    auto* imgAnagrama = new QLabel(this);
    imgAnagrama->setObjectName(QStringLiteral("imgAnagrama"));
    imgAnagrama->setPixmap(Anagrama(96));
    auto* lblProducto = new QLabel(QStringLiteral("ZENTA USUARIO"), this);
    lblProducto->setFont(FuenteZenta(18, true));
    auto* lblNombreLargo = new QLabel(kNombreLargo, this);
    auto* lblVersion = new QLabel(TextoVersion(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* lblWeb = new QLabel(kDireccionWeb, this);
    // The web address can be selected and copied with the mouse but does not open anything when
    // clicked.
    lblWeb->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* textos = new QVBoxLayout;
    textos->addWidget(lblProducto);
    textos->addWidget(lblNombreLargo);
    textos->addSpacing(10);
    textos->addWidget(lblVersion);
    textos->addWidget(lblWeb);
    // The stretch keeps the texts packed at the top when the emblem is taller than they are.
    textos->addStretch();
    auto* contenido = new QHBoxLayout;
    contenido->addWidget(imgAnagrama, 0, Qt::AlignTop);
    contenido->addSpacing(12);
    contenido->addLayout(textos);

    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // As the default button, it lets Enter close the dialog through accept().
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdAceptar);
    auto* diseno = new QVBoxLayout(this);
    diseno->addLayout(contenido);
    diseno->addLayout(pie);
}

} // namespace zenta
