// The bundled example entered from scratch for two alternatives through the
// windows a user works with: cards stage by stage, the table component by
// component, the value matrix, the optional-indicators and scoring windows;
// then saved, reopened and checked for missing values.
#include "evaluation/ComprobacionValores.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/VentanaValores.hpp"
#include "ui/EdicionRejilla.hpp"
#include "ui/FilasArbol.hpp"
#include "ui/ModeloOptativos.hpp"
#include "ui/ModeloPuntuacion.hpp"
#include "ui/ModeloValores.hpp"
#include "ui/frmMatrizValores.hpp"
#include "ui/frmOptativos.hpp"
#include "ui/frmPuntuacion.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenta;
using namespace zenta::prueba;

namespace {

// A row's cell type is read from column 0 through ModeloValores::RolTipo.
TipoCelda Tipo(QTableView& r, int fila) {
    return static_cast<TipoCelda>(r.model()->index(fila, 0).data(ModeloValores::RolTipo).toInt());
}

// What goes in a cell so that every total is the sum of its parts: 1 for
// each component at each stage.
QString Valor(int componente, int etapa, int nc, int ns) {
    // The last component slot holds the total of the nc-1 others, and the last stage slot the
    // total of the ns-1 stages, so a cell holds the product. With nc=6 and ns=5: (2,1) gives 1,
    // (5,1) gives 5, (0,4) gives 4 and (5,4) gives 20. Either way of summing the grand total gives
    // 20 = 5 × 4.
    const int componentes = componente == nc - 1 ? nc - 1 : 1;
    const int etapas = etapa == ns - 1 ? ns - 1 : 1;
    return QString::number(componentes * etapas);
}

// The same gesture as VentanaValores::Clic, kept for the optional and scoring windows' own grids.
void Clic(QTableView& r, int fila, int columna) {
    const QModelIndex celda = r.model()->index(fila, columna);
    r.scrollTo(celda);
    QTest::mouseClick(r.viewport(), Qt::LeftButton, {}, r.visualRect(celda).center());
}

// Return commits what was typed.
void EscribirEn(QLineEdit& editor, const QString& texto) {
    QTest::keyClicks(&editor, texto);
    QTest::keyClick(&editor, Qt::Key_Return);
}

// Ticks as many options as asked and values them.
void LlenarOptativos(frmOptativos& w) {
    // Each selectable option is ticked and then valued 2, 3, … in turn. Backspace runs before
    // typing, and Aceptar closes the window.
    for (int j = 0; j < w.modelo().seleccionables(); ++j) {
        Clic(w.rejilla(), j, ModeloOptativos::Sel);
        Clic(w.rejilla(), j, ModeloOptativos::Valor);
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Backspace);
        EscribirEn(w.edicion().editor(), QString::number(j + 2));
    }
    w.findChild<QPushButton*>("cmdAceptar")->click();
}

void LlenarPuntuacion(frmPuntuacion& w) {
    // Yes/no elements alternate Sí on even rows and No on odd rows; each numeric element gets 1.
    for (int k = 0; k < w.booleanos().elementos(); ++k)
        Clic(w.rejillaBooleanos(), k, k % 2 ? ModeloPuntuacion::No : ModeloPuntuacion::Si);
    for (int k = 0; k < w.numericos().elementos(); ++k) {
        Clic(w.rejillaNumericos(), k, ModeloPuntuacion::Valor);
        QTest::keyClick(&w.edicion().editor(), Qt::Key_Backspace);
        EscribirEn(w.edicion().editor(), QStringLiteral("1"));
    }
    w.findChild<QPushButton*>("cmdAceptar")->click();
}

// Optional and scoring indicators are skipped; every other indicator must have no empty cell.
bool TodoLleno(const Proyecto& p, const Alternativa& alt) {
    bool lleno = true;
    RecorrerIndicadores(p.modelo, [&](const PosicionIndicador& pos, const NodoRequerimiento& ind) {
        const ValoresIndicador* v = Valores(alt, pos);
        if (ind.funcion.tipo == TipoFuncion::Optativos || ind.funcion.tipo == TipoFuncion::Puntuacion)
            return;
        for (const auto& celda : v->celdas())
            lleno = lleno && !celda.esVacio();
    });
    return lleno;
}

} // namespace

