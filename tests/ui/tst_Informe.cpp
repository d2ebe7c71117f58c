// "Informe...": from the project menu and from the compilation window's
// results, the format asked, the file asked through the prompt interface,
// a progress bar on large projects, and the file handed to the viewer.
#include "core/Archivos.hpp"
#include "support/Controles.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/ResultadosCompilacion.hpp"
#include "ui/RobustezCalculada.hpp"
#include "ui/VistaClasificacion.hpp"
#include "ui/frmCompilacion.hpp"
#include "ui/frmInforme.hpp"
#include "ui/frmPrincipal.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTest>

using namespace zenta;
using zenta::prueba::SesionDePrueba;

namespace {

// Loads a copy of the bundled example as the session's project, so the tests never write beside
// the bundled file itself.
void AbrirEjemplo(SesionDePrueba& prueba) {
    const std::string ruta = prueba.CopiarProyectoEjemplo(QStringLiteral("edificio.zet"));
    auto proyecto = prueba::LeerArchivoProyecto(ruta, prueba.interlocutor);
    QVERIFY(proyecto.has_value());
    prueba.sesion.proyecto() = *proyecto;
    // Set after the assignment above, which replaces the whole project, including any path it
    // held.
    prueba.sesion.proyecto().ruta = ruta;
}

// What the command asked of the world outside.
struct Mundo {
    // The answer the format prompt gives; nullopt plays a cancelled dialog.
    std::optional<FormatoInforme> formato;
    // How many times the format was asked for; a command stopped before the prompt leaves it at 0.
    int preguntas = 0;
    // Every path handed to the viewer, in call order, so a second report is found at index 1.
    std::vector<std::string> abiertos;

    EntornoInforme Entorno() {
        EntornoInforme entorno;
        // Both lambdas capture this, so the Mundo must stay at its address for as long as the
        // window keeps the environment; Banco keeps it as a member beside the window.
        entorno.elegirFormato = [this](QWidget*) {
            ++preguntas;
            return formato;
        };
        entorno.abrir = [this](const std::string& ruta) { abiertos.push_back(ruta); };
        return entorno;
    }
};

// The example open in the main window, the report's outside world recorded.
struct Banco {
    // Members are built in declaration order before this body runs, so the window already exists
    // on the session; the body then loads the example, sets the format answer and installs the
    // recorded environment before calling ProyectoDisponible.
    explicit Banco(std::optional<FormatoInforme> formato) {
        AbrirEjemplo(prueba);
        mundo.formato = formato;
        ventana.entornoInforme() = mundo.Entorno();
        ventana.ProyectoDisponible();
    }
    SesionDePrueba prueba;
    Mundo mundo;
    // Declared last because it is built from prueba.sesion; being last, it is also destroyed
    // first, before the Mundo its environment points into.
    frmPrincipal ventana{prueba.sesion};
};

// Opens the project menu and clicks its "Informe..." item, as a user does.
void ElegirEnMenu(frmPrincipal& ventana, const char* nombre) {
    // Repeats the call Banco made, after any change a test has made to the project since.
    ventana.ProyectoDisponible();
    auto* menu = prueba::Hijo<QMenu>(&ventana, "mnuProyecto");
    auto* accion = prueba::Hijo<QAction>(&ventana, nombre);
    // The click goes to the centre of the item's geometry in the shown menu, so the menu must be
    // exposed before clicking.
    menu->popup(ventana.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(accion).center());
}

} // namespace

