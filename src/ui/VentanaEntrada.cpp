/*
 * Base class of the windows that edit the values of a single project slot, given by alternative,
 * indicator position, component and stage. A derived window builds its grids with Rejilla and its
 * OK/Cancel row with Botones, then calls Vigilar with its models to record the stored values and
 * notice edits. When values change elsewhere, AlCambiarValores compares the stored values with the
 * recorded ones and either keeps the user's entries or reloads. Accepting confirms any pending
 * edit, writes through Guardar, marks the project changed and emits valoresGuardados.
 */
#include "ui/VentanaEntrada.hpp"

#include "core/Numeros.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"
#include "ui/ValorTecleado.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace zenta {

VentanaEntrada::VentanaEntrada(Sesion& sesion, OrigenCelda origen, const QString& nombre,
                               const QString& titulo, QWidget* padre)
    : QWidget(padre, Qt::Window), sesion_(sesion), origen_(origen) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    // Imports and other edits made outside this window reach it through this signal.
    connect(&sesion_, &Sesion::valoresCambiados, this, &VentanaEntrada::AlCambiarValores);
}

void VentanaEntrada::Vigilar(std::initializer_list<QAbstractItemModel*> modelos) {
    // The snapshot taken here is what later outside changes are compared with, and only
    // dataChanged emitted after this connection marks the window as touched.
    cargados_ = ValoresGuardados();
    for (QAbstractItemModel* modelo : modelos)
        connect(modelo, &QAbstractItemModel::dataChanged, this, [this] { tocada_ = true; });
}

std::vector<ValorEntrada> VentanaEntrada::ValoresGuardados() {
    std::vector<ValorEntrada> guardados;
    // Empty when the slot no longer exists; otherwise one entry for each value slot of this cell.
    if (const ValoresIndicador* v = valores())
        for (int j = 0; j < v->numValores(); ++j)
            guardados.push_back(v->valor(origen_.componente, origen_.etapa, j));
    return guardados;
}

void VentanaEntrada::AlCambiarValores() {
    // Gone with its alternative: the value-entry window closes this one.
    if (!valores())
        return;
    std::vector<ValorEntrada> guardados = ValoresGuardados();
    // When the change left this cell alone, for example an import that touched other indicators,
    // the window is left as it is.
    if (guardados == cargados_)
        return;
    // A value still being typed counts as typed.
    ConfirmarEdicion();
    if (tocada_) {
        const std::string alternativa =
            sesion_.proyecto().alternativas[static_cast<std::size_t>(origen_.alternativa)].nombre;
        const Mensaje pregunta{"ZENTA USUARIO",
                               "Los valores de " + CodigoIndicador(origen_.posicion) + " en la alternativa " +
                                   alternativa +
                                   " han cambiado mientras esta ventana estaba abierta.\n"
                                   "Desea conservar los que ha introducido en ella?\n"
                                   "(No: la ventana muestra los valores nuevos.)",
                               Icono::Pregunta, Botones::SiNo};
        // Yes keeps the user's entries and adopts the new stored values as the baseline, so the
        // same change is not asked about again; the window stays touched.
        if (sesion_.interlocutor().Mostrar(pregunta) == Respuesta::Si) {
            cargados_ = std::move(guardados);
            return;
        }
    }
    // After No, or in an untouched window, the new values are shown and the window starts again
    // untouched.
    Recargar();
    cargados_ = std::move(guardados);
    tocada_ = false;
}

ValoresIndicador* VentanaEntrada::valores() {
    auto& alternativas = sesion_.proyecto().alternativas;
    // Checked because the alternative may have been removed since the window opened.
    if (origen_.alternativa < 0 || origen_.alternativa >= static_cast<int>(alternativas.size()))
        return nullptr;
    ValoresIndicador* v =
        Valores(alternativas[static_cast<std::size_t>(origen_.alternativa)], origen_.posicion);
    // Also null when the slot lies beyond the indicator's current component or stage slots.
    if (!v || origen_.componente >= v->ranurasComponentes() || origen_.etapa >= v->ranurasEtapas())
        return nullptr;
    return v;
}

const FuncionValor* VentanaEntrada::funcion() const {
    const NodoRequerimiento* nodo = Indicador(sesion_.proyecto().modelo, origen_.posicion);
    return nodo ? &nodo->funcion : nullptr;
}

QTableView* VentanaEntrada::Rejilla(const QString& nombre, QAbstractItemModel* modelo, int columnaTexto) {
    auto* rejilla = new QTableView(this);
    rejilla->setObjectName(nombre);
    rejilla->setModel(modelo);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->verticalHeader()->hide();
    rejilla->setWordWrap(false);
    rejilla->horizontalHeader()->setFixedHeight(40);
    // The text column takes the spare width.
    rejilla->horizontalHeader()->setSectionResizeMode(columnaTexto, QHeaderView::Stretch);
    rejilla->setStyleSheet(
        QStringLiteral("QTableView::item:selected { color: black; background: #dce6fa; }"));
    return rejilla;
}

QBoxLayout* VentanaEntrada::Botones() {
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        ConfirmarEdicion();
        // When the slot is gone, nothing is saved but the window still closes.
        if (ValoresIndicador* v = valores()) {
            Guardar(*v);
            // Marking changes raises the session revision, so a stored robustness result is no
            // longer offered.
            sesion_.marcarCambios();
            emit valoresGuardados();
        }
        close();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(cmdAceptar);
    fila->addWidget(cmdCancelar);
    return fila;
}

QString VentanaEntrada::TextoConfirmado(const QString& nuevo, const QString& anterior) {
    // A blank or space-only text stands for an empty value.
    if (nuevo.trimmed().isEmpty())
        return {};
    if (nuevo == anterior)
        return anterior; // Guardar keeps the stored value behind an unchanged text
    const ValorIntroducido numero = LeerValorIntroducido(Ss(nuevo), sesion_.decimal());
    // A valid number is shown rewritten by FormatearNumero in the user's decimal format.
    if (numero.esNumero())
        return Qs(FormatearNumero(numero.numero, sesion_.decimal()));
    // A number too large to store gets its own message and any other non-number gets the
    // not-a-number message; in both cases the previous text stays.
    if (!AvisarSiDemasiadoGrande(numero, sesion_.interlocutor()))
        sesion_.interlocutor().Mostrar(
            {"ZENTA",
             "El valor introducido no es correcto, debería ser un número. Se mantendrá el valor anterior.",
             Icono::Informacion, Botones::Aceptar});
    return anterior;
}

} // namespace zenta
