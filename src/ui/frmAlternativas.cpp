/*
 * Enters indicator values for each alternative, component and life-cycle stage in two layouts held
 * on a stack. The cards layout has one tab per alternative with component columns; the table
 * layout has one tab per component with alternative columns. Each layout has its own tree and
 * value models, all over one shared row set, and a single in-grid editor follows the visible grid.
 * Every tab, stage or layout change first commits the open edit and is reverted if that fails.
 * Scoring and optional-indicator cells open separate entry windows, which are closed whenever the
 * controls are refilled.
 */
#include "ui/frmAlternativas.hpp"

#include "ui/EdicionRejilla.hpp"
#include "ui/EditorValor.hpp"
#include "ui/Estilo.hpp"
#include "ui/FilasArbol.hpp"
#include "ui/ModeloArbol.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/PanelValores.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmOptativos.hpp"
#include "ui/frmPuntuacion.hpp"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace zenta {

frmAlternativas::frmAlternativas(Sesion& sesion, QWidget* padre)
    : QWidget(padre), sesion_(sesion), filas_(std::make_shared<FilasArbol>()) {
    setObjectName(QStringLiteral("frmAlternativas"));
    setWindowTitle(QStringLiteral("Alternativas"));
    Construir();
    LlenarControles();
}

frmAlternativas::~frmAlternativas() {
    // Deleting the windows here, rather than as children in the base destructor, ends them while
    // sesion_ and filas_ are still alive.
    CerrarVentanasEntrada();
}

void frmAlternativas::Construir() {
    const OpcionesArbol opciones{true, false, true};
    arbolFichas_ = new ModeloArbol(sesion_, opciones, this);
    arbolTabla_ = new ModeloArbol(sesion_, opciones, this);
    valoresFichas_ = new ModeloValores(sesion_, ModeloValores::Disposicion::Fichas, this);
    valoresTabla_ = new ModeloValores(sesion_, ModeloValores::Disposicion::Tabla, this);

    fichas_ = new PanelValores(QStringLiteral("tspAlternativas"), QStringLiteral("grdRequerimientosFichas"),
                               QStringLiteral("pctAjusteFichas"), QStringLiteral("grdComponentes"), this);
    tablaPanel_ = new PanelValores(QStringLiteral("tspComponentes"), QStringLiteral("grdRequerimientosTabla"),
                                   QStringLiteral("pctAjusteTabla"), QStringLiteral("grdIndicadores"), this);
    fichas_->arbol().setModel(arbolFichas_);
    fichas_->valores().setModel(valoresFichas_);
    tablaPanel_->arbol().setModel(arbolTabla_);
    tablaPanel_->valores().setModel(valoresTabla_);

    pila_ = new QStackedWidget(this);
    pila_->addWidget(fichas_);
    pila_->addWidget(tablaPanel_);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(pila_);

    txtValor_ = new EditorValor(this);
    txtValor_->setFiltroNumerico(QChar::fromLatin1(sesion_.decimal()));
    edicion_ = new EdicionRejilla(*txtValor_, {}, this);
    // puedeEditar decides whether a cell edits in place; confirmar checks and stores the text when
    // the edit ends.
    edicion_->puedeEditar = [this](const QModelIndex& celda) { return PuedeEditar(celda); };
    edicion_->confirmar = [this](const QModelIndex& celda, const QString& texto) {
        return ConfirmarValor(celda, texto);
    };
    // The cards grid is shown first, so the editor starts on it; setFormatoTabla moves it to the
    // other grid.
    edicion_->setRejilla(&fichas_->valores());
    connect(edicion_, &EdicionRejilla::aviso, &sesion_, &Sesion::aviso);

    connect(&fichas_->pestanas(), &QTabBar::currentChanged, this, [this](int i) {
        // llenando_ silences the tab signals while LlenarPestanas removes and re-adds tabs, which
        // would otherwise change the selection mid-fill; -1 arrives when a bar becomes empty.
        if (!llenando_ && i >= 0)
            ElegirAlternativa(i);
    });
    connect(&tablaPanel_->pestanas(), &QTabBar::currentChanged, this, [this](int i) {
        if (!llenando_ && i >= 0)
            ElegirComponente(i);
    });
    // Entering a cell selects its component (cards) or its alternative (table).
    connect(fichas_->valores().selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid())
                    componente_ = actual.column();
            });
    connect(tablaPanel_->valores().selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid())
                    alternativa_ = actual.column();
            });
    // A click in either tree shows the description of the requirement under it.
    for (PanelValores* panel : {fichas_, tablaPanel_})
        connect(&panel->arbol(), &QTableView::clicked, this, &frmAlternativas::MostrarDescripcion);
    connect(&sesion_, &Sesion::valoresCambiados, this, &frmAlternativas::RefrescarValores);
    // Open entry windows and grids must never outlive the project or the
    // alternatives they show.
    connect(&sesion_, &Sesion::proyectoReemplazado, this, [this] {
        // Another project opens on its first alternative.
        alternativa_ = 0;
        LlenarControles();
    });
    connect(&sesion_, &Sesion::alternativasCambiadas, this, &frmAlternativas::AlternativasCambiadas);
}

