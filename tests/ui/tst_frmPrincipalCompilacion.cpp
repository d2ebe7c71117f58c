// The main window's compile commands and import/export menu item open the
// compilation window and the values dialog.
#include "persistence/ArchivoProyecto.hpp"
#include "support/SesionDePrueba.hpp"
#include "ui/frmCompilacion.hpp"
#include "ui/frmImportarValores.hpp"
#include "ui/frmPrincipal.hpp"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace zenta;
using zenta::prueba::SesionDePrueba;

namespace {

void AbrirEjemplo(SesionDePrueba& prueba) {
    const std::string ruta =
        prueba.CopiarProyectoEjemplo(QStringLiteral("Archivos de proyecto/edificio.zet"));
    auto proyecto = LeerArchivoProyecto(ruta, prueba.interlocutor);
    QVERIFY(proyecto.has_value());
    prueba.sesion.proyecto() = *proyecto;
    prueba.sesion.proyecto().ruta = ruta;
}

QAction* Accion(QWidget* ventana, const char* nombre) {
    return ventana->findChild<QAction*>(QLatin1String(nombre));
}

} // namespace

class PruebaFrmPrincipalCompilacion : public QObject {
    Q_OBJECT
private slots:
    void menuCargaYBotonRecarga() {
        SesionDePrueba prueba;
        AbrirEjemplo(prueba);
        frmPrincipal ventana(prueba.sesion);
        prueba.interlocutor.Responder(Respuesta::No);
        Accion(&ventana, "mnuCompilar")->trigger();
        QVERIFY(ventana.compilacion() && ventana.compilacion()->cargado());
        QVERIFY(!ventana.compilacion()->isVisible());
        Accion(&ventana, "mnuCompilar")->trigger(); // already loaded: no new question
        QCOMPARE(prueba.interlocutor.mensajes().size(), std::size_t(1));

        prueba.interlocutor.Responder(Respuesta::Si);
        prueba.interlocutor.ElegirRuta(prueba.Ruta(QStringLiteral("edificio.zeu")));
        Accion(&ventana, "Compilar")->trigger();
        QVERIFY(ventana.compilacion()->isVisible());
        QVERIFY(QFile::exists(QString::fromStdString(prueba.Ruta(QStringLiteral("edificio.zeu")))));
        QVERIFY(prueba.interlocutor.fallos().isEmpty());
    }

    void menuDeValoresAbreElDialogo() {
        SesionDePrueba prueba;
        AbrirEjemplo(prueba);
        frmPrincipal ventana(prueba.sesion);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialogo = qobject_cast<frmImportarValores*>(QApplication::activeModalWidget())) {
                visto = true;
                dialogo->reject();
            }
        });
        Accion(&ventana, "mnuImportarValores")->trigger();
        QVERIFY(visto);
    }
};

QTEST_MAIN(PruebaFrmPrincipalCompilacion)
#include "tst_frmPrincipalCompilacion.moc"
