#pragma once
// The compilation window: lists the missing values, offers to create the
// compiled file, and after a successful compilation shows the ranking of the
// alternatives. The list can be saved as a ".log" report and printed.
#include "evaluation/SecuenciaCompilacion.hpp"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QTreeWidget;

namespace zenta {

class ResultadosCompilacion;
class Sesion;

class frmCompilacion : public QWidget {
    Q_OBJECT
public:
    explicit frmCompilacion(Sesion& sesion, QWidget* padre = nullptr);
    ~frmCompilacion() override;

    // The load sequence: check, and when nothing is missing the question,
    // the compiled file and its messages. Shows the window where the
    // sequence says so; otherwise it stays loaded and hidden.
    DesenlaceCompilacion Cargar();
    bool cargado() const { return cargado_; }
    const ListaComprobacion& lista() const { return lista_; }

    // The printer chosen in the print dialog, or nothing when cancelled.
    // Tests put a PDF printer here.
    using ElegirImpresora = std::function<std::unique_ptr<QPrinter>(QWidget*)>;
    void setElegirImpresora(ElegirImpresora elegir) { elegirImpresora_ = std::move(elegir); }
    // Today's date as the report writes it; tests fix it.
    void setFecha(QString fecha) { fecha_ = std::move(fecha); }

    QTreeWidget* lstErrores() const { return lstErrores_; }
    ResultadosCompilacion* resultados() const { return resultados_; }

public slots:
    void Guardar();
    void Imprimir();

signals:
    void descargado();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void LlenarLista();
    QString TituloVentanaPrincipal() const;

    Sesion& sesion_;
    bool cargado_ = false;
    ListaComprobacion lista_;
    // The project the list is about, as it was compiled (names and paths
    // only): the report and the printout keep naming it after another
    // project is opened or created.
    Proyecto compilado_;
    ElegirImpresora elegirImpresora_;
    QString fecha_;
    QTreeWidget* lstErrores_;
    ResultadosCompilacion* resultados_;
    QPushButton* cmdGuardar_;
    QPushButton* cmdImprimir_;
    QPushButton* cmdCerrar_;
    QLabel* imgLogo_;
};

} // namespace zenta
