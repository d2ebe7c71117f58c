#include "persistence/ValoresArchivo.hpp"

#include "core/Errores.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenta {
namespace {

void Anadir(std::string& texto, int n) {
    char buffer[16];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, n);
    texto.append(buffer, r.ptr);
}

// "ALT_A" a "I" i ["S" s] "C" c "R" r
std::string PrefijoIndicador(int a, const PosicionIndicador& p) {
    std::string prefijo = "ALT_A";
    Anadir(prefijo, a);
    prefijo += 'I';
    Anadir(prefijo, p.i);
    if (p.s > 0) {
        prefijo += 'S';
        Anadir(prefijo, p.s);
    }
    prefijo += 'C';
    Anadir(prefijo, p.c);
    prefijo += 'R';
    Anadir(prefijo, p.r);
    return prefijo;
}

// The endings "CC" cc "EE" ee "VV" vv "_VAL" of the cell keys of one shape of
// value array, in file order (which is the array's own order). A project has
// only a few shapes (the value count varies with the function), so each
// shape's endings are built once rather than once per cell.
class SufijosCeldas {
public:
    // What one ending may hold: the string and, past its own buffer, its text.
    static constexpr std::size_t kBytesPorSufijo = sizeof(std::string) + 32;

    bool Tiene(int componentes, int etapas, int valores) const {
        return Buscar(componentes, etapas, valores);
    }

    const std::vector<std::string>& Para(int componentes, int etapas, int valores) {
        if (const Forma* forma = Buscar(componentes, etapas, valores))
            return forma->sufijos;
        Forma forma{componentes, etapas, valores, {}};
        for (int cc = 1; cc <= componentes; ++cc)
            for (int ee = 1; ee <= etapas; ++ee)
                for (int vv = 1; vv <= valores; ++vv) {
                    std::string sufijo = "CC";
                    Anadir(sufijo, cc);
                    sufijo += "EE";
                    Anadir(sufijo, ee);
                    sufijo += "VV";
                    Anadir(sufijo, vv);
                    sufijo += "_VAL";
                    forma.sufijos.push_back(std::move(sufijo));
                }
        formas_.push_back(std::move(forma));
        return formas_.back().sufijos;
    }

private:
    struct Forma {
        int componentes, etapas, valores;
        std::vector<std::string> sufijos;
    };
    const Forma* Buscar(int componentes, int etapas, int valores) const {
        for (const auto& forma : formas_)
            if (forma.componentes == componentes && forma.etapas == etapas && forma.valores == valores)
                return &forma;
        return nullptr;
    }
    std::deque<Forma> formas_; // references handed out stay valid
};

ValorEntrada LeerCelda(std::string_view texto, const std::string& clave) {
    if (texto.empty())
        return {};
    if (texto == "Falso")
        return ValorEntrada::Booleano(false);
    if (texto == "Verdadero")
        return ValorEntrada::Booleano(true);
    try {
        return ValorEntrada::Numero(DesescalarMillon(texto));
    } catch (const ErrorZenta& e) {
        throw ErrorZenta(e.numero(), clave);
    }
}

// Visits every indicator entry of an alternative in file order, with its position.
template <typename AlternativaT, typename Funcion>
void RecorrerEntradas(AlternativaT& alt, Funcion&& visitar) {
    for (std::size_t r = 0; r < alt.requerimientos.size(); ++r) {
        auto& req = alt.requerimientos[r];
        for (std::size_t c = 0; c < req.criterios.size(); ++c) {
            auto& cri = req.criterios[c];
            if (cri.numSubcriterios >= 1) {
                for (std::size_t s = 0; s < cri.subcriterios.size(); ++s)
                    for (std::size_t i = 0; i < cri.subcriterios[s].indicadores.size(); ++i)
                        visitar(PosicionIndicador{int(r) + 1, int(c) + 1, int(s) + 1, int(i) + 1},
                                cri.subcriterios[s].indicadores[i]);
            } else {
                for (std::size_t i = 0; i < cri.indicadores.size(); ++i)
                    visitar(PosicionIndicador{int(r) + 1, int(c) + 1, 0, int(i) + 1}, cri.indicadores[i]);
            }
        }
    }
}

