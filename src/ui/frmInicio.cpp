/*
 * The start dialog: two large buttons ask for a new or an existing project through signals and
 * then close the dialog, and its check box writes the inverse of its state as the setting for
 * showing this dialog at start. A static pointer records the most recently built instance, so
 * other code can reach it through Cargado while it is visible.
 */
#include "ui/frmInicio.hpp"

#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"
#include "ui/Interruptores.hpp"
#include "ui/Sesion.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zenta {

// Points to the newest instance, or null once that instance is destroyed.
frmInicio* frmInicio::cargado_ = nullptr;

namespace {

// The image is chosen by the flag: one picture for a new project and another for an existing one,
// both drawn at 96 pixels.
QToolButton* BotonGrande(const char* nombre, const QString& texto, bool nuevo, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setText(texto);
    boton->setIcon(QIcon(ImagenInicio(nuevo, 96)));
    boton->setIconSize(QSize(96, 96));
    boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    boton->setFont(FuenteZenta(14, true));
    boton->setMinimumSize(170, 150);
    return boton;
}

QLabel* Decoracion(const QString& texto, qreal puntos, QWidget* padre) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setFont(FuenteZenta(puntos, true));
    etiqueta->setStyleSheet(QStringLiteral("color: #184e8c;"));
    return etiqueta;
}

} // namespace

frmInicio::frmInicio(Sesion& sesion, QWidget* padre) : QDialog(padre), sesion_(sesion) {
    // Registering at construction means a newer dialog replaces an older one as the loaded
    // instance.
    cargado_ = this;
    setObjectName(QStringLiteral("frmInicio"));
    setWindowTitle(QStringLiteral("Iniciar ZENTA"));
    AplicarFuente(this);

    auto* logo = new QLabel(this);
    logo->setPixmap(Anagrama(72));
    auto* titulo = new QVBoxLayout;
    titulo->addWidget(Decoracion(QStringLiteral("iniciar"), 20, this));
    titulo->addWidget(Decoracion(QStringLiteral("usuario"), 13, this));
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(logo);
    cabecera->addLayout(titulo);
    cabecera->addStretch();

    cmdNuevo_ = BotonGrande("cmdNuevo", QStringLiteral("NUEVO"), true, this);
    auto* cmdExistente = BotonGrande("cmdExistente", QStringLiteral("EXISTENTE"), false, this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdNuevo_);
    botones->addSpacing(24);
    botones->addWidget(cmdExistente);
    botones->addStretch();

    auto* chkNoMostrar =
        new QCheckBox(QStringLiteral("No mostrar este cuadro de diálogo en el futuro"), this);
    chkNoMostrar->setObjectName(QStringLiteral("chkNoMostrar"));

    auto* diseno = new QVBoxLayout(this);
    diseno->addLayout(cabecera);
    diseno->addSpacing(12);
    diseno->addLayout(botones);
    diseno->addSpacing(12);
    diseno->addWidget(chkNoMostrar);

    connect(cmdNuevo_, &QToolButton::clicked, this, [this] {
        emit nuevoPedido();
        accept();
    });
    connect(cmdExistente, &QToolButton::clicked, this, [this] {
        // Opening closes this dialog itself before its file dialog shows.
        emit existentePedido();
        // The handler may already have closed the dialog, and in that case it is not accepted a
        // second time.
        if (isVisible())
            accept();
    });
    connect(chkNoMostrar, &QCheckBox::clicked, this,
            [this](bool marcada) { EscribirMostrarInicio(sesion_, !marcada); });
}

frmInicio::~frmInicio() {
    // Clears the pointer only if it still names this instance, so destroying an older dialog
    // cannot erase a newer one.
    if (cargado_ == this)
        cargado_ = nullptr;
}

frmInicio* frmInicio::Cargado() {
    // A dialog that exists but is hidden counts as not loaded.
    return cargado_ && cargado_->isVisible() ? cargado_ : nullptr;
}

void frmInicio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Focus goes to NUEVO each time the dialog is shown, after the base handler has run.
    cmdNuevo_->setFocus();
}

} // namespace zenta
