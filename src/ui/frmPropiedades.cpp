/*
 * Builds the modal dialog for the project's name and its list of alternatives, in two tabs: an
 * editable project name above read-only labels with the model's header fields, and a list of
 * alternative names with add, delete and move buttons. The constructor builds both panels first,
 * then CargarProyecto fills their widgets from the session's project. Each add, delete or move
 * marks the session's alternatives as modified at once, before the dialog is accepted. Aceptar
 * checks the name, writes it to the project, applies the list through AplicarListaAlternativas and
 * marks the session changed only when the name or the alternatives really differed.
 */
#include "ui/frmPropiedades.hpp"

#include "core/Texto.hpp"
#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"
#include "ui/ListaAlternativas.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmNuevaAlternativa.hpp"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zenta {
namespace {

// A sunken label the user can select text from but not edit; the minimum width of 300 keeps the
// form's value column wide even while the label is empty.
QLabel* EtiquetaDato(const char* nombre, QWidget* padre) {
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setFrameShape(QFrame::StyledPanel);
    etiqueta->setFrameShadow(QFrame::Sunken);
    etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etiqueta->setMinimumWidth(300);
    return etiqueta;
}

// A tool button with its caption under a 28×28 arrow icon; arriba chooses the direction passed to
// IconoFlecha.
QToolButton* BotonFlecha(const char* nombre, const QString& texto, bool arriba, QWidget* padre) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setText(texto);
    boton->setIcon(IconoFlecha(arriba));
    boton->setIconSize(QSize(28, 28));
    boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    boton->setMinimumWidth(90);
    return boton;
}

} // namespace

// Both panels must exist before CargarProyecto runs, since it writes straight into their widgets.
frmPropiedades::frmPropiedades(Sesion& sesion, QWidget* padre) : QDialog(padre), sesion_(sesion) {
    setObjectName(QStringLiteral("frmPropiedades"));
    setWindowTitle(QStringLiteral("Definición de alternativas y propiedades del proyecto"));
    setModal(true);
    AplicarFuente(this);

    tspPropiedades_ = new QTabWidget(this);
    tspPropiedades_->setObjectName(QStringLiteral("tspPropiedades"));
    tspPropiedades_->addTab(CrearPanelPropiedades(), QStringLiteral("Descripción del proyecto"));
    tspPropiedades_->addTab(CrearPanelAlternativas(), QStringLiteral("Definición de alternativas"));
    // Index 1 is the alternatives tab, added second, so opening it puts keyboard focus on the
    // Agregar button.
    connect(tspPropiedades_, &QTabWidget::currentChanged, this, [this](int pestana) {
        if (pestana == 1)
            cmdAgregar_->setFocus();
    });

    // The accept button goes to Aceptar rather than to accept(), so the name can be checked and
    // the project updated before the dialog closes.
    const BotonesDialogo botones = CrearAceptarCancelar(this);
    connect(botones.aceptar, &QPushButton::clicked, this, &frmPropiedades::Aceptar);
    auto* diseno = new QVBoxLayout(this);
    diseno->addWidget(tspPropiedades_);
    diseno->addLayout(botones.fila);

    CargarProyecto();
}

QWidget* frmPropiedades::CrearPanelPropiedades() {
    // Created without a parent; addTab makes the tab widget its parent.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pctPropiedades"));
    txtProyecto_ = new QLineEdit(panel);
    txtProyecto_->setObjectName(QStringLiteral("txtProyecto"));
    SeleccionarAlEntrar(txtProyecto_);
    lblNombre_ = EtiquetaDato("lblNombre", panel);
    lblVersion_ = EtiquetaDato("lblVersion", panel);
    lblFechaElaboracion_ = EtiquetaDato("lblFechaElaboracion", panel);
    lblRealizadoPor_ = EtiquetaDato("lblRealizadoPor", panel);
    lblLocalizacion_ = EtiquetaDato("lblLocalizacion", panel);
    lblReferencia_ = EtiquetaDato("lblReferencia", panel);
    // The model's own description, shown beside the caption "Descripción".
    lblDescripcion_ = EtiquetaDato("lblDescripcion", panel);
    // Word wrap, top-left alignment and an 80-pixel minimum height let a long description run over
    // several lines inside the label.
    lblDescripcion_->setWordWrap(true);
    lblDescripcion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescripcion_->setMinimumHeight(80);

    auto* formulario = new QFormLayout(panel);
    formulario->addRow(QStringLiteral("Proyecto"), txtProyecto_);
    auto* separador = new QFrame(panel);
    separador->setFrameShape(QFrame::HLine);
    separador->setFrameShadow(QFrame::Sunken);
    // The separator row parts the editable project name from the model data below it, which this
    // dialog only shows.
    formulario->addRow(separador);
    formulario->addRow(QStringLiteral("Nombre del modelo"), lblNombre_);
    formulario->addRow(QStringLiteral("Versión Nº"), lblVersion_);
    formulario->addRow(QStringLiteral("Fecha de elaboración"), lblFechaElaboracion_);
    formulario->addRow(QStringLiteral("Realizado por"), lblRealizadoPor_);
    formulario->addRow(QStringLiteral("Localización "), lblLocalizacion_);
    formulario->addRow(QStringLiteral("Referencia"), lblReferencia_);
    formulario->addRow(QStringLiteral("Descripción"), lblDescripcion_);
    return panel;
}

