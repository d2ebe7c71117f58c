/*
 * Lays out the read-only previews of a model in two splitters: properties, components and stages
 * side by side above, and below a stack that shows either the requirements report or the
 * requirements tree. Mostrar empties every pane, writes the properties, fills the requirements
 * view asked for, then the components and stages, and finally sizes the top panes to their
 * contents. MostrarArbol only switches the stacked page and fills nothing.
 */
#include "ui/PanelModelo.hpp"

#include "ui/ArbolRequerimientos.hpp"
#include "ui/Estilo.hpp"
#include "ui/InformeModelo.hpp"
#include "ui/InformeRequerimientos.hpp"
#include "ui/TextoRico.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace zenta {
namespace {

QTextEdit* NuevoTextoRico(const char* nombre, QWidget* padre) {
    auto* texto = new QTextEdit(padre);
    texto->setObjectName(QLatin1String(nombre));
    texto->setReadOnly(true);
    // The text is only ever rewritten by code, so no undo history is kept.
    texto->setUndoRedoEnabled(false);
    texto->setFont(FuenteZenta(kPuntosTextoRico));
    return texto;
}

// A pane under its caption.
QWidget* ConRotulo(const QString& rotulo, QWidget* contenido) {
    // The box has no parent yet; it gets one when the splitter takes it.
    auto* caja = new QWidget;
    auto* capas = new QVBoxLayout(caja);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(2);
    auto* etiqueta = new QLabel(rotulo, caja);
    etiqueta->setBuddy(contenido);
    capas->addWidget(etiqueta);
    capas->addWidget(contenido, 1);
    return caja;
}

} // namespace

PanelModelo::PanelModelo(QWidget* padre)
    : QGroupBox(QStringLiteral("Modelo"), padre), propiedades_(NuevoTextoRico("rtfPropiedades", this)),
      requerimientos_(NuevoTextoRico("rtfRequerimientos", this)), arbol_(new QTreeWidget(this)),
      pilaRequerimientos_(new QStackedWidget(this)), componentes_(NuevoTextoRico("rtfComponentes", this)),
      etapas_(NuevoTextoRico("rtfEtapas", this)) {
    setObjectName(QStringLiteral("fmeProyecto"));
    // Names of components and stages are short and read better whole than broken.
    componentes_->setLineWrapMode(QTextEdit::NoWrap);
    etapas_->setLineWrapMode(QTextEdit::NoWrap);
    arbol_->setObjectName(QStringLiteral("tvwRequerimientos"));
    arbol_->setHeaderHidden(true);
    arbol_->setFont(FuenteZenta(kPuntosTextoRico));
    arbol_->setIconSize(QSize(16, 16));
    // The single column grows to its widest item instead of stretching, so long items scroll
    // sideways rather than being cut.
    arbol_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    arbol_->header()->setStretchLastSection(false);
    // The order of the pages does not matter: MostrarArbol picks them by widget.
    pilaRequerimientos_->addWidget(requerimientos_);
    pilaRequerimientos_->addWidget(arbol_);

    // The short texts side by side above, the long report below across the whole width.
    auto* superior = new QSplitter(Qt::Horizontal);
    // Kept so AjustarPaneles can read and set the sizes of these three panes.
    superior_ = superior;
    superior->addWidget(ConRotulo(QStringLiteral("Propiedades:"), propiedades_));
    superior->addWidget(ConRotulo(QStringLiteral("Componentes:"), componentes_));
    superior->addWidget(ConRotulo(QStringLiteral("Etapas del ciclo de vida:"), etapas_));
    // Until AjustarPaneles sets sizes, the room is shared out 5:3:3.
    superior->setStretchFactor(0, 5);
    superior->setStretchFactor(1, 3);
    superior->setStretchFactor(2, 3);
    // No pane can be dragged down to nothing.
    superior->setChildrenCollapsible(false);

    auto* general = new QSplitter(Qt::Vertical);
    general->addWidget(superior);
    general->addWidget(ConRotulo(QStringLiteral("Requerimientos:"), pilaRequerimientos_));
    general->setStretchFactor(0, 2);
    general->setStretchFactor(1, 3);
    general->setChildrenCollapsible(false);

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(general);
}

void PanelModelo::MostrarArbol(bool arbol) {
    // The cast gives both branches of the conditional the same type.
    pilaRequerimientos_->setCurrentWidget(arbol ? static_cast<QWidget*>(arbol_) : requerimientos_);
}

bool PanelModelo::arbolVisible() const {
    return pilaRequerimientos_->currentWidget() == arbol_;
}

void PanelModelo::VaciarVistas() {
    // The properties are not emptied here; Mostrar empties them itself.
    EscritorTextoRico::Vaciar(*requerimientos_->document());
    arbol_->clear();
    EscritorTextoRico::Vaciar(*componentes_->document());
    EscritorTextoRico::Vaciar(*etapas_->document());
}

void PanelModelo::Mostrar(const Modelo& modelo, VistaRequerimientos vista, char decimal) {
    EscritorTextoRico::Vaciar(*propiedades_->document());
    // The requirements view not chosen stays empty: with Arbol the report page is blank.
    VaciarVistas();
    EscribirPropiedadesModelo(*propiedades_->document(), modelo);
    switch (vista) {
    case VistaRequerimientos::Ninguna:
        // With no view the components and stages stay empty and the panes are not resized.
        return;
    case VistaRequerimientos::Informe:
        EscribirInformeRequerimientos(*requerimientos_->document(), modelo, decimal);
        break;
    case VistaRequerimientos::Arbol:
        LlenarArbolRequerimientos(*arbol_, modelo, VarianteArbol::SinPesos, decimal);
        break;
    case VistaRequerimientos::ArbolConPesos:
        LlenarArbolRequerimientos(*arbol_, modelo, VarianteArbol::ConPesos, decimal);
        break;
    }
    EscribirComponentes(*componentes_->document(), modelo);
    EscribirEtapas(*etapas_->document(), modelo);
    // Run after the texts are written, so idealWidth measures the new contents.
    AjustarPaneles();
}

// Components and stages are lists of short names that read best whole:
// their panes take the width of their longest line, the properties (which
// wrap) what is left, and never less than a third.
void PanelModelo::AjustarPaneles() {
    const int total = superior_->width();
    // Below 300 px (a splitter not laid out yet, for one) the stretch factors are left to share
    // the room.
    if (total < 300)
        return;
    auto ancho = [](const QTextEdit* panel) {
        // With wrapping off, idealWidth is the longest line; the frame on both sides, a vertical
        // scroll bar's width in case one appears and 4 px of slack are added.
        return static_cast<int>(std::ceil(panel->document()->idealWidth())) + 2 * panel->frameWidth() +
               panel->verticalScrollBar()->sizeHint().width() + 4;
    };
    const int componentes = ancho(componentes_);
    const int etapas = ancho(etapas_);
    const int libre = total - superior_->handleWidth() * 2;
    // With total 900 and handles of 5 px, libre is 890 and the limit 593; panes of 200 and 180
    // fit, giving sizes 510, 200 and 180, so the properties always keep at least a third.
    if (componentes + etapas > libre * 2 / 3)
        return; // the stretch factors share the room as well as anything
    superior_->setSizes({libre - componentes - etapas, componentes, etapas});
}

} // namespace zenta
