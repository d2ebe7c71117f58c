// The model selection window: browsing, the preview panes with and without
// the permission to view weights, the two trees, the plots, accepting and
// cancelling.
#include "core/Configuracion.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/ModeloVivienda.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/ExploradorModelos.hpp"
#include "ui/PanelModelo.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmAbrirModelo.hpp"
#include "ui/frmPrincipal.hpp"
#include "ui/frmPropiedades.hpp"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace zenta;
using prueba::GuardarArchivoModelo;
using prueba::ModeloVivienda;

namespace {

// Returns the pane's plain text; each embedded picture appears in it as an object replacement
// character, which callers strip before comparing.
QString TextoDe(const QTextEdit* texto) {
    return texto->toPlainText();
}

// Names of the pictures of the plots in a document, in order.
QStringList Graficos(const QTextDocument& documento) {
    // Walks every block and every fragment in document order, so the names come out in the order
    // the plots appear in the report.
    QStringList nombres;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFormat formato = it.fragment().charFormat();
            // Only image fragments whose name starts with the plot prefix count; any other picture
            // in the document is ignored.
            if (formato.isImageFormat() &&
                formato.toImageFormat().name().startsWith(QLatin1String("zenta-grafico")))
                nombres << formato.toImageFormat().name();
        }
    return nombres;
}

// QTreeWidgetItemIterator visits parents before their children, depth first, so the list reads
// like the expanded tree from top to bottom; only column 0 is read.
QStringList TextosArbol(const QTreeWidget& arbol) {
    QStringList textos;
    // The iterator takes a non-const tree, hence the const_cast; the loop only reads item texts.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arbol)); *it; ++it)
        textos << (*it)->text(0);
    return textos;
}

} // namespace

// Each test slot gets a fresh session from init, and cleanup fails the test if the interlocutor
// recorded any failure during it.
class PruebaAbrirModelo : public QObject {
    Q_OBJECT

    std::unique_ptr<prueba::SesionDePrueba> prueba_;
    // Points into prueba_, so it is valid only between init and cleanup.
    prueba::InterlocutorQtTest* interlocutor_ = nullptr;
    // Also owned by prueba_; cleared together with it in cleanup.
    Sesion* sesion_ = nullptr;
    QString modelos_; // the program's models folder, where the browser starts

    // Joins with a forward slash; the project path stored on accept is compared in native
    // separators instead.
    QString Ruta(const QString& nombre) const { return modelos_ + QLatin1Char('/') + nombre; }

    // QVERIFY inside a helper returns only from the helper, so a failed save marks the test failed
    // but the caller keeps running.
    void Guardar(const QString& nombre, const Modelo& modelo) {
        QVERIFY(GuardarArchivoModelo(Ruta(nombre).toStdString(), modelo, *interlocutor_));
    }

    // Looks the button up by object name; returns null if no child has that name.
    QPushButton* Boton(const frmAbrirModelo& ventana, const char* nombre) {
        return ventana.findChild<QPushButton*>(QLatin1String(nombre));
    }

    // A window opened on the models folder with the given file selected, as a click would.
    std::unique_ptr<frmAbrirModelo> Abrir(const QString& archivo = {}) {
        // With an empty name nothing is selected, which is the state the first test checks.
        auto ventana = std::make_unique<frmAbrirModelo>(*sesion_);
        ventana->show();
        if (!archivo.isEmpty())
            ventana->explorador()->SeleccionarArchivo(archivo);
        return ventana;
    }

private slots:
    // The character given to the session is its decimal separator: ',' here gives "75,50", while
    // the '.' session later gives "75.50".
    void init() {
        prueba_ = std::make_unique<prueba::SesionDePrueba>(',');
        interlocutor_ = &prueba_->interlocutor;
        sesion_ = &prueba_->sesion;
        // The canonical path lets the explorer's directory, which the tests compare against, match
        // exactly even when the folder is reached through a link.
        modelos_ = QDir(QString::fromStdString(sesion_->carpetas().modelos)).canonicalPath();
        // ModeloVivienda(true) is the model whose weights may be viewed and ModeloVivienda(false)
        // the one that hides them, as the permission tests show.
        Guardar(QStringLiteral("vivienda.zep"), ModeloVivienda(true));
        Guardar(QStringLiteral("reservado.zep"), ModeloVivienda(false));
    }

