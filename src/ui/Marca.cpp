/*
 * Pads the build's dotted version with zeros to three parts, so "2" reads "Versión 2.0.0"; parts
 * beyond the third are dropped.
 */
#include "ui/Marca.hpp"

#include <QStringList>

namespace zenta {

QString TextoVersion() {
    QStringList partes = QStringLiteral(ZENTA_VERSION).split(QLatin1Char('.'));
    while (partes.size() < 3)
        partes << QStringLiteral("0");
    return QStringLiteral("Versión %1.%2.%3").arg(partes[0], partes[1], partes[2]);
}

} // namespace zenta
