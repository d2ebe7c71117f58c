/*
 * Fills a QTextDocument with the texts of the model preview through EscritorTextoRico. The
 * properties are written as labelled lines at indent 1. The components follow, with their
 * subcomponents under each one, and then the stages; every component, subcomponent and stage line
 * is preceded by a level picture.
 */
#include "ui/InformeModelo.hpp"

#include "ui/ImagenesNodo.hpp"
#include "ui/TextoRico.hpp"

#include <QTextDocument>

namespace zenta {
namespace {

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

} // namespace

void EscribirPropiedadesModelo(QTextDocument& documento, const Modelo& m) {
    // A table of label and field pointer fixes the order of the lines. An empty field still
    // produces its line, with the label alone.
    const std::pair<const char*, const std::string*> lineas[] = {
        {"Denominación: ", &m.nombre},        {"Versión: ", &m.version},
        {"Fecha de elaboración: ", &m.fecha}, {"Realizado por ", &m.autor},
        {"Referencia: ", &m.referencia},      {"Localización: ", &m.localizacion},
        {"Descripción: ", &m.descripcion},
    };
    QString texto;
    for (const auto& [rotulo, valor] : lineas)
        texto += QString::fromUtf8(rotulo) + Texto(*valor) + QLatin1Char('\n');
    // All the properties go into one AnadirTexto call at indent 1.
    EscritorTextoRico(documento).AnadirTexto(texto, 1);
}

void EscribirComponentes(QTextDocument& documento, const Modelo& modelo) {
    EscritorTextoRico escritor(documento);
    for (std::size_t i = 0; i < modelo.componentes.size(); ++i) {
        const auto& componente = modelo.componentes[i];
        escritor.InsertarImagenNodo(kImagenRequerimiento);
        // Numbering starts at 1. A subcomponent's code puts its own number before its component's,
        // so the second subcomponent of the first component is "(Op2Co1)". Components use picture
        // 1 at indent 1; subcomponents use picture 2 at indent 2.
        escritor.AnadirTexto(QStringLiteral("(Co%1) %2\n").arg(i + 1).arg(Texto(componente.nombre)), 1);
        for (std::size_t j = 0; j < componente.subcomponentes.size(); ++j) {
            escritor.InsertarImagenNodo(kImagenCriterio);
            escritor.AnadirTexto(QStringLiteral("(Op%1Co%2) %3\n")
                                     .arg(j + 1)
                                     .arg(i + 1)
                                     .arg(Texto(componente.subcomponentes[j])),
                                 2);
        }
    }
}

void EscribirEtapas(QTextDocument& documento, const Modelo& modelo) {
    // Every stage is listed, however many the model has.
    EscritorTextoRico escritor(documento);
    for (const auto& etapa : modelo.etapas) {
        escritor.InsertarImagenNodo(kImagenSubcriterio);
        // Stages carry no code, only the name, with picture 3 at indent 1.
        escritor.AnadirTexto(Texto(etapa.nombre) + QLatin1Char('\n'), 1);
    }
}

} // namespace zenta
