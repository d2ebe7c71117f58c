/*
 * Shows the outcome of a robustness analysis. It has a headline naming the most probable winner, a
 * horizontal stacked bar chart of how often each alternative took each rank, and two tables. One
 * table gives the share per rank plus the mean, 5th and 95th percentile of the totals; the other
 * gives the share of wins for each pair of alternatives. Mostrar rebuilds all of it from a
 * RobustezCalculada and Limpiar empties it. The constructor calls Limpiar, so the view owns a
 * blank chart from the start. Each time a chart is replaced, the old one is deleted after the view
 * has taken its successor.
 */
#include "ui/ResultadosRobustez.hpp"

#include "ui/Estilo.hpp"
#include "ui/Graficos.hpp"
#include "ui/TablasAnalisis.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace zenta {
namespace {

// From green for the first rank to red for the last.
QColor ColorPuesto(int k, int n) {
    // t runs from 0 for the first rank to 1 for the last, and the hue goes from 120° (green) to 0°
    // (red). With n = 5 and k = 2, t = 0.5 gives 60°, yellow. A single rank avoids dividing by
    // zero and stays green.
    const double t = n > 1 ? double(k) / (n - 1) : 0.0;
    return QColor::fromHsvF((1.0 - t) * 120.0 / 360.0, 0.65, 0.85);
}

// The row count handed to AjustarAlto for both tables.
constexpr int kFilasVisibles = 12;

QLabel* Titulo(const QString& texto, QWidget* padre) {
    auto* titulo = new QLabel(QStringLiteral("<b>%1</b>").arg(texto), padre);
    titulo->setWordWrap(true);
    return titulo;
}

// "2. Estructura metálica": the pairwise table's columns go by number.
QString Numerada(const DatosAnalisis& datos, std::size_t a) {
    // a is 0-based, so the first alternative shows as "1.".
    return QStringLiteral("%1. %2").arg(a + 1).arg(Qt8(datos.alternativas[a]));
}

} // namespace

// A share from 0 to 1 becomes a percentage with one decimal: 0.253 with ',' gives "25,3".
QString TextoCuota(double cuota, char decimal) {
    return TextoDecimal(cuota * 100.0, 1, decimal);
}

// Returns a new chart for the caller to take. Each QBarSet is one rank, holding for every
// alternative the percentage of iterations it spent in that rank, so each stacked bar shows one
// alternative's spread over the ranks.
QChart* CrearGraficoAceptabilidad(const DatosAnalisis& datos, const ResultadoRobustez& r, char decimal) {
    auto* grafico = new QChart;
    DarEstilo(*grafico, decimal);
    grafico->setTitle(QStringLiteral("Aceptabilidad de cada puesto (%1 iteraciones)")
                          .arg(LocaleUsuario(decimal).toString(r.iteraciones)));
    const int n = int(datos.numAlternativas());
    auto* barras = new QHorizontalStackedBarSeries;
    for (int k = 0; k < n; ++k) {
        auto* puesto = new QBarSet(QStringLiteral("Puesto %1").arg(k + 1));
        puesto->setColor(ColorPuesto(k, n));
        // Bottom up: the first alternative goes last, on top.
        for (int a = n - 1; a >= 0; --a)
            puesto->append(r.aceptabilidad[std::size_t(a)][std::size_t(k)] * 100.0);
        barras->append(puesto);
    }
    barras->setBarWidth(0.7);
    grafico->addSeries(barras);
    // One rank a line, however many there are.
    grafico->legend()->setAlignment(Qt::AlignRight);
    auto* ejeAlternativas = new QBarCategoryAxis;
    // Categories go in the same reversed order as the bar values, so each label stands beside its
    // own bar.
    for (int a = n - 1; a >= 0; --a)
        ejeAlternativas->append(RotuloEnLineas(Qt8(datos.alternativas[std::size_t(a)])));
    // Labels are not truncated; long names are broken into lines by RotuloEnLineas instead.
    ejeAlternativas->setTruncateLabels(false);
    auto* ejeCuota = new QValueAxis;
    ejeCuota->setTitleText(QStringLiteral("% de las iteraciones"));
    AjustarEje(*ejeCuota, 0.0, 100.0, 10);
    grafico->addAxis(ejeAlternativas, Qt::AlignLeft);
    grafico->addAxis(ejeCuota, Qt::AlignBottom);
    barras->attachAxis(ejeAlternativas);
    barras->attachAxis(ejeCuota);
    return grafico;
}

