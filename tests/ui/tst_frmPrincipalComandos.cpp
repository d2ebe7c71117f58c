// The main window's commands with a cell being typed: every way in (tool
// bar, shortcut, menu, stage panel, closing the window) commits the cell
// first and stops when the commit is refused. Shortcuts, status-bar notes
// and the commands' enable state.
#include "support/Controles.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/EditorValor.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/PanelEtapas.hpp"
#include "ui/frmAbrirModelo.hpp"
#include "ui/frmAlternativas.hpp"
#include "ui/frmCompilacion.hpp"
#include "ui/frmPrincipal.hpp"
#include "ui/frmPropiedades.hpp"

#include <QListWidget>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// A new project on the bundled model with two alternatives, already saved
// once, its value-entry window in cards on the whole life cycle.
struct Principal {
    Principal() : ventana(prueba.sesion) {
        prueba.PrepararProyecto({"Hormigón", "Acero"});
        ruta = prueba.Ruta(QStringLiteral("Archivos de proyecto/torre.zet"));
        prueba.sesion.proyecto().ruta = ruta;
        GuardarProyecto(ruta, prueba.sesion.proyecto(), ',', prueba.interlocutor);
        ventana.resize(1280, 800);
        ventana.ProyectoDisponible();
        ventana.MostrarVentanaValores();
        ventana.show();
        ventana.activateWindow();
        activa = QTest::qWaitForWindowActive(&ventana);
    }

    frmAlternativas& valores() { return *ventana.ventanaValores(); }
    QTableView& rejilla() { return *valores().findChild<QTableView*>(QStringLiteral("grdComponentes")); }
    EditorValor& editor() { return *valores().findChild<EditorValor*>(QStringLiteral("txtValor")); }
    // The first row typed in the grid, in the "TODO" column.
    QModelIndex celda() {
        for (int fila = 0; fila < rejilla().model()->rowCount(); ++fila) {
            const QModelIndex i = rejilla().model()->index(fila, rejilla().model()->columnCount() - 1);
            if (i.data(ModeloValores::RolTipo).toInt() == int(TipoCelda::Numero))
                return i;
        }
        return {};
    }
    // Clicks the cell and types, without Enter: the editor stays open.
    void Teclear(const QString& texto) {
        rejilla().scrollTo(celda());
        QTest::mouseClick(rejilla().viewport(), Qt::LeftButton, {}, rejilla().visualRect(celda()).center());
        QTest::keyClicks(&editor(), texto);
    }
    void Herramienta(const char* nombre) {
        auto* barra = Hijo<QToolBar>(&ventana, "tlbPrincipal");
        QTest::mouseClick(barra->widgetForAction(Hijo<QAction>(&ventana, nombre)), Qt::LeftButton);
    }
    void Atajo(const QKeySequence& atajo) { QTest::keySequence(QApplication::focusWidget(), atajo); }
    // Opens a menu of the menu bar with the mouse and clicks one of its items.
    void Menu(const char* menu, const char* elemento) {
        QMenu* m = Hijo<QMenu>(&ventana, menu);
        QMenuBar* barra = ventana.menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(m->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(m));
        // The menu lists some items only as it opens.
        QAction* accion = nullptr;
        for (QAction* a : m->actions())
            if (a->objectName() == QLatin1String(elemento))
                accion = a;
        QVERIFY2(accion, elemento);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(accion).center());
    }
    void Abrir(const std::string& archivo) {
        if (prueba.sesion.proyectoAbierto())
            prueba.interlocutor.Responder(Respuesta::No);
        prueba.interlocutor.ElegirRuta(archivo);
        Herramienta("Abrir");
    }
    QTabBar& pestanas() { return *valores().findChild<QTabBar*>(QStringLiteral("tspAlternativas")); }
    void Pestana(int indice) {
        QTest::mouseClick(&pestanas(), Qt::LeftButton, {}, pestanas().tabRect(indice).center());
    }
    // The value stored on disk for the typed cell.
    ValorEntrada Guardado() {
        InterlocutorQtTest lector;
        auto proyecto = LeerArchivoProyecto(ruta, lector);
        const PosicionIndicador p = valores().filasArbol()[celda().row()].posicion();
        const ModeloValores& modelo = valores().modeloFichas();
        return Valores(proyecto->alternativas[0], p)
            ->valor(modelo.ComponenteDeColumna(celda().column()), modelo.etapa(), 0);
    }
    QString Estado() { return ventana.statusBar()->currentMessage(); }

    SesionDePrueba prueba;
    frmPrincipal ventana;
    std::string ruta;
    bool activa = false;
};

