/*
 * Runs the model selection dialog. Each file the browser reports is read into a preview model and
 * shown in the panel in whichever single mode is ticked among three mutually exclusive boxes. A
 * model that hides its weights is forced into the plain tree preview. Aceptar stays off until a
 * file has been read and goes off again when the folder changes. Accepting loads the selected file
 * into the session's project and, only if that succeeds, runs the properties callback before
 * closing.
 */
#include "ui/frmAbrirModelo.hpp"

#include "core/Rutas.hpp"
#include "ui/Estilo.hpp"
#include "ui/ExploradorModelos.hpp"
#include "ui/PanelModelo.hpp"
#include "ui/PreparacionProyecto.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmPropiedades.hpp"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zenta {
namespace {

// Indices into casillas_, in the order the boxes are built and laid out.
constexpr int kCasillaInforme = 0;
constexpr int kCasillaArbol = 1;
constexpr int kCasillaArbolPesos = 2;

// 12000 x 9000 twips at 15 twips to the pixel; the window is never lower than 9000.
constexpr QSize kTamanoInicial(800, 600);
constexpr int kAltoMinimo = 600;
// The file column never changes width; the minimum window width leaves the preview panel 400
// pixels beside it.
constexpr int kAnchoColumnaFichero = 230;

// The settings and the loader take folders with the platform's own separators, while Qt reports
// paths with forward slashes.
std::string CarpetaNativa(const QString& carpeta) {
    return QDir::toNativeSeparators(carpeta).toStdString();
}

// The project properties, where the alternatives of the new project are defined.
void MostrarPropiedadesProyecto(Sesion& sesion, QWidget* padre) {
    frmPropiedades propiedades(sesion, padre);
    propiedades.exec();
}

} // namespace

frmAbrirModelo::frmAbrirModelo(Sesion& sesion, QWidget* padre)
    : QDialog(padre), sesion_(sesion), explorador_(new ExploradorModelos(this)),
      panel_(new PanelModelo(this)) {
    setObjectName(QStringLiteral("frmAbrirModelo"));
    setWindowTitle(QStringLiteral("Selección del modelo"));
    AplicarFuente(this);
    // The properties window is the default step after a successful load; setMostrarPropiedades can
    // replace it.
    mostrarPropiedades_ = [this] { MostrarPropiedadesProyecto(sesion_, this); };

    auto* previsualizar = new QGroupBox(QStringLiteral("Previsualizar"), this);
    previsualizar->setObjectName(QStringLiteral("fmePrevisualizar"));
    auto* capasCasillas = new QVBoxLayout(previsualizar);
    const QString textos[] = {QStringLiteral("Previsualizar informe"), QStringLiteral("Previsualizar árbol"),
                              QStringLiteral("Previsualizar árbol+pesos")};
    for (int i = 0; i < 3; ++i) {
        casillas_[i] = new QCheckBox(textos[i], previsualizar);
        casillas_[i]->setObjectName(QStringLiteral("chkPrevisualizar_%1").arg(i));
        capasCasillas->addWidget(casillas_[i]);
        // clicked() comes only from the user, never from setChecked(): the
        // program's own changes of the boxes rebuild nothing.
        connect(casillas_[i], &QCheckBox::clicked, this,
                [this, i](bool marcada) { AlPulsarCasilla(i, marcada); });
    }
    casillas_[kCasillaInforme]->setChecked(true);
    panel_->MostrarArbol(false);

    const BotonesDialogo botones = CrearAceptarCancelar(this);
    aceptar_ = botones.aceptar;
    // Aceptar waits until a file has been read into the preview.
    aceptar_->setEnabled(false);
    // Enter while Aceptar is still disabled must not fall through to Cancelar.
    botones.cancelar->setAutoDefault(false);

    auto* columnaFichero = new QVBoxLayout;
    columnaFichero->addWidget(explorador_, 1);
    columnaFichero->addWidget(previsualizar);
    auto* contenedorFichero = new QWidget(this);
    contenedorFichero->setLayout(columnaFichero);
    columnaFichero->setContentsMargins(0, 0, 0, 0);
    contenedorFichero->setFixedWidth(kAnchoColumnaFichero);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(contenedorFichero);
    cuerpo->addWidget(panel_, 1);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(cuerpo, 1);
    capas->addLayout(botones.fila);

    resize(kTamanoInicial);
    setMinimumSize(kAnchoColumnaFichero + 400, kAltoMinimo);

    connect(explorador_, &ExploradorModelos::archivoElegido, this, &frmAbrirModelo::AlElegirArchivo);
    connect(explorador_, &ExploradorModelos::directorioCambiado, this, [this](const QString& ruta) {
        // The next model selection of this run starts where the user left the browser.
        sesion_.ajustes().modelos() = CarpetaNativa(ruta);
        // A new folder drops the old selection, so Aceptar waits for another file.
        aceptar_->setEnabled(false);
    });
    connect(aceptar_, &QPushButton::clicked, this, &frmAbrirModelo::Aceptar);
    ElegirDirectorioInicial();
}

