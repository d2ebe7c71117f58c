/*
 * Shows how the winning alternative depends on one node's weight. The tree of requirements and
 * their weights sits on the left; the right side holds a chart, a caption and a table of the
 * weights where the winner changes. Mostrar drops the old result and keeps codigo_ if that node
 * still exists, otherwise it takes the first node. It then refills the tree and calls ElegirNodo,
 * which computes Sensibilidad for the selected node and redraws the chart, the caption and the
 * table. codigo_ is the one piece of state kept across project changes. The save buttons, chart
 * and table all read sensibilidad_.
 */
#include "ui/frmSensibilidad.hpp"

#include "analysis/SalidaAnalisis.hpp"
#include "ui/ArbolRequerimientos.hpp"
#include "ui/Estilo.hpp"
#include "ui/GraficoSensibilidad.hpp"
#include "ui/Graficos.hpp"
#include "ui/Sesion.hpp"
#include "ui/TablasAnalisis.hpp"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace zenta {
namespace {

constexpr int kFilasTablaCambios = 5; // shown without scrolling
// Upper limit, in pixels, for the tree pane's starting width that the constructor gives the
// splitter.
constexpr int kAnchoArbolMaximo = 480;

// The top-ranked alternative at weight 0, ties to the first.
int GanadoraInicial(const SensibilidadNodo& s) {
    // max_element returns the first of equal maxima. So totals {0.4, 0.7, 0.7} give index 1.
    return int(std::max_element(s.conPesoCero.begin(), s.conPesoCero.end()) - s.conPesoCero.begin());
}

} // namespace

frmSensibilidad::frmSensibilidad(AnalisisProyecto& analisis, QWidget* duenno)
    : VentanaAnalisis(analisis, "frmSensibilidad", QStringLiteral("Sensibilidad de los pesos"), duenno),
      tvwRequerimientos_(new QTreeWidget(this)), graficoSensibilidad_(new QChartView(this)),
      lblCambios_(new QLabel(this)), tblCambios_(new QTableWidget(this)) {
    tvwRequerimientos_->setObjectName(QStringLiteral("tvwRequerimientos"));
    tvwRequerimientos_->setHeaderLabel(QStringLiteral("Requerimientos y pesos"));
    tvwRequerimientos_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are read whole, scrolling sideways when the pane is narrow.
    tvwRequerimientos_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With the last section not stretched, the column keeps its content width and a horizontal
    // scroll bar appears, instead of names being cut to the pane's width.
    tvwRequerimientos_->header()->setStretchLastSection(false);
    graficoSensibilidad_->setObjectName(QStringLiteral("graficoSensibilidad"));
    graficoSensibilidad_->setRenderHint(QPainter::Antialiasing);
    lblCambios_->setObjectName(QStringLiteral("lblCambios"));
    lblCambios_->setWordWrap(true);
    tblCambios_->setObjectName(QStringLiteral("tblCambios"));
    PrepararTabla(*tblCambios_, {QStringLiteral("Peso (%)"), QStringLiteral("Ganadora antes"),
                                 QStringLiteral("Ganadora después")});

    auto* derecha = new QWidget(this);
    auto* capaDerecha = new QVBoxLayout(derecha);
    capaDerecha->setContentsMargins(0, 0, 0, 0);
    capaDerecha->addWidget(graficoSensibilidad_, 1);
    capaDerecha->addWidget(lblCambios_);
    capaDerecha->addWidget(tblCambios_);
    capaDerecha->addLayout(FilaGuardar());

    auto* division = new QSplitter(Qt::Horizontal, this);
    division->addWidget(tvwRequerimientos_);
    division->addWidget(derecha);
    // Only the right side grows when the window is widened; the tree pane keeps its width.
    division->setStretchFactor(1, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblAviso());
    capa->addWidget(division, 1);

    connect(tvwRequerimientos_, &QTreeWidget::itemSelectionChanged, this, &frmSensibilidad::ElegirNodo);
    // Both save actions do nothing while no node is analysed. The file name is "Sensibilidad "
    // followed by the node's code.
    connect(cmdGuardarGrafico(), &QPushButton::clicked, this, [this] {
        if (sensibilidad_)
            GuardarGrafico(CrearGraficoSensibilidad(datos(), *sensibilidad_, decimal()),
                           "Sensibilidad " + codigo_);
    });
    connect(cmdGuardarTabla(), &QPushButton::clicked, this, [this] {
        if (sensibilidad_)
            GuardarTabla(CsvSensibilidad(datos(), {*sensibilidad_}, decimal()), "Sensibilidad " + codigo_);
    });
    Refrescar();
    // The tree is filled by now, so its column can be measured. The pane gets the column width,
    // both frame borders and a vertical scroll bar, up to kAnchoArbolMaximo. For example, 300 +
    // 2·1 + 17 = 319 pixels, and the rest of the window's width goes to the right side.
    tvwRequerimientos_->resizeColumnToContents(0);
    const int arbol = std::min(tvwRequerimientos_->columnWidth(0) + 2 * tvwRequerimientos_->frameWidth() +
                                   tvwRequerimientos_->verticalScrollBar()->sizeHint().width(),
                               kAnchoArbolMaximo);
    division->setSizes({arbol, width() - arbol});
}