ResultadosRobustez::ResultadosRobustez(QWidget* padre)
    : QWidget(padre), lblGanadora_(new QLabel(this)), graficoAceptabilidad_(new QChartView(this)),
      tblAceptabilidad_(new QTableWidget(this)), tblVictorias_(new QTableWidget(this)) {
    lblGanadora_->setObjectName(QStringLiteral("lblGanadora"));
    lblGanadora_->setWordWrap(true);
    graficoAceptabilidad_->setObjectName(QStringLiteral("graficoAceptabilidad"));
    graficoAceptabilidad_->setRenderHint(QPainter::Antialiasing);
    tblAceptabilidad_->setObjectName(QStringLiteral("tblAceptabilidad"));
    tblVictorias_->setObjectName(QStringLiteral("tblVictorias"));

    auto* tablas = new QVBoxLayout;
    tablas->addWidget(Titulo(QStringLiteral("Porcentaje de iteraciones en cada puesto, e índice"), this));
    tablas->addWidget(tblAceptabilidad_);
    tablas->addWidget(
        Titulo(QStringLiteral(
                   "Porcentaje de iteraciones en que la alternativa de la fila supera a la de la columna"),
               this));
    tablas->addWidget(tblVictorias_);
    tablas->addStretch();
    auto* lado = new QWidget(this);
    lado->setLayout(tablas);
    tablas->setContentsMargins(0, 0, 0, 0);
    auto* cuerpo = new QSplitter(Qt::Horizontal, this);
    cuerpo->addWidget(graficoAceptabilidad_);
    cuerpo->addWidget(lado);
    cuerpo->setSizes({1000, 1000}); // halves, whatever the width
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(lblGanadora_);
    capa->addWidget(cuerpo, 1);
    Limpiar();
}

void ResultadosRobustez::Limpiar() {
    lblGanadora_->clear();
    QChart* anterior = graficoAceptabilidad_->chart();
    // QChartView::setChart releases the previous chart without deleting it, so it is deleted here,
    // only after the view holds the new one.
    graficoAceptabilidad_->setChart(new QChart);
    delete anterior;
    // Both tables lose their items, headers, rows and columns.
    for (QTableWidget* tabla : {tblAceptabilidad_, tblVictorias_}) {
        tabla->clear();
        tabla->setRowCount(0);
        tabla->setColumnCount(0);
    }
}

void ResultadosRobustez::Mostrar(const RobustezCalculada& calculada, char decimal) {
    const DatosAnalisis& datos = *calculada.datos;
    const ResultadoRobustez& r = calculada.resultado;
    const std::size_t n = datos.numAlternativas();
    // The name is HTML-escaped because the label renders the bold markup as rich text.
    lblGanadora_->setText(
        QStringLiteral("<b>Alternativa más probable: %1</b>, primera en el %2 % de las %3 iteraciones.")
            .arg(Qt8(datos.alternativas[std::size_t(r.ganadora)]).toHtmlEscaped(),
                 TextoCuota(r.cuotaGanadora, decimal), LocaleUsuario(decimal).toString(r.iteraciones)));
    QChart* anterior = graficoAceptabilidad_->chart();
    graficoAceptabilidad_->setChart(CrearGraficoAceptabilidad(datos, r, decimal));
    delete anterior;

    // The columns are "Alternativa", one per rank, and the three totals: n + 4 in all, so three
    // alternatives give seven columns.
    QStringList cabeceras{QStringLiteral("Alternativa")};
    for (std::size_t k = 1; k <= n; ++k)
        cabeceras << QStringLiteral("Puesto %1").arg(k);
    cabeceras << QStringLiteral("Media") << QStringLiteral("Percentil 5") << QStringLiteral("Percentil 95");
    // Rows are reset before the headers are set, so the rows added below start from an empty
    // table.
    tblAceptabilidad_->setRowCount(0);
    PrepararTabla(*tblAceptabilidad_, cabeceras);
    for (std::size_t a = 0; a < n; ++a) {
        QList<QTableWidgetItem*> fila{CeldaTexto(Numerada(datos, a))};
        for (double cuota : r.aceptabilidad[a])
            fila << CeldaNumero(TextoCuota(cuota, decimal));
        for (double total : {r.media[a], r.p05[a], r.p95[a]})
            fila << CeldaNumero(TextoDecimal(total, 4, decimal));
        AnadirFila(*tblAceptabilidad_, fila);
    }
    AjustarColumnas(*tblAceptabilidad_);
    AjustarAlto(*tblAceptabilidad_, kFilasVisibles);

    QStringList columnas{QStringLiteral("Alternativa")};
    // Pairwise columns are headed by number only, to keep them narrow; the tooltip set below gives
    // the numbered name.
    for (std::size_t b = 0; b < n; ++b)
        columnas << QString::number(b + 1);
    tblVictorias_->setRowCount(0);
    PrepararTabla(*tblVictorias_, columnas);
    for (std::size_t b = 0; b < n; ++b)
        tblVictorias_->horizontalHeaderItem(int(b) + 1)->setToolTip(Numerada(datos, b));
    for (std::size_t a = 0; a < n; ++a) {
        QList<QTableWidgetItem*> fila{CeldaTexto(Numerada(datos, a))};
        for (std::size_t b = 0; b < n; ++b)
            fila << CeldaNumero(a == b ? QStringLiteral("—") : TextoCuota(r.victorias[a][b], decimal));
        AnadirFila(*tblVictorias_, fila);
    }
    AjustarColumnas(*tblVictorias_);
    AjustarAlto(*tblVictorias_, kFilasVisibles);
}

} // namespace zenta
