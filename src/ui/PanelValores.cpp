#include "ui/PanelValores.hpp"

#include "ui/AnchosColumnas.hpp"
#include "ui/DelegadoCeldas.hpp"
#include "ui/Rotulos.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <numeric>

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
constexpr int kLineasCabecera = 3;      // a subcomponent's caption wraps onto a third line
constexpr int kMinimoOtraColumna = 60;  // a tree column next to the indicators keeps its code
constexpr int kAnchoMinimoColumna = 80; // 1200 twips
constexpr int kMargenCelda = 12;        // text padding and grid line

// The indicator column's rows are one line high: its names are cut at the
// end of the line, not at the last whole word (which hides more).
class SinAjusteDeLinea : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        opcion->features &= ~QStyleOptionViewItem::WrapText;
    }
};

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
    rejilla->horizontalHeader()->setFixedHeight(kLineasCabecera * rejilla->fontMetrics().lineSpacing() + 8);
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
    // Captions are never cut (eliding would measure a two-line caption as
    // one line): tabs that do not fit scroll, and each has its tooltip.
    pestanas_->setElideMode(Qt::ElideNone);
    pestanas_->setUsesScrollButtons(true);
    ajuste_ = new QSplitter(Qt::Horizontal, this);
    ajuste_->setObjectName(ajuste);
    ajuste_->setChildrenCollapsible(false);
    arbol_ = NuevaRejilla(arbol, ajuste_);
    arbol_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    arbol_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    arbol_->setMouseTracking(true);
    // A requirement or criterion spanning several rows shows its name on as many lines.
    arbol_->setWordWrap(true);
    sinAjuste_ = new SinAjusteDeLinea(arbol_);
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
    for (int k = 0; k < pestanas_->count(); ++k)
        pestanas_->setTabToolTip(k, pestanas_->tabText(k));
    for (int c = 0; c < arbol_->horizontalHeader()->count(); ++c)
        arbol_->setItemDelegateForColumn(c, nullptr);
    if (arbol_->horizontalHeader()->count() > 0)
        arbol_->setItemDelegateForColumn(arbol_->horizontalHeader()->count() - 1, sinAjuste_);
    anchosArbol_ = arbol_->model() ? AnchosDeseados(*arbol_->model(), arbol_->fontMetrics(),
                                                    arbol_->horizontalHeader()->fontMetrics(), kMargenCelda)
                                   : std::vector<int>();
    Repartir();
    AjustarArbol();
    AjustarValores();
}

// Each tree column as wide as its longest name. When the room is short the
// indicator names (with their units) come first, the other columns share
// the rest and their longest names give way first (tooltips hold them
// whole); room to spare goes to the indicator column.
void PanelValores::AjustarArbol() {
    const int columnas = arbol_->horizontalHeader()->count();
    if (columnas < 1 || static_cast<int>(anchosArbol_.size()) != columnas)
        return;
    const int ancho = arbol_->viewport()->width();
    const std::vector<int> otros(anchosArbol_.begin(), anchosArbol_.end() - 1);
    const int pedidoOtros = std::accumulate(otros.begin(), otros.end(), 0);
    int minimoOtros = 0;
    for (int pedido : otros)
        minimoOtros += std::min(pedido, kMinimoOtraColumna);
    const int indicador = std::min(anchosArbol_.back(), std::max(ancho - minimoOtros, ancho - pedidoOtros));
    const std::vector<int> anchos =
        RepartirAncho(otros, std::vector<int>(otros.size(), 1), ancho - indicador);
    QSignalBlocker bloqueo(arbol_->horizontalHeader());
    int usado = 0;
    for (int c = 0; c < columnas - 1; ++c) {
        arbol_->setColumnWidth(c, anchos[static_cast<std::size_t>(c)]);
        usado += anchos[static_cast<std::size_t>(c)];
    }
    arbol_->setColumnWidth(columnas - 1, std::max(indicador, ancho - usado));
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

// Each value column as wide as its header's lines (component or
// alternative name), and when the room is short as its longest word, the
// header wrapping onto more lines; never narrower than its tags. Room to
// spare is shared out.
void PanelValores::AjustarValores() {
    const std::vector<int> pedidos = AnchosValores(false);
    if (pedidos.empty())
        return;
    const int ancho = valores_->viewport()->width();
    const std::vector<int> anchos = RepartirAncho(pedidos, AnchosValores(true), ancho);
    const int sobra = std::max(0, ancho - std::accumulate(anchos.begin(), anchos.end(), 0)) /
                      static_cast<int>(anchos.size());
    for (std::size_t c = 0; c < anchos.size(); ++c)
        valores_->setColumnWidth(static_cast<int>(c), anchos[c] + sobra);
}

std::vector<int> PanelValores::AnchosValores(bool minimos) const {
    std::vector<int> anchos;
    const QFontMetrics metrica = valores_->horizontalHeader()->fontMetrics();
    for (int c = 0; c < valores_->horizontalHeader()->count(); ++c) {
        const QString cabecera = valores_->model()->headerData(c, Qt::Horizontal).toString();
        const int texto = minimos ? AnchoPalabra(metrica, cabecera) : AnchoTexto(metrica, cabecera);
        anchos.push_back(std::max(AnchoMinimoColumna(), texto + kMargenCelda));
    }
    return anchos;
}

int PanelValores::AnchoMinimoColumna() const {
    // Wide enough for the "<puntuación>" tag.
    return std::max(kAnchoMinimoColumna,
                    valores_->fontMetrics().horizontalAdvance(QStringLiteral("<puntuación>")) + 14);
}

// The value grid takes what its columns ask for, or when the room is short
// what their headers need wrapped; the tree takes the rest. The tree never
// gets less than two fifths, the values never less than a quarter.
void PanelValores::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (!repartido_)
        Repartir();
}

void PanelValores::Repartir() {
    const int total = ajuste_->width();
    if (total < 200)
        return;
    repartido_ = true;
    const int marco = valores_->verticalScrollBar()->sizeHint().width() + 2 * valores_->frameWidth() + 2;
    const std::vector<int> pedidos = AnchosValores(false);
    const std::vector<int> minimos = AnchosValores(true);
    const int pedido = std::accumulate(pedidos.begin(), pedidos.end(), 0) + marco;
    const int minimo = std::accumulate(minimos.begin(), minimos.end(), 0) + marco;
    const int paraValores =
        std::clamp(std::min(pedido, std::max(minimo, total / 2)), total / 4, total * 3 / 5);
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
