#pragma once
// What a robustness analysis found: the most probable winner; the rank
// acceptability as stacked bars (one bar per alternative, one part per
// rank) and as a table with each total's mean and 5 % and 95 % quantiles;
// and the table of how often each alternative beats each other one.
#include "ui/RobustezCalculada.hpp"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QTableWidget;

namespace zenta {

class ResultadosRobustez : public QWidget {
    Q_OBJECT
public:
    explicit ResultadosRobustez(QWidget* padre = nullptr);

    void Mostrar(const RobustezCalculada& calculada, char decimal);
    void Limpiar();

    QChartView* grafico() const { return graficoAceptabilidad_; }
    QTableWidget* aceptabilidad() const { return tblAceptabilidad_; }
    QTableWidget* victorias() const { return tblVictorias_; }
    QLabel* ganadora() const { return lblGanadora_; }

private:
    QLabel* lblGanadora_;
    QChartView* graficoAceptabilidad_;
    QTableWidget* tblAceptabilidad_;
    QTableWidget* tblVictorias_;
};

QChart* CrearGraficoAceptabilidad(const DatosAnalisis& datos, const ResultadoRobustez& resultado,
                                  char decimal);

// A share of iterations as a percentage: "73,2".
QString TextoCuota(double cuota, char decimal);

} // namespace zenta