void frmAbrirModelo::ElegirDirectorioInicial() {
    // The models folder remembered in the settings, else the program's own,
    // else wherever the process stands.
    const QString candidatos[] = {QString::fromStdString(sesion_.ajustes().modelos()),
                                  QString::fromStdString(sesion_.carpetas().modelos), QDir::currentPath()};
    // The first folder the browser accepts is used; the rest are not tried.
    for (const QString& carpeta : candidatos)
        if (explorador_->setDirectorio(carpeta))
            return;
}

void frmAbrirModelo::AlElegirArchivo(const QString& nombre) {
    {
        // The wait cursor lasts only for the inner block, covering the read and the preview
        // rebuild but not the enabling of Aceptar.
        CursorEspera espera;
        // AlPulsarCasilla ignores box clicks until the flag drops, so the preview mode cannot
        // change halfway through the read.
        ocupado_ = true;
        const std::string ruta = Unir(CarpetaNativa(explorador_->directorio()), nombre.toStdString());
        auto modelo = LeerModeloInformando(ruta, sesion_.interlocutor());
        // A file that is no model previews as an empty one.
        previsualizado_ = modelo ? std::move(*modelo) : Modelo{};
        // The path is set after the move, so both a real model and the empty fallback keep it.
        previsualizado_.ruta = ruta;
        hayPrevisualizacion_ = true;
        // Permissions come before the rebuild, so ActualizarRTFs already sees the forced tree
        // mode.
        AplicarPermiso();
        ocupado_ = false;
        ActualizarRTFs();
    }
    // Any file that was read enables Aceptar, even one that is no model; whether accepting works
    // then depends on CargarModeloEnProyecto.
    aceptar_->setEnabled(true);
}

void frmAbrirModelo::AplicarPermiso() {
    const bool puedeVer = previsualizado_.usuarioPuedeVer;
    casillas_[kCasillaInforme]->setEnabled(puedeVer);
    casillas_[kCasillaArbolPesos]->setEnabled(puedeVer);
    if (puedeVer)
        return;
    // A model that withholds its weights can only be previewed as the tree without them.
    casillas_[kCasillaInforme]->setChecked(false);
    casillas_[kCasillaArbol]->setChecked(true);
    casillas_[kCasillaArbolPesos]->setChecked(false);
    panel_->MostrarArbol(true);
}

void frmAbrirModelo::AlPulsarCasilla(int indice, bool marcada) {
    if (ocupado_)
        return;
    // Ticking a box unticks the other two, so the boxes act like radio buttons that can also all
    // be off; ticking box 2, for example, clears boxes 0 and 1.
    if (marcada)
        for (int i = 0; i < 3; ++i)
            if (i != indice)
                casillas_[i]->setChecked(false);
    panel_->MostrarArbol(!casillas_[kCasillaInforme]->isChecked());
    // A tick rebuilds the panes in the new mode; an untick leaves no box ticked, so the panes are
    // emptied instead.
    if (marcada)
        ActualizarRTFs();
    else
        panel_->VaciarVistas();
}

void frmAbrirModelo::ActualizarRTFs() {
    // Before the first file is read there is nothing to describe.
    if (!hayPrevisualizacion_)
        return;
    VistaRequerimientos vista = VistaRequerimientos::Ninguna;
    if (casillas_[kCasillaInforme]->isChecked())
        vista = VistaRequerimientos::Informe;
    else if (casillas_[kCasillaArbol]->isChecked())
        vista = VistaRequerimientos::Arbol;
    else if (casillas_[kCasillaArbolPesos]->isChecked())
        vista = VistaRequerimientos::ArbolConPesos;
    panel_->Mostrar(previsualizado_, vista, sesion_.decimal());
}

void frmAbrirModelo::Aceptar() {
    const QString archivo = explorador_->archivoSeleccionado();
    if (archivo.isEmpty())
        return;
    bool preparado = false;
    {
        CursorEspera espera;
        // The project gets the file by folder and name; the preview model is not passed on.
        preparado =
            CargarModeloEnProyecto(sesion_, CarpetaNativa(explorador_->directorio()), archivo.toStdString());
    }
    // A failed load keeps the dialog open for another choice, and the properties step runs only
    // after a success.
    if (!preparado)
        return;
    mostrarPropiedades_();
    // accept() ends exec() with QDialog::Accepted, which EjecutarAbrirModelo reports as true.
    accept();
}

} // namespace zenta
