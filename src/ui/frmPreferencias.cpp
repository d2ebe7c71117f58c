/*
 * Preferences dialog with two tabs. Only the start-dialog check box is enabled; it is loaded from
 * the session's settings and written back when Aceptar is pressed. The other check boxes and the
 * language list are built disabled, and nothing reads their state. Closing without Aceptar writes
 * nothing.
 */
#include "ui/frmPreferencias.hpp"

#include "ui/Estilo.hpp"
#include "ui/Interruptores.hpp"
#include "ui/Sesion.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zenta {
namespace {

// Boxes are disabled unless enUso is passed, so each new one is greyed out by default.
QCheckBox* Casilla(const char* nombre, const QString& texto, QWidget* padre, bool enUso = false) {
    auto* casilla = new QCheckBox(texto, padre);
    casilla->setObjectName(QLatin1String(nombre));
    casilla->setEnabled(enUso);
    return casilla;
}

} // namespace

frmPreferencias::frmPreferencias(Sesion& sesion, QWidget* padre) : QDialog(padre), sesion_(sesion) {
    setObjectName(QStringLiteral("frmPreferencias"));
    setWindowTitle(QStringLiteral("Preferencias"));
    AplicarFuente(this);

    // The page has no parent until addTab hands it to the tab widget, which then owns it.
    auto* pctGeneral = new QWidget;
    pctGeneral->setObjectName(QStringLiteral("pctGeneral"));
    chkMostrarInicio_ = Casilla("chkMostrarInicio", QStringLiteral("Mostrar pantalla de selección inicial"),
                                pctGeneral, true);
    // The box starts from the stored setting, so accepting without a change writes the same value
    // back.
    chkMostrarInicio_->setChecked(sesion_.ajustes().mostrarInicio);
    auto* cbbIdioma = new QComboBox(pctGeneral);
    cbbIdioma->setObjectName(QStringLiteral("cbbIdioma"));
    cbbIdioma->addItem(QStringLiteral("Español"));
    cbbIdioma->setCurrentIndex(0);
    // Only one language is offered, and the list cannot be changed.
    cbbIdioma->setEnabled(false);
    auto* idioma = new QHBoxLayout;
    idioma->addWidget(new QLabel(QStringLiteral("Idioma ............................."), pctGeneral));
    idioma->addWidget(cbbIdioma);
    idioma->addStretch();
    auto* general = new QVBoxLayout(pctGeneral);
    general->addWidget(chkMostrarInicio_);
    general->addWidget(Casilla("chkColores", QStringLiteral("Colores invertidos"), pctGeneral));
    general->addLayout(idioma);
    general->addStretch();

    auto* pctRequerimientos = new QWidget;
    pctRequerimientos->setObjectName(QStringLiteral("pctRequerimientos"));
    auto* requerimientos = new QVBoxLayout(pctRequerimientos);
    requerimientos->addWidget(Casilla("chkPesos", QStringLiteral("Mostrar pesos "), pctRequerimientos));
    requerimientos->addWidget(
        Casilla("chkReferencias", QStringLiteral("Mostrar solo referencias"), pctRequerimientos));
    requerimientos->addStretch();

    auto* tspPreferencias = new QTabWidget(this);
    tspPreferencias->setObjectName(QStringLiteral("tspPreferencias"));
    tspPreferencias->addTab(pctGeneral, QStringLiteral("General"));
    tspPreferencias->addTab(pctRequerimientos, QStringLiteral("Árbol de requerimientos"));

    const BotonesDialogo botones = CrearAceptarCancelar(this);
    // Only Aceptar is connected here; this is the only path that stores anything.
    connect(botones.aceptar, &QPushButton::clicked, this, &frmPreferencias::Aceptar);

    auto* diseno = new QVBoxLayout(this);
    diseno->addWidget(tspPreferencias);
    diseno->addLayout(botones.fila);
    setMinimumSize(420, 260);
}

void frmPreferencias::Aceptar() {
    // The setting is written before the dialog closes, so it is in the session by the time exec()
    // returns.
    EscribirMostrarInicio(sesion_, chkMostrarInicio_->isChecked());
    accept();
}

} // namespace zenta
