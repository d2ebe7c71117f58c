#pragma once
// The results of a compilation at a glance: the alternatives ranked by their
// index with each requirement's value, incomplete ones listed apart, and a
// stacked bar chart of each index split by requirement.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <QImage>
#include <QWidget>

#include <utility>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zenta {

class ResultadosCompilacion : public QWidget {
    Q_OBJECT
public:
    ResultadosCompilacion(Interlocutor& interlocutor, QWidget* padre = nullptr);

    // Fills the table and the chart from the project's last evaluation.
    void Mostrar(const Proyecto& proyecto, char decimal);

    QTableWidget* tabla() const { return tblResultados_; }
    QChartView* grafico() const { return graficoResultados_; }
    // Asks where, then saves the chart as a PNG picture drawn for print.
    bool GuardarGrafico();
    QImage ImagenGrafico() const;

private:
    // What the chart shows: one bar per alternative (bottom up), one
    // stacked part per requirement.
    struct DatosGrafico {
        QStringList categorias;
        QList<std::pair<QString, QList<double>>> series;
    };
    static QChart* CrearGrafico(const DatosGrafico& datos);
    DatosGrafico datosGrafico_;
    Interlocutor& interlocutor_;
    QString carpetaInicial_;
    QTableWidget* tblResultados_;
    QLabel* lblIncompletas_;
    QChartView* graficoResultados_;
    QPushButton* cmdGuardarGrafico_;
};

// Alternatives (0-based) with a total, highest index first.
QList<int> OrdenPorIndice(const Proyecto& proyecto);

} // namespace zenta
