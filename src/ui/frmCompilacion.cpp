/*
 * Runs the project check and compilation, lists each check line (error lines with a critical
 * icon), and shows the ranking panel only when the compiled file was created. The window's own
 * state is its loaded flag, the copied list and the compiled project's names and paths, so saving
 * and printing keep naming that project after another one is opened. Cargar must run before
 * Guardar or Imprimir have anything to write. Closing clears the loaded flag and emits descargado.
 */
#include "ui/frmCompilacion.hpp"

#include "ui/Estilo.hpp"
#include "ui/ResultadosCompilacion.hpp"
#include "ui/Sesion.hpp"
#include "ui/mdlImpresion.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace zenta {
namespace {

// The default printer chooser: page ranges are offered, printing a selection is not, and a
// cancelled dialog gives null. Tests replace it through setElegirImpresora.
std::unique_ptr<QPrinter> ImpresoraDelDialogo(QWidget* padre) {
    auto impresora = std::make_unique<QPrinter>();
    QPrintDialog dialogo(impresora.get(), padre);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    return impresora;
}

// A shared minimum width of 110 keeps the three buttons at an even size.
QPushButton* Boton(const QString& texto, const QString& nombre, QWidget* padre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setMinimumWidth(110);
    return boton;
}

} // namespace

frmCompilacion::frmCompilacion(Sesion& sesion, QWidget* padre)
    : QWidget(padre), sesion_(sesion), elegirImpresora_(ImpresoraDelDialogo),
      fecha_(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)),
      lstErrores_(new QTreeWidget(this)), resultados_(new ResultadosCompilacion(sesion.interlocutor(), this)),
      cmdGuardar_(Boton(QStringLiteral("Guardar"), QStringLiteral("cmdGuardar"), this)),
      cmdImprimir_(Boton(QStringLiteral("Imprimir"), QStringLiteral("cmdImprimir"), this)),
      cmdCerrar_(Boton(QStringLiteral("Cerrar"), QStringLiteral("cmdCerrar"), this)),
      imgLogo_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmCompilacion"));
    setWindowTitle(QStringLiteral("Compilación y comprobación de errores"));
    lstErrores_->setObjectName(QStringLiteral("lstErrores"));
    lstErrores_->setColumnCount(1);
    lstErrores_->setHeaderLabels({QStringLiteral("Comprobación de valores")});
    lstErrores_->setRootIsDecorated(false);
    lstErrores_->setUniformRowHeights(true);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setText(
        QStringLiteral("<span style='font-size:18pt; font-weight:bold; color:#1f5f8b'>ZENTA</span>"
                       "<span style='font-size:10pt; color:#555'> USUARIO</span>"));
    // The results panel stays hidden until a compilation creates the compiled file.
    resultados_->hide();

    auto* botones = new QHBoxLayout;
    botones->addWidget(imgLogo_);
    botones->addStretch(1);
    botones->addWidget(cmdGuardar_);
    botones->addWidget(cmdImprimir_);
    botones->addWidget(cmdCerrar_);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lstErrores_, 1);
    capa->addWidget(resultados_, 2);
    capa->addLayout(botones);
    resize(900, 420);

    connect(cmdGuardar_, &QPushButton::clicked, this, &frmCompilacion::Guardar);
    connect(cmdImprimir_, &QPushButton::clicked, this, &frmCompilacion::Imprimir);
    connect(cmdCerrar_, &QPushButton::clicked, this, &QWidget::close);
    // Double-clicking a line closes the window just as the Cerrar button does.
    connect(lstErrores_, &QTreeWidget::itemDoubleClicked, this, &QWidget::close);
}

frmCompilacion::~frmCompilacion() = default;

DesenlaceCompilacion frmCompilacion::Cargar() {
    // The flag is set before compiling, so the window counts as loaded even when the sequence
    // keeps it hidden.
    cargado_ = true;
    EntornoCompilacion entorno{sesion_.interlocutor(), sesion_.carpetas().programa, sesion_.decimal(),
                               [](bool ocupado) {
                                   if (ocupado)
                                       QApplication::setOverrideCursor(Qt::WaitCursor);
                                   else
                                       QApplication::restoreOverrideCursor();
                               }};
    ResultadoCompilacion resultado = EjecutarCompilacion(sesion_.proyecto(), entorno);
    lista_ = resultado.lista;
    const Proyecto& proyecto = sesion_.proyecto();
    // Only names and paths are copied; the report and the printout need nothing more.
    compilado_.nombre = proyecto.nombre;
    compilado_.ruta = proyecto.ruta;
    compilado_.modelo.nombre = proyecto.modelo.nombre;
    compilado_.modelo.ruta = proyecto.modelo.ruta;
    LlenarLista();
    if (resultado.desenlace == DesenlaceCompilacion::Creado) {
        resultados_->Mostrar(sesion_.proyecto(), sesion_.decimal());
        resultados_->show();
        // With results shown, the window grows from 420 to 760 pixels tall and keeps its width.
        resize(width(), 760);
    }
    // When the sequence says not to show the window, it stays loaded but hidden.
    if (resultado.mostrarVentana()) {
        CentrarSobre(this, parentWidget() ? parentWidget()->window() : nullptr);
        show();
    }
    return resultado.desenlace;
}

void frmCompilacion::LlenarLista() {
    lstErrores_->clear();
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    // Every line keeps the icon's room, so the texts stay aligned.
    const QSize lado = lstErrores_->iconSize().isValid() ? lstErrores_->iconSize() : QSize(16, 16);
    QPixmap transparente(lado);
    transparente.fill(Qt::transparent);
    const QIcon sinIcono(transparente);
    for (const auto& linea : lista_.lineas) {
        auto* item = new QTreeWidgetItem(lstErrores_, {QString::fromStdString(linea.texto)});
        item->setIcon(0, linea.error ? error : sinIcono);
        // The error flag is also kept in the item's user role, next to the icon.
        item->setData(0, Qt::UserRole, linea.error);
    }
}

QString frmCompilacion::TituloVentanaPrincipal() const {
    return QStringLiteral("ZENTA USUARIO - [") + QString::fromStdString(compilado_.ruta) +
           QStringLiteral("]");
}

void frmCompilacion::Guardar() {
    GuardarInformeCompilacion(compilado_, lista_, fecha_.toStdString(), sesion_.carpetas().programa,
                              sesion_.interlocutor());
}

void frmCompilacion::Imprimir() {
    std::unique_ptr<QPrinter> impresora = elegirImpresora_(this);
    if (!impresora)
        return;
    try {
        // The printout is built from the tree widget as displayed and titled like the main window
        // with the compiled project's path. Any standard exception becomes a critical message and
        // nothing is thrown on.
        ImprimirLista(*impresora, ListaDeControl(*lstErrores_, TituloVentanaPrincipal()));
    } catch (const std::exception&) {
        sesion_.interlocutor().Mostrar(
            {"ZENTA USUARIO: imprimir proyecto",
             "Ha ocurrido un error crítico. No ha sido posible realizar la impresión.", Icono::Critico});
    }
}

// Clearing the flag and emitting descargado before accepting lets listeners know the window is
// unloaded; the close is always accepted.
void frmCompilacion::closeEvent(QCloseEvent* evento) {
    cargado_ = false;
    emit descargado();
    evento->accept();
}

} // namespace zenta
