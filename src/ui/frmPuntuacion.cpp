/*
 * Input window for scoring values: a grid of boolean elements answered by clicking the No or Sí
 * column or pressing a key, and a grid of numeric elements whose Valor cell is typed in through
 * EdicionRejilla. Both grids are backed by ModeloPuntuacion models built from the same value
 * function, one per element type, and loaded from the values at the origin's component and stage.
 * The VentanaEntrada base calls the overrides: ConfirmarEdicion commits the numeric editor,
 * Recargar reloads both models, and Guardar writes both back into the indicator values.
 */
#include "ui/frmPuntuacion.hpp"

#include "ui/EdicionRejilla.hpp"
#include "ui/ModeloPuntuacion.hpp"
#include "ui/Sesion.hpp"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace zenta {
frmPuntuacion::frmPuntuacion(Sesion& sesion, OrigenCelda origen, QWidget* padre)
    : VentanaEntrada(sesion, origen, QStringLiteral("frmPuntuacion"), QStringLiteral("Valores de puntuación"),
                     padre) {
    // When the origin has no function, one empty FuncionValor shared by every window is used
    // instead; it is static so the reference given to the models outlives this constructor.
    static const FuncionValor sinFuncion;
    const FuncionValor& f = funcion() ? *funcion() : sinFuncion;
    booleanos_ = new ModeloPuntuacion(f, TipoElemento::Booleana, valores(), origen.componente, origen.etapa,
                                      sesion.decimal(), this);
    numericos_ = new ModeloPuntuacion(f, TipoElemento::Numerica, valores(), origen.componente, origen.etapa,
                                      sesion.decimal(), this);
    grdBooleanos_ = Rejilla(QStringLiteral("grdBooleanos"), booleanos_, ModeloPuntuacion::Enunciado);
    grdNumericos_ = Rejilla(QStringLiteral("grdNumericos"), numericos_, ModeloPuntuacion::Enunciado);
    // The Id column is 34 wide; columns after Enunciado are 34 in the boolean grid, which holds
    // the narrow No and Sí answers, and 133 in the numeric grid.
    for (QTableView* rejilla : {grdBooleanos_, grdNumericos_}) {
        auto* modelo = static_cast<ModeloPuntuacion*>(rejilla->model());
        rejilla->setColumnWidth(ModeloPuntuacion::Id, 34);
        for (int c = ModeloPuntuacion::Enunciado + 1; c < modelo->columnCount(); ++c)
            rejilla->setColumnWidth(c, rejilla == grdBooleanos_ ? 34 : 133);
        // A grid without elements keeps its placeholder row and stays disabled.
        rejilla->setEnabled(modelo->elementos() > 0);
    }
    connect(grdBooleanos_, &QTableView::clicked, this, &frmPuntuacion::Responder);
    grdBooleanos_->installEventFilter(this);

    // The editor is a child of the numeric grid's viewport so it can be laid over the cell being
    // edited.
    txtValorN_ = new EditorValor(grdNumericos_->viewport());
    txtValorN_->setObjectName(QStringLiteral("txtValorN"));
    EdicionRejilla::Opciones opciones;
    opciones.punto = EdicionRejilla::Opciones::Punto::Caracter;
    opciones.columnaMinima = 1;
    opciones.fondo = Qt::white;
    edicion_ = new EdicionRejilla(*txtValorN_, opciones, this);
    edicion_->setRejilla(grdNumericos_);
    // Only the Valor column can be edited, and only when the numeric grid has elements, so its
    // placeholder row never opens the editor.
    edicion_->puedeEditar = [this](const QModelIndex& celda) {
        return numericos_->elementos() > 0 && celda.column() == ModeloPuntuacion::Valor;
    };
    // TextoConfirmado gets the typed text and the row's current text, and its result is stored for
    // that row; every confirmed edit ends as Hecha.
    edicion_->confirmar = [this](const QModelIndex& celda, const QString& texto) {
        numericos_->setTexto(celda.row(), TextoConfirmado(texto, numericos_->texto(celda.row())));
        return EdicionRejilla::Desenlace::Hecha;
    };

    auto* label1 = new QLabel(QStringLiteral("Elementos booleanos (Sí/No o Cierto/Falso)"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Elementos númericos"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(label1);
    disposicion->addWidget(grdBooleanos_, 1);
    disposicion->addSpacing(6);
    disposicion->addWidget(label2);
    disposicion->addWidget(grdNumericos_, 1);
    disposicion->addLayout(Botones());
    resize(560, 440);
    Vigilar({booleanos_, numericos_});
}

void frmPuntuacion::Recargar() {
    // The pending edit is cancelled first so an editor's text is never committed onto reloaded
    // rows.
    edicion_->Cancelar();
    for (ModeloPuntuacion* modelo : {booleanos_, numericos_})
        modelo->Cargar(valores(), origen().componente, origen().etapa, sesion().decimal());
}

void frmPuntuacion::Responder(const QModelIndex& celda) {
    // Clicks outside the No and Sí columns are ignored; the Sí column answers true and the No
    // column false.
    if (celda.column() == ModeloPuntuacion::No || celda.column() == ModeloPuntuacion::Si)
        booleanos_->Responder(celda.row(), celda.column() == ModeloPuntuacion::Si);
}

bool frmPuntuacion::eventFilter(QObject* objeto, QEvent* evento) {
    // Any key that produces text answers the current cell of the boolean grid and is consumed;
    // keys with no text, such as arrows, go on to VentanaEntrada::eventFilter.
    if (objeto == grdBooleanos_ && evento->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(evento)->text().isEmpty()) {
        Responder(grdBooleanos_->currentIndex());
        return true;
    }
    return VentanaEntrada::eventFilter(objeto, evento);
}

void frmPuntuacion::ConfirmarEdicion() {
    edicion_->Confirmar();
}

void frmPuntuacion::Guardar(ValoresIndicador& valores) {
    const OrigenCelda& o = origen();
    // Both models write into the same ValoresIndicador at the origin's component and stage, the
    // boolean elements first.
    booleanos_->Guardar(valores, o.componente, o.etapa, sesion().decimal());
    numericos_->Guardar(valores, o.componente, o.etapa, sesion().decimal());
}

} // namespace zenta
