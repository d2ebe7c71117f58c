#pragma once
// The program's own pictures of the tree levels, drawn rather than loaded:
// 1 requirement, 2 criterion, 3 subcriterion, 4 indicator, 5 model. The
// components text reuses 1 and 2, the stages text 3.
#include <QImage>
#include <QPixmap>

namespace zenta {

inline constexpr int kImagenRequerimiento = 1;
inline constexpr int kImagenCriterio = 2;
inline constexpr int kImagenSubcriterio = 3;
inline constexpr int kImagenIndicador = 4;
inline constexpr int kImagenModelo = 5;

// Side of the pictures in device-independent pixels.
inline constexpr int kLadoImagenNodo = 16;

// The picture drawn at twice its size, for sharp output on dense screens and
// in documents; any number outside 1..5 gives an empty picture.
QImage ImagenNodo(int numero);
QPixmap PixmapNodo(int numero);

} // namespace zenta
