// Committing a typed value in the value-entry window, with the check of the
// totals and the way into the value matrix.
#include "ui/EdicionRejilla.hpp"
#include "ui/FilasArbol.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/PanelValores.hpp"
#include "ui/Rotulos.hpp"
#include "ui/Sesion.hpp"
#include "ui/Totales.hpp"
#include "ui/ValorTecleado.hpp"
#include "ui/frmAlternativas.hpp"
#include "ui/frmMatrizValores.hpp"

#include <QTabBar>
#include <QTableView>

namespace zenta {
namespace {

// Resolves a grid cell to the stored values of its indicator. It returns null for an invalid index
// or a row past the model's rows, for a row that is not an indicator, for a column mapped to no
// existing alternative (negative or beyond the project's list), and for an indicator with no
// values. Both the commit and the matrix question use it, so they agree on which cells count.
ValoresIndicador* ValoresCelda(Proyecto& proyecto, const ModeloValores& modelo, const QModelIndex& celda) {
    if (!celda.isValid() || celda.row() >= modelo.filas().size())
        return nullptr;
    const FilaArbol& fila = modelo.filas()[celda.row()];
    const int alternativa = modelo.AlternativaDeColumna(celda.column());
    if (!fila.esIndicador() || alternativa < 0 ||
        alternativa >= static_cast<int>(proyecto.alternativas.size()))
        return nullptr;
    ValoresIndicador* valores =
        Valores(proyecto.alternativas[static_cast<std::size_t>(alternativa)], fila.posicion());
    return valores && valores->numValores() > 0 ? valores : nullptr;
}

} // namespace

// Returns Hecha (the editor closes), Rechazada (the editor stays open with the text) or Detenida
// (the user went to the value matrix). Cells that resolve to no values, or whose component or
// stage slot lies beyond the indicator's slots, are reported as done and nothing changes.
EdicionRejilla::Desenlace frmAlternativas::ConfirmarValor(const QModelIndex& celda, const QString& texto) {
    using Desenlace = EdicionRejilla::Desenlace;
    // The same commit serves the cards and the table models, which map columns to alternative and
    // component differently, so it works on whichever model the cell belongs to.
    ModeloValores& modelo = *qobject_cast<ModeloValores*>(const_cast<QAbstractItemModel*>(celda.model()));
    ValoresIndicador* valores = ValoresCelda(sesion_.proyecto(), modelo, celda);
    if (!valores)
        return Desenlace::Hecha;
    const int componente = modelo.ComponenteDeColumna(celda.column());
    const int etapa = modelo.etapa();
    if (componente >= valores->ranurasComponentes() || etapa >= valores->ranurasEtapas())
        return Desenlace::Hecha;
    if (texto.trimmed().isEmpty()) {
        // Totals built on a cleared part are no longer valid.
        VaciarConTotales(*valores, componente, etapa);
        sesion_.marcarCambios();
        RefrescarValores();
        return Desenlace::Hecha;
    }
    // Only the first value of the (component, stage) slot is edited; the same reference receives
    // the new number below.
    ValorEntrada& celdaValor = valores->valor(componente, etapa, 0);
    const ValorIntroducido numero = LeerEdicion(texto, celdaValor, sesion_.decimal());
    // Too large to store (said in a message) or not a number: refused, the
    // cell keeps its value.
    if (AvisarSiDemasiadoGrande(numero, sesion_.interlocutor()) || !numero.esNumero())
        return Desenlace::Rechazada;
    // The number is stored before the totals check so that ComprobarTotales sees it, and the
    // project is already marked as changed.
    celdaValor = ValorEntrada::Numero(numero.numero);
    sesion_.marcarCambios();
    if (ComprobarTotales(*valores)) {
        RefrescarValores();
        return Desenlace::Hecha;
    }
    // Inconsistent totals empty the slot (the previous value is not restored), repaint, and then
    // the user is asked about the matrix.
    valores->valor(componente, etapa, 0) = {};
    RefrescarValores();
    return PreguntarMatriz(celda) ? Desenlace::Detenida : Desenlace::Hecha;
}

bool frmAlternativas::PreguntarMatriz(const QModelIndex& celda) {
    QTableView& rejilla = rejillaVisible();
    // A persistent index follows the cell through the model reset done by RefrescarValores; if the
    // row is gone it turns invalid and the current cell is left alone.
    const QPersistentModelIndex recordada(celda);
    const auto respuesta =
        sesion_.interlocutor().Mostrar({"ZENTA USUARIO",
                                        "La suma de los diferentes componentes en el ciclo de vida no es "
                                        "consistente.\nDesea ver la matriz de "
                                        "sumas?",
                                        Icono::Informacion, Botones::SiNo});
    if (respuesta == Respuesta::Si) {
        ModeloValores& modelo = modeloVisible();
        const int alternativa = modelo.AlternativaDeColumna(celda.column());
        // In card format the tab strip is moved to the cell's alternative without counting as the
        // user's choice, so the right card is behind the matrix.
        if (!tabla_)
            SeleccionarPestana(fichas_->pestanas(), alternativa);
        if (ValoresIndicador* valores = ValoresCelda(sesion_.proyecto(), modelo, celda)) {
            frmMatrizValores matriz(sesion_, *valores, this);
            matriz.exec();
            // The matrix's values are written back after it closes, whichever way it was closed.
            matriz.Volcar(*valores);
        }
        RefrescarValores();
    }
    if (recordada.isValid())
        rejilla.setCurrentIndex(recordada);
    rejilla.setFocus();
    // Only a declined question posts the notice that the typed value was discarded.
    if (respuesta != Respuesta::Si)
        emit sesion_.aviso(QStringLiteral("Valor descartado: la suma de los componentes o de las etapas no "
                                          "coincide con su total."));
    return respuesta == Respuesta::Si;
}

} // namespace zenta
