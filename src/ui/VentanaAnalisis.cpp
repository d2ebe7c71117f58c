/*
 * Base class of the analysis windows. The constructor sets up the window and its warning label and
 * ties AnalisisProyecto::cambiado to Refrescar. Refrescar takes a shared snapshot of the prepared
 * data together with its revision, sets the warning line and then calls the derived Mostrar. The
 * save helpers propose a file in the project's folder, or in the program's projects folder while
 * the project has no path, and pass the chart picture or the CSV bytes to the saving routines with
 * the session's Interlocutor.
 */
#include "ui/VentanaAnalisis.hpp"

#include "core/Rutas.hpp"
#include "ui/AnalisisProyecto.hpp"
#include "ui/Estilo.hpp"
#include "ui/Graficos.hpp"
#include "ui/Sesion.hpp"

#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zenta {
namespace {

constexpr QSize kTamanoInicial(1100, 720);

// An empty list gives an empty string, which TextoAviso uses to tell whether any alternative was
// left out.
QString Lista(const std::vector<std::string>& nombres) {
    QStringList lista;
    for (const auto& nombre : nombres)
        lista << Qt8(nombre);
    return lista.join(QStringLiteral(", "));
}

} // namespace

QString TextoAviso(const DatosAnalisis& datos) {
    const QString incompletas = Lista(datos.incompletas);
    switch (datos.estado) {
    // With no incomplete alternatives the text is empty, so Refrescar hides the line.
    case EstadoAnalisis::Listo:
        return incompletas.isEmpty()
                   ? QString()
                   : QStringLiteral("Alternativas incompletas, que no intervienen en el análisis: %1.")
                         .arg(incompletas);
    case EstadoAnalisis::SinAlternativasCompletas:
        return incompletas.isEmpty()
                   ? QStringLiteral(
                         "El proyecto no tiene ninguna alternativa completa: no hay nada que analizar.")
                   : QStringLiteral("El proyecto no tiene ninguna alternativa completa: no hay nada que "
                                    "analizar. Alternativas incompletas: %1.")
                         .arg(incompletas);
    case EstadoAnalisis::ErrorEvaluacion:
        return QStringLiteral("La evaluación del proyecto da Error: la suma de un nodo es superior a 1. "
                              "Por favor, vuelva a compilar el modelo en el módulo programador.");
    }
    // Reached only for a value outside the three states; the empty text hides the line.
    return {};
}

// Refrescar is not called here: Mostrar is pure virtual and a call from the base constructor would
// not reach the derived window, so the derived constructor calls it once its widgets exist.
VentanaAnalisis::VentanaAnalisis(AnalisisProyecto& analisis, const char* nombre, const QString& titulo,
                                 QWidget* duenno)
    : QWidget(duenno, Qt::Window), analisis_(analisis), lblAviso_(new QLabel(this)),
      cmdGuardarGrafico_(Boton("cmdGuardarGrafico", QStringLiteral("Guardar gráfico…"))),
      cmdGuardarTabla_(Boton("cmdGuardarTabla", QStringLiteral("Guardar tabla…"))) {
    setObjectName(QLatin1String(nombre));
    setWindowTitle(titulo);
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    AplicarFuente(this);
    resize(kTamanoInicial);
    lblAviso_->setObjectName(QStringLiteral("lblAviso"));
    lblAviso_->setWordWrap(true);
    lblAviso_->setStyleSheet(
        QStringLiteral("QLabel { background: #fff8d0; border: 1px solid #e0c060; padding: 4px; }"));
    // Stays hidden until Refrescar finds something to say.
    lblAviso_->hide();
    connect(&analisis_, &AnalisisProyecto::cambiado, this, &VentanaAnalisis::Refrescar);
}

void VentanaAnalisis::Refrescar() {
    // The data is shared, so whoever holds datosCompartidos() keeps this snapshot alive after a
    // later refresh replaces it.
    datos_ = analisis_.datos();
    // Taken together with the data, so a result computed from this snapshot can later be matched
    // against the session's revision.
    revision_ = analisis_.revision();
    const QString aviso = TextoAviso(*datos_);
    lblAviso_->setText(aviso);
    lblAviso_->setVisible(!aviso.isEmpty());
    Mostrar();
}

Sesion& VentanaAnalisis::sesion() const {
    return analisis_.sesion();
}

char VentanaAnalisis::decimal() const {
    return sesion().decimal();
}

QPushButton* VentanaAnalisis::Boton(const char* nombre, const QString& texto) {
    auto* boton = new QPushButton(texto, this);
    boton->setObjectName(QLatin1String(nombre));
    return boton;
}

QHBoxLayout* VentanaAnalisis::FilaGuardar() {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(cmdGuardarGrafico_);
    fila->addWidget(cmdGuardarTabla_);
    return fila;
}

PropuestaArchivo VentanaAnalisis::Propuesta(const std::string& nombre) const {
    const Sesion& s = sesion();
    // An empty project path means the project has never been saved, so the program's projects
    // folder is proposed instead of the project file's folder.
    const std::string carpeta =
        s.proyecto().ruta.empty() ? s.carpetas().proyectos : Directorio(s.proyecto().ruta);
    return {carpeta, nombre};
}

bool VentanaAnalisis::GuardarGrafico(QChart* grafico, const std::string& nombre) {
    return GuardarImagenPng(sesion().interlocutor(), ImagenParaImprimir(grafico), Propuesta(nombre));
}

bool VentanaAnalisis::GuardarTabla(const std::string& bytes, const std::string& nombre) {
    return GuardarTablaCsv(sesion().interlocutor(), bytes, Propuesta(nombre));
}

} // namespace zenta
