#pragma once
// The verbs of the `zenta` tool. Each takes its own arguments (the verb name
// removed) and the two output streams, and returns the exit code:
// 0 done, 1 refused (missing values, import refused, no complete
// alternative to analyse or report), 2 usage error or unreadable input
// (also a project that did not read whole: nothing is written), 3 evaluation
// failed (stopped with "Error", or a report value outside 0 to 1).
#include <ostream>
#include <string>
#include <vector>

namespace zenta {

using Argumentos = std::vector<std::string>;

inline constexpr int kSalidaBien = 0;
inline constexpr int kSalidaRechazo = 1;
inline constexpr int kSalidaUso = 2;
inline constexpr int kSalidaErrorEvaluacion = 3;

int VerboDecode(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboEncode(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboInfo(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboCheck(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboCompile(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboExportCsv(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboImportCsv(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboSensitivity(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboTornado(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboRobustness(const Argumentos& args, std::ostream& out, std::ostream& err);
int VerboReport(const Argumentos& args, std::ostream& out, std::ostream& err);

// The whole tool: args[0] is the verb.
int EjecutarZenta(const Argumentos& args, std::ostream& out, std::ostream& err);

} // namespace zenta
