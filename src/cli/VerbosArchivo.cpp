// decode and encode: the plain text of a stored file, and back.
#include "cli/Verbos.hpp"

#include "cli/Opciones.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "persistence/Cifrado.hpp"

namespace zenta {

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
        GuardarArchivoAtomico(*salida, GuardarCifrado(bytes));
        return kSalidaBien;
    } catch (const ErrorZenta& e) {
        err << "zenta encode: " << e.what() << '\n';
        return kSalidaUso;
    }
}

} // namespace zenta
