/*
 * Asks for the name of a new alternative and validates it in Aceptar, which accepts only when
 * every check passes. A blank name is ignored without a message. A name that fails the
 * AvisoSignoIgual check, or repeats one in the list copied at construction, is reported through
 * the Interlocutor. After acceptance the caller reads the name with denominacion().
 */
#include "ui/frmNuevaAlternativa.hpp"

#include "core/Mensajes.hpp"
#include "core/Texto.hpp"
#include "ui/Estilo.hpp"
#include "ui/ListaAlternativas.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zenta {

frmNuevaAlternativa::frmNuevaAlternativa(std::vector<std::string> lista, Interlocutor& interlocutor,
                                         QWidget* padre)
    : QDialog(padre), lista_(std::move(lista)), interlocutor_(interlocutor) {
    setObjectName(QStringLiteral("frmNuevaAlternativa"));
    setWindowTitle(QStringLiteral("Nueva alternativa"));
    AplicarFuente(this);

    auto* etiqueta = new QLabel(QStringLiteral("Denominación"), this);
    txtDenominacion_ = new QLineEdit(this);
    txtDenominacion_->setObjectName(QStringLiteral("txtDenominacion"));
    txtDenominacion_->setMinimumWidth(320);
    SeleccionarAlEntrar(txtDenominacion_);
    etiqueta->setBuddy(txtDenominacion_);

    const BotonesDialogo botones = CrearAceptarCancelar(this);
    // Aceptar, not the button, decides whether the dialog closes, by calling accept() only at its
    // end.
    connect(botones.aceptar, &QPushButton::clicked, this, &frmNuevaAlternativa::Aceptar);
    auto* diseno = new QVBoxLayout(this);
    diseno->addWidget(etiqueta);
    diseno->addWidget(txtDenominacion_);
    diseno->addLayout(botones.fila);
}

QString frmNuevaAlternativa::denominacion() const {
    return txtDenominacion_->text();
}

void frmNuevaAlternativa::Aceptar() {
    // The untrimmed text is what the sign check and the repeat check receive.
    const QString texto = txtDenominacion_->text();
    // A name of blanks only would read back as no name at all and its
    // alternative would vanish from the list: it counts as empty.
    if (texto.trimmed().isEmpty())
        return;
    if (auto aviso = AvisoSignoIgual("El nombre de la alternativa", Std8(texto))) {
        interlocutor_.Mostrar({"ZENTA USUARIO: error", *aviso, Icono::Critico, Botones::Aceptar});
        // Focus returns to the field with its text selected, so the next keystroke replaces the
        // refused name.
        txtDenominacion_->setFocus();
        txtDenominacion_->selectAll();
        return;
    }
    if (NombreRepetido(lista_, Std8(texto))) {
        interlocutor_.Mostrar({"ZENTA USUARIO: error",
                               "No es posible repetir alternativas. Si desea ponderar dos veces una misma "
                               "alternativa use nombres distintos.",
                               Icono::Critico, Botones::Aceptar});
        txtDenominacion_->setFocus();
        txtDenominacion_->selectAll();
        return;
    }
    accept();
}

void frmNuevaAlternativa::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Focus is set on every show, so the user can type at once.
    txtDenominacion_->setFocus();
}

} // namespace zenta
