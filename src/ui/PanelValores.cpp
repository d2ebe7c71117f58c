#include "ui/PanelValores.hpp"

#include "ui/DelegadoCeldas.hpp"
#include "ui/Rotulos.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace zenta {
namespace {

// Tabs tall enough for a subcomponent's caption on its second line.
class TiraPestanas : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int indice) const override {
        QSize tam = QTabBar::tabSizeHint(indice);
        const auto lineas = tabText(indice).count(QLatin1Char('\n')) + 1;
        tam.setHeight(std::max(tam.height(), static_cast<int>(lineas) * fontMetrics().lineSpacing() + 10));
        return tam;
    }
};

constexpr int kAltoFila = 21;           // 315 twips
constexpr int kAltoCabecera = 42;       // room for a subcomponent on a second line
constexpr int kAnchoMinimoColumna = 80; // 1200 twips

QTableView* NuevaRejilla(const QString& nombre, QWidget* padre) {
    auto* rejilla = new QTableView(padre);
    rejilla->setObjectName(nombre);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    rejilla->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    rejilla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rejilla->verticalHeader()->hide();
    rejilla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla->verticalHeader()->setDefaultSectionSize(kAltoFila);
    rejilla->verticalHeader()->setMinimumSectionSize(kAltoFila);
    rejilla->horizontalHeader()->setFixedHeight(kAltoCabecera);
    rejilla->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    rejilla->horizontalHeader()->setHighlightSections(false);
    rejilla->setWordWrap(false);
    PintarCeldasConSuColor(rejilla);
    return rejilla;
}

} // namespace

PanelValores::PanelValores(const QString& pestanas, const QString& arbol, const QString& ajuste,
                           const QString& valores, QWidget* padre)
    : QWidget(padre) {
    pestanas_ = new TiraPestanas(this);
    pestanas_->setObjectName(pestanas);
    pestanas_->setExpanding(true);
    pestanas_->setDrawBase(true);
    pestanas_->setElideMode(Qt::ElideRight);
    ajuste_ = new QSplitter(Qt::Horizontal, this);
    ajuste_->setObjectName(ajuste);
    ajuste_->setChildrenCollapsible(false);
    arbol_ = NuevaRejilla(arbol, ajuste_);
    arbol_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    arbol_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    arbol_->setMouseTracking(true);
    arbol_->viewport()->setCursor(Qt::PointingHandCursor);
    valores_ = NuevaRejilla(valores, ajuste_);
    valores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ajuste_->addWidget(arbol_);
    ajuste_->addWidget(valores_);
    ajuste_->setStretchFactor(0, 2);
    ajuste_->setStretchFactor(1, 1);
    arbol_->setMinimumWidth(120);
    valores_->setMinimumWidth(34); // 500 twips

    connect(valores_->verticalScrollBar(), &QScrollBar::valueChanged, arbol_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(arbol_->verticalScrollBar(), &QScrollBar::valueChanged, valores_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(arbol_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int seccion, int, int) {
        // After the user widens a column the last one takes what is left.
        if (seccion != arbol_->horizontalHeader()->count() - 1)
            AjustarArbolUltima();
    });
    arbol_->viewport()->installEventFilter(this);
    valores_->viewport()->installEventFilter(this);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(4, 4, 4, 4);
    disposicion->setSpacing(0);
    disposicion->addWidget(pestanas_);
    disposicion->addWidget(ajuste_, 1);
}

void PanelValores::Ajustar() {
    // A strip filled while hidden does not ask its layout for room by itself.
    pestanas_->setMinimumHeight(std::max(24, pestanas_->count() > 0 ? pestanas_->sizeHint().height() : 0));
    AjustarArbol();
    AjustarValores();
}

// Every tree column gets an equal share and the indicator column two.
void PanelValores::AjustarArbol() {
    const int columnas = arbol_->horizontalHeader()->count();
    if (columnas < 1)
        return;
    const int ancho = arbol_->viewport()->width();
    const int parte = std::max(60, ancho / (columnas + 1));
    QSignalBlocker bloqueo(arbol_->horizontalHeader());
    for (int c = 0; c < columnas - 1; ++c)
        arbol_->setColumnWidth(c, parte);
    arbol_->setColumnWidth(columnas - 1, std::max(2 * parte, ancho - parte * (columnas - 1)));
}

void PanelValores::AjustarArbolUltima() {
    auto* cabecera = arbol_->horizontalHeader();
    const int columnas = cabecera->count();
    if (columnas < 2)
        return;
    int usado = 0;
    for (int c = 0; c < columnas - 1; ++c)
        usado += cabecera->sectionSize(c);
    const int resto = arbol_->viewport()->width() - usado;
    if (resto > arbol_->viewport()->width() / columnas) {
        QSignalBlocker bloqueo(cabecera);
        arbol_->setColumnWidth(columnas - 1, resto);
    }
}

// The value columns share the width, none narrower than 80 pixels.
void PanelValores::AjustarValores() {
    const int columnas = valores_->horizontalHeader()->count();
    if (columnas < 1)
        return;
    const int ancho = valores_->viewport()->width();
    const int minimo = AnchoMinimoColumna();
    const int parte = ancho / columnas <= minimo ? minimo : ancho / columnas;
    for (int c = 0; c < columnas; ++c)
        valores_->setColumnWidth(c, parte);
}

int PanelValores::AnchoMinimoColumna() const {
    // Wide enough for the "<puntuación>" tag.
    return std::max(kAnchoMinimoColumna,
                    valores_->fontMetrics().horizontalAdvance(QStringLiteral("<puntuación>")) + 14);
}

// The tree takes two thirds of the width, less when the value columns need
// more room to show without scrolling, but never less than two fifths.
void PanelValores::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (repartido_ || width() < 200)
        return;
    repartido_ = true;
    const int total = ajuste_->width();
    const int columnas = std::max(1, valores_->horizontalHeader()->count());
    const int necesario =
        columnas * AnchoMinimoColumna() + valores_->verticalScrollBar()->sizeHint().width() + 4;
    const int paraValores = std::clamp(necesario, total / 3, total * 3 / 5);
    ajuste_->setSizes({total - paraValores, paraValores});
}

bool PanelValores::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Resize) {
        if (objeto == arbol_->viewport())
            AjustarArbol();
        else if (objeto == valores_->viewport())
            AjustarValores();
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zenta
