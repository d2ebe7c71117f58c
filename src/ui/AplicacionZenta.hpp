#pragma once
// The program's QApplication. Qt cannot carry an exception through its own
// code, and one that escapes an event handler would end the program with the
// user's unsaved work: notify() catches every exception and hands it to a
// handler, which shows it and offers to save the project (RecuperarTrasFallo).
#include <QApplication>

#include <functional>
#include <string>

namespace zenta {

class Sesion;

class AplicacionZenta : public QApplication {
    Q_OBJECT
public:
    AplicacionZenta(int& argc, char** argv);

    // Receives the description of an exception that an event handler let
    // through. Without one the exception is only logged.
    void setAlFallar(std::function<void(const std::string&)> alFallar) { alFallar_ = std::move(alFallar); }

    bool notify(QObject* receptor, QEvent* evento) override;

private:
    void Fallo(const std::string& descripcion);
    std::function<void(const std::string&)> alFallar_;
    bool atendiendo_ = false; // a failure while the previous one is shown is only logged
};

// Shows an unexpected failure through the session's Interlocutor and, when a
// project is open, offers to save a copy of it under another name: the last
// operation may have left it half done, so the project's own file is left
// as it was.
void RecuperarTrasFallo(Sesion& sesion, const std::string& descripcion);

} // namespace zenta
