#pragma once
// The value grids of the value-entry window as one item model over the open
// project. Cards: the columns are the component slots of one alternative.
// Table: the columns are the alternatives at one component slot. Both show
// one stage slot. Nothing is copied: data() reads the project for the cells
// the view asks for, so switching alternative, component or stage costs the
// same whatever the number of rows.
#include "ui/CeldaValor.hpp"
#include "ui/FilasArbol.hpp"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

namespace zenta {

class Sesion;

class ModeloValores : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Disposicion { Fichas, Tabla };
    // TipoCelda of the cell, as an int.
    static constexpr int RolTipo = Qt::UserRole + 1;
    // Whether the cell holds what it needs (white) or not (pink).
    static constexpr int RolCompleto = Qt::UserRole + 2;

    ModeloValores(Sesion& sesion, Disposicion disposicion, QObject* padre = nullptr);

    // Takes the rows and captions from the open project again.
    void Reconstruir(std::shared_ptr<const FilasArbol> filas = nullptr);

    Disposicion disposicion() const { return disposicion_; }
    // 0-based: the alternative shown in cards, the component slot shown in the
    // table, and the stage slot shown in both.
    void setAlternativa(int alternativa);
    void setComponente(int componente);
    void setEtapa(int etapa);
    int alternativa() const { return alternativa_; }
    int componente() const { return componente_; }
    int etapa() const { return etapa_; }

    const FilasArbol& filas() const { return *filas_; }
    std::shared_ptr<const FilasArbol> filasCompartidas() const { return filas_; }

    // Where a column stores its values (0-based alternative and component slot).
    int AlternativaDeColumna(int columna) const;
    int ComponenteDeColumna(int columna) const;
    int ColumnaDe(int alternativa, int componente) const;
    int ColumnaTotal() const;
    ContenidoCelda Contenido(const QModelIndex& indice) const;

    // The stored values changed: the views repaint what they show.
    void Refrescar();
    void RefrescarFila(int fila);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    bool sinAlternativas() const;
    Sesion& sesion_;
    Disposicion disposicion_;
    std::shared_ptr<const FilasArbol> filas_;
    QStringList rotulosComponentes_;
    int alternativa_ = 0;
    int componente_ = 0;
    int etapa_ = 0;
};

} // namespace zenta
