// Refilling the value grid after switching alternative and stage: the item
// model's data for one screen of rows, as the view asks for it.
#include "Registro.hpp"

#include "ui/ModeloValores.hpp"
#include "ui/Sesion.hpp"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace zenta::bench {
namespace {

// One screen: the rows and columns a maximised window shows, the same for
// both sizes (the stress project has more columns than fit).
constexpr int kFilasVisibles = 40;
constexpr int kColumnasVisibles = 6;

QApplication& Aplicacion() {
    static int argc = 1;
    static char nombre[] = "zenta_bench";
    static char* argv[] = {nombre, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

void GridRefill(benchmark::State& state, Tamano tamano) {
    Aplicacion();
    InterlocutorMudo interlocutor;
    Sesion sesion(interlocutor, CarpetasPrograma{}, Ajustes{}, FormatoNumero{','});
    sesion.proyecto() = DatosDe(tamano).proyecto;
    ModeloValores rejilla(sesion, ModeloValores::Disposicion::Fichas);
    rejilla.Reconstruir();
    // A screen in the middle of the tree.
    const int primera = std::max(0, rejilla.rowCount() / 2 - kFilasVisibles / 2);
    const int ultima = std::min(rejilla.rowCount(), primera + kFilasVisibles);
    const int columnas = std::min(rejilla.columnCount(), kColumnasVisibles);
    const int etapas = sesion.proyecto().ranurasEtapas;
    int vuelta = 0;
    for (auto _ : state) {
        ++vuelta;
        rejilla.setAlternativa(vuelta % tamano.alternativas);
        rejilla.setEtapa(vuelta % etapas);
        for (int fila = primera; fila < ultima; ++fila)
            for (int columna = 0; columna < columnas; ++columna) {
                const QModelIndex indice = rejilla.index(fila, columna);
                benchmark::DoNotOptimize(rejilla.data(indice, Qt::DisplayRole));
                benchmark::DoNotOptimize(rejilla.data(indice, Qt::BackgroundRole));
            }
    }
    state.counters["cells"] = static_cast<double>((ultima - primera) * columnas);
}

} // namespace

ZENTA_MEDIDA(GridRefill);

} // namespace zenta::bench
