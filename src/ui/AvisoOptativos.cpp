/*
 * Builds the optional-indicators notice as a local dialog on each call: a standard information
 * icon, the text, the check box and an Aceptar button. The answer is read from the check box after
 * exec returns and before the dialog, which owns every widget, is destroyed.
 */
#include "ui/AvisoOptativos.hpp"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zenta {

bool AvisoOptativosVacios(QWidget* padre) {
    QDialog dialogo(padre);
    dialogo.setObjectName(QStringLiteral("frmConfirmacion"));
    dialogo.setWindowTitle(QStringLiteral("ZENTA USUARIO"));
    auto* imagen = new QLabel(&dialogo);
    imagen->setPixmap(dialogo.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* texto = new QLabel(QStringLiteral("No se ha dado valor a la totalidad de indicadores optativos "
                                            "seleccionables. Se dará valor 0 a aquellos que permanezcan vacíos."),
                             &dialogo);
    texto->setWordWrap(true);
    auto* chkAviso = new QCheckBox(QStringLiteral("No volver a mostrar esta ventana."), &dialogo);
    chkAviso->setObjectName(QStringLiteral("chkAviso"));
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(imagen, 0, Qt::AlignTop);
    arriba->addWidget(texto, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(chkAviso);
    abajo->addStretch();
    abajo->addWidget(aceptar);
    auto* disposicion = new QVBoxLayout(&dialogo);
    disposicion->addLayout(arriba);
    disposicion->addLayout(abajo);
    // Fixed at 420 pixels wide, with the height of the layout's size hint.
    dialogo.resize(420, dialogo.sizeHint().height());
    dialogo.exec();
    // Closing the window instead of pressing Aceptar gives the same answer, since only the box is
    // read.
    return !chkAviso->isChecked();
}

} // namespace zenta
