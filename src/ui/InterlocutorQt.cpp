/*
 * Implements the Interlocutor's message and file dialogs with Qt widgets parented to `padre_`.
 * Mostrar maps the icon and button set onto a QMessageBox, then maps the pressed button back onto
 * a Respuesta. ElegirArchivo converts the filter and the proposed name into Qt's form and runs an
 * open or save dialog. Titles and texts pass through Texto, so any line ending reaches Qt as LF.
 */
#include "ui/InterlocutorQt.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace zenta {
namespace {

QString Texto(const std::string& texto) {
    // Messages break lines with CR, LF or both; Qt wants LF.
    QString q = QString::fromStdString(texto);
    // CRLF pairs are replaced first, so each pair becomes one LF rather than two.
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

QMessageBox::Icon IconoQt(Icono icono) {
    switch (icono) {
    case Icono::Critico:
        return QMessageBox::Critical;
    case Icono::Advertencia:
        return QMessageBox::Warning;
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

// "Descripción (*.ext)|*.ext|..." becomes Qt's "Descripción (*.ext);;...".
QString FiltroQt(const std::string& filtro) {
    // Parts are read in pairs of description and pattern, and an unpaired trailing part is
    // dropped. For example, "CSV|*.csv" becomes "CSV (*.csv)", while "Imágenes PNG (*.png)|*.png"
    // keeps its description as it is.
    QStringList partes = QString::fromStdString(filtro).split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        // A description containing any '(' is taken to carry its pattern already; otherwise the
        // pattern is added in parentheses.
        if (!descripcion.contains(QLatin1Char('(')))
            descripcion += QStringLiteral(" (%1)").arg(partes[i + 1]);
        filtros << descripcion;
    }
    return filtros.join(QStringLiteral(";;"));
}

} // namespace

Respuesta InterlocutorQt::Mostrar(const Mensaje& mensaje) {
    // The box starts with no buttons; the switch below sets them from `mensaje.botones`.
    QMessageBox caja(IconoQt(mensaje.icono), Texto(mensaje.titulo), Texto(mensaje.texto),
                     QMessageBox::NoButton, padre_);
    switch (mensaje.botones) {
    case Botones::Aceptar:
        caja.setStandardButtons(QMessageBox::Ok);
        break;
    case Botones::AceptarCancelar:
        caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Botones::SiNo:
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Botones::SiNoCancelar:
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Botones::AbortarReintentarIgnorar:
        caja.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        break;
    }
    // exec returns the standard button that was pressed. Cancel, and any result not listed here,
    // maps to Cancelar.
    switch (caja.exec()) {
    case QMessageBox::Ok:
        return Respuesta::Aceptar;
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    case QMessageBox::Abort:
        return Respuesta::Abortar;
    case QMessageBox::Retry:
        return Respuesta::Reintentar;
    case QMessageBox::Ignore:
        return Respuesta::Ignorar;
    default:
        return Respuesta::Cancelar;
    }
}

std::optional<std::string> InterlocutorQt::ElegirArchivo(const DialogoArchivo& dialogo) {
    // A proposed name without a folder is proposed inside the initial folder.
    QString inicial = QString::fromStdString(dialogo.carpetaInicial);
    const QString nombre = QString::fromStdString(dialogo.nombreArchivo);
    // For example, folder "C:/datos" with name "informe" gives "C:/datos/informe". An absolute
    // name, or an empty folder, leaves the name as given.
    if (!nombre.isEmpty())
        inicial =
            QFileInfo(nombre).isRelative() && !inicial.isEmpty() ? QDir(inicial).filePath(nombre) : nombre;
    QFileDialog::Options opciones;
    // Qt asks before overwriting by default, so the option is set only when confirmation is not
    // wanted.
    if (!dialogo.confirmarSobrescribir)
        opciones |= QFileDialog::DontConfirmOverwrite;
    QString ruta = dialogo.tipo == DialogoArchivo::Tipo::Abrir
                       ? QFileDialog::getOpenFileName(padre_, Texto(dialogo.titulo), inicial,
                                                      FiltroQt(dialogo.filtro), nullptr, opciones)
                       : QFileDialog::getSaveFileName(padre_, Texto(dialogo.titulo), inicial,
                                                      FiltroQt(dialogo.filtro), nullptr, opciones);
    // Qt reports a cancelled dialog as an empty path, which becomes nullopt.
    if (ruta.isEmpty())
        return std::nullopt;
    return ruta.toStdString();
}

} // namespace zenta
