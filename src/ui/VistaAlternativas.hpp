#pragma once
// The project's alternatives shown by name, one tab each, for as long as the
// program has no value-entry window of its own.
#include <QWidget>

class QTabWidget;

namespace zenta {

class Sesion;

class VistaAlternativas : public QWidget {
    Q_OBJECT
public:
    VistaAlternativas(Sesion& sesion, QWidget* padre);

public slots:
    void setEtapa(int indice);
    void setFormatoTabla(bool tabla);
    void LlenarControles();

private:
    Sesion& sesion_;
    QTabWidget* tspAlternativas_;
    int etapa_ = 0;
};

} // namespace zenta
