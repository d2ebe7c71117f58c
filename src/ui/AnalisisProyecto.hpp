#pragma once
// The open project as the analyses see it: prepared once per change of the
// project and shared by the Análisis menu and its windows, which follow the
// project through one signal per burst of changes.
#include "analysis/DatosAnalisis.hpp"

#include <QObject>

#include <memory>

namespace zenta {

class Sesion;

class AnalisisProyecto : public QObject {
    Q_OBJECT
public:
    explicit AnalisisProyecto(Sesion& sesion, QObject* padre = nullptr);

    Sesion& sesion() const { return sesion_; }
    // Prepared for the project as it is now; evaluated again only after a change.
    std::shared_ptr<const DatosAnalisis> datos();
    // The session's revision that datos() was prepared at.
    unsigned long long revision();
    // Some alternative evaluates completely: there is something to analyse.
    bool hayAlternativaCompleta() { return !datos()->alternativas.empty(); }

signals:
    // The project changed. Emitted once for all the changes of one turn of
    // the event loop, when that turn is over and the project is whole again.
    void cambiado();

private:
    void Actualizar();

    Sesion& sesion_;
    std::shared_ptr<const DatosAnalisis> datos_;
    unsigned long long revision_ = 0;
    bool avisoPendiente_ = false;
};

} // namespace zenta