// Closes a modal dialog that should not have come (a model selection, the
// properties) and notes it, so that a command that went on fails the test
// instead of waiting for a user.
class DialogoInesperado {
public:
    DialogoInesperado() {
        auto vivo = vivo_;
        auto visto = visto_;
        AlAparecer<QDialog>([vivo, visto](QDialog* dialogo) {
            if (!*vivo)
                return;
            *visto = true;
            dialogo->reject();
        });
    }
    ~DialogoInesperado() { *vivo_ = false; }
    bool visto() const { return *visto_; }

private:
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> visto_ = std::make_shared<bool>(false);
};

void Terminar(SesionDePrueba& prueba) {
    prueba.interlocutor.ComprobarGuionAgotado();
    QVERIFY2(prueba.interlocutor.fallos().isEmpty(), qPrintable(prueba.interlocutor.fallos().join('\n')));
}

// The ways a user gives a command while the cell editor is open.
enum class Via { Herramienta, Atajo, Menu, BotonCompilar, Etapa, Cerrar };

struct Orden {
    const char* nombre;
    Via via;
    const char* accion = nullptr; // tool-bar action or menu item
    const char* menu = nullptr;
    QKeySequence atajo = {};
};

const Orden kOrdenes[] = {
    {"Nuevo en la barra", Via::Herramienta, "Nuevo"},
    {"Abrir en la barra", Via::Herramienta, "Abrir"},
    {"Guardar en la barra", Via::Herramienta, "Guardar"},
    {"Compilar en la barra", Via::Herramienta, "Compilar"},
    {"Ctrl+N", Via::Atajo, nullptr, nullptr, QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Ctrl+O", Via::Atajo, nullptr, nullptr, QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Ctrl+S", Via::Atajo, nullptr, nullptr, QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"Ctrl+Shift+S", Via::Atajo, nullptr, nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    {"F5", Via::Atajo, nullptr, nullptr, QKeySequence(Qt::Key_F5)},
    {"Ctrl+Q", Via::Atajo, nullptr, nullptr, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"Guardar en el menú", Via::Menu, "mnuGuardar", "mnuArchivo"},
    {"Compilar en el menú", Via::Menu, "mnuCompilar", "mnuProyecto"},
    {"Propiedades en el menú", Via::Menu, "mnuPropiedades", "mnuProyecto"},
    {"Formato tabla en el menú", Via::Menu, "mnuTabla", "mnuValores"},
    {"Compilar en el panel", Via::BotonCompilar},
    {"Etapa en el panel", Via::Etapa},
    {"Cerrar la ventana", Via::Cerrar},
};

void Dar(Principal& p, const Orden& orden) {
    switch (orden.via) {
    case Via::Herramienta:
        p.Herramienta(orden.accion);
        break;
    case Via::Atajo:
        p.Atajo(orden.atajo);
        break;
    case Via::Menu:
        p.Menu(orden.menu, orden.accion);
        break;
    case Via::BotonCompilar:
        QTest::mouseClick(p.ventana.pctPrincipal()->cmdCompilar(), Qt::LeftButton);
        break;
    case Via::Etapa:
        QTest::mouseClick(p.ventana.pctPrincipal()->optEtapas(0), Qt::LeftButton);
        break;
    case Via::Cerrar:
        QVERIFY(!p.ventana.close());
        break;
    }
}

} // namespace

class PruebaPrincipalComandos : public QObject {
    Q_OBJECT
private slots:
    // A text that is not a number stops every command before it asks or
    // writes anything; the editor keeps the text, and the status bar says why.
    void unaCeldaRechazadaDetieneLaOrden_data() {
        QTest::addColumn<int>("orden");
        for (int k = 0; k < int(std::size(kOrdenes)); ++k)
            QTest::newRow(kOrdenes[k].nombre) << k;
    }
    void unaCeldaRechazadaDetieneLaOrden() {
        QFETCH(int, orden);
        Principal p;
        QVERIFY(p.activa);
        const int etapa = p.valores().etapaSeleccionada();
        p.Teclear(QStringLiteral("+-"));
        DialogoInesperado inesperado;
        Dar(p, kOrdenes[orden]);
        QVERIFY(!inesperado.visto());
        QVERIFY(p.prueba.interlocutor.mensajes().empty());
        QVERIFY(p.prueba.interlocutor.dialogos().empty());
        QVERIFY(p.ventana.isVisible());
        QVERIFY(p.ventana.ventanaValores());
        QVERIFY(p.editor().isVisible());
        QCOMPARE(p.editor().text(), QStringLiteral("+-"));
        QVERIFY2(p.Estado().contains(QStringLiteral("no es un valor válido")), qPrintable(p.Estado()));
        QVERIFY(!p.ventana.compilacion());
        // What the command's own control moved is put back.
        QCOMPARE(p.valores().etapaSeleccionada(), etapa);
        QVERIFY(p.ventana.pctPrincipal()->optEtapas(etapa)->isChecked());
        QVERIFY(!p.valores().formatoTabla());
        QVERIFY(Hijo<QAction>(&p.ventana, "mnuFichas")->isChecked());
        QVERIFY(!Hijo<QAction>(&p.ventana, "mnuTabla")->isChecked());
        QVERIFY(p.Guardado().esVacio());
        QTest::keyClick(&p.editor(), Qt::Key_Escape);
        Terminar(p.prueba);
    }

