/*
 * Builds a modal dialog that shows one indicator's values as a grid, backed by a MatrizSumas
 * model. Typed entries go through an EdicionRejilla editor: its confirm callback hands each text
 * to the model and reports the model's verdict in the dialog's own status bar. The dialog keeps a
 * copy of the values it opened with, so Volcar can hand back either the model's values or that
 * copy. Whenever the dialog is resized, the grid's viewport is shared evenly among rows and
 * columns, with a minimum size for each.
 */
#include "ui/frmMatrizValores.hpp"

#include "ui/DelegadoCeldas.hpp"
#include "ui/EdicionRejilla.hpp"
#include "ui/EditorValor.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"
#include "ui/ValorTecleado.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace zenta {

frmMatrizValores::frmMatrizValores(Sesion& sesion, const ValoresIndicador& valores, QWidget* padre)
    : QDialog(padre), inicial_(valores) {
    setObjectName(QStringLiteral("frmMatrizValores"));
    setWindowTitle(QStringLiteral("Matriz de sumas"));
    setModal(true);
    const Modelo& modelo = sesion.proyecto().modelo;
    // The model reads and shows numbers with the session's decimal separator. It is a child of the
    // dialog, which owns it.
    matriz_ =
        new MatrizSumas(valores, RotulosEtapas(modelo), RotulosComponentes(modelo), sesion.decimal(), this);

    grdMatrizValores_ = new QTableView(this);
    grdMatrizValores_->setObjectName(QStringLiteral("grdMatrizValores"));
    grdMatrizValores_->setModel(matriz_);
    grdMatrizValores_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view never opens its own editors, so every edit passes through txtValor_ and the rules
    // of EdicionRejilla.
    grdMatrizValores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMatrizValores_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdMatrizValores_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    PintarCeldasConSuColor(grdMatrizValores_);

    // The editor is a child of the grid's viewport so that it can be placed over a cell.
    txtValor_ = new EditorValor(grdMatrizValores_->viewport());
    txtValor_->setFiltroNumerico(QChar::fromLatin1(sesion.decimal()));
    EdicionRejilla::Opciones opciones;
    opciones.punto = EdicionRejilla::Opciones::Punto::VaciaYAbre;
    edicion_ = new EdicionRejilla(*txtValor_, opciones, this);
    edicion_->setRejilla(grdMatrizValores_);
    stbMatriz_ = new QStatusBar(this);
    stbMatriz_->setObjectName(QStringLiteral("stbMatriz"));
    stbMatriz_->setSizeGripEnabled(false);
    // Notices raised by the editor go to this dialog's status bar through Avisar.
    connect(edicion_, &EdicionRejilla::aviso, stbMatriz_, [this](const QString& texto) { Avisar(texto); });
    // Every verdict returns Hecha, so editing ends even when the model refuses the entry. What the
    // cell then holds is the model's choice, as the messages tell the user. The lambda captures
    // the session by reference, so the session must outlive the dialog.
    edicion_->confirmar = [this, &sesion](const QModelIndex& celda, const QString& texto) {
        switch (matriz_->Confirmar(celda.row(), celda.column(), texto)) {
        case MatrizSumas::Entrada::TotalRechazado:
            Avisar(QStringLiteral("El total no coincide con la suma de sus partes: se mantiene el valor "
                                  "anterior."));
            break;
        case MatrizSumas::Entrada::NoEsNumero:
            Avisar(QStringLiteral("\"%1\" no es un número: la celda queda vacía.").arg(texto));
            break;
        case MatrizSumas::Entrada::DemasiadoGrande:
            AvisarDemasiadoGrande(sesion.interlocutor());
            break;
        case MatrizSumas::Entrada::Aceptada:
            // An accepted entry clears any refusal message left from an earlier one.
            stbMatriz_->clearMessage();
            break;
        }
        return EdicionRejilla::Desenlace::Hecha;
    };

    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // With autoDefault off, pressing Return while a cell is being typed is not taken as a press of
    // either button.
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // The cell still being typed is committed first, so the model already holds it when Volcar
        // reads the values.
        edicion_->Confirmar();
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        // Text still being typed is discarded rather than sent to the model.
        edicion_->Cancelar();
        reject();
    });

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(grdMatrizValores_, 1);
    disposicion->addLayout(botones);
    disposicion->addWidget(stbMatriz_);
    // For example, 4 columns and 3 rows give a width of max(520, 150+440) = 590 and a height of
    // max(300, 120+120) = 300.
    resize(std::max(520, 150 + 110 * matriz_->columnCount()), std::max(300, 120 + 40 * matriz_->rowCount()));
}

void frmMatrizValores::Avisar(const QString& texto) {
    stbMatriz_->showMessage(texto);
}

void frmMatrizValores::Volcar(ValoresIndicador& valores) const {
    // result() is Accepted only after accept(). Cancelar, Escape or the title bar all leave it
    // otherwise, and give back the opening values.
    if (result() == QDialog::Accepted)
        matriz_->Volcar(valores);
    else
        valores = inicial_;
}

void frmMatrizValores::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // Runs on every size change, so the grid keeps filling the dialog.
    AjustarRejilla();
}

// Rows and columns share the grid's room, never below a readable size.
void frmMatrizValores::AjustarRejilla() {
    const int filas = matriz_->rowCount();
    const int columnas = matriz_->columnCount();
    // An empty matrix is left alone, which also avoids dividing by zero below.
    if (filas < 1 || columnas < 1)
        return;
    auto* h = grdMatrizValores_->horizontalHeader();
    auto* v = grdMatrizValores_->verticalHeader();
    h->setMinimumHeight(40);
    v->setMinimumWidth(90);
    const int ancho = grdMatrizValores_->viewport()->width();
    const int alto = grdMatrizValores_->viewport()->height();
    // A viewport 600 wide shared among 5 columns gives 120 per column; among 10 it gives 60, which
    // is raised to 80, and the view then scrolls. A height of 300 shared among 20 rows gives 15,
    // which is raised to 21.
    const int anchoColumna = std::max(80, ancho / columnas);
    const int altoFila = std::max(21, alto / filas);
    for (int c = 0; c < columnas; ++c)
        grdMatrizValores_->setColumnWidth(c, anchoColumna);
    for (int f = 0; f < filas; ++f)
        grdMatrizValores_->setRowHeight(f, altoFila);
}

} // namespace zenta
