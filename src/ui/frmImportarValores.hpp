#pragma once
// The dialog that imports indicator values from a CSV file filled in a
// spreadsheet, or exports the template to fill.
#include <QDialog>

class QGroupBox;
class QRadioButton;

namespace zenta {

class Sesion;

class frmImportarValores : public QDialog {
    Q_OBJECT
public:
    explicit frmImportarValores(Sesion& sesion, QWidget* padre = nullptr);

    QRadioButton* optImportar() const { return optImportar_; }
    QRadioButton* optCrearFichero() const { return optCrearFichero_; }
    QRadioButton* optMantener() const { return optmantener_; }
    QRadioButton* optSobreescribir() const { return optSobreescribir_; }

public slots:
    // Runs the chosen action; the dialog closes when it completed and stays
    // open after a cancelled file dialog or a failed reading.
    void Aceptar();

private:
    bool Importar();
    bool Exportar();

    Sesion& sesion_;
    QRadioButton* optImportar_;
    QRadioButton* optCrearFichero_;
    QGroupBox* fmeOpcionesImportar_;
    QRadioButton* optmantener_;
    QRadioButton* optSobreescribir_;
};

} // namespace zenta
