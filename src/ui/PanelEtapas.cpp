/*
 * Builds the stage panel: a caption, a column of radio buttons in one exclusive QButtonGroup, the
 * compile button and the logo. CargarEtapas replaces every button, giving each the id of its
 * position, and fixes the panel width to fit the widest one. The signals carry only the user's
 * clicks on a button (its id) and presses of the compile button.
 */
#include "ui/PanelEtapas.hpp"

#include "ui/Dibujos.hpp"
#include "ui/Estilo.hpp"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zenta {
namespace {
constexpr int kAnchoMinimo = 151; // 2265 twips
// Names wider than this fit no longer; the tooltip of each button holds its whole text.
constexpr int kAnchoMaximo = 280;
} // namespace

PanelEtapas::PanelEtapas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("pctPrincipal"));
    setAutoFillBackground(true);

    auto* lblInfo = new QLabel(QStringLiteral("Etapas del ciclo de vida"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setFont(FuenteZenta(0, true));
    optEtapas_ = new QButtonGroup(this);
    // clicked is emitted for mouse and key presses only, never for setChecked.
    connect(optEtapas_, &QButtonGroup::idClicked, this, &PanelEtapas::etapaElegida);
    botones_ = new QVBoxLayout;
    botones_->setSpacing(6);

    cmdCompilar_ = new QPushButton(QStringLiteral("Compilar"), this);
    cmdCompilar_->setObjectName(QStringLiteral("cmdCompilar"));
    connect(cmdCompilar_, &QPushButton::clicked, this, &PanelEtapas::compilarPedido);
    auto* imgAnagrama = new QLabel(this);
    imgAnagrama->setObjectName(QStringLiteral("imgAnagrama"));
    imgAnagrama->setPixmap(Anagrama(96));
    imgAnagrama->setAlignment(Qt::AlignCenter);

    auto* diseno = new QVBoxLayout(this);
    diseno->addWidget(lblInfo);
    diseno->addSpacing(8);
    diseno->addLayout(botones_);
    diseno->addStretch();
    diseno->addWidget(cmdCompilar_);
    diseno->addSpacing(16);
    diseno->addWidget(imgAnagrama);
    diseno->addSpacing(24);
    // The panel starts with one placeholder button, "Etapas", selected.
    CargarEtapas({});
}

void PanelEtapas::CargarEtapas(const std::vector<std::string>& etapas) {
    for (QAbstractButton* boton : optEtapas_->buttons()) {
        // Each old button leaves the group before it is deleted, so its id is free for the new
        // buttons; deleting the widget also takes it out of the layout.
        optEtapas_->removeButton(boton);
        delete boton;
    }
    std::vector<QString> textos;
    for (const auto& etapa : etapas)
        textos.push_back(Qt8(etapa));
    // Without stages the single button reads "Etapas"; with stages the extra last one reads
    // "TOTAL".
    textos.push_back(etapas.empty() ? QStringLiteral("Etapas") : QStringLiteral("TOTAL"));
    for (std::size_t i = 0; i < textos.size(); ++i) {
        auto* boton = new QRadioButton(textos[i], this);
        boton->setObjectName(QStringLiteral("optEtapas_%1").arg(i));
        boton->setToolTip(textos[i]);
        // The id equals the position, so idClicked reports the 0-based stage slot.
        optEtapas_->addButton(boton, int(i));
        botones_->addWidget(boton);
    }
    // Wide enough for the longest stage name, within reason.
    int ancho = kAnchoMinimo;
    for (QAbstractButton* boton : optEtapas_->buttons())
        ancho = std::max(ancho, boton->sizeHint().width() + 24);
    setFixedWidth(std::min(ancho, kAnchoMaximo));
    // The last button is selected; setChecked emits no idClicked, so nothing is announced.
    SeleccionarEtapa(int(textos.size()) - 1);
}

int PanelEtapas::numBotones() const {
    return int(optEtapas_->buttons().size());
}

QRadioButton* PanelEtapas::optEtapas(int indice) const {
    // An unknown id gives a null button and so a null result.
    return qobject_cast<QRadioButton*>(optEtapas_->button(indice));
}

void PanelEtapas::SeleccionarEtapa(int indice) {
    // An index without a button does nothing.
    if (auto* boton = optEtapas(indice))
        boton->setChecked(true);
}

} // namespace zenta
