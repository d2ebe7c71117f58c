#pragma once
// The main window's stage panel (pctPrincipal): one option button per
// life-cycle stage and a last one for the whole life cycle, the compile button
// and the logo. Only the user's own clicks on a stage button are announced;
// a stage selected by the program refills nothing.
#include <QWidget>
#include <string>
#include <vector>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace zenta {

class PanelEtapas : public QWidget {
    Q_OBJECT
public:
    explicit PanelEtapas(QWidget* padre);

    // One button per stage name and a last one, "TOTAL", selected.
    void CargarEtapas(const std::vector<std::string>& etapas);
    int numBotones() const;
    QRadioButton* optEtapas(int indice) const;
    QPushButton* cmdCompilar() const { return cmdCompilar_; }

public slots:
    // Selects a button without announcing it.
    void SeleccionarEtapa(int indice);

signals:
    // The user chose the stage slot (0-based; the last one is the total).
    void etapaElegida(int indice);
    void compilarPedido();

private:
    QVBoxLayout* botones_;
    QButtonGroup* optEtapas_;
    QPushButton* cmdCompilar_;
};

} // namespace zenta
