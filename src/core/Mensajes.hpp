#pragma once
// Every message box, question and file dialog goes through an Interlocutor:
// the desktop program shows them, the command-line tool prints them and
// tests answer them from a script. The core never shows anything itself.
#include <optional>
#include <string>

namespace zenta {

enum class Icono { Ninguno, Critico, Advertencia, Informacion, Pregunta };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, AbortarReintentarIgnorar };
enum class Respuesta { Aceptar, Cancelar, Si, No, Abortar, Reintentar, Ignorar };

// Texts use "\r" and "\n" exactly where the program's messages break lines.
struct Mensaje {
    std::string titulo;
    std::string texto;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
};

struct DialogoArchivo {
    enum class Tipo { Abrir, Guardar };
    Tipo tipo = Tipo::Abrir;
    std::string titulo;
    std::string filtro;         // "Descripción (*.ext)|*.ext", as the program writes it
    std::string carpetaInicial; // empty: the dialog's own choice
    std::string nombreArchivo;  // proposed name, may carry a folder
    bool confirmarSobrescribir = true;
};

class Interlocutor {
public:
    virtual ~Interlocutor() = default;
    virtual Respuesta Mostrar(const Mensaje& mensaje) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> ElegirArchivo(const DialogoArchivo& dialogo) = 0;
};

} // namespace zenta
