#pragma once
// Reading a filled values file into a working copy of the open project.
#include "core/Incidencias.hpp"
#include "core/Proyecto.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zenta {

// A non-empty field of a number column that holds no number: it is read as
// an empty value, so the user is told which fields those were.
struct CampoNoNumerico {
    std::string indicador;   // "I1C2R1 (Consumo)", with the option or element of its row
    std::string alternativa; // the column's alternative
    std::string texto;       // the field as the file holds it
};

// The first of those fields, in file order, and how many there were: a file
// of millions of them costs no more than 20.
struct CamposNoNumericos {
    static constexpr std::size_t kMostrados = 20;
    std::vector<CampoNoNumerico> primeros;
    std::size_t total = 0;
    void Anotar(CampoNoNumerico campo) {
        if (total++ < kMostrados)
            primeros.push_back(std::move(campo));
    }
};

// Reads the file at ruta into a copy of the project and gives it back: node
// names are taken from the file, the alternatives are replaced by the
// file's columns and their total cells filled. Numbers are read in the given
// regional format (LeerValorIntroducido); the fields that hold none go to
// noNumericos when given. A yes/no field reads "N" as no, an empty one as no
// answer and any other text as yes. A failure gives nothing, with its
// incidencia (Rechazo):
// - two alternatives with the same name (NombresRepetidos), or a name
//   holding "=" (NombreConSignoIgual);
// - a file laid out for the other kind of tree (with subcriteria for a model
//   without them, or the reverse: SubcriteriosDistintos);
// - a file that cannot be read, ends early or has a line with too few fields
//   (ArchivoValores, naming the line).
Lectura<Proyecto> LeerValoresCSV(const std::string& ruta, const Proyecto& proyecto, char decimal,
                                 CamposNoNumericos* noNumericos = nullptr);

// The same from the file's bytes.
Lectura<Proyecto> LeerValoresCSVBytes(std::string_view bytes, const Proyecto& proyecto, char decimal,
                                      CamposNoNumericos* noNumericos = nullptr);

// What the user is told after the import's summary: how many fields were
// not numbers and the first 20 of them, one per line, lines separated by CR.
std::string TextoCamposNoNumericos(const CamposNoNumericos& campos);

} // namespace zenta
