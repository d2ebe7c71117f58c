#pragma once
// The requirements tree of the model preview, with or without the weights.
// Each item carries its node code as key (Qt::UserRole); the root's key is "M".
#include "core/Modelo.hpp"

class QTreeWidget;

namespace zenta {

enum class VarianteArbol { SinPesos, ConPesos };

// Clears the tree and fills it from the model, every node expanded.
void LlenarArbolRequerimientos(QTreeWidget& arbol, const Modelo& modelo, VarianteArbol variante,
                               char decimal);

} // namespace zenta
