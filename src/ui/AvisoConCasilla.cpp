/*
 * Builds the shared notice layout: the paragraphs stacked as word-wrapped labels to the right of a
 * warning picture, with the check box and a default Aceptar button below them. Every widget is
 * parented to the dialog, which frees them along with itself.
 */
#include "ui/AvisoConCasilla.hpp"

#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zenta {

AvisoConCasilla::AvisoConCasilla(const QStringList& parrafos, QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("ZENTA USUARIO"));
    AplicarFuente(this);

    auto* textos = new QVBoxLayout;
    for (const QString& parrafo : parrafos) {
        auto* etiqueta = new QLabel(parrafo, this);
        etiqueta->setWordWrap(true);
        // The minimum width keeps word wrapping from squeezing a paragraph into a narrow column.
        etiqueta->setMinimumWidth(380);
        textos->addWidget(etiqueta);
    }
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("imgAviso"));
    imagen->setPixmap(ImagenAviso(56));
    imagen->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* contenido = new QHBoxLayout;
    contenido->addWidget(imagen, 0, Qt::AlignTop);
    contenido->addLayout(textos, 1);

    chkAviso_ = new QCheckBox(QStringLiteral("No volver a mostrar esta ventana."), this);
    chkAviso_->setObjectName(QStringLiteral("chkAviso"));
    // clicked comes only from the user, so setting the box from code emits no avisoMarcado.
    connect(chkAviso_, &QCheckBox::clicked, this, &AvisoConCasilla::avisoMarcado);
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* pie = new QHBoxLayout;
    pie->addWidget(chkAviso_);
    pie->addStretch();
    pie->addWidget(cmdAceptar);
    auto* diseno = new QVBoxLayout(this);
    diseno->addLayout(contenido);
    diseno->addSpacing(8);
    diseno->addLayout(pie);
}

} // namespace zenta
