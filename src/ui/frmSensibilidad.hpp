#pragma once
// One-way sensitivity of the weights: the requirements tree with its weights
// on the left; for the node chosen there, the complete alternatives' totals
// as lines over its weight, and under them where the winner changes.
#include "analysis/Sensibilidad.hpp"
#include "ui/VentanaAnalisis.hpp"

#include <optional>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace zenta {

class frmSensibilidad : public VentanaAnalisis {
    Q_OBJECT
public:
    frmSensibilidad(AnalisisProyecto& analisis, QWidget* duenno);

    // The sensitivity shown; nothing while no node is chosen.
    const std::optional<SensibilidadNodo>& sensibilidad() const { return sensibilidad_; }

private:
    void Mostrar() override;
    void LlenarArbol();
    void ElegirNodo();
    void MostrarCambios();

    QTreeWidget* tvwRequerimientos_;
    QChartView* graficoSensibilidad_;
    QLabel* lblCambios_;
    QTableWidget* tblCambios_;
    std::optional<SensibilidadNodo> sensibilidad_;
    std::string codigo_; // of the node chosen, kept while the project changes
};

} // namespace zenta
