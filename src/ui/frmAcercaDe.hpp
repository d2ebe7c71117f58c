#pragma once
// "Acerca de ZENTA Usuario": the product, its version and its maker's web.
#include <QDialog>

namespace zenta {

class frmAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit frmAcercaDe(QWidget* padre);
};

} // namespace zenta
