#pragma once
// One robustness analysis run on a thread of its own, so that the window
// that started it stays responsive. Progress and the end come as signals on
// the thread that made this object. Destroying it cancels the analysis and
// waits for its thread, which only touches what this object holds.
#include "analysis/Robustez.hpp"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace zenta {

class CalculoRobustez : public QObject {
    Q_OBJECT
public:
    CalculoRobustez(std::shared_ptr<const DatosAnalisis> datos, const OpcionesRobustez& opciones,
                    QObject* padre = nullptr);
    ~CalculoRobustez() override;

    void Iniciar();
    void Cancelar() { cancelar_ = true; }

    const std::shared_ptr<const DatosAnalisis>& datos() const { return datos_; }
    const OpcionesRobustez& opciones() const { return opciones_; }
    // Once terminado has come; marked cancelled when it was.
    const ResultadoRobustez& resultado() const { return resultado_; }

signals:
    void progreso(int hechas, int total);
    void terminado();

private:
    std::shared_ptr<const DatosAnalisis> datos_;
    OpcionesRobustez opciones_;
    std::atomic<bool> cancelar_{false};
    ResultadoRobustez resultado_;
    QThread* hilo_ = nullptr;
};

} // namespace zenta
