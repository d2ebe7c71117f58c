#pragma once
// The product's branding as its windows show it.
#include <QString>

namespace zenta {

inline const QString kNombreLargo = QStringLiteral("Evaluación multicriterio de alternativas");
inline const QString kDireccionWeb = QStringLiteral("www.zenta-usuario.example");

// "Versión " + major + "." + minor + "." + revision.
QString TextoVersion();

} // namespace zenta
