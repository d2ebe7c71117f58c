/*
 * Builds a self-contained program folder for window tests inside a temporary directory and offers
 * helpers that fill the session with the bundled building model or copy the bundled example
 * project into that folder. The session is constructed over the folder paths that CarpetasEn
 * creates. This relies on the class declaring `interlocutor` and `carpeta` before `sesion`, so
 * both exist when the session is initialised. Window pictures go to a folder taken from the
 * environment, falling back to the system temporary folder.
 */
#include "support/SesionDePrueba.hpp"

#include "support/LecturaPrueba.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace zenta::prueba {
namespace {

// Every path is the root joined with a fixed name, so a root of "/tmp/x" gives "/tmp/x/Modelos".
// Only the project and model folders are created on disk; Config.ini and the CSV folder are only
// named.
CarpetasPrograma CarpetasEn(const QString& raiz) {
    const std::string base = raiz.toStdString();
    CarpetasPrograma carpetas;
    carpetas.programa = base;
    carpetas.configuracion = base + "/Config.ini";
    carpetas.proyectos = base + "/Archivos de proyecto";
    carpetas.modelos = base + "/Modelos";
    carpetas.temporalCsv = base + "/Archivos de tmpP";
    QDir(raiz).mkpath(QStringLiteral("Archivos de proyecto"));
    QDir(raiz).mkpath(QStringLiteral("Modelos"));
    return carpetas;
}

} // namespace

// The session gets default settings and only the decimal separator chosen here.
SesionDePrueba::SesionDePrueba(char decimal)
    : sesion(interlocutor, CarpetasEn(carpeta.path()), Ajustes{}, FormatoNumero{decimal}) {}

std::string SesionDePrueba::Ruta(const QString& nombre) const {
    return carpeta.filePath(nombre).toStdString();
}

// The steps run in order: the project is reset, the model is replaced and given a path under the
// session's own Modelos folder, and the counts are recalculated. Only then are the alternatives
// created from that model.
void SesionDePrueba::PrepararProyecto(const std::vector<std::string>& alternativas) {
    Proyecto& proyecto = sesion.proyecto();
    NuevoProyecto(proyecto);
    proyecto.modelo = LeerArchivoModelo(ZENTA_EXAMPLES "/edificio.txt", interlocutor);
    proyecto.modelo.ruta = Ruta(QStringLiteral("Modelos/edificio.zep"));
    RecalcularCuentas(proyecto);
    for (const auto& nombre : alternativas)
        proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, nombre));
}

// The parent folder is created so nested names such as "Archivos de proyecto/edificio.zet" work.
// Any old file is removed first because QFile::copy does not overwrite an existing file. The path
// is returned whether or not the copy succeeded.
std::string SesionDePrueba::CopiarProyectoEjemplo(const QString& nombre) const {
    const QString destino = carpeta.filePath(nombre);
    QDir().mkpath(QFileInfo(destino).path());
    QFile::remove(destino);
    QFile::copy(QStringLiteral(ZENTA_EXAMPLES "/proyecto-edificio.txt"), destino);
    return destino.toStdString();
}

std::string SesionDePrueba::LeerAjuste(const std::string& seccion, const std::string& clave) const {
    return sesion.configuracion().Leer(seccion, clave);
}

// An unset or empty ZENTA_CAPTURAS falls back to the system temporary folder, which is created if
// missing.
std::string RutaCaptura(const QString& nombre) {
    QString carpeta = qEnvironmentVariable("ZENTA_CAPTURAS");
    if (carpeta.isEmpty())
        carpeta = QDir::tempPath();
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(nombre).toStdString();
}

// ".png" is appended here, so callers pass the bare name.
void Capturar(QWidget* ventana, const QString& nombre) {
    ventana->grab().save(QString::fromStdString(RutaCaptura(nombre + QStringLiteral(".png"))));
}

} // namespace zenta::prueba
