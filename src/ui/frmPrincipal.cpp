/*
 * Main window: an MDI area with a background picture behind it and a stage panel at its left. Menu
 * and toolbar commands pass through Orden, which first asks the value-entry window (a
 * frmAlternativas inside a subwindow) to confirm any edit in progress. Project commands are
 * delegated to ComandosProyecto. The value-entry window is created on demand; when it is
 * destroyed, the panel and the background are restored. The compilation window is reused or
 * rebuilt. The Fichas and Tabla menu marks mirror the entry format and are put back when a command
 * is refused.
 */
#include "ui/frmPrincipal.hpp"

#include "ui/ComandosProyecto.hpp"
#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"
#include "ui/FondoPrincipal.hpp"
#include "ui/MenuAnalisis.hpp"
#include "ui/PanelEtapas.hpp"
#include "ui/ResultadosCompilacion.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmAcercaDe.hpp"
#include "ui/frmAlternativas.hpp"
#include "ui/frmCompilacion.hpp"
#include "ui/frmImportarValores.hpp"
#include "ui/frmPreferencias.hpp"
#include "ui/frmPropiedades.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <functional>

namespace zenta {
namespace {
// 10000 ms keeps each status-bar note for ten seconds.
constexpr int kDuracionAviso = 10000; // ms a status-bar note stays
} // namespace

// Wraps a member function so that it runs only when the pending edit is confirmed. std::invoke
// also accepts base-class members such as &QWidget::close.
template <typename Ranura> auto frmPrincipal::Orden(Ranura ranura) {
    return [this, ranura] {
        if (ConfirmarEdicionPendiente())
            std::invoke(ranura, this);
    };
}

frmPrincipal::frmPrincipal(Sesion& sesion, QWidget* padre)
    : QMainWindow(padre), sesion_(sesion), comandos_(new ComandosProyecto(sesion, *this)) {
    setObjectName(QStringLiteral("frmPrincipal"));
    AplicarFuente(this);
    setWindowIcon(QIcon(Anagrama(64)));
    // 12500 x 10650 twips: smaller, the value-entry window has no room.
    setMinimumSize(833, 710);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiCliente"));
    // The filter watches the viewport for resizes, so the background and the value-entry window
    // keep filling it.
    mdi_->viewport()->installEventFilter(this);
    pctFondo_ = new FondoPrincipal(mdi_->viewport());
    // The background is lowered so that it stays beneath the subwindows.
    pctFondo_->lower();
    pctPrincipal_ = new PanelEtapas(this);
    // The panel stays hidden until a value-entry window is shown for a project with stages.
    pctPrincipal_->hide();
    connect(pctPrincipal_, &PanelEtapas::etapaElegida, this, &frmPrincipal::ElegirEtapa);
    // The panel's compile request rebuilds the compilation window, like F5 does.
    connect(pctPrincipal_, &PanelEtapas::compilarPedido, this, Orden(&frmPrincipal::RecargarCompilacion));

    auto* centro = new QWidget(this);
    auto* diseno = new QHBoxLayout(centro);
    diseno->setContentsMargins(0, 0, 0, 0);
    diseno->setSpacing(0);
    diseno->addWidget(pctPrincipal_);
    diseno->addWidget(mdi_, 1);
    setCentralWidget(centro);

    CrearMenus();
    CrearBarraHerramientas();
    auto* stbEstado = new QStatusBar(this);
    stbEstado->setObjectName(QStringLiteral("stbEstado"));
    setStatusBar(stbEstado);
    connect(&sesion_, &Sesion::aviso, stbEstado,
            [stbEstado](const QString& texto) { stbEstado->showMessage(texto, kDuracionAviso); });
    // Replacing the project re-evaluates whether the compile controls are enabled.
    connect(&sesion_, &Sesion::proyectoReemplazado, this, &frmPrincipal::ActualizarComandos);

    // An empty path gives the bare title.
    PonerTitulo({});
    ActualizarComandos();
}

frmPrincipal::~frmPrincipal() {
    // The panels go before the child windows: nothing may touch them then.
    if (subventanaValores_)
        disconnect(subventanaValores_, nullptr, this, nullptr);
    // comandos_ is owned here and freed explicitly.
    delete comandos_;
}

QAction* frmPrincipal::Accion(const char* nombre, const QString& texto) {
    auto* accion = new QAction(texto, this);
    accion->setObjectName(QLatin1String(nombre));
    return accion;
}

void frmPrincipal::CrearMenus() {
    auto menu = [this](const char* nombre, const QString& titulo) {
        QMenu* m = menuBar()->addMenu(titulo);
        m->setObjectName(QLatin1String(nombre));
        return m;
    };
    // Passing nullptr as the slot yields a disabled item at compile time; any other slot is
    // connected through Orden. The shortcut is empty unless given.
    auto elemento = [this](QMenu* m, const char* nombre, const QString& texto, auto ranura,
                           const QKeySequence& atajo = {}) {
        QAction* accion = Accion(nombre, texto);
        if constexpr (!std::is_same_v<decltype(ranura), std::nullptr_t>)
            connect(accion, &QAction::triggered, this, Orden(ranura));
        else
            accion->setEnabled(false);
        accion->setShortcut(atajo);
        m->addAction(accion);
        return accion;
    };

    QMenu* archivo = menu("mnuArchivo", QStringLiteral("&Archivo"));
    elemento(archivo, "mnuNuevo", QStringLiteral("&Nuevo"), &frmPrincipal::Nuevo, Qt::CTRL | Qt::Key_N);
    elemento(archivo, "mnuAbrir", QStringLiteral("&Abrir"), &frmPrincipal::Abrir, Qt::CTRL | Qt::Key_O);
    archivo->addSeparator();
    elemento(archivo, "mnuGuardar", QStringLiteral("Gua&rdar"), &frmPrincipal::Guardar, Qt::CTRL | Qt::Key_S);
    elemento(archivo, "mnuGuardarComo", QStringLiteral("Guar&dar como..."), &frmPrincipal::GuardarComo,
             Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    archivo->addSeparator();
    // Hidden and disabled: a placeholder entry with no action.
    elemento(archivo, "mnuVista", QStringLiteral("&Vista preliminar"), nullptr)->setVisible(false);
    elemento(archivo, "mnuImprimir", QStringLiteral("&Imprimir"), nullptr);
    archivo->addSeparator();
    elemento(archivo, "mnuPreferencias", QStringLiteral("Pre&ferencias"), &frmPrincipal::MostrarPreferencias);
    archivo->addSeparator();
    elemento(archivo, "mnuSalir", QStringLiteral("&Salir"), &QWidget::close, Qt::CTRL | Qt::Key_Q);

    mnuProyecto_ = menu("mnuProyecto", QStringLiteral("&Proyecto"));
    elemento(mnuProyecto_, "mnuCompilar", QStringLiteral("Compilar"), &frmPrincipal::CargarCompilacion);
    elemento(mnuProyecto_, "mnuInforme", QStringLiteral("&Informe..."), &frmPrincipal::Informe);
    mnuProyecto_->addSeparator();
    elemento(mnuProyecto_, "mnuPropiedades", QStringLiteral("&Propiedades"),
             &frmPrincipal::MostrarPropiedades);
    // Offered once a project is open (opened or created).
    mnuProyecto_->menuAction()->setVisible(false);

    QMenu* valores = menu("mnuValores", QStringLiteral("&Valores"));
    elemento(valores, "mnuImportarValores", QStringLiteral("Importar/Exportar valores"),
             &frmPrincipal::MostrarImportarValores);
    valores->addSeparator();
    mnuFichas_ = elemento(valores, "mnuFichas", QStringLiteral("Introducción en formato fichas"),
                          &frmPrincipal::ElegirFichas);
    mnuTabla_ = elemento(valores, "mnuTabla", QStringLiteral("Introducción en formato tabla"),
                         &frmPrincipal::ElegirTabla);
    mnuFichas_->setCheckable(true);
    mnuTabla_->setCheckable(true);
    // The window starts in the fichas format; Tabla is unchecked.
    mnuFichas_->setChecked(true);

    // The analysis menu receives the same confirmation gate as a callback.
    menuBar()->addMenu(
        (new MenuAnalisis(sesion_, *this, [this] { return ConfirmarEdicionPendiente(); }))->menu());

    mnuVentana_ = menu("mnuVentana", QStringLiteral("Ve&ntana"));
    // The list is rebuilt each time the menu opens, so titles and the active mark follow the
    // current subwindows.
    connect(mnuVentana_, &QMenu::aboutToShow, this, &frmPrincipal::ListarVentanas);
    ListarVentanas();

    QMenu* ayuda = menu("mnuAyuda", QStringLiteral("Ay&uda"));
    elemento(ayuda, "mnuManual", QStringLiteral("&Manual de uso"), nullptr)->setVisible(false);
    ayuda->addSeparator()->setVisible(false);
    elemento(ayuda, "mnuAcercaDe", QStringLiteral("&Acerca de..."), &frmPrincipal::MostrarAcercaDe);
}

// The items belong to the menu, so that clearing it deletes them.
void frmPrincipal::ListarVentanas() {
    // Clearing deletes the actions of the previous listing, together with their connections.
    mnuVentana_->clear();
    QAction* organizar = mnuVentana_->addAction(QStringLiteral("&Organizar"));
    organizar->setObjectName(QStringLiteral("mnuOrganizar"));
    organizar->setEnabled(false);
    const auto subventanas = mdi_->subWindowList();
    // True when a project is open but its value-entry window has been closed.
    const bool valoresCerrada = HayProyecto() && !ventanaValores();
    if (!subventanas.isEmpty() || valoresCerrada)
        mnuVentana_->addSeparator();
    // A closed value-entry window comes back from here.
    if (valoresCerrada) {
        QAction* alternativas = mnuVentana_->addAction(QStringLiteral("Alternativas"));
        alternativas->setObjectName(QStringLiteral("mnuVentanaAlternativas"));
        connect(alternativas, &QAction::triggered, this, &frmPrincipal::MostrarVentanaValores);
    }
    for (QMdiSubWindow* subventana : subventanas) {
        QAction* accion = mnuVentana_->addAction(subventana->windowTitle());
        accion->setCheckable(true);
        accion->setChecked(subventana == mdi_->activeSubWindow());
        // The connection's context is the subwindow, so the connection ends when the subwindow is
        // destroyed.
        connect(accion, &QAction::triggered, subventana,
                [this, subventana] { mdi_->setActiveSubWindow(subventana); });
    }
}

void frmPrincipal::CrearBarraHerramientas() {
    auto* tlbPrincipal = addToolBar(QStringLiteral("tlbPrincipal"));
    tlbPrincipal->setObjectName(QStringLiteral("tlbPrincipal"));
    tlbPrincipal->setMovable(false);
    tlbPrincipal->setIconSize(QSize(32, 32));
    // Each action's text and icon both come from the same name; a nullptr slot gives a disabled
    // button.
    auto boton = [&](const char* nombre, const QString& consejo, auto ranura) {
        QAction* accion = Accion(nombre, QLatin1String(nombre));
        accion->setIcon(IconoHerramienta(QLatin1String(nombre)));
        accion->setToolTip(consejo);
        if constexpr (!std::is_same_v<decltype(ranura), std::nullptr_t>)
            connect(accion, &QAction::triggered, this, Orden(ranura));
        else
            accion->setEnabled(false);
        tlbPrincipal->addAction(accion);
        return accion;
    };
    boton("Nuevo", QStringLiteral("Nuevo proyecto"), &frmPrincipal::Nuevo);
    boton("Abrir", QStringLiteral("Abrir proyecto"), &frmPrincipal::Abrir);
    boton("Guardar", QStringLiteral("Guardar proyecto"), &frmPrincipal::Guardar);
    tlbPrincipal->addSeparator();
    boton("Vista", QStringLiteral("Vista preliminar"), nullptr);
    boton("Imprimir", QStringLiteral("Imprimir"), nullptr);
    tlbPrincipal->addSeparator();
    boton("Retroceder", QStringLiteral("Retroceder"), nullptr);
    boton("Continuar", QStringLiteral("Continuar"), nullptr);
    tlbPrincipal->addSeparator();
    // F5 compiles afresh, as the button does.
    tlbCompilar_ = boton("Compilar", QStringLiteral("Compilar proyecto"), &frmPrincipal::RecargarCompilacion);
    tlbCompilar_->setShortcut(Qt::Key_F5);
}

bool frmPrincipal::HayProyecto() const {
    const Modelo& modelo = sesion_.proyecto().modelo;
    // A project counts as open when it has a path or any requirements, so an unsaved project that
    // has requirements counts too.
    return !modelo.ruta.empty() || !modelo.requerimientos.empty();
}

void frmPrincipal::ActualizarComandos() {
    tlbCompilar_->setEnabled(HayProyecto());
    // Both compile controls, the toolbar button and the panel button, follow the same test.
    pctPrincipal_->cmdCompilar()->setEnabled(HayProyecto());
}

bool frmPrincipal::ConfirmarEdicionPendiente() {
    frmAlternativas* ventana = ventanaValores();
    // With no value-entry window there is nothing pending, so the command may run.
    if (!ventana || ventana->ConfirmarEdicion())
        return true;
    // What the refused command's own control already moved goes back.
    mnuTabla_->setChecked(ventana->formatoTabla());
    mnuFichas_->setChecked(!ventana->formatoTabla());
    // The stage panel also goes back to the stage the window still shows.
    pctPrincipal_->SeleccionarEtapa(ventana->etapaSeleccionada());
    return false;
}

void frmPrincipal::ElegirEtapa(int etapa) {
    if (!ConfirmarEdicionPendiente())
        return;
    // The stage panel stays while a project is open; a closed value-entry
    // window comes back on the stage chosen.
    if (!ventanaValores() && HayProyecto()) {
        MostrarVentanaValores();
        // MostrarVentanaValores selects the last stage, so the chosen stage is selected again
        // afterwards.
        pctPrincipal_->SeleccionarEtapa(etapa);
    }
    if (frmAlternativas* ventana = ventanaValores())
        ventana->setEtapa(etapa);
}

void frmPrincipal::PonerTitulo(const std::string& rutaProyecto) {
    setWindowTitle(rutaProyecto.empty() ? QStringLiteral("ZENTA USUARIO")
                                        : QStringLiteral("ZENTA USUARIO - [%1]").arg(Qt8(rutaProyecto)));
}

void frmPrincipal::ProyectoDisponible() {
    // The Proyecto menu becomes visible here and stays so.
    mnuProyecto_->menuAction()->setVisible(true);
    ActualizarComandos();
}

frmAlternativas* frmPrincipal::ventanaValores() const {
    // Yields nullptr when there is no subwindow, or when its widget is not a frmAlternativas.
    return subventanaValores_ ? qobject_cast<frmAlternativas*>(subventanaValores_->widget()) : nullptr;
}

bool frmPrincipal::formatoTabla() const {
    return mnuTabla_->isChecked();
}

void frmPrincipal::MostrarVentanaValores() {
    // A loaded window refills itself when the project is replaced.
    if (!ventanaValores()) {
        // The window is created without a parent; addSubWindow places it in the area. Closing the
        // subwindow deletes it.
        auto* nueva = new frmAlternativas(sesion_, nullptr);
        subventanaValores_ = mdi_->addSubWindow(nueva);
        subventanaValores_->setObjectName(QStringLiteral("subventanaValores"));
        subventanaValores_->setAttribute(Qt::WA_DeleteOnClose);
        subventanaValores_->setWindowIcon(QIcon(Anagrama(16)));
        // When the window is destroyed, the panel stays only if a project with stages is open, and
        // the background returns.
        connect(subventanaValores_, &QObject::destroyed, this, [this] {
            // The stage panel stays while the project is open, to bring the window back.
            pctPrincipal_->setVisible(HayProyecto() && !sesion_.proyecto().modelo.etapas.empty());
            pctFondo_->show();
        });
        connect(nueva, &frmAlternativas::etapaPedida, pctPrincipal_, &PanelEtapas::SeleccionarEtapa);
        // A new window follows the format currently marked in the menu.
        if (formatoTabla())
            nueva->setFormatoTabla(true);
        pctFondo_->hide();
        subventanaValores_->show();
    }
    // This also runs for an existing window, which then moves to the last stage.
    CargarPanelEtapas();
    AjustarAreaCliente();
}

void frmPrincipal::CerrarVentanaValores() {
    if (subventanaValores_)
        delete subventanaValores_;
    pctPrincipal_->hide();
    pctFondo_->show();
    AjustarAreaCliente();
}

void frmPrincipal::CargarPanelEtapas() {
    const Proyecto& proyecto = sesion_.proyecto();
    std::vector<std::string> etapas;
    for (const auto& etapa : proyecto.modelo.etapas)
        etapas.push_back(etapa.nombre);
    pctPrincipal_->CargarEtapas(etapas);
    // The panel shows only when there are stages and a value-entry window exists.
    pctPrincipal_->setVisible(!etapas.empty() && ventanaValores());
    if (frmAlternativas* ventana = ventanaValores())
        ventana->setEtapa(pctPrincipal_->numBotones() - 1);
}

void frmPrincipal::AjustarAreaCliente() {
    const QRect area = mdi_->viewport()->rect();
    pctFondo_->setGeometry(area);
    // A minimized or maximized subwindow keeps its state; only a normal one is stretched over the
    // area.
    if (subventanaValores_ &&
        !(subventanaValores_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        subventanaValores_->setGeometry(area);
}

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == mdi_->viewport() && evento->type() == QEvent::Resize)
        AjustarAreaCliente();
    return QMainWindow::eventFilter(objeto, evento);
}

void frmPrincipal::closeEvent(QCloseEvent* evento) {
    // The exit question is asked only after the pending edit is confirmed; a refusal at either
    // step keeps the window open.
    if (ConfirmarEdicionPendiente() && comandos_->PreguntarSalida())
        evento->accept();
    else
        evento->ignore();
}

void frmPrincipal::Nuevo() {
    comandos_->Nuevo();
}
void frmPrincipal::Abrir() {
    comandos_->Abrir();
}
void frmPrincipal::Guardar() {
    comandos_->GuardarProyecto(sesion_.proyecto());
}
void frmPrincipal::GuardarComo() {
    comandos_->GuardarProyectoComo(sesion_.proyecto());
}

void frmPrincipal::MostrarPropiedades() {
    // Each modal dialog lives on the stack for the length of exec().
    frmPropiedades propiedades(sesion_, this);
    propiedades.exec();
}

void frmPrincipal::MostrarPreferencias() {
    frmPreferencias preferencias(sesion_, this);
    preferencias.exec();
}

void frmPrincipal::MostrarAcercaDe() {
    frmAcercaDe acercaDe(this);
    acercaDe.exec();
}

void frmPrincipal::ElegirFichas() {
    ElegirFormato(false);
}
void frmPrincipal::ElegirTabla() {
    ElegirFormato(true);
}

void frmPrincipal::ElegirFormato(bool tabla) {
    // A checkable item has already toggled its mark when it triggers, so the
    // mark cannot tell whether the format changes; the value-entry window
    // ignores a choice of the format it already shows.
    mnuTabla_->setChecked(tabla);
    mnuFichas_->setChecked(!tabla);
    // The value-entry window exists only while a project (its model) is present.
    if (!sesion_.proyecto().modelo.ruta.empty() && !ventanaValores())
        MostrarVentanaValores();
    if (frmAlternativas* ventana = ventanaValores())
        ventana->setFormatoTabla(tabla);
}

frmCompilacion* frmPrincipal::compilacion() const {
    return frmCompilacion_;
}

void frmPrincipal::CargarCompilacion() {
    // An existing compilation window is kept as it is.
    if (!frmCompilacion_)
        AbrirCompilacion();
}

void frmPrincipal::RecargarCompilacion() {
    // An existing window is closed and destroyed first, so the project is always compiled afresh.
    if (frmCompilacion_) {
        frmCompilacion_->close();
        delete frmCompilacion_.data();
    }
    AbrirCompilacion();
}

// The window lives until it is closed, hidden or shown as its load sequence decides.
void frmPrincipal::AbrirCompilacion() {
    frmCompilacion_ = new frmCompilacion(sesion_, this);
    // Qt::Window makes the child a separate top-level window; closing it deletes it.
    frmCompilacion_->setWindowFlag(Qt::Window);
    frmCompilacion_->setAttribute(Qt::WA_DeleteOnClose);
    // A report requested from the results runs the same command as the Informe menu item.
    connect(frmCompilacion_->resultados(), &ResultadosCompilacion::informePedido, this,
            &frmPrincipal::Informe);
    frmCompilacion_->Cargar();
}

void frmPrincipal::Informe() {
    // entornoInforme_ is passed to every report generated from this window.
    GenerarInformeProyecto(sesion_, entornoInforme_, this);
}

void frmPrincipal::MostrarImportarValores() {
    frmImportarValores dialogo(sesion_, this);
    dialogo.exec();
}

} // namespace zenta
