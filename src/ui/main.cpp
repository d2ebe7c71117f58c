// ZENTA USUARIO: the desktop program.
#include "ui/Arranque.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZENTA USUARIO"));
    return zenta::EjecutarPrograma(QApplication::arguments());
}
