#pragma once
// A session for window tests: its own program folder (Config.ini and the
// default folders) in a temporary directory, scripted answers, and the
// bundled example model and project at hand.
#include "support/InterlocutorQtTest.hpp"
#include "ui/Sesion.hpp"

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace zenta::prueba {

class SesionDePrueba {
public:
    explicit SesionDePrueba(char decimal = ',');

    InterlocutorQtTest interlocutor;
    QTemporaryDir carpeta;
    Sesion sesion;

    std::string Ruta(const QString& nombre) const;
    // A project on the bundled building model, as a model accepted from
    // "Modelos/edificio.zep" leaves it, with the given alternatives.
    void PrepararProyecto(const std::vector<std::string>& alternativas);
    // The bundled example project copied into the folder under the name given.
    std::string CopiarProyectoEjemplo(const QString& nombre) const;
    std::string LeerAjuste(const std::string& seccion, const std::string& clave) const;
};

// Saves a window's picture under $ZENTA_CAPTURAS (or the temporary folder).
void Capturar(QWidget* ventana, const QString& nombre);
// The path of a file of that name in the same folder.
std::string RutaCaptura(const QString& nombre);

} // namespace zenta::prueba
