#pragma once
// The results of a compilation at a glance: the alternatives ranked by their
// index with each requirement's value, incomplete ones listed apart, and a
// stacked bar chart of each index split by requirement, and the way to the
// full report.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zenta {

class VistaClasificacion;

class ResultadosCompilacion : public QWidget {
    Q_OBJECT
public:
    ResultadosCompilacion(Interlocutor& interlocutor, QWidget* padre = nullptr);

    // Fills the table and the chart from the project's last evaluation.
    void Mostrar(const Proyecto& proyecto, char decimal);

    QTableWidget* tabla() const { return tblResultados_; }
    VistaClasificacion* grafico() const { return graficoResultados_; }
    // Asks where, then saves the chart as a PNG picture drawn for print.
    bool GuardarGrafico();
    QImage ImagenGrafico() const;

signals:
    // "Informe..." was clicked: the window that shows the results makes the report.
    void informePedido();

private:
    Interlocutor& interlocutor_;
    QString carpetaInicial_;
    QTableWidget* tblResultados_;
    QLabel* lblIncompletas_;
    VistaClasificacion* graficoResultados_;
    QPushButton* cmdGuardarGrafico_;
    QPushButton* cmdInforme_;
};

// Alternatives (0-based) with a total, highest index first.
QList<int> OrdenPorIndice(const Proyecto& proyecto);

} // namespace zenta
