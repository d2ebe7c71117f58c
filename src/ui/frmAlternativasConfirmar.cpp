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

void frmAlternativas::ConfirmarValor(const QModelIndex& celda, const QString& texto) {
    ModeloValores& modelo = *qobject_cast<ModeloValores*>(const_cast<QAbstractItemModel*>(celda.model()));
    ValoresIndicador* valores = ValoresCelda(sesion_.proyecto(), modelo, celda);
    if (!valores)
        return;
    const int componente = modelo.ComponenteDeColumna(celda.column());
    const int etapa = modelo.etapa();
    if (componente >= valores->ranurasComponentes() || etapa >= valores->ranurasEtapas())
        return;
    if (texto.trimmed().isEmpty()) {
        // Totals built on a cleared part are no longer valid.
        VaciarConTotales(*valores, componente, etapa);
        sesion_.marcarCambios();
        RefrescarValores();
        return;
    }
    ValorEntrada& celdaValor = valores->valor(componente, etapa, 0);
    const ValorIntroducido numero = LeerEdicion(texto, celdaValor, sesion_.decimal());
    // Not a number: dropped; too large to store: refused with a word. The cell keeps its value.
    if (AvisarSiDemasiadoGrande(numero, sesion_.interlocutor()) || !numero.esNumero())
        return;
    celdaValor = ValorEntrada::Numero(numero.numero);
    sesion_.marcarCambios();
    if (ComprobarTotales(*valores)) {
        RefrescarValores();
        return;
    }
    valores->valor(componente, etapa, 0) = {};
    RefrescarValores();
    PreguntarMatriz(celda);
}

void frmAlternativas::PreguntarMatriz(const QModelIndex& celda) {
    QTableView& rejilla = rejillaVisible();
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
        if (!tabla_)
            fichas_->pestanas().setCurrentIndex(alternativa);
        if (ValoresIndicador* valores = ValoresCelda(sesion_.proyecto(), modelo, celda)) {
            frmMatrizValores matriz(sesion_, *valores, this);
            matriz.exec();
            matriz.Volcar(*valores);
        }
        RefrescarValores();
    }
    if (recordada.isValid())
        rejilla.setCurrentIndex(recordada);
    rejilla.setFocus();
}

} // namespace zenta
