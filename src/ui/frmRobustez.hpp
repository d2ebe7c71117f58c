#pragma once
// Robustness of the ranking: the settings of the Monte-Carlo analysis, a
// run off the event loop with its progress and a way to cancel it, and what
// it found. The last result goes to the session, marked with the project's
// revision, for a later report.
#include "ui/VentanaAnalisis.hpp"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zenta {

class CalculoRobustez;
class ResultadosRobustez;
struct OpcionesRobustez;
struct RobustezCalculada;

class frmRobustez : public VentanaAnalisis {
    Q_OBJECT
public:
    frmRobustez(AnalisisProyecto& analisis, QWidget* duenno);
    ~frmRobustez() override;

    bool calculando() const { return calculo_ != nullptr; }
    // The result shown; nothing before the first one.
    const std::shared_ptr<const RobustezCalculada>& mostrada() const { return mostrada_; }
    ResultadosRobustez* resultados() const { return resultados_; }

signals:
    // A run ended, done or cancelled.
    void calculoTerminado();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Mostrar() override;
    OpcionesRobustez Opciones() const;
    void PonerOpciones(const OpcionesRobustez& opciones);
    void Calcular();
    void Terminar();
    void MostrarEstado();
    void GuardarGraficoAceptabilidad();
    void GuardarTablas();

    QSpinBox* spnIteraciones_;
    QSpinBox* spnSemilla_;
    QRadioButton* optPesosSimplex_;
    QRadioButton* optPesosCaja_;
    QSpinBox* spnPesos_;
    QSpinBox* spnValores_;
    QPushButton* cmdCalcular_;
    QPushButton* cmdCancelar_;
    QProgressBar* prgRobustez_;
    QLabel* lblEstado_;
    ResultadosRobustez* resultados_;

    CalculoRobustez* calculo_ = nullptr;
    unsigned long long revisionCalculo_ = 0;
    std::shared_ptr<const RobustezCalculada> mostrada_;
    unsigned long long revisionMostrada_ = 0;
    bool cancelado_ = false;
};

} // namespace zenta
