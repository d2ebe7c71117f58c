#include "ui/frmInforme.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zenta {
namespace {

QRadioButton* Opcion(const QString& texto, const char* nombre, QWidget* padre) {
    auto* opcion = new QRadioButton(texto, padre);
    opcion->setObjectName(QLatin1String(nombre));
    return opcion;
}

} // namespace

frmInforme::frmInforme(QWidget* padre)
    : QDialog(padre),
      optPdf_(Opcion(QStringLiteral("Documento PDF, para leer e imprimir"), "optPdf", this)),
      optHtml_(Opcion(QStringLiteral("Página web, para ver en cualquier navegador"), "optHtml", this)),
      optExcel_(Opcion(QStringLiteral("Libro de Excel, para seguir trabajando con los datos"), "optExcel", this)) {
    setObjectName(QStringLiteral("frmInforme"));
    setWindowTitle(QStringLiteral("Informe de resultados"));
    optPdf_->setChecked(true);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdAceptar"));
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancelar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("¿En qué formato desea el informe?"), this));
    capa->addWidget(optPdf_);
    capa->addWidget(optHtml_);
    capa->addWidget(optExcel_);
    capa->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

FormatoInforme frmInforme::formato() const {
    return optHtml_->isChecked() ? FormatoInforme::Html
           : optExcel_->isChecked() ? FormatoInforme::Excel
                                    : FormatoInforme::Pdf;
}

void frmInforme::setFormato(FormatoInforme formato) {
    (formato == FormatoInforme::Html ? optHtml_ : formato == FormatoInforme::Excel ? optExcel_ : optPdf_)
        ->setChecked(true);
}

std::optional<FormatoInforme> frmInforme::Preguntar(QWidget* padre) {
    frmInforme dialogo(padre);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.formato();
}

} // namespace zenta
