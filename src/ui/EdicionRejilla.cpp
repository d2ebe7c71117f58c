#include "ui/EdicionRejilla.hpp"

#include "ui/FiltroNumerico.hpp"
#include "ui/Rotulos.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

namespace zenta {
namespace {

QString AvisoTeclaRechazada(QChar tecla) {
    return QStringLiteral("El carácter \"%1\" no puede formar parte de un número.").arg(tecla);
}

} // namespace

EdicionRejilla::EdicionRejilla(EditorValor& editor, Opciones opciones, QObject* padre)
    : QObject(padre), editor_(editor), opciones_(opciones) {
    connect(&editor_, &EditorValor::peticion, this, &EdicionRejilla::Atender);
    connect(&editor_, &EditorValor::focoPerdido, this, [this] {
        // A message box shown by the commit takes the focus too. A refused
        // text stays in the editor, but the focus stays where the user put it.
        if (!confirmando_)
            Confirmar(Rechazo::RetenerSinFoco);
    });
    connect(&editor_, &EditorValor::teclaRechazada, this,
            [this](QChar tecla) { emit aviso(AvisoTeclaRechazada(tecla)); });
}

void EdicionRejilla::setRejilla(QTableView* rejilla) {
    if (rejilla == rejilla_)
        return;
    Confirmar();
    if (rejilla_) {
        rejilla_->removeEventFilter(this);
        rejilla_->viewport()->removeEventFilter(this);
        disconnect(rejilla_, nullptr, this, nullptr);
        disconnect(rejilla_->verticalScrollBar(), nullptr, this, nullptr);
        disconnect(rejilla_->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(rejilla_->horizontalHeader(), nullptr, this, nullptr);
        disconnect(rejilla_->verticalHeader(), nullptr, this, nullptr);
    }
    rejilla_ = rejilla;
    if (!rejilla_)
        return;
    rejilla_->setTabKeyNavigation(false);
    editor_.setParent(rejilla_->viewport());
    editor_.hide();
    rejilla_->installEventFilter(this);
    connect(rejilla_, &QTableView::clicked, this,
            [this](const QModelIndex& i) { EditarCelda(i, QChar(32)); });
    connect(rejilla_->verticalScrollBar(), &QScrollBar::valueChanged, this, &EdicionRejilla::SituarEditor);
    connect(rejilla_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EdicionRejilla::SituarEditor);
    // Columns and rows are sized to what they show and the room they have.
    connect(rejilla_->horizontalHeader(), &QHeaderView::sectionResized, this, &EdicionRejilla::SituarEditor);
    connect(rejilla_->verticalHeader(), &QHeaderView::sectionResized, this, &EdicionRejilla::SituarEditor);
}

void EdicionRejilla::EditarCelda(const QModelIndex& celda, QChar tecla) {
    if (!rejilla_ || !celda.isValid() || !(celda.flags() & Qt::ItemIsEnabled))
        return;
    if (!Confirmar())
        return;
    rejilla_->setCurrentIndex(celda);
    if (puedeEditar && !puedeEditar(celda))
        return;
    const bool punto = tecla == QLatin1Char('.') && opciones_.punto != Opciones::Punto::Caracter;
    const bool escrita = tecla.unicode() > 32 && !punto;
    // A character the numeric filter refuses opens nothing.
    if (escrita && opciones_.teclaInicia && !editor_.decimal().isNull() &&
        FiltrarTeclaNumerica({}, tecla, editor_.decimal()) == Tecla::Rechazada) {
        QApplication::beep();
        emit aviso(AvisoTeclaRechazada(tecla));
        return;
    }
    if (punto && opciones_.punto == Opciones::Punto::VaciaYAbre && confirmar)
        confirmar(celda, QString());
    if (punto) {
        editor_.clear();
    } else if (escrita && opciones_.teclaInicia) {
        editor_.setText(QString(tecla));
        editor_.setCursorPosition(1);
    } else {
        editor_.setText(celda.data(Qt::DisplayRole).toString());
        editor_.selectAll();
    }
    Abrir(celda, true);
}

void EdicionRejilla::Abrir(const QModelIndex& celda, bool foco) {
    celda_ = celda;
    const QVariant fondo = celda.data(Qt::BackgroundRole);
    editor_.setColorFondo(fondo.isValid() ? fondo.value<QColor>() : opciones_.fondo);
    abierto_ = true;
    SituarEditor();
    editor_.show();
    editor_.raise();
    if (foco)
        editor_.setFocus();
}

void EdicionRejilla::SituarEditor() {
    if (!abierto_ || !rejilla_ || !celda_.isValid())
        return;
    const QRect rect = rejilla_->visualRect(celda_);
    editor_.setGeometry(rect.adjusted(1, 1, -1, -1));
}

bool EdicionRejilla::Confirmar() {
    return Confirmar(Rechazo::Retener);
}

bool EdicionRejilla::Confirmar(Rechazo rechazo) {
    // Whatever asks for a commit while one runs (a tab moved by the sum
    // question) waits for its outcome.
    if (confirmando_)
        return false;
    if (!abierto_)
        return true;
    confirmando_ = true;
    abierto_ = false;
    const QPersistentModelIndex celda = celda_;
    const QString texto = editor_.text();
    Ocultar();
    Desenlace desenlace = Desenlace::Hecha;
    if (celda.isValid() && confirmar)
        desenlace = confirmar(celda, texto);
    if (desenlace == Desenlace::Rechazada && rechazo == Rechazo::Soltar) {
        emit aviso(QStringLiteral("\"%1\" no es un valor válido: se mantiene el anterior.").arg(texto));
        desenlace = Desenlace::Hecha;
    } else if (desenlace == Desenlace::Rechazada && celda.isValid()) {
        emit aviso(
            QStringLiteral("\"%1\" no es un valor válido: corríjalo, o pulse Esc para dejar el anterior.")
                .arg(texto));
        editor_.setText(texto);
        Abrir(celda, rechazo == Rechazo::Retener);
    }
    confirmando_ = false;
    return desenlace == Desenlace::Hecha;
}

void EdicionRejilla::Cancelar() {
    abierto_ = false;
    Ocultar();
}

void EdicionRejilla::Ocultar() {
    // Hiding the focused editor would hand the focus on as a Tab does, and a
    // grid takes that Tab as a move to the next cell.
    if (editor_.hasFocus() && rejilla_)
        rejilla_->setFocus();
    editor_.hide();
}

void EdicionRejilla::Atender(EditorValor::Peticion peticion) {
    using P = EditorValor::Peticion;
    // Enter, an arrow or Delete end the edit: a text that cannot be stored
    // is dropped (the cell keeps its value), as the status bar says.
    if (peticion == P::Cancelar)
        Cancelar();
    else if (!Confirmar(Rechazo::Soltar))
        return;
    if (rejilla_)
        rejilla_->setFocus();
    switch (peticion) {
    case P::Izquierda:
        Mover(0, -1);
        break;
    case P::Derecha:
        Mover(0, 1);
        break;
    case P::Arriba:
        Mover(-1, 0);
        break;
    case P::Abajo:
        Mover(1, 0);
        break;
    default:
        break;
    }
}

void EdicionRejilla::Mover(int filas, int columnas) {
    if (!rejilla_ || !rejilla_->model())
        return;
    const QModelIndex actual = rejilla_->currentIndex();
    if (!actual.isValid())
        return;
    const auto* modelo = rejilla_->model();
    const int fila = std::clamp(actual.row() + filas, 0, modelo->rowCount() - 1);
    const int columna =
        std::clamp(actual.column() + columnas, std::min(opciones_.columnaMinima, actual.column()),
                   modelo->columnCount() - 1);
    rejilla_->setCurrentIndex(modelo->index(fila, columna));
}

bool EdicionRejilla::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == rejilla_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        const char16_t codigo = texto.isEmpty() ? 0 : texto.at(0).unicode();
        // The characters a key press types (Enter and backspace among them),
        // not the keys that move around or leave the grid.
        const bool tecleado = codigo == 8 || codigo == 13 || (codigo >= 32 && codigo != 127);
        if (tecleado && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            EditarCelda(rejilla_->currentIndex(), texto.at(0));
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

} // namespace zenta
