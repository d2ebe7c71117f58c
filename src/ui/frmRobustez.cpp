/*
 * Window for the robustness of the classification: settings for the iteration count, seed, weight
 * mode and percentage margins, a CalculoRobustez run with progress and cancel, the
 * ResultadosRobustez display and export of the acceptability chart and CSV tables. Calcular starts
 * at most one run and records the project revision it runs on; Terminar takes ownership of the
 * finished run and, unless it was cancelled, stores the result in the session and shows it. The
 * constructor restores the session's last result, and MostrarEstado keeps the controls, buttons
 * and stale-result note in step with calculo_, cancelado_ and the two revisions.
 */
#include "ui/frmRobustez.hpp"

#include "analysis/SalidaAnalisis.hpp"
#include "ui/CalculoRobustez.hpp"
#include "ui/Graficos.hpp"
#include "ui/ResultadosRobustez.hpp"
#include "ui/Sesion.hpp"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace zenta {
namespace {

// Group separators are shown because the iteration count can run up to INT_MAX.
QSpinBox* CajaNumero(const char* nombre, int desde, int hasta, int valor, QWidget* padre) {
    auto* caja = new QSpinBox(padre);
    caja->setObjectName(QLatin1String(nombre));
    caja->setRange(desde, hasta);
    caja->setValue(valor);
    caja->setGroupSeparatorShown(true);
    return caja;
}

// A 0 to 100 box with a " %" suffix, used for both variation margins.
QSpinBox* CajaPorcentaje(const char* nombre, int valor, QWidget* padre) {
    QSpinBox* caja = CajaNumero(nombre, 0, 100, valor, padre);
    caja->setSuffix(QStringLiteral(" %"));
    return caja;
}

} // namespace

// Every box starts from the defaults of OpcionesRobustez; the iteration maximum of INT_MAX stays
// until Mostrar narrows it.
frmRobustez::frmRobustez(AnalisisProyecto& analisis, QWidget* duenno)
    : VentanaAnalisis(analisis, "frmRobustez", QStringLiteral("Robustez de la clasificación"), duenno),
      spnIteraciones_(CajaNumero("spnIteraciones", 1, INT_MAX, OpcionesRobustez{}.iteraciones, this)),
      spnSemilla_(CajaNumero("spnSemilla", 0, INT_MAX, int(OpcionesRobustez{}.semilla), this)),
      optPesosSimplex_(new QRadioButton(QStringLiteral("cualquier reparto de cada grupo de hermanos"), this)),
      optPesosCaja_(new QRadioButton(QStringLiteral("cada peso, en un margen de ±"), this)),
      spnPesos_(CajaPorcentaje("spnPesos", int(OpcionesRobustez{}.porcentajePesos), this)),
      spnValores_(CajaPorcentaje("spnValores", int(OpcionesRobustez{}.porcentajeValores), this)),
      cmdCalcular_(Boton("cmdCalcular", QStringLiteral("Calcular"))),
      cmdCancelar_(Boton("cmdCancelar", QStringLiteral("Cancelar"))), prgRobustez_(new QProgressBar(this)),
      lblEstado_(new QLabel(this)), resultados_(new ResultadosRobustez(this)) {
    // The boxes use the locale built from the user's decimal setting, so their separators match
    // the rest of the program.
    for (QSpinBox* caja : {spnIteraciones_, spnSemilla_, spnPesos_, spnValores_})
        caja->setLocale(LocaleUsuario(decimal()));
    optPesosSimplex_->setObjectName(QStringLiteral("optPesosSimplex"));
    optPesosCaja_->setObjectName(QStringLiteral("optPesosCaja"));
    // The box margin mode starts checked; the button group makes the two modes exclusive.
    optPesosCaja_->setChecked(true);
    auto* pesos = new QButtonGroup(this);
    pesos->addButton(optPesosSimplex_);
    pesos->addButton(optPesosCaja_);
    prgRobustez_->setObjectName(QStringLiteral("prgRobustez"));
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    lblEstado_->setWordWrap(true);
    cmdCancelar_->setEnabled(false);

    auto* ajustes = new QGroupBox(QStringLiteral("Ajustes"), this);
    auto* rejilla = new QGridLayout(ajustes);
    // Puts a caption in column 0 and the given controls in a row that ends in a stretch in column
    // 1.
    auto fila = [&](int f, const QString& rotulo, std::initializer_list<QWidget*> controles) {
        rejilla->addWidget(new QLabel(rotulo, ajustes), f, 0);
        auto* linea = new QHBoxLayout;
        for (QWidget* control : controles)
            linea->addWidget(control);
        linea->addStretch();
        rejilla->addLayout(linea, f, 1);
    };
    fila(0, QStringLiteral("Iteraciones:"),
         {spnIteraciones_, new QLabel(QStringLiteral("    Semilla:"), ajustes), spnSemilla_});
    fila(1, QStringLiteral("Pesos variables:"), {optPesosCaja_, spnPesos_, optPesosSimplex_});
    fila(2, QStringLiteral("Valores variables:"),
         {new QLabel(QStringLiteral("cada valor, en un margen de ±"), ajustes), spnValores_});
    rejilla->setColumnStretch(1, 1);

    auto* marcha = new QHBoxLayout;
    marcha->addWidget(cmdCalcular_);
    marcha->addWidget(cmdCancelar_);
    marcha->addWidget(prgRobustez_, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblAviso());
    capa->addWidget(ajustes);
    capa->addLayout(marcha);
    capa->addWidget(lblEstado_);
    capa->addWidget(resultados_, 1);
    capa->addLayout(FilaGuardar());

    // The weight margin only applies to the box mode, so its spin box follows that button;
    // MostrarEstado applies the same rule again after a run.
    connect(optPesosCaja_, &QRadioButton::toggled, spnPesos_, &QWidget::setEnabled);
    connect(cmdCalcular_, &QPushButton::clicked, this, &frmRobustez::Calcular);
    // Cancel only asks the running calculation to stop; its end still arrives through terminado
    // and Terminar.
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] {
        if (calculo_)
            calculo_->Cancelar();
    });
    connect(cmdGuardarGrafico(), &QPushButton::clicked, this, &frmRobustez::GuardarGraficoAceptabilidad);
    cmdGuardarTabla()->setText(QStringLiteral("Guardar tablas…"));
    connect(cmdGuardarTabla(), &QPushButton::clicked, this, &frmRobustez::GuardarTablas);

    // The last result of this run, while the project has not changed since.
    if (auto ultima = sesion().ultimaRobustez()) {
        mostrada_ = std::move(ultima);
        revisionMostrada_ = sesion().revision();
        // The restored run's options go back into the controls, so Calcular with no changes
        // repeats it.
        PonerOpciones(mostrada_->opciones);
        resultados_->Mostrar(*mostrada_, decimal());
    }
    Refrescar();
}

