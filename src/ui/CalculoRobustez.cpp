/*
 * Runs Robustez on a QThread made once by Iniciar, passing progress out as signals and the cancel
 * flag in as an atomic.
 */
#include "ui/CalculoRobustez.hpp"

#include <QThread>

namespace zenta {

CalculoRobustez::CalculoRobustez(std::shared_ptr<const DatosAnalisis> datos, const OpcionesRobustez& opciones,
                                 QObject* padre)
    : QObject(padre), datos_(std::move(datos)), opciones_(opciones) {}

CalculoRobustez::~CalculoRobustez() {
    if (!hilo_)
        return;
    cancelar_ = true;
    // The thread's function uses this object's members, so it must end before they are destroyed.
    hilo_->wait();
    delete hilo_;
}

void CalculoRobustez::Iniciar() {
    if (hilo_)
        return;
    hilo_ = QThread::create([this] {
        // Emitted from the analysis' thread: the signals are queued to this object's.
        resultado_ = Robustez(
            *datos_, opciones_, [this](int hechas, int total) { emit progreso(hechas, total); }, &cancelar_);
    });
    connect(hilo_, &QThread::finished, this, &CalculoRobustez::terminado);
    hilo_->start();
}

} // namespace zenta
