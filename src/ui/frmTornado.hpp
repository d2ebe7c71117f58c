#pragma once
// The tornado of one alternative: what moves its total most, every weight
// over its whole line and every value, life-cycle stage and component p %
// down and up, as a bar chart of the largest factors and a table of all.
#include "analysis/Tornado.hpp"
#include "ui/VentanaAnalisis.hpp"

#include <optional>

class QChartView;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zenta {

class frmTornado : public VentanaAnalisis {
    Q_OBJECT
public:
    frmTornado(AnalisisProyecto& analisis, QWidget* duenno);

    // The tornado shown; nothing while there is nothing to analyse.
    const std::optional<ResultadoTornado>& tornado() const { return tornado_; }

    static constexpr int kPorcentajeInicial = 10;
    static constexpr int kFactoresInicial = 15;

private:
    void Mostrar() override;
    void Calcular();
    void MostrarGrafico();
    void LlenarTabla();

    QComboBox* cboAlternativa_;
    QSpinBox* spnPorcentaje_;
    QSpinBox* spnFactores_;
    QChartView* graficoTornado_;
    QTableWidget* tblFactores_;
    std::optional<ResultadoTornado> tornado_;
};

} // namespace zenta