frmRobustez::~frmRobustez() = default;

void frmRobustez::closeEvent(QCloseEvent* evento) {
    // A running calculation is asked to stop, and the window closes either way.
    if (calculo_)
        calculo_->Cancelar();
    evento->accept();
}

void frmRobustez::Mostrar() {
    // The iteration maximum comes from MaximoIteraciones for the number of alternatives, clamped
    // to INT_MAX because the spin box holds an int.
    if (listo())
        spnIteraciones_->setMaximum(
            std::min<long long>(INT_MAX, MaximoIteraciones(datos().numAlternativas())));
    MostrarEstado();
}

OpcionesRobustez frmRobustez::Opciones() const {
    OpcionesRobustez opciones;
    opciones.iteraciones = spnIteraciones_->value();
    // The seed box ranges from 0 to INT_MAX, so its value always fits the unsigned seed.
    opciones.semilla = std::uint64_t(spnSemilla_->value());
    opciones.pesos = optPesosSimplex_->isChecked() ? ModoPesos::Simplex : ModoPesos::Caja;
    opciones.porcentajePesos = spnPesos_->value();
    opciones.porcentajeValores = spnValores_->value();
    return opciones;
}

void frmRobustez::PonerOpciones(const OpcionesRobustez& opciones) {
    spnIteraciones_->setValue(opciones.iteraciones);
    // A seed above INT_MAX cannot be held by the spin box and is shown as INT_MAX.
    spnSemilla_->setValue(int(std::min<std::uint64_t>(opciones.semilla, INT_MAX)));
    (opciones.pesos == ModoPesos::Simplex ? optPesosSimplex_ : optPesosCaja_)->setChecked(true);
    spnPesos_->setValue(int(opciones.porcentajePesos));
    spnValores_->setValue(int(opciones.porcentajeValores));
}

