/*
 * Drives frmPrincipal as a user would for the analysis tests. The constructor shows the window at
 * kPantalla, waits for it to become active, and can script a file choice before clicking the Open
 * button. Menu gestures go through AbrirMenu, which clicks the menu's title on the bar. Data
 * changes are written into prueba.sesion's project and then signalled on the session. Free helpers
 * click tree nodes, type into spin boxes and choose combo entries, and ComprobarSinSorpresas
 * checks the interlocutor at the end of a test.
 */
#include "support/PrincipalAnalisis.hpp"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace zenta::prueba {

PrincipalAnalisis::PrincipalAnalisis(bool abrirEjemplo, char decimal)
    : prueba(decimal), principal(prueba.sesion) {
    principal.resize(kPantalla);
    principal.show();
    activa = QTest::qWaitForWindowActive(&principal);
    if (!abrirEjemplo)
        return;
    // The copied example's path is scripted before the click so it is waiting when the Open action
    // asks for a file.
    prueba.interlocutor.ElegirRuta(
        prueba.CopiarProyectoEjemplo(QStringLiteral("Archivos de proyecto/edificio.zet")));
    auto* barra = principal.findChild<QToolBar*>(QStringLiteral("tlbPrincipal"));
    QTest::mouseClick(barra->widgetForAction(principal.findChild<QAction*>(QStringLiteral("Abrir"))),
                      Qt::LeftButton);
}

QMenu* PrincipalAnalisis::AbrirMenu(const char* nombre) {
    auto* menu = principal.findChild<QMenu*>(QLatin1String(nombre));
    if (!menu)
        qFatal("No menu named %s", nombre);
    QMenuBar* barra = principal.menuBar();
    // Clicks the centre of the menu's title on the bar; a menu that does not open only draws a
    // warning and is still returned.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu))
        qWarning("The menu %s did not open", nombre);
    return menu;
}

namespace {

QAction* Elemento(QMenu* menu, const char* nombre) {
    // Only the menu's own actions are searched, by objectName; a missing item ends the run through
    // qFatal.
    for (QAction* accion : menu->actions())
        if (accion->objectName() == QLatin1String(nombre))
            return accion;
    qFatal("No item named %s", nombre);
}

} // namespace

void PrincipalAnalisis::Menu(const char* nombre, const char* elemento) {
    QMenu* menu = AbrirMenu(nombre);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Elemento(menu, elemento)).center());
}

bool PrincipalAnalisis::ElementoActivo(const char* elemento) {
    QMenu* menu = AbrirMenu("mnuAnalisis");
    const bool activo = Elemento(menu, elemento)->isEnabled();
    // Escape goes first to the menu and then to the menu bar, closing both before the state is
    // returned.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(principal.menuBar(), Qt::Key_Escape);
    return activo;
}

void PrincipalAnalisis::EmpeorarMadera() {
    // at(2) throws when the project has fewer than three alternatives.
    Alternativa& madera = prueba.sesion.proyecto().alternativas.at(2);
    Valores(madera, {1, 1, 0, 1})->total(0) = ValorEntrada::Numero(6000);
    prueba.sesion.marcarCambios();
}

void PrincipalAnalisis::AnadirIncompleta(const std::string& nombre) {
    Proyecto& proyecto = prueba.sesion.proyecto();
    proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, nombre));
    emit prueba.sesion.alternativasCambiadas();
}

void PrincipalAnalisis::AnadirVariantes(int cuantas) {
    auto& alternativas = prueba.sesion.proyecto().alternativas;
    const std::size_t originales = alternativas.size();
    for (int k = 0; k < cuantas; ++k) {
        // Copies cycle over the alternatives counted before the loop, so no copy is made from a
        // copy. With 3 originals and cuantas 4, k 3 copies alternative 0 again, and the costs are
        // 3600, 3850, 4100 and 4350.
        Alternativa variante = alternativas[std::size_t(k) % originales];
        variante.nombre += " con variante de obra número " + std::to_string(k + 1);
        Valores(variante, {1, 1, 0, 1})->total(0) = ValorEntrada::Numero(3600 + 250 * k);
        alternativas.push_back(std::move(variante));
    }
    emit prueba.sesion.alternativasCambiadas();
}

void ClicNodo(QTreeWidget& arbol, const QString& codigo) {
    // Nodes are matched by the text stored under Qt::UserRole in column 0, and scrolled into view
    // first so that visualItemRect lies inside the viewport.
    for (QTreeWidgetItemIterator it(&arbol); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == codigo) {
            arbol.scrollToItem(*it);
            QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, arbol.visualItemRect(*it).center());
            return;
        }
    qWarning("No node %s in the tree", qPrintable(codigo));
}

void TeclearNumero(QAbstractSpinBox& caja, const QString& texto) {
    QTest::mouseClick(&caja, Qt::LeftButton);
    // Ctrl+A selects the current text, so the typed text replaces it.
    QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&caja, texto);
    QTest::keyClick(&caja, Qt::Key_Return);
}

void ElegirEnLista(QComboBox& lista, int indice) {
    QTest::mouseClick(&lista, Qt::LeftButton);
    QAbstractItemView* vista = lista.view();
    if (!QTest::qWaitForWindowExposed(vista->window()))
        qWarning("The list did not open");
    // Moves by the difference from the current entry: from 1 to 4 gives three Down keys, from 4 to
    // 1 three Up keys.
    const int pasos = indice - lista.currentIndex();
    for (int k = 0; k < std::abs(pasos); ++k)
        QTest::keyClick(vista, pasos > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(vista, Qt::Key_Return);
}

void ComprobarSinSorpresas(SesionDePrueba& prueba) {
    prueba.interlocutor.ComprobarGuionAgotado();
    // The failure message carries every recorded failure, one per line.
    QVERIFY2(prueba.interlocutor.fallos().isEmpty(), qPrintable(prueba.interlocutor.fallos().join('\n')));
    QVERIFY2(prueba.interlocutor.mensajes().empty(), prueba.interlocutor.Registro().c_str());
}

} // namespace zenta::prueba
