#pragma once
// What the three analysis windows share: a window of its own over the main
// window; the project as prepared for analysis, followed as it changes; a
// line naming the alternatives that take no part, or why nothing can be
// analysed; and saving its charts and tables.
#include "analysis/DatosAnalisis.hpp"
#include "ui/GuardarResultados.hpp"

#include <QWidget>

#include <memory>
#include <string>

class QChart;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zenta {

class AnalisisProyecto;
class Sesion;

class VentanaAnalisis : public QWidget {
    Q_OBJECT
public:
    // As prepared at the last refresh.
    const DatosAnalisis& datos() const { return *datos_; }
    QLabel* lblAviso() const { return lblAviso_; }
    QPushButton* cmdGuardarGrafico() const { return cmdGuardarGrafico_; }
    QPushButton* cmdGuardarTabla() const { return cmdGuardarTabla_; }

protected:
    VentanaAnalisis(AnalisisProyecto& analisis, const char* nombre, const QString& titulo, QWidget* duenno);

    // Fills the window from datos(): first from Refrescar in the derived
    // constructor, then after every change of the project.
    virtual void Mostrar() = 0;
    void Refrescar();

    Sesion& sesion() const;
    std::shared_ptr<const DatosAnalisis> datosCompartidos() const { return datos_; }
    // The session's revision datos() was prepared at.
    unsigned long long revision() const { return revision_; }
    bool listo() const { return datos_->estado == EstadoAnalisis::Listo; }
    char decimal() const;

    QPushButton* Boton(const char* nombre, const QString& texto);
    // The save buttons at the right of a row, for the bottom of the window.
    QHBoxLayout* FilaGuardar();
    // Takes the chart, new, and saves its picture drawn for print.
    bool GuardarGrafico(QChart* grafico, const std::string& nombre);
    bool GuardarTabla(const std::string& bytes, const std::string& nombre);

private:
    PropuestaArchivo Propuesta(const std::string& nombre) const;

    AnalisisProyecto& analisis_;
    std::shared_ptr<const DatosAnalisis> datos_;
    unsigned long long revision_ = 0;
    QLabel* lblAviso_;
    QPushButton* cmdGuardarGrafico_;
    QPushButton* cmdGuardarTabla_;
};

// The line over an analysis: the alternatives left out, or why there is nothing to analyse.
QString TextoAviso(const DatosAnalisis& datos);

} // namespace zenta
