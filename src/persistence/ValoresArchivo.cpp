#include "persistence/ValoresArchivo.hpp"

#include "core/Errores.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <charconv>
#include <deque>
#include <string>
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
    const std::vector<std::string>& Para(int componentes, int etapas, int valores) {
        for (const auto& forma : formas_)
            if (forma.componentes == componentes && forma.etapas == etapas && forma.valores == valores)
                return forma.sufijos;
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

void LeerIndicador(LectorClaves& lector, const Proyecto& proyecto, int a, const PosicionIndicador& p,
                   ValoresIndicador& valores, SufijosCeldas& sufijos) {
    std::string clave = PrefijoIndicador(a, p);
    const std::size_t largo = clave.size();
    clave += "_NUM";
    auto numero = lector.Buscar(clave);
    int numValores = 0;
    if (!numero.vacia()) {
        numValores = RedondearEntero(numero.valor);
        if (numValores < 0)
            throw ErrorZenta(error::kArgumentoNoValido, clave);
    }
    const int componentes = std::max(proyecto.ranurasComponentes, 1);
    const int etapas = std::max(proyecto.ranurasEtapas, 1);
    lector.ReservarCeldas(static_cast<std::size_t>(componentes) * etapas * numValores, clave);
    if (valores.numValores() != numValores || valores.ranurasComponentes() != componentes ||
        valores.ranurasEtapas() != etapas)
        valores = ValoresIndicador(componentes, etapas, numValores);
    const auto& finales = sufijos.Para(componentes, etapas, numValores);
    std::size_t k = 0;
    for (int cc = 0; cc < componentes; ++cc)
        for (int ee = 0; ee < etapas; ++ee)
            for (int vv = 0; vv < numValores; ++vv) {
                clave.resize(largo);
                clave += finales[k++];
                valores.valor(cc, ee, vv) = LeerCelda(lector.Buscar(clave).valor, clave);
            }
}

} // namespace

void LeerValoresAlternativas(LectorClaves& lector, Proyecto& proyecto) {
    proyecto.alternativas.clear();
    const int total = lector.Cuenta("ALT_NUM", true).value_or(0);
    SufijosCeldas sufijos;
    for (int a = 1; a <= total; ++a) {
        proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, {}));
        auto& alt = proyecto.alternativas.back();
        alt.nombre = lector.Texto("ALT_A" + std::to_string(a) + "_NOM");
        RecorrerEntradas(alt, [&](const PosicionIndicador& p, ValoresIndicador& valores) {
            LeerIndicador(lector, proyecto, a, p, valores, sufijos);
        });
    }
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
