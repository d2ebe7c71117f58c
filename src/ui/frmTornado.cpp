/*
 * Computes and shows one alternative's tornado: a row of settings above a vertical splitter, with
 * the chart on top and the table of all factors below. Changing the alternative or the percentage
 * runs Tornado again through Calcular. Changing the number of factors only redraws the chart from
 * the tornado_ already held. Mostrar refills the combo from the data, keeping the earlier choice
 * by name. It then enables or disables every control by listo() and recalculates. The chart, the
 * table and both save buttons read the shared tornado_.
 */
#include "ui/frmTornado.hpp"

#include "analysis/SalidaAnalisis.hpp"
#include "ui/Estilo.hpp"
#include "ui/GraficoTornado.hpp"
#include "ui/Graficos.hpp"
#include "ui/TablasAnalisis.hpp"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zenta {

frmTornado::frmTornado(AnalisisProyecto& analisis, QWidget* duenno)
    : VentanaAnalisis(analisis, "frmTornado", QStringLiteral("Tornado de una alternativa"), duenno),
      cboAlternativa_(new QComboBox(this)), spnPorcentaje_(new QSpinBox(this)),
      spnFactores_(new QSpinBox(this)), graficoTornado_(new QChartView(this)),
      tblFactores_(new QTableWidget(this)) {
    cboAlternativa_->setObjectName(QStringLiteral("cboAlternativa"));
    cboAlternativa_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    spnPorcentaje_->setObjectName(QStringLiteral("spnPorcentaje"));
    spnPorcentaje_->setRange(1, 100);
    spnPorcentaje_->setSuffix(QStringLiteral(" %"));
    spnPorcentaje_->setValue(kPorcentajeInicial);
    spnFactores_->setObjectName(QStringLiteral("spnFactores"));
    // Both spin boxes take the locale that matches the decimal setting used for the window's
    // numbers.
    spnPorcentaje_->setLocale(LocaleUsuario(decimal()));
    spnFactores_->setLocale(LocaleUsuario(decimal()));
    // The maximum starts at kFactoresInicial. Calcular resets it to the number of factors of each
    // result.
    spnFactores_->setRange(1, kFactoresInicial);
    spnFactores_->setValue(kFactoresInicial);
    graficoTornado_->setObjectName(QStringLiteral("graficoTornado"));
    graficoTornado_->setRenderHint(QPainter::Antialiasing);
    tblFactores_->setObjectName(QStringLiteral("tblFactores"));
    PrepararTabla(*tblFactores_, {QStringLiteral("Factor"), QStringLiteral("Índice en el extremo bajo"),
                                  QStringLiteral("Índice en el extremo alto"), QStringLiteral("Amplitud")});

    auto* ajustes = new QHBoxLayout;
    // Each label becomes the buddy of its control, so its & mnemonic moves focus there. The label,
    // the control and a 16-pixel gap are then added to the row.
    auto etiqueta = [&](const QString& texto, QWidget* control) {
        auto* rotulo = new QLabel(texto, this);
        rotulo->setBuddy(control);
        ajustes->addWidget(rotulo);
        ajustes->addWidget(control);
        ajustes->addSpacing(16);
    };
    etiqueta(QStringLiteral("&Alternativa:"), cboAlternativa_);
    etiqueta(QStringLiteral("&Variación de valores, etapas y componentes:"), spnPorcentaje_);
    etiqueta(QStringLiteral("&Factores en el gráfico:"), spnFactores_);
    ajustes->addStretch();

    auto* division = new QSplitter(Qt::Vertical, this);
    division->addWidget(graficoTornado_);
    division->addWidget(tblFactores_);
    // The chart takes three parts of the height for every one part the table gets.
    division->setStretchFactor(0, 3);
    division->setStretchFactor(1, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblAviso());
    capa->addLayout(ajustes);
    capa->addWidget(division, 1);
    capa->addLayout(FilaGuardar());

    // currentIndexChanged also fires on clear and addItem. Mostrar blocks the combo's signals
    // while it refills it and calls Calcular once itself.
    connect(cboAlternativa_, &QComboBox::currentIndexChanged, this, &frmTornado::Calcular);
    connect(spnPorcentaje_, &QSpinBox::valueChanged, this, &frmTornado::Calcular);
    connect(spnFactores_, &QSpinBox::valueChanged, this, &frmTornado::MostrarGrafico);
    connect(cmdGuardarGrafico(), &QPushButton::clicked, this, [this] {
        if (tornado_)
            GuardarGrafico(CrearGraficoTornado(datos(), *tornado_, spnFactores_->value(), decimal()),
                           "Tornado " + datos().alternativas[std::size_t(tornado_->alternativa)]);
    });
    connect(cmdGuardarTabla(), &QPushButton::clicked, this, [this] {
        if (tornado_)
            GuardarTabla(CsvTornado(datos(), *tornado_, decimal()),
                         "Tornado " + datos().alternativas[std::size_t(tornado_->alternativa)]);
    });
    Refrescar();
}

