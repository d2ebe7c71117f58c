#pragma once
// The program's start-up routine: the command line, a second running
// instance, the settings, the splash window, the notice, the main window and
// the start dialog, in that order.
#include <QStringList>

class QLockFile;

namespace zenta {

class Interlocutor;
class Sesion;
class frmPrincipal;

// Any command-line argument ends the program at once, showing nothing.
bool TerminarPorArgumentos(const QStringList& argumentos);

// When another instance holds the lock, asks whether to start a new one;
// false when the user said no.
bool PermitirInstancia(QLockFile& cerrojo, Interlocutor& interlocutor);

// Hands control to pending window events until the clock's second has
// changed n times (between n - 1 and n seconds).
void Esperar(int segundos);

// From the splash window to the start dialog; the main window is left shown.
void MostrarVentanasDeInicio(Sesion& sesion, frmPrincipal& principal, int segundosPresentacion);

// The whole routine; returns the program's exit code.
int EjecutarPrograma(const QStringList& argumentos);

} // namespace zenta
