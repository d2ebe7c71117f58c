#pragma once
// "Definición de alternativas y propiedades del proyecto": the project's name
// and the list of its alternatives. The list holds names only; Aceptar applies
// it to the project's alternatives, which keep their values wherever they move.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zenta {

class Sesion;

class frmPropiedades : public QDialog {
    Q_OBJECT
public:
    frmPropiedades(Sesion& sesion, QWidget* padre);

    // Appends a name at the end of the list.
    void AgregarAlternativa(const QString& cAlternativa);
    std::vector<std::string> lista() const;

public slots:
    void Agregar();
    void Eliminar();
    void Subir();
    void Bajar();
    void Aceptar();

private:
    QWidget* CrearPanelPropiedades();
    QWidget* CrearPanelAlternativas();
    void CargarProyecto();
    void ActualizarBotones();
    void Mover(int desplazamiento);

    Sesion& sesion_;
    QTabWidget* tspPropiedades_;
    QLineEdit* txtProyecto_;
    QLabel* lblNombre_;
    QLabel* lblVersion_;
    QLabel* lblFechaElaboracion_;
    QLabel* lblRealizadoPor_;
    QLabel* lblLocalizacion_;
    QLabel* lblReferencia_;
    QLabel* lblDescripcion_;
    QListWidget* lstAlternativas_;
    QPushButton* cmdAgregar_;
    QPushButton* cmdEliminar_;
    QToolButton* cmdSubir_;
    QToolButton* cmdBajar_;
};

} // namespace zenta
