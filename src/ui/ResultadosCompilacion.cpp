/*
 * Shows the results of a compiled project. Mostrar ranks the evaluated alternatives through
 * OrdenPorIndice and fills one row per alternative with its rank, name, index and each
 * requirement's value. It then lists the alternatives left out, with every reason MotivosExclusion
 * gives, in a label that is hidden when there are none, and hands the classification chart to the
 * view. It also stores the folder of the compiled file, which GuardarGrafico offers as the
 * starting place when saving the chart as PNG. "Informe..." only emits informePedido.
 */
#include "ui/ResultadosCompilacion.hpp"

#include "core/Rutas.hpp"
#include "evaluation/MotivosExclusion.hpp"
#include "informe/ComponerInforme.hpp"
#include "ui/Graficos.hpp"
#include "ui/GuardarResultados.hpp"
#include "ui/VistaClasificacion.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zenta {
namespace {

// An alternative counts as evaluated only when it is complete and its total is a number. Every
// other one goes to the incomplete list and gets no row in the ranking.
bool Evaluada(const Alternativa& a) {
    return !a.incompleta && a.total.esNumero();
}

// Four decimals, with the point replaced by the chosen separator: 0.5 with ',' gives "0,5000". A
// non-number shows "Error" when it is an error, otherwise "-".
QString Valor(const Resultado& r, char decimal) {
    if (!r.esNumero())
        return r.esError() ? QStringLiteral("Error") : QStringLiteral("-");
    return QString::number(r.valor(), 'f', 4).replace(QLatin1Char('.'), QLatin1Char(decimal));
}

// Cells are enabled and selectable but never editable; by default they are aligned right and
// centred vertically, as suits figures.
QTableWidgetItem* Celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alineacion);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Indices are collected in project order first, and stable_sort keeps ties in that order: totals
// 0.3, 0.7, 0.3 give [1, 0, 2].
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
      lblIncompletas_(new QLabel(this)), graficoResultados_(new VistaClasificacion(this)),
      cmdGuardarGrafico_(new QPushButton(QStringLiteral("Guardar gráfico"), this)),
      cmdInforme_(new QPushButton(QStringLiteral("Informe..."), this)) {
    tblResultados_->setObjectName(QStringLiteral("tblResultados"));
    lblIncompletas_->setObjectName(QStringLiteral("lblIncompletas"));
    cmdGuardarGrafico_->setObjectName(QStringLiteral("cmdGuardarGrafico"));
    cmdInforme_->setObjectName(QStringLiteral("cmdInforme"));
    // The row header is hidden because the "Puesto" column already numbers the rows.
    tblResultados_->verticalHeader()->hide();
    tblResultados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblIncompletas_->setWordWrap(true);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(QStringLiteral("<b>Clasificación de las alternativas</b>"), this));
    izquierda->addWidget(tblResultados_, 1);
    izquierda->addWidget(lblIncompletas_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(graficoResultados_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdInforme_);
    botones->addWidget(cmdGuardarGrafico_);
    derecha->addLayout(botones);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addLayout(izquierda, 1);
    capa->addLayout(derecha, 1);
    connect(cmdGuardarGrafico_, &QPushButton::clicked, this, &ResultadosCompilacion::GuardarGrafico);
    connect(cmdInforme_, &QPushButton::clicked, this, &ResultadosCompilacion::informePedido);
}

void ResultadosCompilacion::Mostrar(const Proyecto& proyecto, char decimal) {
    const auto& requerimientos = proyecto.modelo.requerimientos;
    const QList<int> orden = OrdenPorIndice(proyecto);
    // Remembered here for GuardarGrafico, which opens its dialog in the compiled file's folder.
    carpetaInicial_ = QString::fromStdString(Directorio(proyecto.rutaCompilado));

    QStringList cabeceras{QStringLiteral("Puesto"), QStringLiteral("Alternativa"), QStringLiteral("Índice")};
    for (const auto& req : requerimientos)
        cabeceras << QString::fromStdString(req.nombre);
    // clear drops the items and header labels of any earlier run before the new column count and
    // headers are set.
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
        // Requirement columns start at column 3. An alternative holding fewer requirement results
        // than the model has shows "-" in the rest.
        for (std::size_t r = 0; r < requerimientos.size(); ++r)
            tblResultados_->setItem(fila, 3 + static_cast<int>(r),
                                    Celda(r < alt.requerimientos.size()
                                              ? Valor(alt.requerimientos[r].valor, decimal)
                                              : QStringLiteral("-")));
    }
    // Header tooltips carry the full captions, which a narrow column may cut.
    for (int c = 0; c < cabeceras.size(); ++c)
        tblResultados_->horizontalHeaderItem(c)->setToolTip(cabeceras.at(c));
    // Columns are sized to their contents first, then the name column alone takes the spare width.
    tblResultados_->resizeColumnsToContents();
    tblResultados_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    // Each alternative left out, and under it every indicator that left it out and why.
    QStringList incompletas;
    for (int a = 0; a < static_cast<int>(proyecto.alternativas.size()); ++a) {
        const Alternativa& alternativa = proyecto.alternativas[a];
        if (Evaluada(alternativa))
            continue;
        // The number is the alternative's place in the project (a + 1), not a rank, since left-out
        // alternatives have none.
        incompletas << QString::number(a + 1) + QStringLiteral(". ") +
                           QString::fromStdString(alternativa.nombre);
        for (const IndicadorExcluyente& motivo : MotivosExclusion(proyecto.modelo, alternativa, decimal))
            incompletas << QStringLiteral("    ") + QString::fromStdString(motivo.descripcion);
    }
    lblIncompletas_->setText(incompletas.isEmpty()
                                 ? QString()
                                 : QStringLiteral("Alternativas incompletas, sin índice: ") +
                                       incompletas.join(QLatin1Char('\n')));
    // The label takes space only when some alternative was left out.
    lblIncompletas_->setVisible(!incompletas.isEmpty());

    graficoResultados_->setGrafico(GraficoDeClasificacion(proyecto, decimal));
}

QImage ResultadosCompilacion::ImagenGrafico() const {
    // Drawn afresh at a size chosen for print, not grabbed from the window.
    return graficoResultados_->Imagen(kTamanoGraficoImpreso.width());
}

bool ResultadosCompilacion::GuardarGrafico() {
    return GuardarImagenPng(interlocutor_, ImagenGrafico(), {carpetaInicial_.toStdString(), {}});
}

} // namespace zenta
