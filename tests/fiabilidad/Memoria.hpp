#pragma once
// Peak of the bytes held through operator new, for tests that bound the
// memory an operation may take.
#include <cstddef>

namespace zenta::prueba {

// Starts a measurement: the peak becomes what is held now.
void EmpezarMedida();
// Most bytes held at once since EmpezarMedida, beyond what was held then.
std::size_t PicoMedido();

} // namespace zenta::prueba
