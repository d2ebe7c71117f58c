// The import/export dialog on the bundled example project.
#include "core/Archivos.hpp"
#include "core/Texto.hpp"
#include "exchange/CamposCsv.hpp"
#include "exchange/ExportarPlantillaCSV.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/frmImportarValores.hpp"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace zenta;
using zenta::prueba::LeerArchivoProyecto;
using zenta::prueba::SesionDePrueba;

namespace {

// Cell position shared by the tests; Celda copies it and raises only its s field to 1 when the
// model's first requirement's first child has subcriteria.
constexpr PosicionIndicador kPrimero{1, 1, 0, 1};

// A session on the example project, and a values file made from a copy of it.
struct Banco {
    SesionDePrueba s;
    // Path of the CSV template exported from the modified copy, ready to be picked in the file
    // dialog.
    std::string csv;

    // Sets up the starting state the tests rely on. The session's project has alternative 1 empty
    // and alternative 2 at 5, while the file says 7 for both and adds a fourth alternative. Keep
    // mode should therefore fill only alternative 1, and overwrite mode should change both. If the
    // copy cannot be read, the session keeps its project but still gets the copy's path.
    Banco() {
        auto proyecto =
            LeerArchivoProyecto(s.CopiarProyectoEjemplo(QStringLiteral("edificio.zet")), s.interlocutor);
        if (proyecto)
            s.sesion.proyecto() = *proyecto;
        s.sesion.proyecto().ruta = s.Ruta(QStringLiteral("edificio.zet"));
        Celda(s.sesion.proyecto(), 1) = ValorEntrada();
        Celda(s.sesion.proyecto(), 2) = ValorEntrada::Numero(5);

        // A copy, so the edits below reach only the file and not the session.
        Proyecto fichero = s.sesion.proyecto();
        Celda(fichero, 1) = ValorEntrada::Numero(7);
        Celda(fichero, 2) = ValorEntrada::Numero(7);
        // The semicolon is the field separator these files use, so this name checks that import
        // reads it back whole.
        fichero.alternativas.push_back(CrearAlternativa(fichero.modelo, "Nueva; con punto y coma"));
        csv = s.Ruta(QStringLiteral("valores.csv"));
        ExportarPlantillaCSV(fichero, csv, s.sesion.decimal());
    }
    // Returns a reference to the first total of alternative a, counted from 1, at kPrimero; for
    // example, a = 2 reads alternativas[1]. Writing through the reference changes the project in
    // place.
    static ValorEntrada& Celda(Proyecto& p, int a) {
        PosicionIndicador pos = kPrimero;
        if (p.modelo.requerimientos[0].hijos[0].tieneSubcriterios())
            pos.s = 1;
        return Valores(p.alternativas[a - 1], pos)->total(0);
    }
    ValorEntrada& Celda(int a) { return Celda(s.sesion.proyecto(), a); }
};

void Pulsar(QDialog& dialogo, const char* nombre) {
    QTest::mouseClick(dialogo.findChild<QPushButton*>(QLatin1String(nombre)), Qt::LeftButton);
}

} // namespace

class PruebaFrmImportarValores : public QObject {
    Q_OBJECT
private slots:
    void importarManteniendoValores();
    void importarSobrescribiendo();
    void cancelarDejaElDialogoAbierto();
    void exportarEscribeLaPlantilla();
    void losCamposQueNoSonNumerosSeAvisanTrasElResumen();
};

