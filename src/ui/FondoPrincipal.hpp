#pragma once
// The background panel (pctFondo) of the main window's client area, shown
// while no value-entry window is open.
#include <QWidget>

namespace zenta {

class FondoPrincipal : public QWidget {
    Q_OBJECT
public:
    explicit FondoPrincipal(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace zenta