void frmRobustez::Calcular() {
    // A second press while a run is going does nothing.
    if (calculo_)
        return;
    // A change not yet announced is taken now: the result must name the project it ran on.
    if (revision() != sesion().revision())
        Refrescar();
    if (!listo())
        return;
    // The revision is taken before the run, so the stored result names the project state it used
    // even if the project changes while it runs.
    revisionCalculo_ = revision();
    cancelado_ = false;
    calculo_ = new CalculoRobustez(datosCompartidos(), Opciones(), this);
    // Each progress report sets the range again, so the calculation's own total replaces the
    // iteration count set below.
    connect(calculo_, &CalculoRobustez::progreso, this, [this](int hechas, int total) {
        prgRobustez_->setRange(0, total);
        prgRobustez_->setValue(hechas);
    });
    connect(calculo_, &CalculoRobustez::terminado, this, &frmRobustez::Terminar);
    prgRobustez_->setRange(0, spnIteraciones_->value());
    prgRobustez_->setValue(0);
    calculo_->Iniciar();
    MostrarEstado();
}

void frmRobustez::Terminar() {
    // The unique_ptr deletes the finished calculation when Terminar returns; calculo_ is cleared
    // first so MostrarEstado sees no run.
    std::unique_ptr<CalculoRobustez> calculo(calculo_);
    calculo_ = nullptr;
    cancelado_ = calculo->resultado().cancelado;
    if (!cancelado_) {
        // Data, options and result are bundled in one shared const object held by both the session
        // and this window.
        auto calculada = std::make_shared<const RobustezCalculada>(
            RobustezCalculada{calculo->datos(), calculo->opciones(), calculo->resultado()});
        sesion().guardarRobustez(calculada, revisionCalculo_);
        mostrada_ = std::move(calculada);
        revisionMostrada_ = revisionCalculo_;
        resultados_->Mostrar(*mostrada_, decimal());
    }
    // The bar is filled on success and reset to zero on cancel.
    prgRobustez_->setValue(cancelado_ ? 0 : prgRobustez_->maximum());
    MostrarEstado();
    // Emitted whether the run finished or was cancelled.
    emit calculoTerminado();
}

void frmRobustez::MostrarEstado() {
    // While a run is going every setting is locked and only Cancelar is on; the save buttons need
    // a shown result.
    const bool calculando = calculo_ != nullptr;
    for (QWidget* control : {static_cast<QWidget*>(spnIteraciones_), static_cast<QWidget*>(spnSemilla_),
                             static_cast<QWidget*>(optPesosSimplex_), static_cast<QWidget*>(optPesosCaja_),
                             static_cast<QWidget*>(spnValores_)})
        control->setEnabled(!calculando);
    spnPesos_->setEnabled(!calculando && optPesosCaja_->isChecked());
    cmdCalcular_->setEnabled(!calculando && listo());
    cmdCancelar_->setEnabled(calculando);
    cmdGuardarGrafico()->setEnabled(mostrada_ != nullptr);
    cmdGuardarTabla()->setEnabled(mostrada_ != nullptr);

    QString estado;
    if (calculando)
        estado = QStringLiteral("Calculando…");
    else if (cancelado_)
        estado = QStringLiteral("Cálculo cancelado.");
    // The stale note is added after any state text: a cancelled run over a changed project shows
    // "Cálculo cancelado." followed by the note.
    if (mostrada_ && revisionMostrada_ != revision())
        estado += (estado.isEmpty() ? QString() : QStringLiteral(" ")) +
                  QStringLiteral("El proyecto ha cambiado después del cálculo mostrado: pulse Calcular para "
                                 "repetirlo.");
    lblEstado_->setText(estado);
    lblEstado_->setVisible(!estado.isEmpty());
}

void frmRobustez::GuardarGraficoAceptabilidad() {
    // Does nothing while no result is shown.
    if (mostrada_)
        GuardarGrafico(CrearGraficoAceptabilidad(*mostrada_->datos, mostrada_->resultado, decimal()),
                       "Robustez");
}

void frmRobustez::GuardarTablas() {
    // Does nothing while no result is shown; the tables are written as CSV with the user's decimal
    // setting.
    if (mostrada_)
        GuardarTabla(CsvRobustez(*mostrada_->datos, mostrada_->resultado, decimal()), "Robustez");
}

} // namespace zenta