class PruebaInforme : public QObject {
    Q_OBJECT
private slots:
    void elMenuEscribeElPdfYLoAbre() {
        Banco b(FormatoInforme::Pdf);
        auto& [prueba, mundo, ventana] = b;
        // The path the next file prompt answers with, given without an extension.
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("resultados")));
        ElegirEnMenu(ventana, "mnuInforme");

        // The report lands at the chosen path with ".pdf" added.
        const std::string ruta = prueba.Ruta(QStringLiteral("resultados.pdf"));
        // The format is asked for exactly once, and the written file is handed to the viewer once.
        QCOMPARE(mundo.preguntas, 1);
        QCOMPARE(mundo.abiertos, std::vector<std::string>{ruta});
        // A PDF file begins with the bytes "%PDF-".
        QCOMPARE(LeerArchivoCompleto(ruta).substr(0, 5), std::string("%PDF-"));
        const DialogoArchivo& dialogo = prueba.interlocutor.dialogos().at(0);
        QCOMPARE(dialogo.titulo, std::string("Guardar informe como..."));
        QCOMPARE(dialogo.filtro, std::string("Documentos PDF (*.pdf)|*.pdf"));
        // The proposed file name comes from the project file, edificio, with the format's
        // extension.
        QVERIFY(QString::fromStdString(dialogo.nombreArchivo).endsWith(QStringLiteral("edificio.pdf")));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void losResultadosDeLaCompilacionDanElLibro() {
        Banco b(FormatoInforme::Excel);
        auto& [prueba, mundo, ventana] = b;
        // Answers queued ahead of pressing Compilar, for the prompts compiling raises before its
        // window shows.
        prueba.interlocutor.Responder(Respuesta::Si);
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("edificio.zeu")));
        prueba::PulsarEnBarra(&ventana, "tlbPrincipal", "Compilar");
        frmCompilacion* compilacion = ventana.compilacion();
        QVERIFY(compilacion && compilacion->isVisible());
        compilacion->resize(1280, 800);
        prueba::Capturar(compilacion, QStringLiteral("frmCompilacion-informe"));
        // Checks that the compilation produced alternatives before the report is asked for from
        // this window.
        QVERIFY(!compilacion->resultados()->grafico()->grafico().alternativas.empty());

        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("libro.xlsx")));
        prueba::Pulsar(compilacion, "cmdInforme");
        QCOMPARE(mundo.abiertos, std::vector<std::string>{prueba.Ruta(QStringLiteral("libro.xlsx"))});
        // An .xlsx workbook is a ZIP archive, and ZIP files begin with "PK".
        QCOMPARE(LeerArchivoCompleto(mundo.abiertos[0]).substr(0, 2), std::string("PK"));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void unProyectoGrandeMuestraElProgreso() {
        Banco b(FormatoInforme::Html);
        auto& [prueba, mundo, ventana] = b;
        // Lowered to 1 so the example project counts as large enough to show the progress bar.
        ventana.entornoInforme().tamanoProgreso = 1;
        bool progresoVisible = false;
        // Asked once the report is under way: the progress bar is up by then.
        ventana.entornoInforme().robustez = [&]() -> std::optional<RobustezInforme> {
            auto* barra = ventana.findChild<QProgressDialog*>(QStringLiteral("prgInforme"));
            progresoVisible = barra && barra->isVisible();
            return std::nullopt;
        };
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("pagina.html")));
        ElegirEnMenu(ventana, "mnuInforme");
        QVERIFY(progresoVisible);
        // Once the report is done, the progress dialog no longer exists as a child of the window.
        QVERIFY(!ventana.findChild<QProgressDialog*>(QStringLiteral("prgInforme")));
        QCOMPARE(LeerArchivoCompleto(mundo.abiertos.at(0)).substr(0, 15), std::string("<!DOCTYPE html>"));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void laUltimaRobustezEntraMientrasElProyectoNoCambie() {
        Banco b(FormatoInforme::Html);
        auto& [prueba, mundo, ventana] = b;
        // Only this member of the recorded environment is swapped for the default one, which reads
        // the robustness stored in the session.
        ventana.entornoInforme().robustez = EntornoInformePorDefecto(prueba.sesion).robustez;
        auto robustez = std::make_shared<RobustezCalculada>();
        // The run is computed on analysis data prepared from the current project, with 300
        // iterations so its mark is easy to find in the page.
        robustez->datos = std::make_shared<DatosAnalisis>(PrepararAnalisis(prueba.sesion.proyecto()));
        robustez->opciones.iteraciones = 300;
        robustez->resultado = Robustez(*robustez->datos, robustez->opciones);
        // Stored with the session's current revision; the report includes it only while that
        // revision still holds.
        prueba.sesion.guardarRobustez(robustez, prueba.sesion.revision());

        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("con.html")));
        ElegirEnMenu(ventana, "mnuInforme");
        QVERIFY(LeerArchivoCompleto(mundo.abiertos.at(0)).find("300 iteraciones") != std::string::npos);

        prueba.sesion.marcarCambios(); // the project changed: the run no longer holds
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("sin.html")));
        ElegirEnMenu(ventana, "mnuInforme");
        const std::string sin = LeerArchivoCompleto(mundo.abiertos.at(1));
        // After marcarCambios the stored run is left out, and the page says instead that
        // robustness was not calculated.
        QVERIFY(sin.find("300 iteraciones") == std::string::npos);
        QVERIFY(sin.find("No se ha calculado la robustez") != std::string::npos);
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void sinAlternativaCompletaSoloAvisa() {
        Banco b(FormatoInforme::Pdf);
        auto& [prueba, mundo, ventana] = b;
        // Empties one total of the first indicator in every alternative, so no alternative is
        // complete.
        for (auto& alt : prueba.sesion.proyecto().alternativas)
            alt.requerimientos[0].criterios[0].indicadores[0].total(0) = ValorEntrada();
        ElegirEnMenu(ventana, "mnuInforme");
        // The command stops before the format prompt: no question, a single message, nothing
        // written or opened.
        QCOMPARE(mundo.preguntas, 0);
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(prueba.interlocutor.mensajes()[0].titulo, std::string("ZENTA USUARIO: informe"));
        QVERIFY(mundo.abiertos.empty());
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void cancelarNoEscribeNada() {
        Banco b(std::nullopt); // the format dialog cancelled
        auto& [prueba, mundo, ventana] = b;
        ElegirEnMenu(ventana, "mnuInforme");
        // A cancelled format prompt ends the command before any file dialog opens.
        QCOMPARE(mundo.preguntas, 1);
        QVERIFY(prueba.interlocutor.dialogos().empty());
        mundo.formato = FormatoInforme::Pdf;
        prueba.interlocutor.ElegirRuta(std::nullopt); // the file dialog cancelled
        ElegirEnMenu(ventana, "mnuInforme");
        // With the file dialog cancelled nothing is opened and no PDF appears in the test folder.
        QVERIFY(mundo.abiertos.empty());
        QVERIFY(QDir(prueba.carpeta.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void elDialogoDaElFormatoElegido() {
        frmInforme dialogo;
        // Pdf is the format before any option is clicked.
        QCOMPARE(dialogo.formato(), FormatoInforme::Pdf);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        prueba::Pulsar(&dialogo, "optExcel");
        QCOMPARE(dialogo.formato(), FormatoInforme::Excel);
        prueba::Pulsar(&dialogo, "optHtml");
        QCOMPARE(dialogo.formato(), FormatoInforme::Html);
        prueba::Capturar(&dialogo, QStringLiteral("frmInforme"));
        prueba::Pulsar(&dialogo, "cmdAceptar");
        // Accepting closes the dialog with Accepted, leaving formato as the last option clicked.
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(PruebaInforme)
#include "tst_Informe.moc"
