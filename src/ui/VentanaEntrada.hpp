#pragma once
// What the optional-indicators and scoring windows share: the cell that
// opened them, the indicator values they write, the buttons and the check of
// a typed number. They are not modal; they write the cell that opened them
// even when the user has moved elsewhere in the value-entry window, and they
// follow the stored values when those change under them (an import).
#include "core/ValorEntrada.hpp"
#include "ui/OrigenCelda.hpp"

#include <QWidget>

#include <initializer_list>
#include <vector>

class QAbstractItemModel;
class QBoxLayout;
class QTableView;

namespace zenta {

class Sesion;
class ValoresIndicador;

class VentanaEntrada : public QWidget {
    Q_OBJECT
public:
    const OrigenCelda& origen() const { return origen_; }

signals:
    // "Aceptar" stored the values.
    void valoresGuardados();

protected:
    VentanaEntrada(Sesion& sesion, OrigenCelda origen, const QString& nombre, const QString& titulo,
                   QWidget* padre);

    // The indicator's values and function; nullptr when they are gone.
    ValoresIndicador* valores();
    const FuncionValor* funcion() const;
    Sesion& sesion() { return sesion_; }

    // A grid over `modelo` with a fixed header, no row numbers, the
    // description column (`columnaTexto`) taking the room the others leave.
    QTableView* Rejilla(const QString& nombre, QAbstractItemModel* modelo, int columnaTexto);

    // "Aceptar" and "Cancelar" at the right; Aceptar runs Guardar() and closes.
    QBoxLayout* Botones();
    virtual void Guardar(ValoresIndicador& valores) = 0;
    virtual void ConfirmarEdicion() = 0;
    // Fills the window's models again from the stored values.
    virtual void Recargar() = 0;
    // Called once the window is filled: what the user changes in these
    // models makes the window "touched".
    void Vigilar(std::initializer_list<QAbstractItemModel*> modelos);

    // A finished edit of a "Valor" cell: empty, or a number written back in
    // the standard form; anything else is refused and `anterior` stays.
    QString TextoConfirmado(const QString& nuevo, const QString& anterior);

private:
    // The stored values changed elsewhere: an untouched window takes them;
    // a touched one asks whether to keep what was typed in it.
    void AlCambiarValores();
    std::vector<ValorEntrada> ValoresGuardados();

    Sesion& sesion_;
    OrigenCelda origen_;
    std::vector<ValorEntrada> cargados_;
    bool tocada_ = false;
};

} // namespace zenta
