#pragma once
// The shape the program's notices share: paragraphs of text, a picture, the
// check box "No volver a mostrar esta ventana." and an Aceptar button.
#include <QDialog>
#include <QStringList>

class QCheckBox;

namespace zenta {

class AvisoConCasilla : public QDialog {
    Q_OBJECT
public:
    AvisoConCasilla(const QStringList& parrafos, QWidget* padre);

    QCheckBox* chkAviso() const { return chkAviso_; }

signals:
    // The user checked (true) or cleared (false) "No volver a mostrar esta ventana.".
    void avisoMarcado(bool marcada);

private:
    QCheckBox* chkAviso_;
};

} // namespace zenta