void frmAlternativas::AlternativasCambiadas() {
    // The tabs still carry the old names: the alternative shown stays shown
    // wherever the list moved it.
    const QTabBar& pestanas = fichas_->pestanas();
    // The name must be read before LlenarControles, because the refill replaces the tabs with the
    // new names.
    const std::string mostrada = Ss(pestanas.tabText(pestanas.currentIndex()));
    const auto& alternativas = sesion_.proyecto().alternativas;
    // With repeated names the last match wins. If the shown name is gone, alternativa_ keeps its
    // index and the refill clamps it, so the third of three deleted down to two shows the second.
    for (std::size_t k = 0; k < alternativas.size(); ++k)
        if (pestanas.currentIndex() >= 0 && alternativas[k].nombre == mostrada)
            alternativa_ = static_cast<int>(k);
    LlenarControles();
}

QTableView& frmAlternativas::rejillaVisible() {
    return tabla_ ? tablaPanel_->valores() : fichas_->valores();
}

ModeloValores& frmAlternativas::modeloVisible() {
    return tabla_ ? *valoresTabla_ : *valoresFichas_;
}

void frmAlternativas::LlenarControles() {
    // The open edit is cancelled rather than committed, because the cell it belongs to may no
    // longer exist.
    edicion_->Cancelar();
    CerrarVentanasEntrada();
    llenando_ = true;
    try {
        const Proyecto& proyecto = sesion_.proyecto();
        const Modelo& modelo = proyecto.modelo;
        const int etapas = RanurasEtapas(modelo);
        // The stage starts at the last slot, the life-cycle total that PuedeEditar's etapaTotal
        // check looks for.
        etapa_ = etapas - 1;
        const int alternativas = static_cast<int>(proyecto.alternativas.size());
        // Keeps the alternative inside the list, with 0 when there are none; index 5 with three
        // alternatives becomes 2.
        alternativa_ = std::clamp(alternativa_, 0, std::max(0, alternativas - 1));

        // A new shared row set is built from the model and handed to all four models, so they
        // agree on what each row is.
        filas_ = std::make_shared<const FilasArbol>(modelo);
        arbolFichas_->Reconstruir(filas_);
        arbolTabla_->Reconstruir(filas_);
        for (PanelValores* panel : {fichas_, tablaPanel_}) {
            AplicarFusiones(panel->arbol(), *filas_);
            panel->arbol().setEnabled(!modelo.requerimientos.empty());
        }

        // The tabs are filled before the value models, with llenando_ keeping their signals quiet
        // while alternativa_ is made current.
        LlenarPestanas();
        // The component starts at the last slot, the component total, which matches the last tab
        // LlenarPestanas selects.
        componente_ = RanurasComponentes(modelo) - 1;
        valoresFichas_->Reconstruir(filas_);
        valoresFichas_->setAlternativa(alternativa_);
        valoresFichas_->setEtapa(etapa_);
        valoresTabla_->Reconstruir(filas_);
        valoresTabla_->setComponente(componente_);
        valoresTabla_->setEtapa(etapa_);
        fichas_->valores().setEnabled(alternativas > 0);
        tablaPanel_->valores().setEnabled(alternativas > 0);
        fichas_->Ajustar();
        tablaPanel_->Ajustar();
    } catch (const std::exception&) {
        // Building stops at the first failure; what was built stays usable.
        sesion_.interlocutor().Mostrar({"ZENTA USUARIO: Error",
                                        "Ha ocurrido algún error al intentar mostrar los datos en pantalla.",
                                        Icono::Critico, Botones::Aceptar});
    }
    // The flag drops and the stage is announced even after a failure, so listeners learn that the
    // stage was reset to the last slot.
    llenando_ = false;
    emit etapaPedida(etapa_);
}