// The alternative chosen stays chosen while it is complete; otherwise the top-ranked one.
void frmTornado::Mostrar() {
    // The text is kept, not the index, because the list is rebuilt and the same alternative may
    // come back at another index.
    const QString elegida = cboAlternativa_->currentText();
    {
        const QSignalBlocker bloqueo(cboAlternativa_);
        cboAlternativa_->clear();
        if (listo()) {
            for (const auto& nombre : datos().alternativas)
                cboAlternativa_->addItem(Qt8(nombre));
            const int anterior = cboAlternativa_->findText(elegida);
            // A name no longer in the list gives -1 from findText, so datos().Primera() is chosen.
            cboAlternativa_->setCurrentIndex(anterior >= 0 ? anterior : datos().Primera());
        }
    }
    // Without listo() every setting and both save buttons are disabled, so nothing can start a
    // computation.
    for (QWidget* control : {static_cast<QWidget*>(cboAlternativa_), static_cast<QWidget*>(spnPorcentaje_),
                             static_cast<QWidget*>(spnFactores_), static_cast<QWidget*>(cmdGuardarGrafico()),
                             static_cast<QWidget*>(cmdGuardarTabla())})
        control->setEnabled(listo());
    Calcular();
}

void frmTornado::Calcular() {
    // An empty combo has index -1, and then the result is dropped.
    if (listo() && cboAlternativa_->currentIndex() >= 0) {
        // The wait cursor is held while Tornado runs and is gone once this scope ends.
        CursorEspera espera;
        tornado_ = Tornado(datos(), cboAlternativa_->currentIndex(), spnPorcentaje_->value());
    } else {
        tornado_.reset();
    }
    if (tornado_) {
        // Every factor can be shown; as many as before are, when there are.
        const QSignalBlocker bloqueo(spnFactores_);
        // Signals are blocked because a lower maximum can clamp the value, and MostrarGrafico runs
        // just below anyway. For example, 8 factors with the value at 15 clamp it to 8. A later
        // result with 20 factors raises the maximum but leaves 8. The maximum is at least 1, even
        // with no factors.
        spnFactores_->setMaximum(std::max(1, int(tornado_->factores.size())));
    }
    MostrarGrafico();
    LlenarTabla();
}

void frmTornado::MostrarGrafico() {
    // Same ownership rule as setChart elsewhere: the old chart is deleted only after the view
    // holds the new one.
    QChart* anterior = graficoTornado_->chart();
    graficoTornado_->setChart(
        tornado_ ? CrearGraficoTornado(datos(), *tornado_, spnFactores_->value(), decimal()) : new QChart);
    delete anterior;
}

void frmTornado::LlenarTabla() {
    tblFactores_->setRowCount(0);
    if (!tornado_)
        return;
    // Repainting is off while every row is added and comes back on at the end. The low end, the
    // high end and the amplitude each get four decimals.
    tblFactores_->setUpdatesEnabled(false);
    for (const FactorTornado& f : tornado_->factores)
        AnadirFila(*tblFactores_,
                   {CeldaTexto(NombreFactor(f)), CeldaNumero(TextoDecimal(f.bajo, 4, decimal())),
                    CeldaNumero(TextoDecimal(f.alto, 4, decimal())),
                    CeldaNumero(TextoDecimal(f.amplitud(), 4, decimal()))});
    AjustarColumnas(*tblFactores_);
    tblFactores_->setUpdatesEnabled(true);
}

} // namespace zenta
