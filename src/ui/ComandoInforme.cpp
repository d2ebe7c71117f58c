/*
 * Runs the report command step by step. The project is first prepared for analysis and refused
 * when no alternative is complete or the evaluation failed. Then the format and the path are asked
 * for through EntornoInforme and the session's Interlocutor, and the content is made, written and
 * opened. Each refusal or cancel returns nothing; an ErrorZenta raised while writing is shown and
 * also returns nothing.
 */
#include "ui/ComandoInforme.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Rutas.hpp"
#include "ui/Estilo.hpp"
#include "ui/RobustezCalculada.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmInforme.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QProgressDialog>
#include <QUrl>

#include <memory>

namespace zenta {
namespace {

const char* kTitulo = "ZENTA USUARIO: informe";

const char* Filtro(FormatoInforme formato) {
    switch (formato) {
    case FormatoInforme::Pdf:
        return "Documentos PDF (*.pdf)|*.pdf";
    case FormatoInforme::Html:
        return "Páginas web (*.html)|*.html";
    case FormatoInforme::Excel:
        break;
    }
    // Excel, and any value the switch does not list, gets the Excel filter.
    return "Libros de Excel (*.xlsx)|*.xlsx";
}

std::optional<std::string> PedirRuta(Sesion& sesion, FormatoInforme formato) {
    const Proyecto& p = sesion.proyecto();
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = "Guardar informe como...";
    dialogo.filtro = Filtro(formato);
    // The suggested name comes from the project's file, else from its name, else is "informe". An
    // unsaved, unnamed project therefore gets informe.pdf in the projects folder when PDF is
    // chosen.
    const std::string base = p.ruta.empty() ? p.nombre : NombreBase(p.ruta);
    dialogo.nombreArchivo =
        Unir(p.ruta.empty() ? sesion.carpetas().proyectos : Directorio(p.ruta),
             (base.empty() ? std::string("informe") : base) + "." + ExtensionInforme(formato));
    auto ruta = sesion.interlocutor().ElegirArchivo(dialogo);
    // A path whose extension does not match the chosen format gets that extension appended, so
    // "resumen.txt" becomes "resumen.txt.pdf" when PDF was chosen.
    if (ruta && FormatoDeRuta(*ruta) != formato)
        *ruta += std::string(".") + ExtensionInforme(formato);
    return ruta;
}

bool SinInforme(Sesion& sesion, EstadoAnalisis estado) {
    if (estado == EstadoAnalisis::Listo)
        return false;
    sesion.interlocutor().Mostrar(
        {kTitulo,
         estado == EstadoAnalisis::SinAlternativasCompletas
             ? "Ninguna alternativa tiene todos sus valores: no hay resultados de los que informar."
             : "La evaluación del proyecto ha terminado en error: no se puede hacer el informe.",
         Icono::Advertencia});
    return true;
}

} // namespace

EntornoInforme EntornoInformePorDefecto(const Sesion& sesion) {
    EntornoInforme entorno;
    // Captures the session by reference, so the environment must not outlive it; a cancelled run
    // counts as none.
    entorno.robustez = [&sesion]() -> std::optional<RobustezInforme> {
        const auto ultima = sesion.ultimaRobustez();
        if (!ultima || ultima->resultado.cancelado)
            return std::nullopt;
        return RobustezInforme{ultima->opciones, ultima->resultado};
    };
    entorno.elegirFormato = frmInforme::Preguntar;
    entorno.abrir = [](const std::string& ruta) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ruta)));
    };
    return entorno;
}

std::optional<std::string> GenerarInformeProyecto(Sesion& sesion, const EntornoInforme& entorno,
                                                  QWidget* padre) {
    const Proyecto& proyecto = sesion.proyecto();
    const DatosAnalisis datos = PrepararAnalisis(proyecto);
    if (SinInforme(sesion, datos.estado))
        return std::nullopt;
    const auto formato = entorno.elegirFormato(padre);
    if (!formato)
        return std::nullopt;
    const auto ruta = PedirRuta(sesion, *formato);
    if (!ruta)
        return std::nullopt;

    std::unique_ptr<QProgressDialog> progreso;
    // The product is taken in long long so large counts cannot overflow. With the default 2000, 40
    // indicators by 50 alternatives show the bar, and 40 by 49 do not.
    if (static_cast<long long>(proyecto.numIndicadores) *
            static_cast<long long>(proyecto.alternativas.size()) >=
        entorno.tamanoProgreso) {
        // An empty cancel text gives a progress dialog with no cancel button, and a minimum
        // duration of 0 shows it at once.
        progreso = std::make_unique<QProgressDialog>(QStringLiteral("Preparando el informe..."), QString(), 0,
                                                     100, padre);
        progreso->setObjectName(QStringLiteral("prgInforme"));
        progreso->setWindowTitle(QStringLiteral("Informe de resultados"));
        progreso->setWindowModality(Qt::WindowModal);
        progreso->setMinimumDuration(0);
        progreso->setValue(0);
        progreso->show();
    }
    auto espera = std::make_unique<CursorEspera>();
    PedidoInforme pedido;
    pedido.decimal = sesion.decimal();
    pedido.fecha = FechaInforme();
    if (entorno.robustez)
        pedido.robustez = entorno.robustez();
    const ResultadoContenido contenido = PrepararContenido(proyecto, datos, pedido);
    std::optional<std::string> escrito;
    try {
        const std::string bytes =
            GenerarInforme(*formato, proyecto, contenido.contenido, sesion.decimal(), [&](double hecho) {
                if (!progreso)
                    return;
                progreso->setValue(int(hecho * 100));
                // Lets the bar repaint while the report is made, without letting the user act on
                // the windows.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        GuardarArchivoAtomico(*ruta, bytes);
        escrito = ruta;
    } catch (const ErrorZenta& e) {
        // The wait cursor and the bar are removed first, so the error message is shown with the
        // normal cursor and no bar left open.
        espera.reset();
        progreso.reset();
        sesion.interlocutor().Mostrar(
            {"ZENTA USUARIO: Error",
             "No se ha podido guardar el informe en " + *ruta + ".\r\n" + e.descripcion(), Icono::Critico});
        return std::nullopt;
    }
    espera.reset();
    progreso.reset();
    entorno.abrir(*escrito);
    return escrito;
}

} // namespace zenta