// What one alternative shaped on the model holds: the records of its tree
// and every value cell. Saturates instead of overflowing.
std::size_t BytesAlternativa(const Modelo& modelo) {
    auto producto = [](std::size_t a, std::size_t b) {
        std::size_t r = 0;
        return __builtin_mul_overflow(a, b, &r) ? SIZE_MAX : r;
    };
    auto suma = [](std::size_t a, std::size_t b) {
        std::size_t r = 0;
        return __builtin_add_overflow(a, b, &r) ? SIZE_MAX : r;
    };
    const std::size_t celdasPorRanura =
        producto(std::size_t(RanurasComponentes(modelo)), std::size_t(RanurasEtapas(modelo)));
    std::size_t bytes = sizeof(Alternativa);
    for (const auto& req : modelo.requerimientos) {
        bytes = suma(bytes, sizeof(ValoresRequerimiento));
        for (const auto& cri : req.hijos)
            bytes =
                suma(bytes, sizeof(ValoresCriterio) + cri.subcriterios.size() * sizeof(ValoresSubcriterio));
    }
    RecorrerIndicadores(modelo, [&](const PosicionIndicador&, const NodoRequerimiento& ind) {
        const std::size_t celdas = producto(celdasPorRanura, std::size_t(NumeroValores(ind.funcion)));
        bytes = suma(bytes, suma(sizeof(ValoresIndicador), producto(celdas, sizeof(ValorEntrada))));
    });
    return bytes;
}

// The stored slot count of an indicator; throws when it is missing, empty or
// not a count, naming its key.
int RanurasGuardadas(LectorClaves& lector, const std::string& clave) {
    auto numero = lector.Buscar(clave);
    if (numero.estado == LectorClaves::Estado::Fin)
        throw ErrorZenta(error::kEntradaPasaDelFinal, clave);
    if (numero.vacia())
        throw ValoresSinCuenta(
            error::kTiposNoCoinciden,
            "No se ha podido cargar el proyecto: falta el número de valores de un indicador "
            "(la clave " +
                clave + " está vacía o no existe), y sin él se perderían sus valores",
            clave);
    int guardadas = 0;
    try {
        guardadas = RedondearEntero(numero.valor);
    } catch (const ErrorZenta& e) {
        throw ErrorZenta(e.numero(), clave);
    }
    if (guardadas < 0)
        throw ErrorZenta(error::kArgumentoNoValido, clave);
    return guardadas;
}

// Reads the cells of one indicator into its array, already shaped on the model.
void LeerIndicador(LectorClaves& lector, int a, const PosicionIndicador& p, ValoresIndicador& valores,
                   SufijosCeldas& sufijos, std::vector<RanurasAjustadas>& ajustes) {
    std::string clave = PrefijoIndicador(a, p);
    const std::size_t largo = clave.size();
    clave += "_NUM";
    const int guardadas = RanurasGuardadas(lector, clave);
    const int componentes = valores.ranurasComponentes();
    const int etapas = valores.ranurasEtapas();
    const int numValores = valores.numValores();
    if (guardadas != numValores)
        ajustes.push_back({clave, guardadas, numValores});
    const int leidas = std::min(guardadas, numValores);
    if (!sufijos.Tiene(componentes, etapas, numValores))
        lector.Reservar(valores.celdas().size(), SufijosCeldas::kBytesPorSufijo, clave);
    const auto& finales = sufijos.Para(componentes, etapas, numValores);
    std::size_t k = 0;
    for (int cc = 0; cc < componentes; ++cc)
        for (int ee = 0; ee < etapas; ++ee, k += static_cast<std::size_t>(numValores))
            for (int vv = 0; vv < leidas; ++vv) {
                clave.resize(largo);
                clave += finales[k + static_cast<std::size_t>(vv)];
                valores.valor(cc, ee, vv) = LeerCelda(lector.Buscar(clave).valor, clave);
            }
}

