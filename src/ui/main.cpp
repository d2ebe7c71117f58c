// ZENTA USUARIO: the desktop program.
#include "ui/Arranque.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Any argument ends the program before anything is shown or even a
    // display is looked for.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    if (zenta::TerminarPorArgumentos(argumentos))
        return 0;
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZENTA USUARIO"));
    return zenta::EjecutarPrograma(QApplication::arguments());
}
