#pragma once
// A table of the report measured for the page: column widths from the
// cells' texts, row heights with the texts wrapped, and the parts the table
// splits into by columns when it is wider than the page, each part
// repeating the columns that name the rows.
#include "informe/DocumentoInforme.hpp"

#include <QFont>
#include <QPainter>

#include <vector>

namespace zenta {

struct ParteTabla {
    std::vector<int> columnas; // the fixed ones, then a run of the others
    std::vector<double> anchos;
    int primera = 0, ultima = 0; // of the run, counted from 1 among the columns after the fixed ones
    double ancho() const;
};

class MaquetaTabla {
public:
    MaquetaTabla(const TablaDocumento& tabla, double texto);

    double anchoNatural() const;
    // With the long texts wrapped as far as they go.
    double anchoMinimo() const;
    int columnasVariables() const { return int(anchos_.size()) - fijas_; }
    // The parts that fit `ancho`: one when the whole table fits.
    std::vector<ParteTabla> Partes(double ancho) const;

    double AltoFila(const FilaDocumento& fila, const ParteTabla& parte, bool cabecera) const;
    void PintarFila(QPainter& pintor, QPointF origen, const FilaDocumento& fila, const ParteTabla& parte,
                    double alto, bool cabecera) const;

private:
    double AnchoCelda(const CeldaDocumento& celda, bool cabecera) const;
    double AnchoPalabra(const std::string& texto) const;
    double AltoTexto(const QString& texto, const QFont& fuente, double ancho) const;
    const QFont& Fuente(const CeldaDocumento& celda, bool cabecera) const;

    const TablaDocumento& tabla_;
    double texto_;
    int fijas_;
    QFont normal_, negrita_, pequena_;
    std::vector<double> anchos_, minimos_;
};

} // namespace zenta
