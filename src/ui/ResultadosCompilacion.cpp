#include "ui/ResultadosCompilacion.hpp"

#include "core/Rutas.hpp"
#include "evaluation/MotivosExclusion.hpp"
#include "ui/Graficos.hpp"
#include "ui/GuardarResultados.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace zenta {
namespace {

bool Evaluada(const Alternativa& a) {
    return !a.incompleta && a.total.esNumero();
}

QString Valor(const Resultado& r, char decimal) {
    if (!r.esNumero())
        return r.esError() ? QStringLiteral("Error") : QStringLiteral("-");
    return QString::number(r.valor(), 'f', 4).replace(QLatin1Char('.'), QLatin1Char(decimal));
}

QTableWidgetItem* Celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alineacion);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

QList<int> OrdenPorIndice(const Proyecto& proyecto) {
    QList<int> orden;
    for (int a = 0; a < static_cast<int>(proyecto.alternativas.size()); ++a)
        if (Evaluada(proyecto.alternativas[a]))
            orden.append(a);
    std::stable_sort(orden.begin(), orden.end(), [&](int x, int y) {
        return proyecto.alternativas[x].total.valor() > proyecto.alternativas[y].total.valor();
    });
    return orden;
}

ResultadosCompilacion::ResultadosCompilacion(Interlocutor& interlocutor, QWidget* padre)
    : QWidget(padre), interlocutor_(interlocutor), tblResultados_(new QTableWidget(this)),
      lblIncompletas_(new QLabel(this)), graficoResultados_(new QChartView(this)),
      cmdGuardarGrafico_(new QPushButton(QStringLiteral("Guardar gráfico"), this)) {
    tblResultados_->setObjectName(QStringLiteral("tblResultados"));
    lblIncompletas_->setObjectName(QStringLiteral("lblIncompletas"));
    graficoResultados_->setObjectName(QStringLiteral("graficoResultados"));
    cmdGuardarGrafico_->setObjectName(QStringLiteral("cmdGuardarGrafico"));
    tblResultados_->verticalHeader()->hide();
    tblResultados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblIncompletas_->setWordWrap(true);
    graficoResultados_->setRenderHint(QPainter::Antialiasing);
    graficoResultados_->setMinimumHeight(260);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(QStringLiteral("<b>Clasificación de las alternativas</b>"), this));
    izquierda->addWidget(tblResultados_, 1);
    izquierda->addWidget(lblIncompletas_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(graficoResultados_, 1);
    derecha->addWidget(cmdGuardarGrafico_, 0, Qt::AlignRight);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addLayout(izquierda, 1);
    capa->addLayout(derecha, 1);
    connect(cmdGuardarGrafico_, &QPushButton::clicked, this, &ResultadosCompilacion::GuardarGrafico);
}

