#pragma once
// The program's own pictures, painted at the size asked for: the logo, the
// tool-bar icons, the arrows of the properties window and the background.
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

namespace zenta {

// The logo: a stylised Z over rising value bars.
QPixmap Anagrama(int lado);
// Tool-bar pictures by the button's name: "Nuevo", "Abrir", "Guardar", "Vista",
// "Imprimir", "Retroceder", "Continuar", "Compilar".
QIcon IconoHerramienta(const QString& nombre);
QIcon IconoFlecha(bool arriba);
// The large pictures of the start dialog's buttons: a blank page with a star,
// or a folder with a page.
QPixmap ImagenInicio(bool nuevo, int lado);
// The warning picture of the notices.
QPixmap ImagenAviso(int lado);
// The background panel behind the child windows.
void PintarFondo(QPainter& pintor, const QRect& area);

} // namespace zenta
