#pragma once
// Editing a grid through the overlay editor: a click or a typed character
// opens it over the current cell, the keys of the editor move or end the
// edit, and the edit is committed whenever the editor is left. What a commit
// does is the window's business (`confirmar`).
#include "ui/EditorValor.hpp"
#include "ui/Rotulos.hpp"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>

#include <QTableView>

namespace zenta {

class EdicionRejilla : public QObject {
    Q_OBJECT
public:
    struct Opciones {
        // What a full stop typed on a cell does: start the text like any
        // character, open an empty editor, or clear the cell and open empty.
        enum class Punto { Caracter, AbreVacio, VaciaYAbre };
        Punto punto = Punto::AbreVacio;
        // A typed character starts the text (otherwise it only opens the editor).
        bool teclaInicia = true;
        // The leftmost column the arrow keys move to.
        int columnaMinima = 0;
        // The editor's colour over a cell that has none.
        QColor fondo = kColorSinValor;
    };

    // How a commit ended: the text was taken (or there was nothing to take);
    // it was refused, and the editor stays open with it; or the window took
    // the user elsewhere to repair it, so whatever asked for the commit stops.
    enum class Desenlace { Hecha, Rechazada, Detenida };

    EdicionRejilla(EditorValor& editor, Opciones opciones, QObject* padre = nullptr);

    // Moves the editor to another grid (the visible layout's); an open edit is committed first.
    void setRejilla(QTableView* rejilla);
    QTableView* rejilla() const { return rejilla_; }
    EditorValor& editor() { return editor_; }

    // May the cell be typed into? The window opens its own dialogs here and
    // answers false for them. Unset: every cell.
    std::function<bool(const QModelIndex&)> puedeEditar;
    // Stores the text of a finished edit; the editor is already hidden.
    std::function<Desenlace(const QModelIndex&, const QString&)> confirmar;

    // Opens the editor on a cell: codes up to 32 (click, space, Enter) load
    // the cell's text selected; a full stop as the options say; any other
    // character starts the text.
    void EditarCelda(const QModelIndex& celda, QChar tecla);
    // Commits an open edit. False when the commit was refused (the editor
    // stays open with its text) or stopped: whatever asked for it (a
    // command, another tab or cell) must not go on. True when none was open.
    bool Confirmar();
    void Cancelar();
    bool editando() const { return abierto_; }
    QModelIndex celda() const { return celda_; }

signals:
    // A refusal the user should read (a key that is not part of a number,
    // a text that is not one): the window shows it in its status bar.
    void aviso(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void SituarEditor();
    void Abrir(const QModelIndex& celda, bool foco);
    // What a refused text does: stays in the editor, which keeps or does not
    // take back the focus, or is dropped when the user ended the edit.
    enum class Rechazo { Retener, RetenerSinFoco, Soltar };
    bool Confirmar(Rechazo rechazo);
    void Ocultar();
    void Atender(EditorValor::Peticion peticion);
    void Mover(int filas, int columnas);
    EditorValor& editor_;
    Opciones opciones_;
    QPointer<QTableView> rejilla_;
    QPersistentModelIndex celda_;
    bool abierto_ = false;
    bool confirmando_ = false;
};

} // namespace zenta