void frmAlternativas::LlenarPestanas() {
    const Proyecto& proyecto = sesion_.proyecto();
    QTabBar& alternativas = fichas_->pestanas();
    // Tabs are removed one at a time; each removal can move the current index, which the llenando_
    // guard ignores.
    while (alternativas.count() > 0)
        alternativas.removeTab(0);
    for (const Alternativa& alt : proyecto.alternativas)
        alternativas.addTab(Qs(alt.nombre));
    alternativas.setEnabled(!proyecto.alternativas.empty());
    if (!proyecto.alternativas.empty())
        alternativas.setCurrentIndex(alternativa_);

    QTabBar& componentes = tablaPanel_->pestanas();
    while (componentes.count() > 0)
        componentes.removeTab(0);
    for (const QString& rotulo : RotulosComponentes(proyecto.modelo))
        componentes.addTab(rotulo);
    componentes.setCurrentIndex(componentes.count() - 1);
}

bool frmAlternativas::ConfirmarEdicion() {
    return edicion_->Confirmar();
}

// The open edit belongs to the tab shown. When its commit is refused, or
// takes the user to the value matrix, that tab stays: strip and grid agree.
void frmAlternativas::ElegirAlternativa(int alternativa) {
    // Checking both the model and alternativa_ lets a tab that is already shown pass without
    // committing anything.
    if (alternativa == valoresFichas_->alternativa() && alternativa == alternativa_)
        return;
    if (!edicion_->Confirmar()) {
        // A refused commit puts the tab back on the alternative the grid still shows.
        SeleccionarPestana(fichas_->pestanas(), valoresFichas_->alternativa());
        return;
    }
    alternativa_ = alternativa;
    valoresFichas_->setAlternativa(alternativa);
}

void frmAlternativas::ElegirComponente(int componente) {
    if (componente == valoresTabla_->componente() && componente == componente_)
        return;
    if (!edicion_->Confirmar()) {
        SeleccionarPestana(tablaPanel_->pestanas(), valoresTabla_->componente());
        return;
    }
    componente_ = componente;
    valoresTabla_->setComponente(componente);
}

void frmAlternativas::SeleccionarPestana(QTabBar& pestanas, int indice) {
    // Blocking the bar's signals keeps this revert from re-entering ElegirAlternativa or
    // ElegirComponente.
    const QSignalBlocker bloqueo(&pestanas);
    pestanas.setCurrentIndex(indice);
}

void frmAlternativas::setEtapa(int indice) {
    // Out-of-range stages are ignored, such as 3 when the model has three slots, 0 to 2.
    if (indice < 0 || indice >= RanurasEtapas(sesion_.proyecto().modelo))
        return;
    if (!edicion_->Confirmar()) {
        // A refused commit announces the current stage again so that whoever asked can set its
        // selector back.
        emit etapaPedida(etapa_);
        return;
    }
    etapa_ = indice;
    if (sesion_.proyecto().alternativas.empty())
        return;
    modeloVisible().setEtapa(indice);
    // The hidden layout catches up when it is shown.
    (tabla_ ? *valoresFichas_ : *valoresTabla_).setEtapa(indice);
}

void frmAlternativas::setFormatoTabla(bool tabla) {
    // The same layout again does nothing, and a refused commit keeps the current one.
    if (tabla == tabla_ || !edicion_->Confirmar())
        return;
    tabla_ = tabla;
    if (tabla_) {
        // The table resumes on whatever component tab is current, 0 if none, and is given etapa_
        // again.
        componente_ = std::max(0, tablaPanel_->pestanas().currentIndex());
        valoresTabla_->setComponente(componente_);
        valoresTabla_->setEtapa(etapa_);
        pila_->setCurrentWidget(tablaPanel_);
        // The in-grid editor moves to the grid now shown, so edits never open on the hidden one.
        edicion_->setRejilla(&tablaPanel_->valores());
        tablaPanel_->pestanas().setFocus();
    } else {
        alternativa_ = std::max(0, fichas_->pestanas().currentIndex());
        valoresFichas_->setAlternativa(alternativa_);
        valoresFichas_->setEtapa(etapa_);
        pila_->setCurrentWidget(fichas_);
        edicion_->setRejilla(&fichas_->valores());
        fichas_->pestanas().setFocus();
    }
}