    void cleanup() {
        // Joins any recorded failures into the failure text so they show in the test log.
        QVERIFY2(interlocutor_->fallos().isEmpty(), qPrintable(interlocutor_->fallos().join('\n')));
        // Destroying the session here means the next init starts with no files, settings or
        // project left over.
        prueba_.reset();
    }

    void abreEnLaCarpetaDeModelosSinNadaElegido() {
        auto ventana = Abrir();
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Selección del modelo"));
        QCOMPARE(ventana->explorador()->directorio(), modelos_);
        // Exactly the two files saved in init; they list alphabetically, so "reservado.zep" is row
        // 0 and "vivienda.zep" is row 1.
        QCOMPARE(ventana->explorador()->listaArchivos()->count(), 2);
        // Names cut by the list's width show whole in the row's tooltip.
        QCOMPARE(ventana->explorador()->listaArchivos()->item(1)->toolTip(), QStringLiteral("vivienda.zep"));
        // With nothing selected there is nothing to accept.
        QVERIFY(!Boton(*ventana, "cmdAceptar")->isEnabled());
        // The first of the three boxes starts checked, and with it the tree stays hidden.
        QVERIFY(ventana->casilla(0)->isChecked());
        QVERIFY(!ventana->casilla(1)->isChecked() && !ventana->casilla(2)->isChecked());
        QVERIFY(!ventana->panel()->arbolVisible());
        QVERIFY(ventana->height() >= 600);
    }

    void elInformeDescribeElModeloConPermiso() {
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        // Selecting a model enables Aceptar and loads the preview from that file's path.
        QVERIFY(Boton(*ventana, "cmdAceptar")->isEnabled());
        QCOMPARE(QString::fromStdString(ventana->modeloPrevisualizado().ruta),
                 Ruta(QStringLiteral("vivienda.zep")));
        QVERIFY(ventana->casilla(0)->isEnabled() && ventana->casilla(2)->isEnabled());

        const QString propiedades = TextoDe(ventana->panel()->propiedades());
        QCOMPARE(propiedades,
                 QStringLiteral("Denominación: Vivienda Social\nVersión: 2.1\n"
                                "Fecha de elaboración: 01/02/2025\nRealizado por Equipo de pruebas\n"
                                "Referencia: REF-7\nLocalización: Bilbao\nDescripción: Modelo de prueba\n"));
        const QString informe = TextoDe(ventana->panel()->requerimientos());
        // Fragments of the requirements report that must appear in this order; other text, such as
        // plot captions, may lie between them.
        const QString esperado[] = {
            QStringLiteral("(R1)  60,00% - Ambiental\n"),
            QStringLiteral("(C1R1)  75,50% - Explotación\n"),
            QStringLiteral("(S1C1R1)  100,00% - Energía\n"),
            QStringLiteral("(I1S1C1R1)  100,00% - Consumo\n"),
            QStringLiteral(" C = 50; K = 2,5; P = 1\nPunto de mínima satisfacción = 200\n"
                           "Punto de máxima satisfacción = 20\nLímite inferior = <0\nUnidad: kWh/m2\n\n"),
            QStringLiteral("(I1C1R1)  100,00% - Plazo\n"),
            QStringLiteral("\nLímite inferior = <0\nLímite superior = >10\n\n(R2)"),
            QStringLiteral("(C1R2) Confort\n"),
            QStringLiteral("Indicadores optativos: 2\nIndicadores seleccionables: 1\n1. Placas solares\n"
                           "2. Geotermia\n"),
        };
        // Search start; each fragment is looked for from where the previous one began, so a
        // fragment found earlier in the text fails the test.
        qsizetype desde = 0;
        for (const QString& trozo : esperado) {
            // Each picture stands in the plain text as one object character.
            const qsizetype donde =
                QString(informe).remove(QChar::ObjectReplacementCharacter).indexOf(trozo, desde);
            QVERIFY2(donde >= 0, qPrintable(trozo + QStringLiteral(" not found in\n") + informe));
            desde = donde;
        }
        // Components and stages are compared whole once their pictures are removed.
        QCOMPARE(TextoDe(ventana->panel()->componentes()).remove(QChar::ObjectReplacementCharacter),
                 QStringLiteral("(Co1) Estructura\n(Co2) Instalaciones\n(Op1Co2) Fontanería\n"
                                "(Op2Co2) Electricidad\n(Op3Co2) Clima\n"));
        QCOMPARE(TextoDe(ventana->panel()->etapas()).remove(QChar::ObjectReplacementCharacter),
                 QStringLiteral("Construcción\nUso\n"));
        prueba::Capturar(ventana.get(), QStringLiteral("abrirmodelo-informe"));
    }

