#pragma once
// What the windows share for the whole run: the one open project, the
// settings read at start-up, the program's folders, the user's number format
// and the message interface. Windows edit the project in place and announce
// what they changed, so that the others refresh.
#include "core/Configuracion.hpp"
#include "core/Mensajes.hpp"
#include "core/Numeros.hpp"
#include "core/Proyecto.hpp"
#include "core/Rutas.hpp"

#include <QObject>

#include <memory>

namespace zenta {

struct RobustezCalculada;

class Sesion : public QObject {
    Q_OBJECT
public:
    Sesion(Interlocutor& interlocutor, CarpetasPrograma carpetas, Ajustes ajustes, FormatoNumero formato,
           QObject* padre = nullptr)
        : QObject(padre), interlocutor_(interlocutor), carpetas_(std::move(carpetas)),
          ajustes_(std::move(ajustes)), formato_(formato) {
        for (auto senal :
             {&Sesion::proyectoReemplazado, &Sesion::alternativasCambiadas, &Sesion::valoresCambiados})
            connect(this, senal, this, &Sesion::AnotarCambio);
    }

    Proyecto& proyecto() { return proyecto_; }
    const Proyecto& proyecto() const { return proyecto_; }
    Ajustes& ajustes() { return ajustes_; }
    const CarpetasPrograma& carpetas() const { return carpetas_; }
    FormatoNumero formato() const { return formato_; }
    char decimal() const { return formato_.decimal; }
    Interlocutor& interlocutor() { return interlocutor_; }
    ArchivoConfiguracion configuracion() const { return ArchivoConfiguracion(carpetas_.configuracion); }

    // Values, names or alternatives changed since the last save or open.
    bool cambiosSinGuardar() const { return cambios_; }
    void marcarCambios(bool cambios = true) {
        cambios_ = cambios;
        if (cambios)
            AnotarCambio();
    }
    // Grows with every change of the project, so that a result computed on
    // it can tell whether the project is still as it was.
    unsigned long long revision() const { return revision_; }

    // The last robustness analysis of this run, while the project is as it
    // was when the analysis started; nothing once it has changed.
    std::shared_ptr<const RobustezCalculada> ultimaRobustez() const {
        return revision_ == revisionRobustez_ ? robustez_ : nullptr;
    }
    void guardarRobustez(std::shared_ptr<const RobustezCalculada> robustez, unsigned long long revision) {
        robustez_ = std::move(robustez);
        revisionRobustez_ = revision;
    }

    // A project was opened or created in this run (asked about before opening another).
    bool proyectoAbierto() const { return proyectoAbierto_; }
    void marcarProyectoAbierto() { proyectoAbierto_ = true; }
    // The alternatives list was edited in this run (asked about before a new project).
    bool alternativasModificadas() const { return alternativasModificadas_; }
    void marcarAlternativasModificadas() { alternativasModificadas_ = true; }

signals:
    // A different project is open (new, opened, model chosen).
    void proyectoReemplazado();
    // The alternatives list changed (added, removed, renamed, reordered).
    void alternativasCambiadas();
    // Entered values changed outside the value-entry window (import).
    void valoresCambiados();
    // A short note for the status bar: what was refused, saved or exported.
    void aviso(const QString& texto);
    // A different project, changed alternatives or values, or an edit that
    // marked the project changed.
    void proyectoCambiado();

private:
    void AnotarCambio() {
        ++revision_;
        emit proyectoCambiado();
    }

    Interlocutor& interlocutor_;
    CarpetasPrograma carpetas_;
    Ajustes ajustes_;
    FormatoNumero formato_;
    Proyecto proyecto_;
    bool cambios_ = false;
    bool proyectoAbierto_ = false;
    bool alternativasModificadas_ = false;
    unsigned long long revision_ = 0;
    std::shared_ptr<const RobustezCalculada> robustez_;
    unsigned long long revisionRobustez_ = 0;
};

} // namespace zenta