void frmAlternativas::RefrescarValores() {
    valoresFichas_->Refrescar();
    valoresTabla_->Refrescar();
}

bool frmAlternativas::PuedeEditar(const QModelIndex& celda) {
    const auto tipo = static_cast<TipoCelda>(celda.data(ModeloValores::RolTipo).toInt());
    if (tipo == TipoCelda::SinValores)
        return false;
    // Only Numero cells edit in place; any other type returns false after a message or an entry
    // window, and every type other than Puntuacion is treated as optional indicators.
    if (tipo == TipoCelda::Numero)
        return true;
    const bool puntuacion = tipo == TipoCelda::Puntuacion;
    const ModeloValores& modelo = modeloVisible();
    // Entry windows may open only on the total component and on the life-cycle total stage, which
    // is the last stage slot.
    const bool componenteTotal = modelo.ComponenteDeColumna(celda.column()) == modelo.ColumnaTotal();
    const bool etapaTotal = etapa_ == RanurasEtapas(sesion_.proyecto().modelo) - 1;
    std::string texto;
    if (!etapaTotal)
        texto =
            puntuacion
                ? "Las funciones de puntuación deben valorarse para el total del ciclo de vida."
                : "Las funciones con indicadores optativos deben valorarse para el total del ciclo de vida.";
    else if (!componenteTotal)
        texto =
            puntuacion
                ? "Las funciones de puntuación deben valorarse para el componente total de la alternativa."
                : "Las funciones con indicadores optativos deben valorarse para el componente total de la "
                  "alternativa.";
    // The stage rule is checked first, so a cell that is off both totals gets the life-cycle
    // message.
    if (!texto.empty())
        sesion_.interlocutor().Mostrar(
            {"ZENTA USUARIO: función de puntuación", texto, Icono::Informacion, Botones::Aceptar});
    else
        AbrirVentanaEntrada(celda, puntuacion);
    return false;
}

void frmAlternativas::AbrirVentanaEntrada(const QModelIndex& celda, bool puntuacion) {
    const ModeloValores& modelo = modeloVisible();
    // The origin holds the alternative, row position, component and stage, so the same cell
    // reached from either layout has the same origin.
    OrigenCelda origen{modelo.AlternativaDeColumna(celda.column()), (*filas_)[celda.row()].posicion(),
                       modelo.ComponenteDeColumna(celda.column()), etapa_};
    // A cell that already has a window brings that window forward instead of opening a second one.
    for (const QPointer<QWidget>& abierta : ventanasEntrada_) {
        auto* ventana = qobject_cast<VentanaEntrada*>(abierta.data());
        if (ventana && ventana->origen() == origen) {
            abierta->raise();
            abierta->activateWindow();
            return;
        }
    }
    VentanaEntrada* ventana = nullptr;
    if (puntuacion)
        ventana = new frmPuntuacion(sesion_, origen, this);
    else
        ventana = new frmOptativos(sesion_, origen, confirmarVacios_, this);
    connect(ventana, &VentanaEntrada::valoresGuardados, this, &frmAlternativas::RefrescarValores);
    // Null entries left by windows already deleted are pruned before the new window is added.
    ventanasEntrada_.removeAll(QPointer<QWidget>());
    ventanasEntrada_ << ventana;
    CentrarSobre(ventana, window());
    ventana->show();
}

void frmAlternativas::CerrarVentanasEntrada() {
    // Their cell may be gone with the project or alternative they were opened on.
    for (const QPointer<QWidget>& ventana : ventanasEntrada_)
        delete ventana.data();
    ventanasEntrada_.clear();
}

void frmAlternativas::MostrarDescripcion(const QModelIndex& celda) {
    const NodoRequerimiento* nodo =
        NodoCelda(sesion_.proyecto().modelo, *filas_, celda.row(), celda.column());
    if (!nodo)
        return;
    const std::string texto = nodo->descripcion.empty()
                                  ? "<No se ha introducido ninguna descripción para el elemento seleccionado>"
                                  : nodo->descripcion;
    sesion_.interlocutor().Mostrar({"Descripción del " + EtiquetaCelda(*filas_, celda.row(), celda.column()),
                                    texto, Icono::Ninguno, Botones::Aceptar});
}

} // namespace zenta
