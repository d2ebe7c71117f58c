#pragma once
// The main window at 1280 x 800 with the bundled example opened as a user
// opens it, and the gestures the analysis tests make: a menu item chosen
// with the mouse, a node of a tree clicked, a number typed into a spin box.
#include "support/SesionDePrueba.hpp"
#include "ui/frmPrincipal.hpp"

#include <QAction>
#include <QMenu>
#include <QTest>

class QAbstractSpinBox;
class QComboBox;
class QTreeWidget;

namespace zenta::prueba {

inline constexpr QSize kPantalla(1280, 800);

struct PrincipalAnalisis {
    // With `abrirEjemplo` false the window starts with no project.
    explicit PrincipalAnalisis(bool abrirEjemplo = true, char decimal = ',');

    // Opens a menu of the menu bar with the mouse and returns it, shown.
    QMenu* AbrirMenu(const char* menu);
    // Opens the menu and clicks one of its items.
    void Menu(const char* menu, const char* elemento);
    // The item of the Análisis menu, its state as the open menu shows it;
    // the menu is closed again.
    bool ElementoActivo(const char* elemento);

    // Chooses the item of the Análisis menu and returns the window it opened.
    template <typename Ventana> Ventana* Abrir(const char* elemento) {
        Menu("mnuAnalisis", elemento);
        auto* ventana = principal.findChild<Ventana*>();
        if (ventana)
            static_cast<void>(QTest::qWaitForWindowExposed(ventana));
        return ventana;
    }

    // The example's "Madera contralaminada (CLT)" with the worst admissible
    // construction cost: the winner changes with many weights.
    void EmpeorarMadera();
    // Adds an alternative with no values, as the properties window adds it.
    void AnadirIncompleta(const std::string& nombre);
    // Adds `cuantas` alternatives, copies of the example's with their own
    // construction costs and long names, so that names and legends are tried.
    void AnadirVariantes(int cuantas);

    SesionDePrueba prueba;
    frmPrincipal principal;
    bool activa = false;
};

// Clicks the node with this code in the tree, scrolled into view.
void ClicNodo(QTreeWidget& arbol, const QString& codigo);
// Selects the box's text with the mouse and keyboard, types and presses Enter.
void TeclearNumero(QAbstractSpinBox& caja, const QString& texto);
// Opens the combo box's list with the mouse and chooses the entry with the keyboard.
void ElegirEnLista(QComboBox& lista, int indice);

// Every test ends with no unexpected prompt and no scripted answer unused.
void ComprobarSinSorpresas(SesionDePrueba& prueba);

} // namespace zenta::prueba
