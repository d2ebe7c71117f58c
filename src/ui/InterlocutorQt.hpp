#pragma once
// The desktop program's Interlocutor: modal message boxes and the system's
// file dialogs, parented to the main window.
#include "core/Mensajes.hpp"

#include <QPointer>
#include <QWidget>

namespace zenta {

class InterlocutorQt : public Interlocutor {
public:
    void setPadre(QWidget* padre) { padre_ = padre; }
    Respuesta Mostrar(const Mensaje& mensaje) override;
    std::optional<std::string> ElegirArchivo(const DialogoArchivo& dialogo) override;

private:
    QPointer<QWidget> padre_;
};

} // namespace zenta
