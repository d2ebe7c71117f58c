// ZENTA USUARIO: the desktop program.
#include "ui/AplicacionZenta.hpp"
#include "ui/Arranque.hpp"

int main(int argc, char* argv[]) {
    // Any argument ends the program before anything is shown or even a
    // display is looked for.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    if (zenta::TerminarPorArgumentos(argumentos))
        return 0;
    zenta::AplicacionZenta aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZENTA USUARIO"));
    return zenta::EjecutarPrograma(QApplication::arguments());
}
