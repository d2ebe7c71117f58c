#pragma once
// The scoring elements of one kind (yes/no or numeric) while the user
// answers them. Every row keeps the value slot of its own element, so models
// that interleave the two kinds store each answer where it belongs.
#include "core/Proyecto.hpp"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace zenta {

class ModeloPuntuacion : public QAbstractTableModel {
    Q_OBJECT
public:
    // Yes/no grid: Id, Enunciado, NO, SI. Numeric grid: Id, Enunciado, Valor.
    enum Columna { Id = 0, Enunciado = 1, No = 2, Si = 3, Valor = 2 };

    // `valores` and the slots are read once; nothing is written until Guardar.
    ModeloPuntuacion(const FuncionValor& funcion, TipoElemento tipo, const ValoresIndicador* valores,
                     int componente, int etapa, char decimal, QObject* padre = nullptr);

    // Reads the answers again from stored values.
    void Cargar(const ValoresIndicador* valores, int componente, int etapa, char decimal);

    TipoElemento tipo() const { return tipo_; }
    int elementos() const { return static_cast<int>(filas_.size()); }
    // The value slot a row stands for.
    int ranura(int fila) const { return filas_[static_cast<std::size_t>(fila)].ranura; }
    std::optional<bool> respuesta(int fila) const { return filas_[static_cast<std::size_t>(fila)].respuesta; }
    QString texto(int fila) const { return filas_[static_cast<std::size_t>(fila)].texto; }

    // Yes/no rows: an answer can be switched, not cleared.
    void Responder(int fila, bool si);
    void setTexto(int fila, const QString& texto);
    // Yes/no rows without an answer keep their stored value.
    void Guardar(ValoresIndicador& valores, int componente, int etapa, char decimal) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    struct Fila {
        int ranura = 0;
        QString nombre;
        std::optional<bool> respuesta; // yes/no rows
        QString texto;                 // numeric rows
    };
    FuncionValor funcion_;
    TipoElemento tipo_;
    std::vector<Fila> filas_;
};

} // namespace zenta
