#pragma once
// One layout of the value-entry window: a tab strip over a splitter that
// holds the requirements-tree grid on the left and the value grid on the
// right. The two grids scroll together, so a value always stands beside its
// indicator.
#include <QWidget>

#include <vector>

class QSplitter;
class QStyledItemDelegate;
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
    void resizeEvent(QResizeEvent* evento) override;

private:
    void AjustarArbol();
    void AjustarArbolUltima();
    void AjustarValores();
    void Repartir();
    // What each value column asks for, or with `minimos` the least it needs.
    std::vector<int> AnchosValores(bool minimos) const;
    int AnchoMinimoColumna() const;
    bool repartido_ = false;
    std::vector<int> anchosArbol_; // what each tree column asks for
    QStyledItemDelegate* sinAjuste_;
    QTabBar* pestanas_;
    QSplitter* ajuste_;
    QTableView* arbol_;
    QTableView* valores_;
};

} // namespace zenta