    void losGraficosEntranEnElInformeComoImagenes() {
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        QTextDocument& documento = *ventana->panel()->requerimientos()->document();
        // Only the requirements pane carries plots.
        const QStringList graficos = Graficos(documento);
        // The continuous function and the step function; the optional indicator has none.
        QCOMPARE(graficos.size(), 2);
        for (const QString& nombre : graficos) {
            const QImage imagen =
                documento.resource(QTextDocument::ImageResource, QUrl(nombre)).value<QImage>();
            QVERIFY(!imagen.isNull());
            // Reading the centre pixel shows the image has real dimensions and content, not just a
            // non-null handle.
            QVERIFY(imagen.pixelColor(imagen.width() / 2, imagen.height() / 2).isValid());
        }
    }

    // The reserved model disables the report box and the weighted tree box, forces the unweighted
    // tree box on, and leaves the report empty.
    void sinPermisoSoloQuedaElArbolSinPesos() {
        auto ventana = Abrir(QStringLiteral("reservado.zep"));
        QVERIFY(!ventana->casilla(0)->isEnabled());
        QVERIFY(ventana->casilla(1)->isEnabled());
        QVERIFY(!ventana->casilla(2)->isEnabled());
        QVERIFY(!ventana->casilla(0)->isChecked() && ventana->casilla(1)->isChecked() &&
                !ventana->casilla(2)->isChecked());
        QVERIFY(ventana->panel()->arbolVisible());
        QVERIFY(TextoDe(ventana->panel()->requerimientos()).isEmpty());
        const QStringList arbol = TextosArbol(*ventana->panel()->arbol());
        QVERIFY(arbol.contains(QStringLiteral("(R1) Ambiental")));
        // No percentage sign anywhere in the tree, so no weight leaks into the unweighted view.
        QVERIFY(!arbol.join('\n').contains(QLatin1Char('%')));
        prueba::Capturar(ventana.get(), QStringLiteral("abrirmodelo-sin-permiso"));

        // A model that lets its weights be seen frees the boxes again; the tree stays chosen.
        ventana->explorador()->SeleccionarArchivo(QStringLiteral("vivienda.zep"));
        // The box choice made for the reserved model carries over: box 1 stays checked and the
        // tree is rebuilt for the new file.
        QVERIFY(ventana->casilla(0)->isEnabled() && ventana->casilla(2)->isEnabled());
        QVERIFY(ventana->casilla(1)->isChecked());
        QVERIFY(TextosArbol(*ventana->panel()->arbol()).contains(QStringLiteral("(R1) Ambiental")));
    }

    // Expected tree texts in parent-before-child order; row 1 is the tree without weights, row 2
    // the tree with them.
    void lasDosVariantesDelArbol_data() {
        QTest::addColumn<int>("casilla");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("sin pesos") << 1 << QStringList{"Modelo vivienda social",
                                                       "(R1) Ambiental",
                                                       "(C1R1) Explotación",
                                                       "(S1C1R1) Energía",
                                                       "(I1S1C1R1) Consumo",
                                                       "(I1C1R1) Plazo",
                                                       "(R2) Social",
                                                       "(C1R2) Confort",
                                                       "(I1C1R2) Renovables"};
        QTest::newRow("con pesos") << 2
                                   << QStringList{
                                          "Modelo vivienda social",        "(R1) Ambiental (60,00 %)",
                                          "(C1R1) Explotación (75,50 %)",  "(S1C1R1) Energía (100,00 %)",
                                          "(I1S1C1R1) Consumo (100,00 %)", "(I1C1R1) Plazo (100,00 %)",
                                          "(R2) Social (40,00 %)",         "(C1R2) Confort",
                                          "(I1C1R2) Renovables (100,00 %)"};
    }