QWidget* frmPropiedades::CrearPanelAlternativas() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pctAlternativas"));
    lstAlternativas_ = new QListWidget(panel);
    lstAlternativas_->setObjectName(QStringLiteral("lstAlternativas"));
    lstAlternativas_->setMinimumSize(300, 220);
    connect(lstAlternativas_, &QListWidget::itemSelectionChanged, this, &frmPropiedades::ActualizarBotones);

    cmdAgregar_ = new QPushButton(QStringLiteral("Agregar"), panel);
    cmdAgregar_->setObjectName(QStringLiteral("cmdAgregar"));
    cmdEliminar_ = new QPushButton(QStringLiteral("Eliminar"), panel);
    cmdEliminar_->setObjectName(QStringLiteral("cmdEliminar"));
    cmdSubir_ = BotonFlecha("cmdSubir", QStringLiteral("subir"), true, panel);
    cmdBajar_ = BotonFlecha("cmdBajar", QStringLiteral("bajar"), false, panel);
    connect(cmdAgregar_, &QPushButton::clicked, this, &frmPropiedades::Agregar);
    connect(cmdEliminar_, &QPushButton::clicked, this, &frmPropiedades::Eliminar);
    connect(cmdSubir_, &QToolButton::clicked, this, &frmPropiedades::Subir);
    connect(cmdBajar_, &QToolButton::clicked, this, &frmPropiedades::Bajar);

    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdAgregar_);
    botones->addWidget(cmdEliminar_);
    botones->addSpacing(16);
    botones->addWidget(cmdSubir_, 0, Qt::AlignHCenter);
    botones->addWidget(cmdBajar_, 0, Qt::AlignHCenter);
    botones->addStretch();
    auto* diseno = new QHBoxLayout(panel);
    diseno->addWidget(lstAlternativas_, 1);
    diseno->addLayout(botones);
    return panel;
}

void frmPropiedades::CargarProyecto() {
    // Empty fields are skipped, so their labels keep the text they already have, which on the
    // first load is none.
    const Proyecto& proyecto = sesion_.proyecto();
    if (!proyecto.nombre.empty())
        txtProyecto_->setText(Qt8(proyecto.nombre));
    const Modelo& modelo = proyecto.modelo;
    // Each label is paired with a pointer to its model field, so a new header field needs one row
    // here and one form row in CrearPanelPropiedades.
    const std::pair<QLabel*, const std::string*> cabecera[] = {{lblNombre_, &modelo.nombre},
                                                               {lblFechaElaboracion_, &modelo.fecha},
                                                               {lblRealizadoPor_, &modelo.autor},
                                                               {lblVersion_, &modelo.version},
                                                               {lblLocalizacion_, &modelo.localizacion},
                                                               {lblReferencia_, &modelo.referencia},
                                                               {lblDescripcion_, &modelo.descripcion}};
    for (const auto& [etiqueta, texto] : cabecera)
        if (!texto->empty())
            etiqueta->setText(Qt8(*texto));

    // Clearing first means a second call does not duplicate names; after refilling no row is
    // selected, so the three list buttons start disabled.
    lstAlternativas_->clear();
    for (const auto& nombre : NombresAlternativas(proyecto))
        lstAlternativas_->addItem(Qt8(nombre));
    cmdEliminar_->setEnabled(false);
    cmdSubir_->setEnabled(false);
    cmdBajar_->setEnabled(false);
}

// Reads the names in display order, top to bottom, back into UTF-8 strings; an empty list gives an
// empty vector.
std::vector<std::string> frmPropiedades::lista() const {
    std::vector<std::string> nombres;
    for (int fila = 0; fila < lstAlternativas_->count(); ++fila)
        nombres.push_back(Std8(lstAlternativas_->item(fila)->text()));
    return nombres;
}

