#include "ui/PanelValores.hpp"

#include "ui/AnchosColumnas.hpp"
#include "ui/DelegadoCeldas.hpp"
#include "ui/Rotulos.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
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

constexpr int kAltoFila = 21;      // 315 twips: one line of text
constexpr int kLineasCabecera = 3; // a value column's caption wraps onto three lines at most
constexpr int kMarcoActual = 2;    // the current cell's frame
constexpr int kFilasSinVista = 60; // rows measured before the grid has its size

int Suma(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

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
    // Names wrap onto as many lines as their rows hold (MedidasArbol makes
    // the rows high enough).
    arbol_->setWordWrap(true);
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
        AjustarAltos();
    });
    // Once the user has placed the splitter, resizing keeps its proportions.
    connect(ajuste_, &QSplitter::splitterMoved, this, [this] { repartoManual_ = true; });
    // Rows scrolled into view may hold wider values.
    connect(valores_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PanelValores::MedirValoresPronto);
    ajuste_->installEventFilter(this);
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
    if (valores_->model())
        connect(valores_->model(), &QAbstractItemModel::dataChanged, this, &PanelValores::MedirValoresPronto,
                Qt::UniqueConnection);
    sinMedir_ = true;
    if (isVisible())
        Medir();
}

void PanelValores::Medir() {
    sinMedir_ = false;
    medidas_ = MedidasArbol(*arbol_);
    anchosConAltos_.clear();
    MedirTitulos();
    anchosCeldas_.clear();
    MedirValores();
    repartoManual_ = false;
    Repartir();
    AjustarArbol();
    AjustarValores();
}

// A hidden layout (the one not in use) is not kept up to date as the window
// is resized: it catches up when shown.
void PanelValores::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (sinMedir_) {
        Medir();
        return;
    }
    if (!repartoManual_)
        Repartir();
    AjustarArbol();
    AjustarValores();
}