    void lasDosVariantesDelArbol() {
        QFETCH(int, casilla);
        QFETCH(QStringList, textos);
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        // A click checks the box; the loop below shows the other two are unchecked, so the boxes
        // choose one view at a time.
        QTest::mouseClick(ventana->casilla(casilla), Qt::LeftButton);
        QVERIFY(ventana->casilla(casilla)->isChecked());
        for (int otra = 0; otra < 3; ++otra)
            QVERIFY(otra == casilla || !ventana->casilla(otra)->isChecked());
        QVERIFY(ventana->panel()->arbolVisible());
        QTreeWidget& arbol = *ventana->panel()->arbol();
        // The tester checks the tree's model for consistency while it lives and reports any breach
        // through QtTest.
        QAbstractItemModelTester probador(arbol.model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(TextosArbol(arbol), textos);
        // The root carries "M" as its code; the node four levels down, root to R1 to C1R1 to
        // S1C1R1 to I1S1C1R1, carries its code without parentheses.
        QCOMPARE(arbol.topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("M"));
        QTreeWidgetItem* indicador = arbol.topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
        QCOMPARE(indicador->data(0, Qt::UserRole).toString(), QStringLiteral("I1S1C1R1"));
        // Every node that has children is expanded, so the whole tree shows at once.
        for (QTreeWidgetItemIterator it(&arbol); *it; ++it)
            QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());
        // The components pane is filled in both tree views.
        QVERIFY(!TextoDe(ventana->panel()->componentes()).isEmpty());
        prueba::Capturar(ventana.get(), QStringLiteral("abrirmodelo-arbol-%1").arg(casilla));
    }

    void desmarcarLaCasillaVaciaLasVistasPeroNoLasPropiedades() {
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        // Clicking the checked box unchecks it, leaving no box on; the tree area stays visible but
        // empty.
        QTest::mouseClick(ventana->casilla(0), Qt::LeftButton);
        QVERIFY(!ventana->casilla(0)->isChecked());
        QVERIFY(ventana->panel()->arbolVisible());
        QVERIFY(TextoDe(ventana->panel()->requerimientos()).isEmpty());
        QCOMPARE(ventana->panel()->arbol()->topLevelItemCount(), 0);
        QVERIFY(TextoDe(ventana->panel()->componentes()).isEmpty());
        QVERIFY(TextoDe(ventana->panel()->etapas()).isEmpty());
        // Properties describe the file itself and stay whatever box is checked.
        QVERIFY(TextoDe(ventana->panel()->propiedades())
                    .startsWith(QStringLiteral("Denominación: Vivienda Social")));

        // With no box on, another file still shows its own properties, and nothing else.
        Modelo otro = ModeloVivienda(true);
        // Only the name differs from vivienda.zep, so a properties text starting with "Oficinas"
        // proves the new file was read.
        otro.nombre = "Oficinas";
        Guardar(QStringLiteral("oficinas.zep"), otro);
        ventana->explorador()->setDirectorio(modelos_);
        ventana->explorador()->SeleccionarArchivo(QStringLiteral("oficinas.zep"));
        QVERIFY(
            TextoDe(ventana->panel()->propiedades()).startsWith(QStringLiteral("Denominación: Oficinas")));
        QCOMPARE(ventana->panel()->arbol()->topLevelItemCount(), 0);
        QVERIFY(TextoDe(ventana->panel()->componentes()).isEmpty());
    }

    void unFicheroQueNoEsUnModeloSeInformaYSePrevisualizaVacio() {
        QFile roto(Ruta(QStringLiteral("roto.zep")));
        QVERIFY(roto.open(QIODevice::WriteOnly));
        // A structurally valid header with a non-numeric requirement count, written with CRLF line
        // ends.
        roto.write("*****MODELO*****\r\nMOD_NOM = Roto\r\n*****REQUERIMIENTOS*****\r\nREQ_NUMR = dos\r\n");
        roto.close();
        auto ventana = Abrir(QStringLiteral("roto.zep"));
        // Exactly one message is raised for the bad file, and the preview is emptied instead of
        // showing stale data.
        QCOMPARE(interlocutor_->mensajes().size(), std::size_t(1));
        const Mensaje& mensaje = interlocutor_->mensajes().front();
        QCOMPARE(mensaje.titulo, std::string("ZENTA: Error"));
        QVERIFY2(QString::fromStdString(mensaje.texto)
                     .startsWith(QStringLiteral("Error 13 al cargar el modelo.\r\n")),
                 mensaje.texto.c_str());
        QVERIFY(ventana->modeloPrevisualizado().requerimientos.empty());
        // The name line is still written, only with an empty value.
        QVERIFY(TextoDe(ventana->panel()->propiedades()).startsWith(QStringLiteral("Denominación: \n")));
    }

