/*
 * Asks in which format to write the results report, with PDF checked by default, and turns the
 * checked radio button into a FormatoInforme. Preguntar runs the dialog modally and returns
 * nothing when it is cancelled.
 */
#include "ui/frmInforme.hpp"

#include "ui/Estilo.hpp"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zenta {
frmInforme::frmInforme(QWidget* padre)
    : QDialog(padre),
      optPdf_(BotonOpcion(QStringLiteral("Documento PDF, para leer e imprimir"), "optPdf", this)),
      optHtml_(BotonOpcion(QStringLiteral("Página web, para ver en cualquier navegador"), "optHtml", this)),
      optExcel_(BotonOpcion(QStringLiteral("Libro de Excel, para seguir trabajando con los datos"),
                            "optExcel", this)) {
    setObjectName(QStringLiteral("frmInforme"));
    setWindowTitle(QStringLiteral("Informe de resultados"));
    optPdf_->setChecked(true);
    const BotonesDialogo botones = CrearAceptarCancelar(this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("¿En qué formato desea el informe?"), this));
    capa->addWidget(optPdf_);
    capa->addWidget(optHtml_);
    capa->addWidget(optExcel_);
    capa->addLayout(botones.fila);
    connect(botones.aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

FormatoInforme frmInforme::formato() const {
    // PDF is the fallback whenever neither of the other two buttons is checked.
    return optHtml_->isChecked()    ? FormatoInforme::Html
           : optExcel_->isChecked() ? FormatoInforme::Excel
                                    : FormatoInforme::Pdf;
}

void frmInforme::setFormato(FormatoInforme formato) {
    (formato == FormatoInforme::Html    ? optHtml_
     : formato == FormatoInforme::Excel ? optExcel_
                                        : optPdf_)
        ->setChecked(true);
}

std::optional<FormatoInforme> frmInforme::Preguntar(QWidget* padre) {
    frmInforme dialogo(padre);
    // Only acceptance yields a format; closing or cancelling returns nullopt.
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.formato();
}

} // namespace zenta