// Import and keep are the default options. The empty cell of alternative 1 takes the file's 7,
// alternative 2 keeps its 5, and the new alternative is appended fourth. Only
// alternativasCambiadas fires, once.
void PruebaFrmImportarValores::importarManteniendoValores() {
    Banco b;
    frmImportarValores dialogo(b.s.sesion);
    QSignalSpy alternativas(&b.s.sesion, &Sesion::alternativasCambiadas);
    QSignalSpy valores(&b.s.sesion, &Sesion::valoresCambiados);
    dialogo.show();
    QVERIFY(dialogo.optImportar()->isChecked());
    QVERIFY(dialogo.optMantener()->isChecked());
    prueba::Capturar(&dialogo, QStringLiteral("frmImportarValores"));
    // Queues the path that the test interlocutor returns to the next file dialog; it must be set
    // before the click that opens that dialog.
    b.s.interlocutor.ElegirRuta(b.csv);
    Pulsar(dialogo, "cmdAceptar");
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(b.Celda(1), ValorEntrada::Numero(7));
    QCOMPARE(b.Celda(2), ValorEntrada::Numero(5));
    QCOMPARE(b.s.sesion.proyecto().alternativas.size(), std::size_t(4));
    QCOMPARE(b.s.sesion.proyecto().alternativas[3].nombre, std::string("Nueva; con punto y coma"));
    QCOMPARE(alternativas.count(), 1);
    QCOMPARE(valores.count(), 0);
    QVERIFY(b.s.sesion.cambiosSinGuardar());
    const auto& dialogos = b.s.interlocutor.dialogos();
    QCOMPARE(dialogos.at(0).titulo, std::string("Importar valores"));
    QCOMPARE(dialogos.at(0).filtro, std::string("CSV (delimitado por comas)(*.csv)|*.csv"));
    QCOMPARE(dialogos.at(0).carpetaInicial, b.s.sesion.carpetas().temporalCsv);
    QCOMPARE(b.s.interlocutor.mensajes().back().titulo, std::string("ZENTA: importación de valores"));
    QVERIFY(b.s.interlocutor.fallos().isEmpty());
}

// Overwrite mode replaces alternative 2's 5 with the file's 7.
void PruebaFrmImportarValores::importarSobrescribiendo() {
    Banco b;
    frmImportarValores dialogo(b.s.sesion);
    dialogo.show();
    dialogo.optSobreescribir()->setChecked(true);
    b.s.interlocutor.ElegirRuta(b.csv);
    Pulsar(dialogo, "cmdAceptar");
    QCOMPARE(b.Celda(2), ValorEntrada::Numero(7));
    // A second import of the same file adds no alternative: only the values change.
    QSignalSpy valores(&b.s.sesion, &Sesion::valoresCambiados);
    // The spy was created after the first import, so it counts only this second import's signals.
    frmImportarValores otra(b.s.sesion);
    b.s.interlocutor.ElegirRuta(b.csv);
    otra.show();
    Pulsar(otra, "cmdAceptar");
    QCOMPARE(valores.count(), 1);
    QVERIFY(b.s.interlocutor.fallos().isEmpty());
}

// A nullopt path acts as a cancelled file dialog. In both import and create-file mode the dialog
// stays open, nothing is imported and no message is shown.
void PruebaFrmImportarValores::cancelarDejaElDialogoAbierto() {
    Banco b;
    frmImportarValores dialogo(b.s.sesion);
    dialogo.show();
    b.s.interlocutor.ElegirRuta(std::nullopt);
    Pulsar(dialogo, "cmdAceptar");
    QVERIFY(dialogo.isVisible());
    QCOMPARE(b.s.sesion.proyecto().alternativas.size(), std::size_t(3));
    dialogo.optCrearFichero()->setChecked(true);
    QVERIFY(!dialogo.findChild<QWidget*>(QStringLiteral("fmeOpcionesImportar"))->isVisible());
    b.s.interlocutor.ElegirRuta(std::nullopt);
    Pulsar(dialogo, "cmdAceptar");
    QVERIFY(dialogo.isVisible());
    QVERIFY(b.s.interlocutor.mensajes().empty());
    QVERIFY(b.s.interlocutor.fallos().isEmpty());
}

