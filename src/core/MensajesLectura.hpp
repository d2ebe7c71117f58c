#pragma once
// What the programs show for what the readers and writers met: the
// messages, word for word, and the policy that asks the user about a step
// of reading a project that failed. Both programs and the tests use them,
// each through its own Interlocutor.
#include "core/Incidencias.hpp"
#include "core/Mensajes.hpp"

#include <string>
#include <vector>

namespace zenta {

// The question put when reading a project file, its first line or its
// header keys failed: Abort, Retry (the step again) or Ignore (read on).
Mensaje PreguntaPasoFallido(const Incidencia& incidencia);

// Puts that question through the interlocutor: a box in the desktop
// program, a line on the console (which answers Abort), a test's script.
class PoliticaPreguntando : public PoliticaLectura {
public:
    explicit PoliticaPreguntando(Interlocutor& interlocutor) : interlocutor_(interlocutor) {}
    Decision Decidir(const Incidencia& incidencia) override;

private:
    Interlocutor& interlocutor_;
};

// Shows, in order, the message of every incidencia that has one of its own:
// not the steps the policy was asked about (it has told the user), nor the
// failure that ended a reading (Fallo), which each caller reports in its
// own words. The indicators whose slots were fitted share one message.
void MostrarIncidencias(const std::vector<Incidencia>& incidencias, Interlocutor& interlocutor);

// Shows a writer's failure; true when the file was written.
bool Informar(const Escritura& escritura, Interlocutor& interlocutor);

// The warning shown instead of writing a project that did not read whole
// over the file it was read from: the program asks for another name.
Mensaje AvisoLecturaParcial(const std::string& ruta);

} // namespace zenta
