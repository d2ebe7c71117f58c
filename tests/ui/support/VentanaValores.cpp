/*
 * Drives the value-entry window in tests. It replaces the session's project with one built in code
 * and opens frmAlternativas on it. It then simulates clicks and typing on the window's grids and
 * reads the values back straight from the session's project. Importar writes a CSV template from
 * another project and pushes it through the import dialog, with the scripted interlocutor
 * supplying the file path.
 */
#include "support/VentanaValores.hpp"

#include "exchange/ExportarPlantillaCSV.hpp"
#include "ui/frmImportarValores.hpp"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zenta::prueba {

// The project is replaced before the window is created, so the window is built on it. The session
// gets empty folders and default settings.
VentanaValores::VentanaValores(char decimal, const FormaModelo& forma, int alternativas)
    : sesion(interlocutor, {}, {}, FormatoNumero{decimal}) {
    sesion.proyecto() = ProyectoValores(forma, alternativas);
    ventana = std::make_unique<frmAlternativas>(sesion, nullptr);
    ventana->resize(1100, 520);
}

bool VentanaValores::Mostrar() {
    ventana->show();
    ventana->activateWindow();
    // Returns false when the window does not become active within QTest's wait.
    return QTest::qWaitForWindowActive(ventana.get());
}

QTableView& VentanaValores::rejilla(const char* nombre) {
    return *ventana->findChild<QTableView*>(QString::fromLatin1(nombre));
}

EditorValor& VentanaValores::editor() {
    return *ventana->findChild<EditorValor*>(QStringLiteral("txtValor"));
}

// Scrolling comes first because visualRect is only on screen, and the click only lands, once the
// cell is in view.
void VentanaValores::Clic(QTableView& r, int fila, int columna) {
    const QModelIndex celda = r.model()->index(fila, columna);
    r.scrollTo(celda);
    QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.visualRect(celda).center());
}

// The editor must be the one the click opened; Return commits the text.
void VentanaValores::Escribir(QTableView& r, int fila, int columna, const QString& texto) {
    Clic(r, fila, columna);
    QTest::keyClicks(&editor(), texto);
    QTest::keyClick(&editor(), Qt::Key_Return);
}

// Goes through the session's project, not the window, so it shows what was stored. `alternativa`
// must be a valid index.
ValorEntrada& VentanaValores::valor(int alternativa, PosicionIndicador p, int componente, int etapa,
                                    int ranura) {
    return Valores(sesion.proyecto().alternativas[static_cast<std::size_t>(alternativa)], p)
        ->valor(componente, etapa, ranura);
}

// The CSV uses the session's decimal separator. The overwrite option is ticked and the path is set
// on the scripted interlocutor before Aceptar is clicked.
void VentanaValores::Importar(const Proyecto& fichero) {
    const std::string csv = carpeta.filePath(QStringLiteral("valores.csv")).toStdString();
    ExportarPlantillaCSV(fichero, csv, sesion.decimal());
    frmImportarValores dialogo(sesion);
    dialogo.show();
    QTest::mouseClick(dialogo.optSobreescribir(), Qt::LeftButton);
    interlocutor.ElegirRuta(csv);
    QTest::mouseClick(dialogo.findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
}

// Falls back to /tmp only when ZENTA_CAPTURAS is unset; ".png" is appended here.
void VentanaValores::Capturar(QWidget& w, const QString& nombre) {
    QString carpeta = qEnvironmentVariable("ZENTA_CAPTURAS", QStringLiteral("/tmp"));
    QDir().mkpath(carpeta);
    w.grab().save(carpeta + "/" + nombre + ".png");
}

} // namespace zenta::prueba