void ResultadosCompilacion::Mostrar(const Proyecto& proyecto, char decimal) {
    const auto& requerimientos = proyecto.modelo.requerimientos;
    const QList<int> orden = OrdenPorIndice(proyecto);
    carpetaInicial_ = QString::fromStdString(Directorio(proyecto.rutaCompilado));

    QStringList cabeceras{QStringLiteral("Puesto"), QStringLiteral("Alternativa"), QStringLiteral("Índice")};
    for (const auto& req : requerimientos)
        cabeceras << QString::fromStdString(req.nombre);
    tblResultados_->clear();
    tblResultados_->setColumnCount(cabeceras.size());
    tblResultados_->setHorizontalHeaderLabels(cabeceras);
    tblResultados_->setRowCount(orden.size());
    for (int fila = 0; fila < orden.size(); ++fila) {
        const Alternativa& alt = proyecto.alternativas[orden[fila]];
        tblResultados_->setItem(fila, 0, Celda(QString::number(fila + 1), Qt::AlignCenter));
        QTableWidgetItem* nombre =
            Celda(QString::fromStdString(alt.nombre), Qt::AlignLeft | Qt::AlignVCenter);
        nombre->setToolTip(nombre->text());
        tblResultados_->setItem(fila, 1, nombre);
        tblResultados_->setItem(fila, 2, Celda(Valor(alt.total, decimal)));
        for (std::size_t r = 0; r < requerimientos.size(); ++r)
            tblResultados_->setItem(fila, 3 + static_cast<int>(r),
                                    Celda(r < alt.requerimientos.size()
                                              ? Valor(alt.requerimientos[r].valor, decimal)
                                              : QStringLiteral("-")));
    }
    for (int c = 0; c < cabeceras.size(); ++c)
        tblResultados_->horizontalHeaderItem(c)->setToolTip(cabeceras.at(c));
    tblResultados_->resizeColumnsToContents();
    tblResultados_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    // Each alternative left out, and under it every indicator that left it out and why.
    QStringList incompletas;
    for (int a = 0; a < static_cast<int>(proyecto.alternativas.size()); ++a) {
        const Alternativa& alternativa = proyecto.alternativas[a];
        if (Evaluada(alternativa))
            continue;
        incompletas << QString::number(a + 1) + QStringLiteral(". ") +
                           QString::fromStdString(alternativa.nombre);
        for (const IndicadorExcluyente& motivo : MotivosExclusion(proyecto.modelo, alternativa, decimal))
            incompletas << QStringLiteral("    ") + QString::fromStdString(motivo.descripcion);
    }
    lblIncompletas_->setText(incompletas.isEmpty()
                                 ? QString()
                                 : QStringLiteral("Alternativas incompletas, sin índice: ") +
                                       incompletas.join(QLatin1Char('\n')));
    lblIncompletas_->setVisible(!incompletas.isEmpty());

    // Bars are laid out from the bottom up: the best alternative goes last, on top.
    datosGrafico_ = {};
    QList<int> deAbajoArriba(orden.rbegin(), orden.rend());
    for (int a : deAbajoArriba)
        datosGrafico_.categorias << QString::fromStdString(proyecto.alternativas[a].nombre);
    for (std::size_t r = 0; r < requerimientos.size(); ++r) {
        QList<double> valores;
        for (int a : deAbajoArriba) {
            const auto& propios = proyecto.alternativas[a].requerimientos;
            valores << (r < propios.size() && propios[r].valor.esNumero() ? propios[r].valor.valor() : 0.0);
        }
        datosGrafico_.series.append({QString::fromStdString(requerimientos[r].nombre), valores});
    }
    QChart* anterior = graficoResultados_->chart();
    graficoResultados_->setChart(CrearGrafico(datosGrafico_));
    delete anterior;
}

QChart* ResultadosCompilacion::CrearGrafico(const DatosGrafico& datos) {
    auto* serie = new QHorizontalStackedBarSeries;
    for (const auto& [nombre, valores] : datos.series) {
        auto* conjunto = new QBarSet(nombre);
        conjunto->append(valores);
        serie->append(conjunto);
    }
    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Índice de cada alternativa por requerimiento"));
    grafico->addSeries(serie);
    auto* ejeAlternativas = new QBarCategoryAxis;
    ejeAlternativas->append(datos.categorias);
    // The names take the room they need; the bars get what is left.
    ejeAlternativas->setTruncateLabels(false);
    auto* ejeIndice = new QValueAxis;
    ejeIndice->setRange(0.0, 1.0);
    ejeIndice->setTickCount(6);
    ejeIndice->setLabelFormat(QStringLiteral("%.1f"));
    grafico->addAxis(ejeAlternativas, Qt::AlignLeft);
    grafico->addAxis(ejeIndice, Qt::AlignBottom);
    serie->attachAxis(ejeAlternativas);
    serie->attachAxis(ejeIndice);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    return grafico;
}

QImage ResultadosCompilacion::ImagenGrafico() const {
    // Drawn afresh at a size chosen for print, not grabbed from the window.
    return ImagenParaImprimir(CrearGrafico(datosGrafico_));
}

bool ResultadosCompilacion::GuardarGrafico() {
    return GuardarImagenPng(interlocutor_, ImagenGrafico(), {carpetaInicial_.toStdString(), {}});
}

} // namespace zenta
