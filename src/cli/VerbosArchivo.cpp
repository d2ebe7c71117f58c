// decode and encode: the plain text of a stored file, and back.
#include "cli/Verbos.hpp"

#include "cli/Opciones.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "persistence/Cifrado.hpp"

namespace zenta {
namespace {

// A plain file saved by an editor may end its lines in LF or a lone CR;
// every reader splits lines at CR LF only, so such a file would be one long
// line once stored. The first line end tells the convention: a CR LF file
// keeps its bytes (a lone CR or LF inside one of its lines is part of it),
// any other has its CR LF, CR and LF all made CR LF.
std::string FinesDeLineaCrLf(std::string bytes) {
    const std::size_t primero = bytes.find_first_of("\r\n");
    if (primero == std::string::npos || bytes.compare(primero, 2, "\r\n") == 0)
        return bytes;
    std::string salida;
    salida.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            salida += bytes[i];
            continue;
        }
        salida += "\r\n";
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    return salida;
}

} // namespace

int VerboDecode(const Argumentos& args, std::ostream& out, std::ostream& err) {
    auto opciones = AnalizarOpciones(args, 1, {"-o"}, {}, err, "zenta decode FILE [-o OUT]");
    if (!opciones)
        return kSalidaUso;
    try {
        std::string plano = AbrirCifrado(LeerArchivoCompleto(opciones->posicionales[0]));
        if (auto salida = opciones->Valor("-o"))
            GuardarArchivoAtomico(*salida, plano);
        else
            out.write(plano.data(), static_cast<std::streamsize>(plano.size()));
        return kSalidaBien;
    } catch (const ErrorZenta& e) {
        err << "zenta decode: " << e.what() << '\n';
        return kSalidaUso;
    }
}

int VerboEncode(const Argumentos& args, std::ostream&, std::ostream& err) {
    auto opciones = AnalizarOpciones(args, 1, {"-o"}, {}, err, "zenta encode FILE -o OUT");
    if (!opciones)
        return kSalidaUso;
    auto salida = opciones->Valor("-o");
    if (!salida) {
        err << "usage: zenta encode FILE -o OUT\n";
        return kSalidaUso;
    }
    try {
        std::string bytes = LeerArchivoCompleto(opciones->posicionales[0]);
        if (!EsTextoPlano(bytes)) {
            err << "zenta encode: " << opciones->posicionales[0]
                << " is not plain keyed text (its first line must begin with \"*****\")\n";
            return kSalidaUso;
        }
        GuardarArchivoAtomico(*salida, GuardarCifrado(FinesDeLineaCrLf(std::move(bytes))));
        return kSalidaBien;
    } catch (const ErrorZenta& e) {
        err << "zenta encode: " << e.what() << '\n';
        return kSalidaUso;
    }
}

} // namespace zenta