// A current row can exist with nothing selected, so Eliminar follows the item's own selection.
// With no selection or a single item the move buttons are not touched; otherwise Subir is off only
// on the first row and Bajar only on the last, e.g. row 0 of 3 gives Subir off and Bajar on.
void frmPropiedades::ActualizarBotones() {
    const int fila = lstAlternativas_->currentRow();
    const bool seleccionada = fila >= 0 && lstAlternativas_->item(fila)->isSelected();
    cmdEliminar_->setEnabled(seleccionada);
    if (!seleccionada || lstAlternativas_->count() <= 1)
        return;
    cmdSubir_->setEnabled(fila > 0);
    cmdBajar_->setEnabled(fila < lstAlternativas_->count() - 1);
}

void frmPropiedades::AgregarAlternativa(const QString& cAlternativa) {
    // The new name is appended without being selected, so ActualizarBotones still sees the
    // previous selection.
    lstAlternativas_->addItem(cAlternativa);
    ActualizarBotones();
    sesion_.marcarAlternativasModificadas();
}

void frmPropiedades::Agregar() {
    // The new-name dialog gets the current names and the session's interlocutor; only an accepted
    // dialog adds its denominacion.
    frmNuevaAlternativa dialogo(lista(), sesion_.interlocutor(), this);
    if (dialogo.exec() == QDialog::Accepted)
        AgregarAlternativa(dialogo.denominacion());
}

void frmPropiedades::Eliminar() {
    const int fila = lstAlternativas_->currentRow();
    if (fila < 0)
        return;
    // takeItem only detaches the item from the list, so it is deleted here.
    delete lstAlternativas_->takeItem(fila);
    // With the current row and selection both cleared nothing is chosen, so all three buttons are
    // disabled directly.
    lstAlternativas_->setCurrentRow(-1);
    lstAlternativas_->clearSelection();
    cmdSubir_->setEnabled(false);
    cmdBajar_->setEnabled(false);
    cmdEliminar_->setEnabled(false);
    sesion_.marcarAlternativasModificadas();
}

// The item is taken out and put back at fila + desplazamiento, and the current row follows it: row
// 2 with -1 goes to row 1. A move past either end, such as -1 from row 0, returns without marking
// anything.
void frmPropiedades::Mover(int desplazamiento) {
    const int fila = lstAlternativas_->currentRow();
    const int destino = fila + desplazamiento;
    if (fila < 0 || destino < 0 || destino >= lstAlternativas_->count())
        return;
    QListWidgetItem* elemento = lstAlternativas_->takeItem(fila);
    lstAlternativas_->insertItem(destino, elemento);
    lstAlternativas_->setCurrentRow(destino);
    ActualizarBotones();
    sesion_.marcarAlternativasModificadas();
}

void frmPropiedades::Subir() {
    Mover(-1);
}
void frmPropiedades::Bajar() {
    Mover(1);
}

void frmPropiedades::Aceptar() {
    Proyecto& proyecto = sesion_.proyecto();
    const std::string nombre = Std8(txtProyecto_->text());
    // When the name draws the equals-sign warning, nothing is written to the project and the
    // dialog stays open on the first tab with the name selected for retyping.
    if (auto aviso = AvisoSignoIgual("El nombre del proyecto", nombre)) {
        sesion_.interlocutor().Mostrar(
            {"ZENTA USUARIO: propiedades", *aviso, Icono::Critico, Botones::Aceptar});
        tspPropiedades_->setCurrentIndex(0);
        txtProyecto_->setFocus();
        txtProyecto_->selectAll();
        return;
    }
    // The change flag starts from the name alone; the alternatives can only add to it.
    bool cambio = nombre != proyecto.nombre;
    proyecto.nombre = nombre;
    const auto nombres = lista();
    // An empty list only brings an informational message: the project's alternatives are left as
    // they were and the dialog still closes.
    if (nombres.empty()) {
        sesion_.interlocutor().Mostrar(
            {"ZENTA USUARIO: propiedades",
             "No ha definido ninguna alternativa.\r\rDeberá definirlas posteriormente  desde el menú "
             "\"Proyecto > Propiedades\"\ro importándolas desde un archivo en formato '*.csv'.",
             Icono::Informacion, Botones::Aceptar});
    } else if (AplicarListaAlternativas(proyecto, nombres)) {
        cambio = true;
        // AplicarListaAlternativas returning true means the alternatives changed, and listeners
        // are told through the session's alternativasCambiadas signal.
        emit sesion_.alternativasCambiadas();
    }
    // Accepting without any edit leaves the project unmarked, even though list edits already
    // marked the alternatives as modified.
    if (cambio)
        sesion_.marcarCambios();
    accept();
}

} // namespace zenta