    // A number typed and not yet entered is what the command works on.
    void laOrdenTomaElValorTecleado_data() {
        QTest::addColumn<int>("via");
        QTest::newRow("barra") << int(Via::Herramienta);
        QTest::newRow("Ctrl+S") << int(Via::Atajo);
        QTest::newRow("menú") << int(Via::Menu);
    }
    void laOrdenTomaElValorTecleado() {
        QFETCH(int, via);
        Principal p;
        QVERIFY(p.activa);
        p.Teclear(QStringLiteral("7"));
        Dar(p, {"Guardar", Via(via), via == int(Via::Herramienta) ? "Guardar" : "mnuGuardar", "mnuArchivo",
                QKeySequence(Qt::CTRL | Qt::Key_S)});
        QVERIFY(!p.editor().isVisible());
        QCOMPARE(p.Guardado().numero(), 7.0);
        QVERIFY(!p.prueba.sesion.cambiosSinGuardar());
        QVERIFY2(p.Estado().contains(QStringLiteral("guardado")), qPrintable(p.Estado()));
        Terminar(p.prueba);
    }

    // "Nuevo" asks before it throws away a value still being typed.
    void nuevoPreguntaPorElValorTecleado() {
        Principal p;
        QVERIFY(p.activa);
        p.Teclear(QStringLiteral("7"));
        p.prueba.interlocutor.Responder(Respuesta::Cancelar);
        DialogoInesperado inesperado;
        p.Herramienta("Nuevo");
        QVERIFY(!inesperado.visto());
        QCOMPARE(p.prueba.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(p.prueba.interlocutor.mensajes()[0].texto, std::string("Desea guardar el proyecto activo?"));
        QVERIFY(p.ventana.ventanaValores());
        QCOMPARE(p.celda().data().toString(), QStringLiteral("7"));
        Terminar(p.prueba);
    }

    // The first save of a new project goes to the model's folder; the next
    // Open starts there, as it does after opening a project.
    void abrirEmpiezaDondeSeGuardo() {
        Principal p;
        p.prueba.sesion.proyecto().ruta.clear();
        const std::string ruta = p.prueba.Ruta(QStringLiteral("Modelos/torre.zet"));
        p.prueba.interlocutor.ElegirRuta(ruta);
        p.Herramienta("Guardar");
        QCOMPARE(p.prueba.interlocutor.dialogos().at(0).carpetaInicial,
                 p.prueba.Ruta(QStringLiteral("Modelos")));
        QCOMPARE(p.prueba.LeerAjuste("DIRECTORIOS", "PROYECTOS"), p.prueba.Ruta(QStringLiteral("Modelos")));
        p.prueba.interlocutor.ElegirRuta(std::nullopt);
        p.Herramienta("Abrir");
        QCOMPARE(p.prueba.interlocutor.dialogos().at(1).titulo, std::string("Abrir proyecto"));
        QCOMPARE(p.prueba.interlocutor.dialogos().at(1).carpetaInicial,
                 p.prueba.Ruta(QStringLiteral("Modelos")));
        Terminar(p.prueba);
    }

    // Closed, the value-entry window comes back from the Ventana menu and
    // from the stage panel, which stays while the project is open.
    void laVentanaDeValoresVuelve() {
        Principal p;
        QVERIFY(p.activa);
        auto cerrar = [&] {
            // What the close box of its frame does.
            QVERIFY(p.valores().parentWidget()->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!p.ventana.ventanaValores());
        };
        cerrar();
        QVERIFY(p.ventana.pctPrincipal()->isVisible());
        p.Menu("mnuVentana", "mnuVentanaAlternativas");
        QVERIFY(p.ventana.ventanaValores());
        QVERIFY(p.ventana.ventanaValores()->isVisible());
        cerrar();
        QTest::mouseClick(p.ventana.pctPrincipal()->optEtapas(1), Qt::LeftButton);
        QVERIFY(p.ventana.ventanaValores());
        QCOMPARE(p.valores().etapaSeleccionada(), 1);
        QVERIFY(p.ventana.pctPrincipal()->optEtapas(1)->isChecked());
        Terminar(p.prueba);
    }

    // Nothing to compile without a project; a project opened enables it.
    void compilarNecesitaUnProyecto() {
        SesionDePrueba prueba;
        frmPrincipal ventana(prueba.sesion);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        auto* barra = Hijo<QToolBar>(&ventana, "tlbPrincipal");
        QWidget* compilar = barra->widgetForAction(Hijo<QAction>(&ventana, "Compilar"));
        QVERIFY(!compilar->isEnabled());
        QVERIFY(!ventana.pctPrincipal()->cmdCompilar()->isEnabled());
        QTest::mouseClick(compilar, Qt::LeftButton);
        QTest::keyClick(&ventana, Qt::Key_F5);
        QVERIFY(!ventana.compilacion());
        prueba.interlocutor.ElegirRuta(prueba.CopiarProyectoEjemplo(QStringLiteral("edificio.zet")));
        QTest::mouseClick(barra->widgetForAction(Hijo<QAction>(&ventana, "Abrir")), Qt::LeftButton);
        QVERIFY(compilar->isEnabled());
        QVERIFY(ventana.pctPrincipal()->cmdCompilar()->isEnabled());
        Terminar(prueba);
    }

    // Each project opens on its first alternative, whatever tab the one before showed.
    void otroProyectoAbreEnLaPrimeraAlternativa() {
        Principal p;
        QVERIFY(p.activa);
        const std::string ejemplo = p.prueba.CopiarProyectoEjemplo(QStringLiteral("edificio.zet"));
        p.Abrir(ejemplo);
        p.Pestana(2);
        QCOMPARE(p.valores().modeloFichas().alternativa(), 2);
        p.Abrir(ejemplo);
        QCOMPARE(p.pestanas().currentIndex(), 0);
        QCOMPARE(p.valores().modeloFichas().alternativa(), 0);
        QCOMPARE(p.valores().alternativaSeleccionada(), 0);
        Terminar(p.prueba);
    }

    // After the properties move the alternative shown, it is still the one shown.
    void propiedadesMantienenLaAlternativaMostrada() {
        Principal p;
        QVERIFY(p.activa);
        p.Pestana(1);
        AlAparecer<frmPropiedades>([](frmPropiedades* propiedades) {
            auto* lista = Hijo<QListWidget>(propiedades, "lstAlternativas");
            lista->setCurrentRow(1);
            Pulsar(propiedades, "cmdSubir");
            Pulsar(propiedades, "cmdAceptar");
        });
        p.Menu("mnuProyecto", "mnuPropiedades");
        QCOMPARE(p.prueba.sesion.proyecto().alternativas[0].nombre, std::string("Acero"));
        QCOMPARE(p.pestanas().currentIndex(), 0);
        QCOMPARE(p.pestanas().tabText(0), QStringLiteral("Acero"));
        QCOMPARE(p.valores().modeloFichas().alternativa(), 0);
        Terminar(p.prueba);
    }

    // The standard shortcuts reach their commands.
    void atajos() {
        Principal p;
        QVERIFY(p.activa);
        p.prueba.interlocutor.ElegirRuta(std::nullopt);
        p.Atajo(QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(p.prueba.interlocutor.dialogos().back().titulo, std::string("Abrir proyecto"));
        p.prueba.interlocutor.ElegirRuta(std::nullopt);
        p.Atajo(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(p.prueba.interlocutor.dialogos().back().titulo, std::string("Guardar proyecto como..."));
        bool seleccion = false;
        AlAparecer<frmAbrirModelo>([&](frmAbrirModelo* ventana) {
            seleccion = true;
            ventana->reject();
        });
        p.prueba.interlocutor.Responder(Respuesta::Cancelar); // no: nothing was changed
        p.prueba.sesion.marcarCambios();
        p.Atajo(QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(p.prueba.interlocutor.mensajes().back().texto,
                 std::string("Desea guardar el proyecto activo?"));
        QVERIFY(!seleccion);
        // F5 compiles afresh: the missing values are listed in a window of the main window, centred on it.
        p.Atajo(QKeySequence(Qt::Key_F5));
        frmCompilacion* compilacion = p.ventana.compilacion();
        QVERIFY(compilacion && compilacion->isVisible());
        QCOMPARE(compilacion->parentWidget(), &p.ventana);
        QVERIFY(
            (compilacion->frameGeometry().center() - p.ventana.frameGeometry().center()).manhattanLength() <
            10);
        p.prueba.interlocutor.Responder(Respuesta::No);
        p.Atajo(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!p.ventana.isVisible());
        Terminar(p.prueba);
    }
};

QTEST_MAIN(PruebaPrincipalComandos)
#include "tst_frmPrincipalComandos.moc"
