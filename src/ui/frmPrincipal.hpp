#pragma once
// The program's one top-level window: a multiple-document frame with the
// menus, the tool bar, the stage panel, the background panel and the status
// bar. The commands on the project as a whole live in ComandosProyecto; this
// window dispatches to them and to the windows it opens.
#include "ui/ComandoInforme.hpp"

#include <QMainWindow>
#include <QPointer>
#include <string>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace zenta {

class ComandosProyecto;
class FondoPrincipal;
class frmAlternativas;
class frmCompilacion;
class PanelEtapas;
class Sesion;

class frmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    frmPrincipal(Sesion& sesion, QWidget* padre = nullptr);
    ~frmPrincipal() override;

    Sesion& sesion() { return sesion_; }
    ComandosProyecto& comandos() { return *comandos_; }

    // "ZENTA USUARIO", or "ZENTA USUARIO - [ruta]" once the project file is known.
    void PonerTitulo(const std::string& rutaProyecto);
    // Loads the value-entry window, or refills it when it is loaded.
    void MostrarVentanaValores();
    void CerrarVentanaValores();
    frmAlternativas* ventanaValores() const;
    // A project is open: its menu is offered.
    void ProyectoDisponible();

    PanelEtapas* pctPrincipal() const { return pctPrincipal_; }
    frmCompilacion* compilacion() const;
    FondoPrincipal* pctFondo() const { return pctFondo_; }
    QMdiArea* areaCliente() const { return mdi_; }
    bool formatoTabla() const;
    // What "Informe..." asks of the world outside; tests replace it.
    EntornoInforme& entornoInforme() { return entornoInforme_; }

public slots:
    void Nuevo();
    void Abrir();
    void Guardar();
    void GuardarComo();
    void MostrarPropiedades();
    void MostrarPreferencias();
    void MostrarAcercaDe();
    void ElegirFichas();
    void ElegirTabla();
    // The menu item loads the compilation window when it is not loaded.
    void CargarCompilacion();
    // The compile buttons close the compilation window and load it again, so
    // that compilation always runs afresh.
    void RecargarCompilacion();
    void MostrarImportarValores();
    // The results report: from the project menu and the compilation window's results.
    void Informe();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMenus();
    void CrearBarraHerramientas();
    QAction* Accion(const char* nombre, const QString& texto);
    // Every command of this window passes here first: the value being typed
    // is committed, since tool-bar buttons and shortcuts take no focus from
    // the cell editor. False when the commit was refused: the command stops.
    bool ConfirmarEdicionPendiente();
    // A command that runs only after ConfirmarEdicionPendiente.
    template <typename Ranura> auto Orden(Ranura ranura);
    void ElegirEtapa(int etapa);
    // Compile needs a project.
    void ActualizarComandos();
    bool HayProyecto() const;
    void ElegirFormato(bool tabla);
    void CargarPanelEtapas();
    void AjustarAreaCliente();
    void ListarVentanas();

    Sesion& sesion_;
    ComandosProyecto* comandos_;
    QMdiArea* mdi_;
    FondoPrincipal* pctFondo_;
    PanelEtapas* pctPrincipal_;
    QPointer<QMdiSubWindow> subventanaValores_;
    QPointer<frmCompilacion> frmCompilacion_;
    void AbrirCompilacion();
    EntornoInforme entornoInforme_ = EntornoInformePorDefecto(sesion_);
    QMenu* mnuProyecto_ = nullptr;
    QMenu* mnuVentana_ = nullptr;
    QAction* mnuFichas_ = nullptr;
    QAction* mnuTabla_ = nullptr;
    QAction* tlbCompilar_ = nullptr;
};

} // namespace zenta
