/*
 * Builds the Análisis menu with three actions, each opening or bringing forward one window over a
 * shared project analysis. The actions are enabled only while the analysis reports a complete
 * alternative. That state is refreshed on each change signal and before the menu shows.
 */
#include "ui/MenuAnalisis.hpp"

#include "ui/AnalisisProyecto.hpp"
#include "ui/Estilo.hpp"
#include "ui/frmRobustez.hpp"
#include "ui/frmSensibilidad.hpp"
#include "ui/frmTornado.hpp"

#include <QAction>
#include <QMenu>

namespace zenta {

MenuAnalisis::MenuAnalisis(Sesion& sesion, QWidget& principal, std::function<bool()> antes)
    : QObject(&principal), principal_(principal), antes_(std::move(antes)),
      analisis_(new AnalisisProyecto(sesion, this)),
      menu_(new QMenu(QStringLiteral("Aná&lisis"), &principal)) {
    menu_->setObjectName(QStringLiteral("mnuAnalisis"));
    auto elemento = [this](const char* nombre, const QString& texto) {
        QAction* accion = menu_->addAction(texto);
        accion->setObjectName(QLatin1String(nombre));
        return accion;
    };
    mnuSensibilidad_ = elemento("mnuSensibilidad", QStringLiteral("&Sensibilidad…"));
    mnuTornado_ = elemento("mnuTornado", QStringLiteral("&Tornado…"));
    mnuRobustez_ = elemento("mnuRobustez", QStringLiteral("&Robustez…"));
    connect(mnuSensibilidad_, &QAction::triggered, this, [this] { Abrir(sensibilidad_); });
    connect(mnuTornado_, &QAction::triggered, this, [this] { Abrir(tornado_); });
    connect(mnuRobustez_, &QAction::triggered, this, [this] { Abrir(robustez_); });

    // The project is evaluated once per burst of changes, not whenever the menu is drawn.
    connect(analisis_, &AnalisisProyecto::cambiado, this, &MenuAnalisis::ActualizarElementos);
    connect(menu_, &QMenu::aboutToShow, this, &MenuAnalisis::ActualizarElementos);
    // Sets the initial state before any signal arrives.
    ActualizarElementos();
}

frmSensibilidad* MenuAnalisis::sensibilidad() const {
    return sensibilidad_;
}
frmTornado* MenuAnalisis::tornado() const {
    return tornado_;
}
frmRobustez* MenuAnalisis::robustez() const {
    return robustez_;
}

void MenuAnalisis::ActualizarElementos() {
    const bool hay = analisis_->hayAlternativaCompleta();
    for (QAction* accion : {mnuSensibilidad_, mnuTornado_, mnuRobustez_})
        accion->setEnabled(hay);
}

template <typename Ventana> void MenuAnalisis::Abrir(QPointer<Ventana>& ventana) {
    // The value being typed is part of the project analysed.
    if (antes_ && !antes_())
        return;
    // QPointer turns null when the window is destroyed, so a deleted window is built again while
    // an existing one is reused.
    if (!ventana) {
        // Each window gets the shared analysis and has the main window as parent.
        ventana = new Ventana(*analisis_, &principal_);
        CentrarSobre(ventana, &principal_);
    }
    // show, raise and activateWindow bring an existing window to the front as well as showing a
    // new one.
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

} // namespace zenta
