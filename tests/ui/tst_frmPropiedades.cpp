// The properties window: the project's name and the list of alternatives,
// with the refusals of the new-alternative dialog.
#include "support/Controles.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/ListaAlternativas.hpp"
#include "ui/frmNuevaAlternativa.hpp"
#include "ui/frmPropiedades.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// Reads the text of every row of the list named "lstAlternativas", top to bottom, so tests can
// compare what the window shows with an expected list of names. An empty list gives an empty
// QStringList.
QStringList Filas(frmPropiedades& ventana) {
    QStringList filas;
    auto* lista = Hijo<QListWidget>(&ventana, "lstAlternativas");
    for (int i = 0; i < lista->count(); ++i)
        filas << lista->item(i)->text();
    return filas;
}

// Selects a row with a real mouse click at the centre of its visual rectangle, so the window's own
// selection handling runs and enables or disables its buttons. The callers show the window first
// so the row has real geometry to click.
void Seleccionar(frmPropiedades& ventana, int fila) {
    auto* lista = Hijo<QListWidget>(&ventana, "lstAlternativas");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(fila)).center());
}

// Marks one value of an alternative so that a test can follow it around.
void Marcar(Alternativa& alternativa, double valor) {
    // Goes through requirements, then criteria. For each criterion it uses the criterion's own
    // indicators when it has no subcriteria, and otherwise the first subcriterion's indicators.
    // Only the first indicator that holds at least one value is changed, and the helper returns
    // right after.
    for (auto& requerimiento : alternativa.requerimientos)
        for (auto& criterio : requerimiento.criterios) {
            auto& indicadores = criterio.subcriterios.empty() ? criterio.indicadores
                                                              : criterio.subcriterios.front().indicadores;
            for (auto& indicador : indicadores)
                if (indicador.numValores() > 0) {
                    // For example, Marcar(a, 2) sets slot 0 of that indicator to Numero(2).
                    // Alternatives marked 1, 2 and 3 then differ in content, so equality checks
                    // can tell them apart after reordering or deletion.
                    indicador.total(0) = ValorEntrada::Numero(valor);
                    return;
                }
        }
    // Reached only when no indicator has values. QFAIL records the failure and returns from this
    // helper.
    QFAIL("No indicator carries values");
}

} // namespace

// Qt Test runs each private slot as one test. Every test builds its own SesionDePrueba, so no
// state carries over between tests.
class PruebaPropiedades : public QObject {
    Q_OBJECT
private slots:
    void nuevoProyectoMuestraListaVaciaYCabeceraDelModelo() {
        SesionDePrueba prueba;
        // PrepararProyecto({}) leaves no alternatives. Pushing one default Alternativa mimics a
        // new project, and the window is expected to list no row for it.
        prueba.PrepararProyecto({});
        prueba.sesion.proyecto().alternativas.push_back(Alternativa{}); // the blank one of a new project
        frmPropiedades ventana(prueba.sesion, nullptr);
        QVERIFY(Filas(ventana).isEmpty());
        // The header label must show this fixed text from the prepared project. The project-name
        // field starts empty.
        QCOMPARE(Hijo<QLabel>(&ventana, "lblNombre")->text(),
                 QStringLiteral("Sostenibilidad de edificios de oficinas"));
        QCOMPARE(Hijo<QLineEdit>(&ventana, "txtProyecto")->text(), QString());
        // With nothing selected, delete, up and down are all disabled. The button's name is used
        // as the failure message.
        for (const char* boton : {"cmdEliminar", "cmdSubir", "cmdBajar"})
            QVERIFY2(!Hijo<QAbstractButton>(&ventana, boton)->isEnabled(), boton);
        QCOMPARE(ventana.windowTitle(),
                 QStringLiteral("Definición de alternativas y propiedades del proyecto"));
        auto* pestanas = Hijo<QTabWidget>(&ventana, "tspPropiedades");
        QCOMPARE(pestanas->tabText(0), QStringLiteral("Descripción del proyecto"));
        QCOMPARE(pestanas->tabText(1), QStringLiteral("Definición de alternativas"));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void botonesSiguenLaSeleccion() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B", "C"});
        frmPropiedades ventana(prueba.sesion, nullptr);
        // Showing the window gives the list real geometry, which Seleccionar needs for its clicks.
        ventana.show();
        struct Caso {
            int fila;
            bool subir, bajar;
        };
        // Each row enables delete. The first row cannot move up and the last row cannot move down,
        // while the middle row can do both.
        for (const Caso& caso : {Caso{0, false, true}, Caso{1, true, true}, Caso{2, true, false}}) {
            Seleccionar(ventana, caso.fila);
            QVERIFY(Hijo<QAbstractButton>(&ventana, "cmdEliminar")->isEnabled());
            QCOMPARE(Hijo<QAbstractButton>(&ventana, "cmdSubir")->isEnabled(), caso.subir);
            QCOMPARE(Hijo<QAbstractButton>(&ventana, "cmdBajar")->isEnabled(), caso.bajar);
        }
        // Deletes the last selected row, row 2 ("C"). No row is selected afterwards, so all three
        // buttons must be disabled again.
        Pulsar(&ventana, "cmdEliminar");
        QCOMPARE(Filas(ventana), QStringList({"A", "B"}));
        for (const char* boton : {"cmdEliminar", "cmdSubir", "cmdBajar"})
            QVERIFY2(!Hijo<QAbstractButton>(&ventana, boton)->isEnabled(), boton);
        // The session's flag is set by editing the list, before anything is accepted.
        QVERIFY(prueba.sesion.alternativasModificadas());
    }