// Each tree column as wide as its longest name when the room allows;
// otherwise the names wrap (MedidasArbol says how wide each column gets),
// and the rows of both grids grow to hold their lines.
void PanelValores::AjustarArbol() {
    const int columnas = arbol_->horizontalHeader()->count();
    const std::vector<int> anchos = medidas_.Anchos(arbol_->viewport()->width());
    if (columnas < 1 || static_cast<int>(anchos.size()) != columnas)
        return;
    {
        QSignalBlocker bloqueo(arbol_->horizontalHeader());
        for (int c = 0; c < columnas; ++c)
            arbol_->setColumnWidth(c, anchos[static_cast<std::size_t>(c)]);
    }
    AjustarAltos();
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

// The heights follow the tree's column widths alone: they are worked out
// again only when those change, and both grids take them, so each value
// stays beside its indicator.
void PanelValores::AjustarAltos() {
    std::vector<int> anchos;
    for (int c = 0; c < arbol_->horizontalHeader()->count(); ++c)
        anchos.push_back(arbol_->columnWidth(c));
    if (anchos == anchosConAltos_)
        return;
    anchosConAltos_ = anchos;
    const std::vector<int> altos = medidas_.Altos(anchos, kAltoFila);
    for (QTableView* rejilla : {arbol_, valores_}) {
        if (!rejilla->model() || rejilla->model()->rowCount() != static_cast<int>(altos.size()))
            continue;
        for (int f = 0; f < static_cast<int>(altos.size()); ++f)
            if (rejilla->rowHeight(f) != altos[static_cast<std::size_t>(f)])
                rejilla->setRowHeight(f, altos[static_cast<std::size_t>(f)]);
    }
}

// Each value column as narrow as its caption on at most three lines and
// the values it shows allow; room to spare is shared out.
void PanelValores::AjustarValores() {
    const std::vector<int> anchos = AnchosValores();
    if (anchos.empty())
        return;
    const int sobra =
        std::max(0, valores_->viewport()->width() - Suma(anchos)) / static_cast<int>(anchos.size());
    for (std::size_t c = 0; c < anchos.size(); ++c)
        valores_->setColumnWidth(static_cast<int>(c), anchos[c] + sobra);
}

std::vector<int> PanelValores::AnchosValores() const {
    std::vector<int> anchos = anchosTitulos_;
    const int margen = MargenCelda(*valores_) + kMarcoActual;
    for (std::size_t c = 0; c < anchos.size() && c < anchosCeldas_.size(); ++c)
        anchos[c] = std::max(anchos[c], anchosCeldas_[c] + margen);
    return anchos;
}

void PanelValores::MedirTitulos() {
    anchosTitulos_.clear();
    const QHeaderView& cabecera = *valores_->horizontalHeader();
    for (int c = 0; c < cabecera.count(); ++c)
        anchosTitulos_.push_back(AnchoEnLineas(cabecera.fontMetrics(),
                                               valores_->model()->headerData(c, Qt::Horizontal).toString(),
                                               kLineasCabecera) +
                                 MargenCabecera(cabecera));
}

// The widest text of each value column among the rows on screen (the first
// rows while the grid is hidden). True when a column needs more room.
bool PanelValores::MedirValores() {
    const QAbstractItemModel* modelo = valores_->model();
    if (!modelo)
        return false;
    const int filas = modelo->rowCount();
    anchosCeldas_.resize(static_cast<std::size_t>(modelo->columnCount()), 0);
    int primera = 0;
    int ultima = std::min(filas, kFilasSinVista) - 1;
    if (valores_->isVisible()) {
        primera = std::max(0, valores_->rowAt(0));
        const int abajo = valores_->rowAt(valores_->viewport()->height() - 1);
        ultima = abajo >= 0 ? abajo : filas - 1;
    }
    const QFontMetrics metrica(valores_->font());
    bool crece = false;
    for (int f = primera; f <= ultima; ++f)
        for (std::size_t c = 0; c < anchosCeldas_.size(); ++c) {
            const int ancho =
                metrica.horizontalAdvance(modelo->index(f, static_cast<int>(c)).data().toString());
            if (ancho > anchosCeldas_[c]) {
                anchosCeldas_[c] = ancho;
                crece = true;
            }
        }
    return crece;
}

// Values change by the screenful (another alternative, stage or component)
// or one at a time: they are measured once the view has settled.
void PanelValores::MedirValoresPronto() {
    if (valoresPorMedir_)
        return;
    valoresPorMedir_ = true;
    QTimer::singleShot(0, this, [this] {
        valoresPorMedir_ = false;
        if (sinMedir_ || !MedirValores())
            return;
        if (!repartoManual_)
            Repartir();
        AjustarValores();
    });
}

// The value grid takes what its columns need and the tree the rest; when
// the tree could show every name on one line and room is left, the values
// get it. When the values cannot all be shown, they scroll sideways and the
// tree keeps the words of its names, and up to half the room for the rest.
// Done as the splitter is resized, before it resizes the grids, so they are
// laid out once.
void PanelValores::Repartir() {
    const int total = ajuste_->width() - ajuste_->handleWidth();
    if (total < 200)
        return;
    const int marcoArbol = 2 * arbol_->frameWidth();
    const int marcoValores = valores_->verticalScrollBar()->sizeHint().width() + 2 * valores_->frameWidth();
    const int valores = Suma(AnchosValores()) + marcoValores;
    const int arbolDeseado = Suma(medidas_.deseados()) + marcoArbol;
    const int arbolMinimo = Suma(medidas_.minimos()) + marcoArbol;
    int paraValores = valores;
    if (valores + arbolDeseado <= total)
        paraValores = total - arbolDeseado;
    else if (valores + arbolMinimo > total)
        paraValores = std::max(total - std::max(arbolMinimo, std::min(arbolDeseado, total / 2)), total / 4);
    ajuste_->setSizes({total - paraValores, paraValores});
}

bool PanelValores::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Resize && isVisible() && !sinMedir_) {
        if (objeto == ajuste_ && !repartoManual_)
            Repartir();
        else if (objeto == arbol_->viewport())
            AjustarArbol();
        else if (objeto == valores_->viewport())
            AjustarValores();
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zenta
