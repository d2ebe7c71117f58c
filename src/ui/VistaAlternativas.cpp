/*
 * Shows one tab per alternative of the project, each page naming the model and its indicator
 * count. It accepts the stage and layout calls the main window sends, keeping the stage and
 * ignoring the layout.
 */
#include "ui/VistaAlternativas.hpp"

#include "ui/Estilo.hpp"
#include "ui/Sesion.hpp"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zenta {

VistaAlternativas::VistaAlternativas(Sesion& sesion, QWidget* padre) : QWidget(padre), sesion_(sesion) {
    setObjectName(QStringLiteral("frmAlternativas"));
    setWindowTitle(QStringLiteral("Alternativas"));
    AplicarFuente(this);
    tspAlternativas_ = new QTabWidget(this);
    tspAlternativas_->setObjectName(QStringLiteral("tspAlternativas"));
    auto* diseno = new QVBoxLayout(this);
    diseno->addWidget(tspAlternativas_);
    LlenarControles();
}

// The stage is only remembered; no page depends on it.
void VistaAlternativas::setEtapa(int indice) { etapa_ = indice; }
void VistaAlternativas::setFormatoTabla(bool) {}

void VistaAlternativas::LlenarControles() {
    tspAlternativas_->clear();
    const Proyecto& proyecto = sesion_.proyecto();
    for (const auto& alternativa : proyecto.alternativas) {
        auto* pagina = new QLabel(QStringLiteral("%1\n\n%2 indicadores").arg(Qt8(proyecto.modelo.nombre))
                                      .arg(proyecto.numIndicadores));
        pagina->setAlignment(Qt::AlignCenter);
        tspAlternativas_->addTab(pagina, Qt8(alternativa.nombre));
    }
    // With no alternatives the empty tab widget is disabled; a later refill that finds
    // alternatives enables it again.
    tspAlternativas_->setEnabled(!proyecto.alternativas.empty());
}

} // namespace zenta