    void subirYBajarMuevenLaFila() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B", "C"});
        frmPropiedades ventana(prueba.sesion, nullptr);
        ventana.show();
        // Trace: selecting row 2 and moving up gives A C B, then C A B. At the top, up is
        // disabled. Moving down returns to A C B, and the selection follows the moved row to row
        // 1.
        Seleccionar(ventana, 2);
        Pulsar(&ventana, "cmdSubir");
        QCOMPARE(Filas(ventana), QStringList({"A", "C", "B"}));
        Pulsar(&ventana, "cmdSubir");
        QCOMPARE(Filas(ventana), QStringList({"C", "A", "B"}));
        QVERIFY(!Hijo<QAbstractButton>(&ventana, "cmdSubir")->isEnabled());
        Pulsar(&ventana, "cmdBajar");
        QCOMPARE(Filas(ventana), QStringList({"A", "C", "B"}));
        QCOMPARE(Hijo<QListWidget>(&ventana, "lstAlternativas")->currentRow(), 1);
        QVERIFY(prueba.sesion.alternativasModificadas());
    }

    // The new name is compared with the existing "Opción A" ignoring case and surrounding blanks,
    // so "opción a" and "  OPCIÓN A  " are refused. An accepted name keeps its trailing blank,
    // because denominacion() must equal "Opción C " exactly.
    void nombresRepetidosSeRechazan_data() {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("igual") << "Opción A" << true;
        QTest::newRow("otra caja") << "opción a" << true;
        QTest::newRow("blancos alrededor") << "  OPCIÓN A  " << true;
        QTest::newRow("distinto") << "Opción B" << false;
        QTest::newRow("blanco final se guarda") << "Opción C " << false;
    }
    void nombresRepetidosSeRechazan() {
        QFETCH(QString, escrito);
        QFETCH(bool, rechazado);
        SesionDePrueba prueba;
        // The dialog receives the existing names and the interlocutor that records the messages
        // shown to the user.
        frmNuevaAlternativa dialogo({"Opción A"}, prueba.interlocutor, nullptr);
        Hijo<QLineEdit>(&dialogo, "txtDenominacion")->setText(escrito);
        // Aceptar is called directly, so the dialog need not be shown.
        dialogo.Aceptar();
        QCOMPARE(dialogo.result() == QDialog::Accepted, !rechazado);
        // The bool becomes the expected message count: 1 when refused, 0 when accepted.
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(rechazado));
        if (rechazado) {
            const Mensaje& mensaje = prueba.interlocutor.mensajes().front();
            QCOMPARE(mensaje.titulo, std::string("ZENTA USUARIO: error"));
            QCOMPARE(mensaje.texto,
                     std::string("No es posible repetir alternativas. Si desea ponderar dos veces "
                                 "una misma alternativa use nombres distintos."));
            QCOMPARE(mensaje.icono, Icono::Critico);
        } else {
            QCOMPARE(dialogo.denominacion(), escrito);
        }
    }

    // A name with "=" would come back cut from the project file: refused,
    // naming the text, and the dialog stays open with the text selected.
    void nombreConSignoIgualSeRechaza() {
        SesionDePrueba prueba;
        frmNuevaAlternativa dialogo({"Opción A"}, prueba.interlocutor, nullptr);
        dialogo.show();
        auto* texto = Hijo<QLineEdit>(&dialogo, "txtDenominacion");
        // The name is typed key by key, and Return submits it as a user would.
        QTest::keyClicks(texto, QStringLiteral("Opcion B = A + 10%"));
        QTest::keyClick(texto, Qt::Key_Return);
        // The result stays Rejected, the value of a dialog that was never accepted.
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        QVERIFY(dialogo.isVisible());
        QCOMPARE(texto->selectedText(), QStringLiteral("Opcion B = A + 10%"));
        // Registro() writes each message as title, ": ", text and a newline. One refusal gives
        // exactly this single line.
        QCOMPARE(
            prueba.interlocutor.Registro(),
            std::string("ZENTA USUARIO: error: El nombre de la alternativa \"Opcion B = A + 10%\" contiene "
                        "el signo \"=\", que los archivos del programa no pueden guardar. Escríbalo sin "
                        "\"=\".\n"));
    }

    // Accepting with "=" in the project name leaves the window open and switches to tab 0. The
    // stored name stays "Original" and one message is shown. After the text is corrected, the same
    // button accepts and applies the new name.
    void nombreDelProyectoConSignoIgualSeRechaza() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A"});
        prueba.sesion.proyecto().nombre = "Original";
        frmPropiedades ventana(prueba.sesion, nullptr);
        ventana.show();
        // The test starts on tab 1 so that the jump back to tab 0 can be seen.
        Hijo<QTabWidget>(&ventana, "tspPropiedades")->setCurrentIndex(1);
        Hijo<QLineEdit>(&ventana, "txtProyecto")->setText(QStringLiteral("Sede = nueva"));
        Pulsar(&ventana, "cmdAceptar");
        QVERIFY(ventana.isVisible());
        QCOMPARE(ventana.result(), int(QDialog::Rejected));
        QCOMPARE(Hijo<QTabWidget>(&ventana, "tspPropiedades")->currentIndex(), 0);
        QCOMPARE(prueba.sesion.proyecto().nombre, std::string("Original"));
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));
        QCOMPARE(
            prueba.interlocutor.mensajes()[0].texto,
            std::string("El nombre del proyecto \"Sede = nueva\" contiene el signo \"=\", que los archivos "
                        "del programa no pueden guardar. Escríbalo sin \"=\"."));
        Hijo<QLineEdit>(&ventana, "txtProyecto")->setText(QStringLiteral("Sede nueva"));
        Pulsar(&ventana, "cmdAceptar");
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QCOMPARE(prueba.sesion.proyecto().nombre, std::string("Sede nueva"));
    }

    void nombreVacioNoHaceNada() {
        SesionDePrueba prueba;
        // A fresh dialog is built for each text, but all of them share one interlocutor. The final
        // check therefore covers both texts: empty or all-blank names are refused without any
        // message.
        for (const QString& texto : {QString(), QStringLiteral("   ")}) {
            frmNuevaAlternativa dialogo({}, prueba.interlocutor, nullptr);
            Hijo<QLineEdit>(&dialogo, "txtDenominacion")->setText(texto);
            dialogo.Aceptar();
            QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        }
        QVERIFY(prueba.interlocutor.mensajes().empty());
    }

    void agregarAbreElDialogoYAnadeAlFinal() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A"});
        frmPropiedades ventana(prueba.sesion, nullptr);
        ventana.show();
        // The click on cmdAgregar opens the dialog, and the test does not continue until the
        // dialog closes. The zero-delay timer runs once the event loop turns while the dialog is
        // waiting. It finds the active modal dialog, types "Nueva " and presses Return.
        QTimer::singleShot(0, [] {
            auto* dialogo = qobject_cast<frmNuevaAlternativa*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            QTest::keyClicks(Hijo<QLineEdit>(dialogo, "txtDenominacion"), QStringLiteral("Nueva "));
            QTest::keyClick(Hijo<QLineEdit>(dialogo, "txtDenominacion"), Qt::Key_Return);
        });
        Pulsar(&ventana, "cmdAgregar");
        // The new name is added at the end and keeps its trailing blank.
        QCOMPARE(Filas(ventana), QStringList({"A", "Nueva "}));
        QVERIFY(prueba.sesion.alternativasModificadas());
    }

    void aceptarAplicaLaListaYConservaLosValores() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B", "C"});
        Proyecto& proyecto = prueba.sesion.proyecto();
        Marcar(proyecto.alternativas[0], 1);
        Marcar(proyecto.alternativas[1], 2);
        Marcar(proyecto.alternativas[2], 3);
        // Copies of B and C, taken after marking, are compared after acceptance to show that
        // moving rows kept each alternative's values.
        const Alternativa b = proyecto.alternativas[1];
        const Alternativa c = proyecto.alternativas[2];
        // Counts alternativasCambiadas emissions during the whole edit and acceptance. The test
        // expects exactly one emission.
        QSignalSpy cambiadas(&prueba.sesion, &Sesion::alternativasCambiadas);

        frmPropiedades ventana(prueba.sesion, nullptr);
        ventana.show();
        Hijo<QLineEdit>(&ventana, "txtProyecto")->setText(QStringLiteral("Torre norte"));
        Seleccionar(ventana, 0);
        Pulsar(&ventana, "cmdEliminar");
        // Adds "D" directly, without the dialog. Trace: deleting row 0 leaves B C, adding gives B
        // C D, and moving row 2 up twice gives D B C.
        ventana.AgregarAlternativa(QStringLiteral("D"));
        Seleccionar(ventana, 2);
        Pulsar(&ventana, "cmdSubir");
        Pulsar(&ventana, "cmdSubir");
        QCOMPARE(Filas(ventana), QStringList({"D", "B", "C"}));
        // Captures both tabs, each under its own name.
        Capturar(&ventana, QStringLiteral("frmPropiedades"));
        Hijo<QTabWidget>(&ventana, "tspPropiedades")->setCurrentIndex(1);
        Capturar(&ventana, QStringLiteral("frmPropiedades_alternativas"));
        Pulsar(&ventana, "cmdAceptar");

        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QCOMPARE(proyecto.nombre, std::string("Torre norte"));
        QCOMPARE(proyecto.alternativas.size(), std::size_t(3));
        // The new alternative must equal one built fresh from the model. B and C must equal their
        // marked copies.
        QCOMPARE(proyecto.alternativas[0], CrearAlternativa(proyecto.modelo, "D"));
        QCOMPARE(proyecto.alternativas[1], b);
        QCOMPARE(proyecto.alternativas[2], c);
        QCOMPARE(cambiadas.count(), 1);
        QVERIFY(prueba.sesion.cambiosSinGuardar());
    }

    void listaVaciaAvisaYConservaLasAlternativas() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B"});
        const auto antes = prueba.sesion.proyecto().alternativas;
        frmPropiedades ventana(prueba.sesion, nullptr);
        ventana.show();
        // Deleting row 0 twice empties the two-row list.
        for (int i = 0; i < 2; ++i) {
            Seleccionar(ventana, 0);
            Pulsar(&ventana, "cmdEliminar");
        }
        Pulsar(&ventana, "cmdAceptar");
        // Accepting an empty list leaves the project's alternatives as they were and shows one
        // informative message. The expected text, including its \r separators, is compared
        // exactly.
        QCOMPARE(prueba.sesion.proyecto().alternativas, antes);
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));
        const Mensaje& mensaje = prueba.interlocutor.mensajes().front();
        QCOMPARE(mensaje.titulo, std::string("ZENTA USUARIO: propiedades"));
        QCOMPARE(mensaje.texto,
                 std::string("No ha definido ninguna alternativa.\r\rDeberá definirlas posteriormente  "
                             "desde el menú \"Proyecto > Propiedades\"\ro importándolas desde un "
                             "archivo en formato '*.csv'."));
        QCOMPARE(mensaje.icono, Icono::Informacion);
    }

    void cancelarNoAplicaNadaPeroQuedaLaMarca() {
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"A", "B"});
        prueba.sesion.proyecto().nombre = "Original";
        const auto antes = prueba.sesion.proyecto().alternativas;
        frmPropiedades ventana(prueba.sesion, nullptr);
        ventana.show();
        Hijo<QLineEdit>(&ventana, "txtProyecto")->setText(QStringLiteral("Otro"));
        Seleccionar(ventana, 1);
        Pulsar(&ventana, "cmdSubir");
        // Cancelling discards both the name and the move. The session's alternativasModificadas
        // flag, set by the move, stays true, while cambiosSinGuardar stays false.
        Pulsar(&ventana, "cmdCancelar");
        QCOMPARE(ventana.result(), int(QDialog::Rejected));
        QCOMPARE(prueba.sesion.proyecto().alternativas, antes);
        QCOMPARE(prueba.sesion.proyecto().nombre, std::string("Original"));
        QVERIFY(prueba.sesion.alternativasModificadas());
        QVERIFY(!prueba.sesion.cambiosSinGuardar());
    }

    void aplicarListaConNombresRepetidosEnElArchivo() {
        // A file may carry two alternatives of one name: each keeps its values.
        SesionDePrueba prueba;
        prueba.PrepararProyecto({"X", "X"});
        Proyecto& proyecto = prueba.sesion.proyecto();
        Marcar(proyecto.alternativas[0], 1);
        Marcar(proyecto.alternativas[1], 2);
        const auto antes = proyecto.alternativas;
        // Applying the same two names in the same order must give a false result and alternatives
        // equal to before. Each "X" keeps its own marked value, 1 or 2, instead of both taking one
        // alternative's values.
        QVERIFY(!AplicarListaAlternativas(proyecto, {"X", "X"}));
        QCOMPARE(proyecto.alternativas, antes);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PruebaPropiedades)
#include "tst_frmPropiedades.moc"
