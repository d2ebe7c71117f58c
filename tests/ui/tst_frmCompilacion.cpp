// The compilation window on the bundled example project: the list, the
// compiled file, the ".log" report, printing and the results.
#include "core/Archivos.hpp"
#include "evaluation/Agregacion.hpp"
#include "evaluation/ComprobacionValores.hpp"
#include "persistence/Cifrado.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/ResultadosCompilacion.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmCompilacion.hpp"

#include "ui/VistaClasificacion.hpp"
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace zenta;
using zenta::prueba::InterlocutorQtTest;
using zenta::prueba::LeerArchivoProyecto;

namespace {

// The same file is loaded into the session and given to the command-line compiler, so both
// compiled outputs can be compared.
const std::string kEjemplo = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";

// A session holding the example project, with a scripted interlocutor.
struct Banco {
    prueba::SesionDePrueba s;
    // Bound to the session's own interlocutor, so scripted answers reach the window; it is
    // declared after s, which must be built first.
    InterlocutorQtTest& interlocutor = s.interlocutor;
    // Created in the constructor only after the project is in place, since the window is given the
    // session.
    std::unique_ptr<frmCompilacion> ventana;

    Banco() {
        // If reading fails, the session keeps the project it already had.
        auto proyecto = LeerArchivoProyecto(kEjemplo, interlocutor);
        if (proyecto)
            s.sesion.proyecto() = *proyecto;
        // Set after the assignment from the file, so the window sees the session's path;
        // imprimirEnPdf looks for it in the printed header.
        s.sesion.proyecto().ruta = Ruta("edificio.zet");
        ventana = std::make_unique<frmCompilacion>(s.sesion);
        // A fixed date lets guardarEscribeElInforme rebuild the exact report text with the same
        // date.
        ventana->setFecha(QStringLiteral("12/12/2026"));
    }
    std::string Ruta(const char* nombre) const { return s.Ruta(QString::fromUtf8(nombre)); }
    Proyecto& proyecto() { return s.sesion.proyecto(); }
    // Files written in the session's folder, beside its default folders.
    int Archivos() const { return QDir(s.carpeta.path()).entryList(QDir::Files).size(); }
    // Column 0 of each top-level item of the error list, in order, blank lines included.
    QStringList Lineas() const {
        QStringList lineas;
        for (int i = 0; i < ventana->lstErrores()->topLevelItemCount(); ++i)
            lineas << ventana->lstErrores()->topLevelItem(i)->text(0);
        return lineas;
    }
    // The number is 1-based, as in the messages: VaciarValor(2) empties the total at index 0 of
    // the first indicator of alternativas[1], "Estructura metálica".
    void VaciarValor(int a) {
        auto& alt = proyecto().alternativas[a - 1];
        alt.requerimientos[0].criterios[0].indicadores[0].total(0) = ValorEntrada();
    }
};

// Reads the whole file and opens it with AbrirCifrado, so two compiled files are compared by their
// decrypted text.
std::string Descifrado(const std::string& ruta) {
    return AbrirCifrado(LeerArchivoCompleto(ruta));
}

} // namespace

class PruebaFrmCompilacion : public QObject {
    Q_OBJECT
private slots:
    void proyectoCompletoCreaElMismoArchivoQueLaLineaDeOrdenes();
    void valoresVaciosSeListanYNoSeEscribeNada();
    void errorDeEvaluacionNoEscribeNada();
    void respuestaNoDejaLaVentanaOculta();
    void guardarEscribeElInforme();
    void imprimirEnPdf();
    void impresoraQueFallaDaSuMensaje();
    void cerrarDescarga();
    void incompletasAparte();
    void lasExcluidasDicenPorQue();
};

