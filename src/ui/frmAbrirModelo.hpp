#pragma once
// "Selección del modelo": the user browses to a model file, every file
// selected is read into a preview model of this window and described in the
// preview panes; accepting loads the model into the open project, prepares
// the project and opens the project properties.
#include "core/Modelo.hpp"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

namespace zenta {

class ExploradorModelos;
class PanelModelo;
class Sesion;

class frmAbrirModelo : public QDialog {
    Q_OBJECT
public:
    frmAbrirModelo(Sesion& sesion, QWidget* padre = nullptr);

    ExploradorModelos* explorador() const { return explorador_; }
    PanelModelo* panel() const { return panel_; }
    // The preview boxes: 0 report, 1 tree, 2 tree with weights.
    QCheckBox* casilla(int indice) const { return casillas_.at(indice); }
    const Modelo& modeloPrevisualizado() const { return previsualizado_; }

    // Replaces what runs after the project is prepared (the properties window).
    void setMostrarPropiedades(std::function<void()> mostrar) { mostrarPropiedades_ = std::move(mostrar); }

public slots:
    // Rebuilds every preview pane from the preview model.
    void ActualizarRTFs();

private:
    void ElegirDirectorioInicial();
    void AlElegirArchivo(const QString& nombre);
    void AplicarPermiso();
    void AlPulsarCasilla(int indice, bool marcada);
    void Aceptar();

    Sesion& sesion_;
    ExploradorModelos* explorador_;
    PanelModelo* panel_;
    std::array<QCheckBox*, 3> casillas_{};
    QPushButton* aceptar_ = nullptr;
    Modelo previsualizado_;
    bool hayPrevisualizacion_ = false;
    bool ocupado_ = false; // a file is being read: the boxes ignore clicks
    std::function<void()> mostrarPropiedades_;
};

} // namespace zenta