// The first key of an alternative numbered desde or later: "ALT_A" a, then
// "_" or "I". Without a count, anywhere in the text; past a count, after the
// last alternative read, where every writer puts the alternatives in order
// (a pass over the whole text would add a fifth to the reading time).
std::optional<std::string_view> ClaveDeAlternativa(const LectorClaves& lector, int desde, bool todoElTexto) {
    return lector.PrimeraClave(
        [desde](std::string_view clave) {
            constexpr std::string_view kInicio = "ALT_A";
            if (clave.substr(0, kInicio.size()) != kInicio)
                return false;
            const char* fin = clave.data() + clave.size();
            int a = 0;
            const auto [resto, ec] = std::from_chars(clave.data() + kInicio.size(), fin, a);
            return ec == std::errc() && resto != fin && (*resto == '_' || *resto == 'I') && a >= desde;
        },
        todoElTexto);
}

// Alternatives past the count would be dropped in silence and erased by the
// next save: the count must cover every alternative the file holds.
void ComprobarAlternativasContadas(const LectorClaves& lector, const std::optional<int>& cuenta) {
    const auto clave = ClaveDeAlternativa(lector, cuenta.value_or(0) + 1, !cuenta);
    if (!clave)
        return;
    if (!cuenta)
        throw ValoresSinCuenta(
            error::kTiposNoCoinciden,
            "No se ha podido cargar el proyecto: falta el número de alternativas (la clave "
            "ALT_NUM está vacía o no existe), pero el archivo contiene alternativas (" +
                std::string(*clave) + ")",
            "ALT_NUM");
    throw ValoresSinCuenta(error::kSubindiceFueraDeIntervalo,
                           "No se ha podido cargar el proyecto: el número de alternativas (ALT_NUM = " +
                               std::to_string(*cuenta) + ") no cuenta todas las del archivo (" +
                               std::string(*clave) + ")",
                           "ALT_NUM");
}

} // namespace

void LeerValoresAlternativas(LectorClaves& lector, Proyecto& proyecto,
                             std::vector<RanurasAjustadas>& ajustes) {
    proyecto.alternativas.clear();
    const auto cuenta = lector.Cuenta("ALT_NUM", true);
    const int total = cuenta.value_or(0);
    const std::size_t bytesAlternativa = BytesAlternativa(proyecto.modelo);
    SufijosCeldas sufijos;
    for (int a = 1; a <= total; ++a) {
        const std::string nombre = "ALT_A" + std::to_string(a) + "_NOM";
        lector.Reservar(1, bytesAlternativa, nombre);
        proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, {}));
        auto& alt = proyecto.alternativas.back();
        alt.nombre = lector.Texto(nombre);
        RecorrerEntradas(alt, [&](const PosicionIndicador& p, ValoresIndicador& valores) {
            LeerIndicador(lector, a, p, valores, sufijos, ajustes);
        });
    }
    ComprobarAlternativasContadas(lector, cuenta);
}

std::string TextoValorEntrada(const ValorEntrada& valor, char decimal) {
    if (valor.esVacio())
        return {};
    return EscalarMillon(valor.numero(), Redondeo::Ninguno, decimal);
}

void EscribirValoresAlternativas(EscritorClaves& e, const Proyecto& proyecto) {
    e.Banner("ALTERNATIVAS");
    e.Entero("ALT_NUM", static_cast<long long>(proyecto.alternativas.size()));
    SufijosCeldas sufijos;
    for (int a = 1; a <= static_cast<int>(proyecto.alternativas.size()); ++a) {
        const auto& alt = proyecto.alternativas[a - 1];
        e.Texto("ALT_A" + std::to_string(a) + "_NOM", alt.nombre);
        RecorrerEntradas(alt, [&](const PosicionIndicador& p, const ValoresIndicador& valores) {
            const std::string clave = PrefijoIndicador(a, p);
            e.Entero(clave + "_NUM", valores.numValores());
            const auto& finales =
                sufijos.Para(valores.ranurasComponentes(), valores.ranurasEtapas(), valores.numValores());
            const auto& celdas = valores.celdas();
            for (std::size_t k = 0; k < celdas.size(); ++k) {
                const Numero numero = celdas[k].esVacio() ? Numero{} : Numero{celdas[k].numero()};
                e.Escalado(clave, finales[k], numero, Redondeo::Ninguno); // as TextoValorEntrada writes it
            }
        });
    }
}

} // namespace zenta
