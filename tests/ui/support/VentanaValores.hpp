#pragma once
// A value-entry window on a project built in code, with the scripted
// message interface, and the small gestures the tests make on its grids.
#include "support/InterlocutorQtTest.hpp"
#include "support/ProyectoValores.hpp"
#include "ui/EditorValor.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmAlternativas.hpp"

#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace zenta::prueba {

struct VentanaValores {
    explicit VentanaValores(char decimal = ',', const FormaModelo& forma = {}, int alternativas = 2);
    // Shows the window and makes it active, so that focus moves as for a user.
    bool Mostrar();

    QTableView& rejilla(const char* nombre);
    EditorValor& editor();
    // Clicks a cell of a grid, scrolling it into view first.
    void Clic(QTableView& rejilla, int fila, int columna);
    // Clicks a cell, types the text and presses Enter.
    void Escribir(QTableView& rejilla, int fila, int columna, const QString& texto);
    ValorEntrada& valor(int alternativa, PosicionIndicador p, int componente, int etapa, int ranura = 0);
    // Imports the values of `fichero` through the import dialog, as a CSV
    // file that overwrites what is there.
    void Importar(const Proyecto& fichero);
    // Saves the window's picture under $ZENTA_CAPTURAS (or /tmp).
    static void Capturar(QWidget& ventana, const QString& nombre);

    InterlocutorQtTest interlocutor;
    Sesion sesion;
    QTemporaryDir carpeta;
    std::unique_ptr<frmAlternativas> ventana;
};

} // namespace zenta::prueba
