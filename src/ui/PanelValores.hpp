#pragma once
// One layout of the value-entry window: a tab strip over a splitter that
// holds the requirements-tree grid on the left and the value grid on the
// right. The two grids scroll together, so a value always stands beside its
// indicator.
#include "ui/MedidasArbol.hpp"

#include <QWidget>

#include <vector>

class QSplitter;
class QTabBar;
class QTableView;

namespace zenta {

class PanelValores : public QWidget {
    Q_OBJECT
public:
    // Object names of the tab strip, the tree grid, the splitter and the value grid.
    PanelValores(const QString& pestanas, const QString& arbol, const QString& ajuste, const QString& valores,
                 QWidget* padre = nullptr);

    QTabBar& pestanas() { return *pestanas_; }
    QTableView& arbol() { return *arbol_; }
    QTableView& valores() { return *valores_; }
    QSplitter& ajuste() { return *ajuste_; }

    // Column widths of both grids and the strip's height after their models,
    // tabs or sizes changed.
    void Ajustar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private slots:
    void MedirValoresPronto();

private:
    void Medir();
    void AjustarArbol();
    void AjustarArbolUltima();
    void AjustarAltos();
    void AjustarValores();
    void Repartir();
    void MedirTitulos();
    bool MedirValores();
    // What each value column needs: its caption and the values it showed.
    std::vector<int> AnchosValores() const;
    MedidasArbol medidas_;
    std::vector<int> anchosConAltos_; // the tree's widths the row heights were worked out for
    std::vector<int> anchosTitulos_;  // per value column, its caption on three lines
    std::vector<int> anchosCeldas_;   // per value column, the widest text it showed
    bool repartoManual_ = false;
    bool valoresPorMedir_ = false; // a measure of the values on screen is queued
    bool sinMedir_ = false;        // the models changed while the panel was hidden
    QTabBar* pestanas_;
    QSplitter* ajuste_;
    QTableView* arbol_;
    QTableView* valores_;
};

} // namespace zenta
