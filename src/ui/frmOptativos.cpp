/*
 * Value-entry window for the optional indicators, built on VentanaEntrada. A ModeloOptativos holds
 * each option's text and tick; an EdicionRejilla edits only the Valor column, and only on ticked
 * rows. A click in the Sel column ticks or unticks the row instead of opening the editor. Guardar
 * empties every value slot of the origin cell and refills only those that are ticked and read as
 * numbers. When the count of filled slots differs from what the function asks, it shows a notice
 * whose answer updates the caller's switch.
 */
#include "ui/frmOptativos.hpp"

#include "ui/CeldaValor.hpp"
#include "ui/EdicionRejilla.hpp"
#include "ui/ModeloOptativos.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"
#include "ui/ValorTecleado.hpp"
#include "ui/frmConfirmacion.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace zenta {

frmOptativos::frmOptativos(Sesion& sesion, OrigenCelda origen, bool& confirmarVacios, QWidget* padre)
    : VentanaEntrada(sesion, origen, QStringLiteral("frmOptativos"),
                     QStringLiteral("Valores de los indicadores optativos"), padre),
      avisoVacios(&frmConfirmacion::SeguirConfirmando), confirmarVacios_(confirmarVacios) {
    // The static empty function gives the model a valid reference when no function is set, and it
    // lives as long as the program.
    static const FuncionValor sinFuncion;
    const FuncionValor* f = funcion();
    modelo_ = new ModeloOptativos(f ? *f : sinFuncion, TextosGuardados(), this);

    grdOptativos_ = Rejilla(QStringLiteral("grdOptativos"), modelo_, ModeloOptativos::Enunciado);
    grdOptativos_->setColumnWidth(ModeloOptativos::Sel, 40);
    grdOptativos_->setColumnWidth(ModeloOptativos::Valor, 67);
    grdOptativos_->setColumnWidth(ModeloOptativos::Unidades, 93);
    QFont simbolos = grdOptativos_->font();
    // The font is enlarged by 1.2, so 10 points become 12.
    simbolos.setPointSizeF(simbolos.pointSizeF() * 1.2);
    grdOptativos_->setFont(simbolos);

    txtValor_ = new EditorValor(grdOptativos_->viewport());
    EdicionRejilla::Opciones opciones;
    opciones.punto = EdicionRejilla::Opciones::Punto::Caracter;
    opciones.teclaInicia = false;
    opciones.columnaMinima = 1;
    opciones.fondo = Qt::white;
    edicion_ = new EdicionRejilla(*txtValor_, opciones, this);
    edicion_->setRejilla(grdOptativos_);
    // PuedeEditar does more than decide: on the Sel column it also ticks or unticks the row.
    edicion_->puedeEditar = [this](const QModelIndex& celda) { return PuedeEditar(celda); };
    edicion_->confirmar = [this](const QModelIndex& celda, const QString& texto) {
        // The row's previous text is passed along with the typed text, and TextoConfirmado decides
        // what the row keeps.
        modelo_->setTexto(celda.row(), TextoConfirmado(texto, modelo_->texto(celda.row())));
        return EdicionRejilla::Desenlace::Hecha;
    };

    auto* lblSeleccionables =
        new QLabel(QStringLiteral("Indicadores seleccionables: %1").arg(modelo_->seleccionables()), this);
    lblSeleccionables->setObjectName(QStringLiteral("lblSeleccionables"));
    auto* label1 = new QLabel(QStringLiteral("Restantes:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    // The label starts from the model's current count and follows it through restantesCambiados.
    lblRestantes_ = new QLabel(QString::number(modelo_->restantes()), this);
    lblRestantes_->setObjectName(QStringLiteral("lblRestantes"));
    connect(modelo_, &ModeloOptativos::restantesCambiados, lblRestantes_,
            [this](int restantes) { lblRestantes_->setText(QString::number(restantes)); });

    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(lblSeleccionables);
    cuenta->addStretch();
    cuenta->addWidget(label1);
    cuenta->addWidget(lblRestantes_);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(grdOptativos_, 1);
    disposicion->addLayout(cuenta);
    disposicion->addLayout(Botones());
    resize(560, 320);
    Vigilar({modelo_});
}

// Yields one text per value slot of the origin's component and stage, formatted with the session's
// decimal separator. With no values the list is empty.
QStringList frmOptativos::TextosGuardados() {
    QStringList textos;
    if (const ValoresIndicador* v = valores())
        for (int j = 0; j < v->numValores(); ++j)
            textos << TextoValor(v->valor(origen().componente, origen().etapa, j), sesion().decimal());
    return textos;
}

void frmOptativos::Recargar() {
    // A pending edit is dropped first, so half-typed text cannot land on top of the reloaded
    // texts.
    edicion_->Cancelar();
    modelo_->Cargar(TextosGuardados());
}

void frmOptativos::Seleccionar(int fila) {
    // The model returns false when it refuses the tick; the message blames the selection limit.
    if (!modelo_->Seleccionar(fila))
        sesion().interlocutor().Mostrar(
            {"ZENTA: indicadores optativos",
             "No es posible seleccionar más indicadores. Si desea algún otro, deseleccione alguno.",
             Icono::Informacion, Botones::Aceptar});
}

bool frmOptativos::PuedeEditar(const QModelIndex& celda) {
    // With no options nothing can be edited, and no message is shown.
    if (modelo_->opciones() == 0)
        return false;
    if (celda.column() == ModeloOptativos::Sel) {
        Seleccionar(celda.row());
        // Returning false keeps the editor shut on the Sel column; the click has already toggled
        // the tick.
        return false;
    }
    if (celda.column() != ModeloOptativos::Valor)
        return false;
    if (modelo_->seleccionado(celda.row()))
        return true;
    sesion().interlocutor().Mostrar(
        {"ZENTA: indicadores optativos",
         "Para poder introducir el valor del indicador optativo, éste debe de estar "
         "seleccionado en la primera columna",
         Icono::Informacion, Botones::Aceptar});
    // A Valor cell on an unticked row stays closed after the user is told why.
    return false;
}

void frmOptativos::ConfirmarEdicion() {
    edicion_->Confirmar();
}

void frmOptativos::Guardar(ValoresIndicador& valores) {
    const OrigenCelda& o = origen();
    int llenos = 0;
    for (int j = 0; j < valores.numValores(); ++j) {
        ValorEntrada& celda = valores.valor(o.componente, o.etapa, j);
        // The old value is copied before the slot is emptied, so LeerEdicion can still compare
        // against it.
        const ValorEntrada anterior = celda;
        celda = {};
        // With 3 options where rows 0 and 2 are ticked and row 2's text is not a number, only slot
        // 0 is filled and llenos ends at 1. Slots beyond the options are always left empty.
        if (j < modelo_->opciones() && modelo_->seleccionado(j))
            if (const auto numero = LeerEdicion(modelo_->texto(j), anterior, sesion().decimal());
                numero.esNumero())
                celda = ValorEntrada::Numero(numero.numero);
        llenos += celda.esVacio() ? 0 : 1;
    }
    const FuncionValor* f = funcion();
    // The notice needs a function, a count that differs, the switch on and a notice set. Its
    // return value becomes the switch, so an answer of false stops later notices. For example,
    // optativosAValorar 2 with llenos 1 shows it.
    if (f && llenos != f->optativosAValorar && confirmarVacios_ && avisoVacios)
        confirmarVacios_ = avisoVacios(this);
}

} // namespace zenta