void PruebaFrmCompilacion::proyectoCompletoCreaElMismoArchivoQueLaLineaDeOrdenes() {
    Banco b;
    // "Sí" answers the question whether to create the compiled file, and ElegirRuta gives where;
    // with "No" the result is NoCrear instead.
    b.interlocutor.Responder(Respuesta::Si);
    b.interlocutor.ElegirRuta(b.Ruta("ventana.zeu"));
    QCOMPARE(b.ventana->Cargar(), DesenlaceCompilacion::Creado);
    QVERIFY(b.ventana->isVisible());
    QVERIFY(b.ventana->cargado());
    // With no errors the list still holds the count, the section title, one line per alternative
    // and the blank lines.
    QCOMPARE(b.Lineas(),
             (QStringList{"Errores: 0", "", "COMPROBACION DE INTRODUCCION DE VALORES",
                          "     <alternativa 1: Hormigón armado NO contiene errores>",
                          "     <alternativa 2: Estructura metálica NO contiene errores>",
                          "     <alternativa 3: Madera contralaminada (CLT) NO contiene errores>", ""}));

    QTableWidget* tabla = b.ventana->resultados()->tabla();
    QVERIFY(tabla->isVisible());
    QCOMPARE(tabla->rowCount(), 3);
    // The table is in ranking order: the third alternative of the project comes first.
    QCOMPARE(tabla->item(0, 1)->text(), QStringLiteral("Madera contralaminada (CLT)"));
    QCOMPARE(tabla->horizontalHeaderItem(3)->text(), QStringLiteral("Económico"));
    const GraficoClasificacion& barras = b.ventana->resultados()->grafico()->grafico();
    QCOMPARE(barras.alternativas.front(), std::string("Madera contralaminada (CLT)"));
    QCOMPARE(barras.requerimientos.size(), std::size_t(3));
    b.ventana->resize(1100, 760);
    prueba::Capturar(b.ventana.get(), QStringLiteral("frmCompilacion-resultados"));

    // The same example compiled by the zenta binary with "compile … -o", allowed up to 60 seconds.
    QProcess zenta;
    zenta.start(QStringLiteral(ZENTA_BIN_DIR "/zenta"),
                {QStringLiteral("compile"), QString::fromStdString(kEjemplo), QStringLiteral("-o"),
                 QString::fromStdString(b.Ruta("orden.zeu"))});
    QVERIFY(zenta.waitForFinished(60000));
    QCOMPARE(zenta.exitCode(), 0);
    // The example's own path differs from the session's, which is not stored.
    QCOMPARE(Descifrado(b.Ruta("ventana.zeu")), Descifrado(b.Ruta("orden.zeu")));

    b.interlocutor.ElegirRuta(b.Ruta("grafico.png"));
    QTest::mouseClick(b.ventana->findChild<QPushButton*>(QStringLiteral("cmdGuardarGrafico")),
                      Qt::LeftButton);
    QImage grafico(QString::fromStdString(b.Ruta("grafico.png")));
    QVERIFY(!grafico.isNull());
    // A size for print, whatever the window's.
    QVERIFY(grafico.width() >= 1600);
    // A copy goes to ZENTA_CAPTURAS, or to the temporary folder when that variable is unset.
    grafico.save(
        QDir(qEnvironmentVariable("ZENTA_CAPTURAS", QDir::tempPath())).filePath("grafico-guardado.png"));
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::valoresVaciosSeListanYNoSeEscribeNada() {
    Banco b;
    // One empty value yields "Errores: 2" and a single error line, at index 4; the loop below
    // checks that only that line carries the UserRole flag.
    b.VaciarValor(2);
    QCOMPARE(b.ventana->Cargar(), DesenlaceCompilacion::ConErrores);
    QVERIFY(b.ventana->isVisible());
    QVERIFY(!b.ventana->resultados()->isVisible());
    QCOMPARE(b.Lineas().at(0), QStringLiteral("Errores: 2"));
    QTreeWidget* lista = b.ventana->lstErrores();
    QCOMPARE(lista->topLevelItem(4)->text(0),
             QStringLiteral("     Error: la alternativa 2: Estructura metálica contiene 1 valores vacios."));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        QCOMPARE(lista->topLevelItem(i)->data(0, Qt::UserRole).toBool(), i == 4);
    // Nothing is written to the folder, neither a compiled file nor a report.
    QCOMPARE(b.Archivos(), 0);
    QCOMPARE(b.interlocutor.mensajes().back().titulo, std::string("ZENTA USUARIO: compilación incorrecta"));
    prueba::Capturar(b.ventana.get(), QStringLiteral("frmCompilacion-errores"));
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::errorDeEvaluacionNoEscribeNada() {
    Banco b;
    // A weight of 100 on the first requirement makes the evaluation fail: even with "Sí" and a
    // path, the window stays hidden and no file is created.
    b.proyecto().modelo.requerimientos[0].peso = 100.0;
    b.interlocutor.Responder(Respuesta::Si);
    b.interlocutor.ElegirRuta(b.Ruta("x.zeu"));
    QCOMPARE(b.ventana->Cargar(), DesenlaceCompilacion::ErrorEvaluacion);
    QVERIFY(!b.ventana->isVisible());
    QVERIFY(!QFile::exists(QString::fromStdString(b.Ruta("x.zeu"))));
    QCOMPARE(b.interlocutor.mensajes().back().texto,
             std::string("No se ha podido crear el archivo compilado."));
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::respuestaNoDejaLaVentanaOculta() {
    Banco b;
    // After "No" the list is loaded but the window is not shown.
    b.interlocutor.Responder(Respuesta::No);
    QCOMPARE(b.ventana->Cargar(), DesenlaceCompilacion::NoCrear);
    QVERIFY(!b.ventana->isVisible());
    QVERIFY(b.ventana->cargado());
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::guardarEscribeElInforme() {
    Banco b;
    b.VaciarValor(1);
    b.ventana->Cargar();
    // No path, as when the dialog is cancelled: the first click writes nothing.
    b.interlocutor.ElegirRuta(std::nullopt);
    QTest::mouseClick(b.ventana->findChild<QPushButton*>(QStringLiteral("cmdGuardar")), Qt::LeftButton);
    QCOMPARE(b.Archivos(), 0);
    b.interlocutor.ElegirRuta(b.Ruta("informe.log"));
    QTest::mouseClick(b.ventana->findChild<QPushButton*>(QStringLiteral("cmdGuardar")), Qt::LeftButton);
    std::string texto = LeerArchivoCompleto(b.Ruta("informe.log"));
    // The saved text equals TextoInformeCompilacion for the same list and date, with CRLF line
    // ends and two blank lines between the date and the count.
    QCOMPARE(texto, TextoInformeCompilacion(b.proyecto(), b.ventana->lista(), "12/12/2026"));
    QVERIFY(texto.find("Fecha de compilado: 12/12/2026\r\n\r\n\r\nErrores: 2\r\n") != std::string::npos);
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::imprimirEnPdf() {
    Banco b;
    b.VaciarValor(3);
    b.ventana->Cargar();
    const QString pdf = QString::fromStdString(b.Ruta("lista.pdf"));
    // The printer dialog is replaced by a factory that returns a printer writing PDF to a file in
    // the session's folder.
    b.ventana->setElegirImpresora([&](QWidget*) {
        auto impresora = std::make_unique<QPrinter>();
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setOutputFileName(pdf);
        return impresora;
    });
    QTest::mouseClick(b.ventana->findChild<QPushButton*>(QStringLiteral("cmdImprimir")), Qt::LeftButton);
    QProcess pdftotext;
    // pdftotext with -layout writes the text to standard output ("-"), waiting up to 30 seconds.
    pdftotext.start(QStringLiteral(ZENTA_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    // The PDF font joins "fi" and "fl" into ligatures.
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput())
                              .replace(QChar(0xFB01), QStringLiteral("fi"))
                              .replace(QChar(0xFB02), QStringLiteral("fl"));
    QVERIFY2(texto.contains(QStringLiteral("ZENTA USUARIO - [") + QString::fromStdString(b.proyecto().ruta) +
                            QStringLiteral("]")),
             qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Comprobación de valores")));
    // Each non-blank line of the list, trimmed, must appear in the PDF text.
    for (const QString& linea : b.Lineas())
        if (!linea.trimmed().isEmpty())
            QVERIFY2(texto.contains(linea.trimmed()), qPrintable(linea));
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::impresoraQueFallaDaSuMensaje() {
    Banco b;
    b.VaciarValor(3);
    b.ventana->Cargar();
    b.ventana->setElegirImpresora([&](QWidget*) {
        auto impresora = std::make_unique<QPrinter>();
        impresora->setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so printing fails and the window's own message is shown.
        impresora->setOutputFileName(QString::fromStdString(b.Ruta("no-existe/lista.pdf")));
        return impresora;
    });
    b.ventana->Imprimir();
    QCOMPARE(b.interlocutor.mensajes().back().titulo, std::string("ZENTA USUARIO: imprimir proyecto"));
    QCOMPARE(b.interlocutor.mensajes().back().texto,
             std::string("Ha ocurrido un error crítico. No ha sido posible realizar la impresión."));
    // A null printer stands for a cancelled dialog: Imprimir adds no message.
    b.ventana->setElegirImpresora([](QWidget*) { return std::unique_ptr<QPrinter>(); });
    const auto antes = b.interlocutor.mensajes().size();
    b.ventana->Imprimir();
    QCOMPARE(b.interlocutor.mensajes().size(), antes);
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::cerrarDescarga() {
    Banco b;
    b.VaciarValor(1);
    b.ventana->Cargar();
    bool avisado = false;
    // Closing must emit descargado and leave the window hidden and unloaded.
    QObject::connect(b.ventana.get(), &frmCompilacion::descargado, [&] { avisado = true; });
    QTest::mouseClick(b.ventana->findChild<QPushButton*>(QStringLiteral("cmdCerrar")), Qt::LeftButton);
    QVERIFY(!b.ventana->isVisible());
    QVERIFY(!b.ventana->cargado());
    QVERIFY(avisado);
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

void PruebaFrmCompilacion::incompletasAparte() {
    Banco b;
    // Evaluated directly with ',' as the decimal separator; the result must be empty before the
    // flag is set.
    ContextoEvaluacion contexto{b.interlocutor, ','};
    QVERIFY(EvaluarProyecto(b.proyecto(), contexto).esVacio());
    b.proyecto().alternativas[1].incompleta = true; // as a value outside its range leaves it
    ResultadosCompilacion resultados(b.interlocutor);
    resultados.Mostrar(b.proyecto(), ',');
    // Only two rows remain: the incomplete alternative is left out of the table and named in
    // lblIncompletas by its number, 2.
    QCOMPARE(resultados.tabla()->rowCount(), 2);
    // The index is shown with a comma and four decimals.
    QCOMPARE(resultados.tabla()->item(0, 2)->text(), QStringLiteral("0,8658"));
    QCOMPARE(resultados.tabla()->item(1, 1)->text(), QStringLiteral("Hormigón armado"));
    auto* aparte = resultados.findChild<QLabel*>(QStringLiteral("lblIncompletas"));
    QCOMPARE(aparte->text(), QStringLiteral("Alternativas incompletas, sin índice: 2. Estructura metálica"));
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

// A value outside its range passes the check, so the file is written, but the
// alternative it leaves out of the ranking says which indicator and why.
void PruebaFrmCompilacion::lasExcluidasDicenPorQue() {
    Banco b;
    // -5 is below the range "valor ≥ 0" of the first indicator, yet Cargar still returns Creado;
    // the label names the indicator code, its value and the range.
    b.proyecto().alternativas[1].requerimientos[0].criterios[0].indicadores[0].total(0) =
        ValorEntrada::Numero(-5);
    b.interlocutor.Responder(Respuesta::Si);
    b.interlocutor.ElegirRuta(b.Ruta("edificio.zeu"));
    QCOMPARE(b.ventana->Cargar(), DesenlaceCompilacion::Creado);
    QCOMPARE(b.ventana->resultados()->tabla()->rowCount(), 2);
    auto* aparte = b.ventana->resultados()->findChild<QLabel*>(QStringLiteral("lblIncompletas"));
    QVERIFY(aparte->isVisible());
    QCOMPARE(aparte->text(), QStringLiteral("Alternativas incompletas, sin índice: 2. Estructura metálica\n"
                                            "    I1C1R1 Coste de construcción: -5 fuera del rango admisible "
                                            "(valor ≥ 0)"));
    QVERIFY(b.interlocutor.fallos().isEmpty());
}

QTEST_MAIN(PruebaFrmCompilacion)
#include "tst_frmCompilacion.moc"
