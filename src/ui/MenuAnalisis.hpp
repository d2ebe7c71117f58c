#pragma once
// The main window's "Análisis" menu: sensitivity, tornado and robustness,
// offered while the open project has a complete alternative. Each item opens
// its window, or brings it forward when it is open; the windows belong to
// the main window and open centred on it.
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace zenta {

class AnalisisProyecto;
class Sesion;
class frmRobustez;
class frmSensibilidad;
class frmTornado;

class MenuAnalisis : public QObject {
    Q_OBJECT
public:
    // The menu and this object belong to `principal`. An item does nothing
    // when `antes` (the main window's commit of the value being typed) refuses.
    MenuAnalisis(Sesion& sesion, QWidget& principal, std::function<bool()> antes);

    QMenu* menu() const { return menu_; }
    frmSensibilidad* sensibilidad() const;
    frmTornado* tornado() const;
    frmRobustez* robustez() const;

private:
    void ActualizarElementos();
    template <typename Ventana> void Abrir(QPointer<Ventana>& ventana);

    QWidget& principal_;
    std::function<bool()> antes_;
    AnalisisProyecto* analisis_;
    QMenu* menu_;
    QAction* mnuSensibilidad_;
    QAction* mnuTornado_;
    QAction* mnuRobustez_;
    QPointer<frmSensibilidad> sensibilidad_;
    QPointer<frmTornado> tornado_;
    QPointer<frmRobustez> robustez_;
};

} // namespace zenta
