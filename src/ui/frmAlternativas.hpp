#pragma once
// "Alternativas": the child window where the values of every alternative are
// typed, by stage and component, in cards (one tab per alternative, one
// column per component slot) or in a table (one tab per component slot, one
// column per alternative).
#include "ui/EdicionRejilla.hpp"
#include "ui/OrigenCelda.hpp"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QStackedWidget;
class QTableView;
class QTabBar;

namespace zenta {

class EditorValor;
class FilasArbol;
class ModeloArbol;
class ModeloValores;
class PanelValores;
class Sesion;

class frmAlternativas : public QWidget {
    Q_OBJECT
public:
    frmAlternativas(Sesion& sesion, QWidget* padre);
    ~frmAlternativas() override;

    // 0-based selections: stage slot, alternative, component slot.
    int etapaSeleccionada() const { return etapa_; }
    int alternativaSeleccionada() const { return alternativa_; }
    int componenteSeleccionado() const { return componente_; }
    bool formatoTabla() const { return tabla_; }
    bool confirmarIndicadoresVacios() const { return confirmarVacios_; }

    const FilasArbol& filasArbol() const { return *filas_; }
    ModeloValores& modeloFichas() { return *valoresFichas_; }
    ModeloValores& modeloTabla() { return *valoresTabla_; }
    QTableView& rejillaVisible();
    EdicionRejilla& edicion() { return *edicion_; }
    // Commits the value being typed. False when the commit was refused (the
    // editor stays open with the text) or sent the user to the value matrix.
    bool ConfirmarEdicion();

public slots:
    // The stage chosen in the main window's stage panel (the last slot is TOTAL).
    void setEtapa(int indice);
    // false: cards, true: table.
    void setFormatoTabla(bool tabla);
    // Rebuilds tabs, trees and grids from the open project.
    void LlenarControles();
    // The stored values changed elsewhere (import, an entry window): repaint.
    void RefrescarValores();

signals:
    // The main window should select this stage button.
    void etapaPedida(int indice);

private:
    void Construir();
    void AlternativasCambiadas();
    void LlenarPestanas();
    void ElegirAlternativa(int alternativa);
    void ElegirComponente(int componente);
    // Moves a tab strip back without taking it as the user's choice.
    static void SeleccionarPestana(QTabBar& pestanas, int indice);
    bool PuedeEditar(const QModelIndex& celda);
    void AbrirVentanaEntrada(const QModelIndex& celda, bool puntuacion);
    EdicionRejilla::Desenlace ConfirmarValor(const QModelIndex& celda, const QString& texto);
    // True when the user chose to repair the values in the matrix.
    bool PreguntarMatriz(const QModelIndex& celda);
    void MostrarDescripcion(const QModelIndex& celda);
    void CerrarVentanasEntrada();
    ModeloValores& modeloVisible();

    Sesion& sesion_;
    std::shared_ptr<const FilasArbol> filas_;
    ModeloArbol* arbolFichas_ = nullptr;
    ModeloArbol* arbolTabla_ = nullptr;
    ModeloValores* valoresFichas_ = nullptr;
    ModeloValores* valoresTabla_ = nullptr;
    QStackedWidget* pila_ = nullptr;
    PanelValores* fichas_ = nullptr;
    PanelValores* tablaPanel_ = nullptr;
    EditorValor* txtValor_ = nullptr;
    EdicionRejilla* edicion_ = nullptr;
    QList<QPointer<QWidget>> ventanasEntrada_;

    int etapa_ = 0;
    int alternativa_ = 0;
    int componente_ = 0;
    bool tabla_ = false;
    bool confirmarVacios_ = true;
    bool llenando_ = false;
};

} // namespace zenta