    void aceptarPreparaElProyecto() {
        // Counts how many times the session announces a new project; accepting must announce
        // exactly once.
        QSignalSpy reemplazado(sesion_, &Sesion::proyectoReemplazado);
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        int propiedades = 0;
        // Replaces the properties window with a callback, so no modal dialog blocks the click.
        ventana->setMostrarPropiedades([&] {
            ++propiedades;
            // The project is ready when the properties open.
            QCOMPARE(sesion_->proyecto().modelo.nombre, std::string("Vivienda Social"));
        });
        QTest::mouseClick(Boton(*ventana, "cmdAceptar"), Qt::LeftButton);
        // The callback ran once, and by then the project was already loaded.
        QCOMPARE(propiedades, 1);
        QCOMPARE(ventana->result(), int(QDialog::Accepted));
        QVERIFY(!ventana->isVisible());

        const Proyecto& proyecto = sesion_->proyecto();
        QCOMPARE(QString::fromStdString(proyecto.modelo.ruta),
                 QDir::toNativeSeparators(modelos_ + QStringLiteral("/vivienda.zep")));
        // Three indicators (Consumo, Plazo, Renovables) and five component slots, one per line of
        // the components pane: Co1, Co2 and its three options.
        QCOMPARE(proyecto.numIndicadores, 3);
        QCOMPARE(proyecto.ranurasComponentes, 5);
        QCOMPARE(proyecto.ranurasEtapas, 3);
        QVERIFY(proyecto.alternativas.empty());
        QVERIFY(sesion_->proyectoAbierto());
        QCOMPARE(reemplazado.count(), 1);
        // The folder of the accepted model is remembered both in the settings and in the
        // configuration entry DIRECTORIOS/MODELOS, in native separators.
        const std::string carpeta = QDir::toNativeSeparators(modelos_).toStdString();
        QCOMPARE(sesion_->ajustes().modelos(), carpeta);
        QCOMPARE(sesion_->configuracion().Leer("DIRECTORIOS", "MODELOS"), carpeta);
    }

    void aceptarAbreLasPropiedadesDelProyecto() {
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        bool vistas = false;
        // The click runs the properties dialog's own event loop; a zero-delay timer fires inside
        // it, where that dialog is the active modal widget.
        QTimer::singleShot(0, this, [&] {
            auto* propiedades = qobject_cast<frmPropiedades*>(QApplication::activeModalWidget());
            QVERIFY(propiedades);
            vistas = true;
            prueba::Capturar(propiedades, QStringLiteral("abrirmodelo-propiedades"));
            propiedades->AgregarAlternativa(QStringLiteral("Bloque A"));
            propiedades->Aceptar();
        });
        QTest::mouseClick(Boton(*ventana, "cmdAceptar"), Qt::LeftButton);
        QVERIFY(vistas);
        QCOMPARE(ventana->result(), int(QDialog::Accepted));
        QCOMPARE(sesion_->proyecto().alternativas.size(), std::size_t(1));
        QCOMPARE(sesion_->proyecto().alternativas[0].nombre, std::string("Bloque A"));
    }