class PruebaEntradaEjemplo : public QObject {
    Q_OBJECT
private slots:
    // The example's model and counts come from the built project file. The alternatives are
    // replaced by two empty ones before the window is filled.
    void entradaCompletaDeDosAlternativas() {
        VentanaValores v;
        auto leido = LeerArchivoProyecto(ZENTA_BIN_DIR "/Archivos de proyecto/edificio.zet", v.interlocutor);
        QVERIFY(leido);
        Proyecto& p = v.sesion.proyecto();
        p = *leido;
        p.alternativas = {CrearAlternativa(p.modelo, "Primera"), CrearAlternativa(p.modelo, "Segunda")};
        v.ventana->LlenarControles();
        QVERIFY(v.Mostrar());
        // The example has 6 component slots and 5 stage slots, as Valor's totals assume.
        const int nc = p.ranurasComponentes, ns = p.ranurasEtapas;
        QCOMPARE(nc, 6);
        QCOMPARE(ns, 5);
        const int filas = v.ventana->filasArbol().size();

        // First alternative in cards, stage by stage; the first indicator's
        // life-cycle total of its first component goes through the matrix.
        auto& fichas = v.rejilla("grdComponentes");
        for (int e = 0; e < ns; ++e) {
            v.ventana->setEtapa(e);
            for (int k = 0; k < filas; ++k) {
                if (Tipo(fichas, k) != TipoCelda::Numero)
                    continue;
                for (int c = 0; c < nc; ++c) {
                    // The first indicator's life-cycle total of component 0 triggers a question,
                    // answered Sí, and the value matrix. The single-shot timer is queued before
                    // typing so it runs inside the modal matrix's event loop. Confirming row ns-1,
                    // column 0 with empty text brings back the sum, 4, the same as Valor(0, 4, 6,
                    // 5).
                    if (k == 0 && e == ns - 1 && c == 0) {
                        v.interlocutor.Responder(Respuesta::Si);
                        QTimer::singleShot(0, this, [&] {
                            auto* matriz = qobject_cast<frmMatrizValores*>(QApplication::activeModalWidget());
                            QVERIFY(matriz);
                            matriz->matriz().Confirmar(ns - 1, 0, QString()); // the sum comes back
                            matriz->findChild<QPushButton*>("cmdAceptar")->click();
                        });
                        v.Escribir(fichas, k, c, "99");
                        QCOMPARE(Valores(p.alternativas[0], v.ventana->filasArbol()[0].posicion())
                                     ->valor(0, e, 0)
                                     .numero(),
                                 double(ns - 1));
                        continue;
                    }
                    v.Escribir(fichas, k, c, Valor(c, e, nc, ns));
                }
            }
        }
        // Optional and scoring cells open their windows from a click in the last component column.
        // processEvents lets each window close before the next row.
        for (int k = 0; k < filas; ++k) {
            if (Tipo(fichas, k) == TipoCelda::Optativos) {
                Clic(fichas, k, nc - 1);
                LlenarOptativos(*v.ventana->findChild<frmOptativos*>());
            } else if (Tipo(fichas, k) == TipoCelda::Puntuacion) {
                Clic(fichas, k, nc - 1);
                LlenarPuntuacion(*v.ventana->findChild<frmPuntuacion*>());
            }
            QApplication::processEvents();
        }

        // Second alternative in the table, component by component.
        v.ventana->setFormatoTabla(true);
        auto& tabla = v.rejilla("grdIndicadores");
        auto* componentes = v.ventana->findChild<QTabBar*>("tspComponentes");
        for (int c = 0; c < nc; ++c) {
            componentes->setCurrentIndex(c);
            for (int e = 0; e < ns; ++e) {
                v.ventana->setEtapa(e);
                for (int k = 0; k < filas; ++k)
                    if (Tipo(tabla, k) == TipoCelda::Numero)
                        v.Escribir(tabla, k, 1, Valor(c, e, nc, ns));
            }
        }
        for (int k = 0; k < filas; ++k) {
            if (Tipo(tabla, k) == TipoCelda::Optativos) {
                Clic(tabla, k, 1);
                LlenarOptativos(*v.ventana->findChild<frmOptativos*>());
            } else if (Tipo(tabla, k) == TipoCelda::Puntuacion) {
                Clic(tabla, k, 1);
                LlenarPuntuacion(*v.ventana->findChild<frmPuntuacion*>());
            }
            QApplication::processEvents();
        }
        // Pictures are taken in both layouts after all values are in.
        v.Capturar(*v.ventana, "frmAlternativas-ejemplo-tabla");
        v.ventana->setFormatoTabla(false);
        v.Capturar(*v.ventana, "frmAlternativas-ejemplo-fichas");

        QVERIFY(TodoLleno(p, p.alternativas[0]));
        QVERIFY(TodoLleno(p, p.alternativas[1]));
        // Saving with a comma decimal and reopening must give a project that compiles without
        // errors and keeps the second alternative filled. The sum question is the run's only
        // message.
        QTemporaryDir carpeta;
        const std::string ruta = (carpeta.path() + "/edificio completo.zet").toStdString();
        QVERIFY(GuardarProyecto(ruta, p, ',', v.interlocutor));
        auto reabierto = LeerArchivoProyecto(ruta, v.interlocutor);
        QVERIFY(reabierto);
        QCOMPARE(Compilar(*reabierto).errores, 0);
        QVERIFY(TodoLleno(*reabierto, reabierto->alternativas[1]));
        QCOMPARE(v.interlocutor.mensajes().size(), std::size_t(1)); // the sum question only
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }
};

QTEST_MAIN(PruebaEntradaEjemplo)
#include "tst_EntradaEjemplo.moc"
