#include "ui/AnalisisProyecto.hpp"

#include "ui/Sesion.hpp"

#include <QTimer>

namespace zenta {

AnalisisProyecto::AnalisisProyecto(Sesion& sesion, QObject* padre) : QObject(padre), sesion_(sesion) {
    // An edit marks the project changed before it has finished writing (a
    // total cleared after a refused sum), so the news waits for the turn's end.
    connect(&sesion_, &Sesion::proyectoCambiado, this, [this] {
        if (avisoPendiente_)
            return;
        avisoPendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            avisoPendiente_ = false;
            emit cambiado();
        });
    });
}

void AnalisisProyecto::Actualizar() {
    if (datos_ && revision_ == sesion_.revision())
        return;
    datos_ = std::make_shared<const DatosAnalisis>(PrepararAnalisis(sesion_.proyecto()));
    revision_ = sesion_.revision();
}

std::shared_ptr<const DatosAnalisis> AnalisisProyecto::datos() {
    Actualizar();
    return datos_;
}

unsigned long long AnalisisProyecto::revision() {
    Actualizar();
    return revision_;
}

} // namespace zenta
