#pragma once
// The ranking chart in a window: one stacked bar per alternative, painted by
// the same code as the report's PDF and web page.
#include "informe/DocumentoInforme.hpp"

#include <QImage>
#include <QWidget>

namespace zenta {

class VistaClasificacion : public QWidget {
    Q_OBJECT
public:
    explicit VistaClasificacion(QWidget* padre = nullptr);

    void setGrafico(GraficoClasificacion grafico);
    const GraficoClasificacion& grafico() const { return grafico_; }

    // The chart drawn afresh, `ancho` pixels wide, for a picture to keep.
    QImage Imagen(int ancho) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    double TamanoTexto() const;
    GraficoClasificacion grafico_;
};

} // namespace zenta
