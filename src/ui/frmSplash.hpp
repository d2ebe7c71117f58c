#pragma once
// The window shown while the program starts: the logo, "USUARIO" and the
// product's long name. Nothing in it reacts to the user.
#include <QWidget>

namespace zenta {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* padre = nullptr);
};

} // namespace zenta