void frmSensibilidad::Mostrar() {
    // Dropped first, so an old result cannot stay on screen if no node ends up chosen.
    sensibilidad_.reset();
    // When the remembered code is no longer a node of the data, the first node is taken. datos()
    // is only read when listo().
    if (listo() && datos().BuscarNodo(codigo_) < 0)
        codigo_ = datos().nodos.front().codigo;
    LlenarArbol();
    ElegirNodo();
}

// Nodes that carry no value (the model, direct indicators of a criterion
// with subcriteria) stay in the tree for the picture but cannot be chosen.
void frmSensibilidad::LlenarArbol() {
    // With signals blocked, selecting items during the fill does not call ElegirNodo over and
    // over; Mostrar calls it once afterwards.
    const QSignalBlocker bloqueo(tvwRequerimientos_);
    if (!listo()) {
        tvwRequerimientos_->clear();
        return;
    }
    LlenarArbolRequerimientos(*tvwRequerimientos_, sesion().proyecto().modelo, VarianteArbol::ConPesos,
                              decimal());
    // The iterator visits nested items as well as top-level ones. It reselects the item whose
    // UserRole key equals codigo_, and it stops selection of every key BuscarNodo does not find.
    for (QTreeWidgetItemIterator it(tvwRequerimientos_); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const std::string clave = Std8(item->data(0, Qt::UserRole).toString());
        if (clave == codigo_)
            item->setSelected(true);
        if (datos().BuscarNodo(clave) >= 0)
            continue;
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        // The "M" item can't be selected either, but it keeps normal text and no tooltip.
        if (clave != "M") {
            item->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
            item->setToolTip(0, QStringLiteral("No interviene en la evaluación"));
        }
    }
    // The chosen node may be deep in a long tree, so it is scrolled into view.
    if (const auto elegidos = tvwRequerimientos_->selectedItems(); !elegidos.isEmpty())
        tvwRequerimientos_->scrollToItem(elegidos.front());
}

void frmSensibilidad::ElegirNodo() {
    const auto elegidos = tvwRequerimientos_->selectedItems();
    // No selection, or a key not found among the nodes, gives -1 and so no result.
    const int nodo = elegidos.isEmpty()
                         ? -1
                         : datos().BuscarNodo(Std8(elegidos.front()->data(0, Qt::UserRole).toString()));
    if (nodo >= 0 && listo()) {
        // codigo_ changes only on a valid choice. A cleared selection keeps the last code for the
        // next Mostrar.
        codigo_ = datos().nodos[std::size_t(nodo)].codigo;
        sensibilidad_ = Sensibilidad(datos(), nodo);
    } else {
        sensibilidad_.reset();
    }
    // QChartView::setChart releases ownership of the previous chart without deleting it. So the
    // old chart is deleted here, after the view holds the new one. When there is no result, an
    // empty QChart takes its place.
    QChart* anterior = graficoSensibilidad_->chart();
    graficoSensibilidad_->setChart(
        sensibilidad_ ? CrearGraficoSensibilidad(datos(), *sensibilidad_, decimal()) : new QChart);
    delete anterior;
    MostrarCambios();
    cmdGuardarGrafico()->setEnabled(sensibilidad_.has_value());
    cmdGuardarTabla()->setEnabled(sensibilidad_.has_value());
}

void frmSensibilidad::MostrarCambios() {
    // Rows are cleared first, so every call rebuilds the table from scratch.
    tblCambios_->setRowCount(0);
    if (!sensibilidad_) {
        lblCambios_->clear();
        tblCambios_->hide();
        return;
    }
    const SensibilidadNodo& s = *sensibilidad_;
    const auto nombre = [&](int a) { return Qt8(datos().alternativas[std::size_t(a)]); };
    const QString codigo = Qt8(codigo_);
    // No change of winner over the whole range: a sentence replaces the table. It names the winner
    // at weight 0 and the range from 0 to s.hermanos, with two decimals.
    if (s.cambios.empty()) {
        lblCambios_->setText(
            QStringLiteral(
                "La alternativa ganadora, %1, es la misma con cualquier peso de %2 entre 0 y %3 %.")
                .arg(nombre(GanadoraInicial(s)), codigo, TextoDecimal(s.hermanos, 2, decimal())));
        tblCambios_->hide();
        return;
    }
    lblCambios_->setText(
        QStringLiteral("<b>Cambios de la alternativa ganadora según el peso de %1</b>").arg(codigo));
    // One row per change: the weight with two decimals, then the winner before and after, looked
    // up by index in datos().alternativas.
    for (const CambioGanadora& c : s.cambios)
        AnadirFila(*tblCambios_, {CeldaNumero(TextoDecimal(c.peso, 2, decimal())), CeldaTexto(nombre(c.de)),
                                  CeldaTexto(nombre(c.a))});
    AjustarColumnas(*tblCambios_);
    AjustarAlto(*tblCambios_, kFilasTablaCambios);
    tblCambios_->show();
}

} // namespace zenta
