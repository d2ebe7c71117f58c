// The main window's compile commands and import/export menu item open the
// compilation window and the values dialog.
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/frmCompilacion.hpp"
#include "ui/frmImportarValores.hpp"
#include "ui/frmPrincipal.hpp"

#include "core/Archivos.hpp"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace zenta;
using zenta::prueba::LeerArchivoProyecto;
using zenta::prueba::SesionDePrueba;

namespace {

// Copies the example project, reads it through the test's interlocutor and puts it in the session
// before any window is built, so the window starts with a project already open; the path is set
// after the assignment so the session points at the copy.
void AbrirEjemplo(SesionDePrueba& prueba) {
    const std::string ruta =
        prueba.CopiarProyectoEjemplo(QStringLiteral("Archivos de proyecto/edificio.zet"));
    auto proyecto = LeerArchivoProyecto(ruta, prueba.interlocutor);
    QVERIFY(proyecto.has_value());
    prueba.sesion.proyecto() = *proyecto;
    prueba.sesion.proyecto().ruta = ruta;
}

// Finds an action among the window's children by object name; it returns null when none has that
// name.
QAction* Accion(QWidget* ventana, const char* nombre) {
    return ventana->findChild<QAction*>(QLatin1String(nombre));
}

} // namespace

class PruebaFrmPrincipalCompilacion : public QObject {
    Q_OBJECT
private slots:
    // The menu item loads the compilation without showing it and asks only once; the tool-bar
    // button then builds it again and shows it.
    void menuCargaYBotonRecarga() {
        SesionDePrueba prueba;
        AbrirEjemplo(prueba);
        frmPrincipal ventana(prueba.sesion);
        // This No answers the single question the first load asks.
        prueba.interlocutor.Responder(Respuesta::No);
        Accion(&ventana, "mnuCompilar")->trigger();
        QVERIFY(ventana.compilacion() && ventana.compilacion()->cargado());
        QVERIFY(!ventana.compilacion()->isVisible());
        Accion(&ventana, "mnuCompilar")->trigger(); // already loaded: no new question
        // One message after two triggers shows that the second trigger found the compilation
        // loaded and asked nothing.
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));

        // With Si scripted and a path chosen, the tool-bar Compilar writes edificio.zeu to that
        // path and shows the window.
        prueba.interlocutor.Responder(Respuesta::Si);
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("edificio.zeu")));
        Accion(&ventana, "Compilar")->trigger();
        QVERIFY(ventana.compilacion()->isVisible());
        QVERIFY(QFile::exists(QString::fromStdString(prueba.Ruta(QStringLiteral("edificio.zeu")))));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    // The list keeps naming the project it was made for after another one
    // is opened: its report and its printout say so.
    void laListaSigueSiendoDeSuProyecto() {
        SesionDePrueba prueba;
        const std::string primero = prueba.CopiarProyectoEjemplo(QStringLiteral("primero.zet"));
        {
            // Renames the project inside the first copy, so its report can be told apart from the
            // second project's.
            QFile archivo(QString::fromStdString(primero));
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            QByteArray texto = archivo.readAll();
            archivo.close();
            texto.replace("PRO_NOM = Nueva sede administrativa en Vitoria-Gasteiz", "PRO_NOM = Primero");
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write(texto);
        }
        // The second copy goes to a subfolder, so its path never appears inside the first one's
        // path.
        const std::string segundo = prueba.CopiarProyectoEjemplo(QStringLiteral("otra/segundo.zet"));
        frmPrincipal ventana(prueba.sesion);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        auto* barra = ventana.findChild<QToolBar*>(QStringLiteral("tlbPrincipal"));
        auto herramienta = [&](const char* nombre) {
            QTest::mouseClick(barra->widgetForAction(Accion(&ventana, nombre)), Qt::LeftButton);
        };
        prueba.interlocutor.ElegirRuta(primero);
        herramienta("Abrir");
        prueba.interlocutor.Responder(Respuesta::Si);
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("primero.zeu")));
        herramienta("Compilar");
        frmCompilacion* compilacion = ventana.compilacion();
        QVERIFY(compilacion && compilacion->isVisible());
        // The No and the path are scripted for the second Open; the compilation window stays open
        // across it.
        prueba.interlocutor.Responder(Respuesta::No);
        prueba.interlocutor.ElegirRuta(segundo);
        herramienta("Abrir");
        QCOMPARE(prueba.sesion.proyecto().ruta, segundo);
        QVERIFY(ventana.compilacion());

        // Clears what was recorded, so that at(0) below is the report's save dialog.
        prueba.interlocutor.Olvidar();
        const std::string informe = prueba.Ruta(QStringLiteral("informe.log"));
        prueba.interlocutor.ElegirRuta(informe);
        QTest::mouseClick(compilacion->findChild<QPushButton*>(QStringLiteral("cmdGuardar")), Qt::LeftButton);
        // The suggested file name comes from the first project's path without its extension, not
        // from the project now open.
        QCOMPARE(prueba.interlocutor.dialogos().at(0).nombreArchivo, prueba.Ruta(QStringLiteral("primero")));
        QVERIFY(QString::fromStdString(LeerArchivoCompleto(informe))
                    .contains(QStringLiteral("Proyecto: Primero / Modelo: ")));

        const QString pdf = QString::fromStdString(prueba.Ruta(QStringLiteral("lista.pdf")));
        // Printing goes to a PDF file instead of a printer dialog, so its text can be read back
        // below.
        compilacion->setElegirImpresora([&](QWidget*) {
            auto impresora = std::make_unique<QPrinter>();
            impresora->setOutputFormat(QPrinter::PdfFormat);
            impresora->setOutputFileName(pdf);
            return impresora;
        });
        QTest::mouseClick(compilacion->findChild<QPushButton*>(QStringLiteral("cmdImprimir")),
                          Qt::LeftButton);
        // With -layout and "-", pdftotext writes the PDF's text to standard output; the program's
        // path comes from ZENTA_PDFTOTEXT.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral(ZENTA_PDFTOTEXT),
                        {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString impreso = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(impreso.contains(QString::fromStdString(primero)), qPrintable(impreso));
        QVERIFY2(!impreso.contains(QString::fromStdString(segundo)), qPrintable(impreso));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void menuDeValoresAbreElDialogo() {
        SesionDePrueba prueba;
        AbrirEjemplo(prueba);
        frmPrincipal ventana(prueba.sesion);
        bool visto = false;
        // A zero-delay timer fires only once the event loop turns, here inside the dialog's modal
        // loop, so it finds the dialog as the active modal widget and closes it.
        QTimer::singleShot(0, [&] {
            if (auto* dialogo = qobject_cast<frmImportarValores*>(QApplication::activeModalWidget())) {
                visto = true;
                dialogo->reject();
            }
        });
        Accion(&ventana, "mnuImportarValores")->trigger();
        // visto stays false unless the triggered action opened a frmImportarValores dialog.
        QVERIFY(visto);
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(PruebaFrmPrincipalCompilacion)
#include "tst_frmPrincipalCompilacion.moc"
