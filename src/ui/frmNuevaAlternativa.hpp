#pragma once
// "Nueva alternativa": asks for the name of one new alternative and refuses
// a name already in the list (ignoring letter case and surrounding blanks).
#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;

namespace zenta {

class Interlocutor;

class frmNuevaAlternativa : public QDialog {
    Q_OBJECT
public:
    frmNuevaAlternativa(std::vector<std::string> lista, Interlocutor& interlocutor, QWidget* padre);

    // The name exactly as typed, surrounding blanks included.
    QString denominacion() const;

public slots:
    void Aceptar();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::vector<std::string> lista_;
    Interlocutor& interlocutor_;
    QLineEdit* txtDenominacion_;
};

} // namespace zenta