    // Opening a new project from the main window runs two nested modal loops, so each is driven by
    // a zero-delay timer queued just before the call that blocks.
    void nuevoProyectoDesdeLaVentanaPrincipal() {
        const QString ejemplo = QStringLiteral(ZENTA_BIN_DIR "/Modelos/edificio.zep");
        if (!QFileInfo::exists(ejemplo))
            QSKIP("the bundled examples are not built");
        QVERIFY(QFile::copy(ejemplo, Ruta(QStringLiteral("edificio.zep"))));
        frmPrincipal principal(*sesion_);
        principal.show();
        bool definidas = false;
        QTimer::singleShot(0, this, [&] {
            auto* abrir = qobject_cast<frmAbrirModelo*>(QApplication::activeModalWidget());
            QVERIFY(abrir);
            QVERIFY(abrir->explorador()->SeleccionarArchivo(QStringLiteral("edificio.zep")));
            // Queued before clicking Aceptar, so it fires inside the properties dialog that the
            // click opens.
            QTimer::singleShot(0, this, [&] {
                auto* propiedades = qobject_cast<frmPropiedades*>(QApplication::activeModalWidget());
                QVERIFY(propiedades);
                for (const char* nombre : {"Bloque A", "Bloque B", "Bloque C"})
                    propiedades->AgregarAlternativa(QString::fromUtf8(nombre));
                propiedades->Aceptar();
                definidas = true;
            });
            QTest::mouseClick(Boton(*abrir, "cmdAceptar"), Qt::LeftButton);
        });
        // Blocks until both dialogs have closed, so the flag and the project are checked only
        // afterwards.
        principal.Nuevo();
        QVERIFY(definidas);
        QCOMPARE(sesion_->proyecto().alternativas.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(sesion_->proyecto().modelo.ruta),
                 QDir::toNativeSeparators(Ruta(QStringLiteral("edificio.zep"))));
        // After the new project the main window has its title and a value-entry window.
        QCOMPARE(principal.windowTitle(), QStringLiteral("ZENTA USUARIO"));
        QVERIFY(principal.ventanaValores());
        prueba::Capturar(&principal, QStringLiteral("abrirmodelo-nuevo-proyecto"));
    }

    void losNumerosLlevanElSeparadorDecimalDelUsuario() {
        // A separate session with '.' as decimal separator; the fixture's cleanup checks only its
        // own interlocutor, not this one's.
        prueba::SesionDePrueba conPunto('.');
        const QString carpeta = QString::fromStdString(conPunto.sesion.carpetas().modelos);
        QVERIFY(GuardarArchivoModelo((carpeta + QStringLiteral("/vivienda.zep")).toStdString(),
                                     ModeloVivienda(true), conPunto.interlocutor));
        // Never shown; selecting a file is enough to fill the preview.
        frmAbrirModelo ventana(conPunto.sesion);
        QVERIFY(ventana.explorador()->SeleccionarArchivo(QStringLiteral("vivienda.zep")));
        const QString informe = TextoDe(ventana.panel()->requerimientos());
        QVERIFY(informe.contains(QStringLiteral("(C1R1)  75.50% - Explotación")));
        QVERIFY(informe.contains(QStringLiteral(" C = 50; K = 2.5; P = 1")));
        // Box 2 is the tree with weights, where the separator appears inside the percentage.
        QTest::mouseClick(ventana.casilla(2), Qt::LeftButton);
        QVERIFY(
            TextosArbol(*ventana.panel()->arbol()).contains(QStringLiteral("(C1R1) Explotación (75.50 %)")));
    }

    void lasUnidadesSonLosVolumenesMontados() {
        auto ventana = Abrir();
        QComboBox* unidades = ventana->explorador()->listaUnidades();
        // The drive list is the combo whose object name is "Drive".
        QCOMPARE(unidades->objectName(), QStringLiteral("Drive"));
        // The selected drive is the root of the volume that holds the models folder.
        const QString raiz = QStorageInfo(modelos_).rootPath();
        QCOMPARE(unidades->currentData().toString(), raiz);
        // The directory list runs from the drive's root down to the current directory.
        QTreeWidget* directorios = ventana->explorador()->listaDirectorios();
        QCOMPARE(directorios->topLevelItem(0)->data(0, Qt::UserRole).toString(), raiz);
        QCOMPARE(directorios->currentItem()->data(0, Qt::UserRole).toString(), modelos_);
        // Choosing the current drive moves the browser to that drive's root and lists its *.zep
        // files, counted here with QDir for comparison.
        ventana->explorador()->ElegirUnidad(unidades->currentIndex());
        QCOMPARE(ventana->explorador()->directorio(), QDir(raiz).canonicalPath());
        QCOMPARE(ventana->explorador()->listaArchivos()->count(),
                 int(QDir(raiz).entryList({"*.zep"}, QDir::Files).size()));
    }