// Export mode writes the template to the chosen path and announces it through Sesion::aviso. The
// file must match, byte for byte, a template written directly from the session's project.
void PruebaFrmImportarValores::exportarEscribeLaPlantilla() {
    Banco b;
    frmImportarValores dialogo(b.s.sesion);
    dialogo.show();
    dialogo.optCrearFichero()->setChecked(true);
    const std::string destino = b.s.Ruta(QStringLiteral("plantilla.csv"));
    b.s.interlocutor.ElegirRuta(destino);
    QSignalSpy aviso(&b.s.sesion, &Sesion::aviso);
    Pulsar(dialogo, "cmdAceptar");
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    // The status bar says where the file went.
    QCOMPARE(aviso.count(), 1);
    QCOMPARE(aviso.at(0).at(0).toString(),
             QStringLiteral("Valores exportados a ") + QString::fromStdString(destino));
    const auto& d = b.s.interlocutor.dialogos().at(0);
    QCOMPARE(d.titulo, std::string("Exportar árbol de requerimientos"));
    // The length check keeps substr from throwing when the suggested name is shorter than eight
    // characters.
    QVERIFY(d.nombreArchivo.size() >= 8 && d.nombreArchivo.substr(d.nombreArchivo.size() - 8) == "edificio");
    const std::string esperado = b.s.Ruta(QStringLiteral("esperado.csv"));
    ExportarPlantillaCSV(b.s.sesion.proyecto(), esperado, b.s.sesion.decimal());
    QCOMPARE(LeerArchivoCompleto(destino), LeerArchivoCompleto(esperado));
    QVERIFY(b.s.interlocutor.fallos().isEmpty());
}

// Overwrite mode empties a cell whose field is no number: the user is told
// which fields those were, after the summary.
void PruebaFrmImportarValores::losCamposQueNoSonNumerosSeAvisanTrasElResumen() {
    // Rewrites the fifth line so that alternative 1's field reads siete. The column is 5 when the
    // model has subcriteria and 4 otherwise.
    Banco b;
    const std::string bytes = LeerArchivoCompleto(b.csv);
    auto lineas = LineasCsv(bytes);
    auto campos = DividirCampos(lineas.at(4));
    const std::size_t d = b.s.sesion.proyecto().modelo.tieneSubcriterios ? 5 : 4;
    QCOMPARE(campos.at(d), std::string("7"));
    campos.at(d) = "siete";
    std::string linea;
    for (std::size_t i = 0; i < campos.size(); ++i)
        linea += (i > 0 ? ";" : "") + campos[i];
    lineas.at(4) = linea;
    std::string texto;
    for (const auto& l : lineas)
        texto += l + "\r\n";
    // Fields are joined with semicolons and lines end in CRLF; the text is then converted to
    // CP1252 and saved.
    GuardarArchivoAtomico(b.csv, Utf8ACp1252(texto));

    frmImportarValores dialogo(b.s.sesion);
    dialogo.show();
    dialogo.optSobreescribir()->setChecked(true);
    b.s.interlocutor.ElegirRuta(b.csv);
    Pulsar(dialogo, "cmdAceptar");
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QVERIFY(b.Celda(1).esVacio());
    const auto& mensajes = b.s.interlocutor.mensajes();
    // There are exactly two messages: the summary first, then the warning that lists the bad
    // field.
    QCOMPARE(mensajes.size(), std::size_t(2));
    // An rfind starting at position 0 can only match at the start, so comparing its result with 0
    // tests for a prefix.
    QCOMPARE(mensajes[0].texto.rfind("Número de alternativas existentes", 0), std::size_t(0));
    QCOMPARE(mensajes[1].titulo, std::string("ZENTA: importación de valores"));
    QCOMPARE(mensajes[1].icono, Icono::Advertencia);
    QCOMPARE(
        mensajes[1].texto.rfind("1 campo del fichero no contiene un número y se ha leído como valor vacío:\r"
                                "I1",
                                0),
        std::size_t(0));
    QVERIFY(mensajes[1].texto.ends_with(", alternativa \"" + b.s.sesion.proyecto().alternativas[0].nombre +
                                        "\": \"siete\""));
    QVERIFY(b.s.interlocutor.fallos().isEmpty());
}

QTEST_MAIN(PruebaFrmImportarValores)
#include "tst_frmImportarValores.moc"