    void unModeloVacioNoSeAcepta() {
        Modelo vacio = ModeloVivienda(true);
        // A model with no requirements still saves and previews, but must not be accepted.
        vacio.requerimientos.clear();
        Guardar(QStringLiteral("vacio.zep"), vacio);
        auto ventana = Abrir();
        ventana->explorador()->setDirectorio(modelos_);
        ventana->explorador()->SeleccionarArchivo(QStringLiteral("vacio.zep"));
        bool propiedades = false;
        ventana->setMostrarPropiedades([&] { propiedades = true; });
        QTest::mouseClick(Boton(*ventana, "cmdAceptar"), Qt::LeftButton);
        // One critical message, no properties step, the window stays open, and no project is
        // loaded.
        QCOMPARE(interlocutor_->mensajes().size(), std::size_t(1));
        const Mensaje& mensaje = interlocutor_->mensajes().front();
        QCOMPARE(mensaje.titulo, std::string("ZENTA USUARIO: error crítico"));
        QCOMPARE(mensaje.texto, std::string("Imposible continuar. El proyecto está vacío."));
        QCOMPARE(mensaje.icono, Icono::Critico);
        QVERIFY(!propiedades);
        QVERIFY(ventana->isVisible());
        QVERIFY(sesion_->proyecto().modelo.ruta.empty());
        QVERIFY(!sesion_->proyectoAbierto());
    }

    void cancelarNoTocaElProyecto() {
        auto ventana = Abrir(QStringLiteral("vivienda.zep"));
        QTest::mouseClick(Boton(*ventana, "cmdCancelar"), Qt::LeftButton);
        QCOMPARE(ventana->result(), int(QDialog::Rejected));
        QVERIFY(!ventana->isVisible());
        QVERIFY(sesion_->proyecto().modelo.ruta.empty());
        QVERIFY(sesion_->proyecto().modelo.requerimientos.empty());
        // Cancelling writes nothing, so the models entry still reads "-1", unlike the folder path
        // an accept stores.
        QCOMPARE(sesion_->configuracion().Leer("DIRECTORIOS", "MODELOS"), std::string("-1"));
    }

    void laSiguienteSeleccionEmpiezaDondeSeDejoElExplorador() {
        // An empty subfolder to move to.
        QVERIFY(QDir(modelos_).mkdir(QStringLiteral("otros")));
        const QString otros = modelos_ + QStringLiteral("/otros");
        {
            auto ventana = Abrir(QStringLiteral("vivienda.zep"));
            QVERIFY(ventana->explorador()->setDirectorio(otros));
            QCOMPARE(ventana->explorador()->listaArchivos()->count(), 0);
            // The selection went with the old directory, and so did Aceptar.
            QVERIFY(!Boton(*ventana, "cmdAceptar")->isEnabled());
            // Changing folder also changes the process's working directory, which the next window
            // picks up.
            QCOMPARE(QDir::currentPath(), otros);
        }
        auto siguiente = Abrir();
        QCOMPARE(siguiente->explorador()->directorio(), otros);
    }

    // Exercises the bundled example end to end; it is skipped when the examples are not built.
    void ElModeloDeEjemploEdificio() {
        const QString ejemplo = QStringLiteral(ZENTA_BIN_DIR "/Modelos/edificio.zep");
        if (!QFileInfo::exists(ejemplo))
            QSKIP("the bundled examples are not built");
        auto ventana = Abrir();
        QVERIFY(ventana->explorador()->setDirectorio(QFileInfo(ejemplo).absolutePath()));
        QVERIFY(ventana->explorador()->SeleccionarArchivo(QStringLiteral("edificio.zep")));
        QVERIFY(
            TextoDe(ventana->panel()->propiedades()).contains(QStringLiteral("Sostenibilidad de edificios")));
        QVERIFY(!Graficos(*ventana->panel()->requerimientos()->document()).isEmpty());
        prueba::Capturar(ventana.get(), QStringLiteral("abrirmodelo-edificio"));
        // An empty callback stands in for the properties window so the accept does not block.
        ventana->setMostrarPropiedades([] {});
        QTest::mouseClick(Boton(*ventana, "cmdAceptar"), Qt::LeftButton);
        QCOMPARE(ventana->result(), int(QDialog::Accepted));
        QVERIFY(sesion_->proyecto().numIndicadores > 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot, each between init and cleanup;
// the moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(PruebaAbrirModelo)
#include "tst_frmAbrirModelo.moc"
