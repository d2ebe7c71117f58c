#include "persistence/ValoresArchivo.hpp"

#include "core/Errores.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <charconv>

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

// Key of one cell, built in place after the indicator's prefix.
void ClaveCelda(std::string& clave, std::size_t largoPrefijo, int cc, int ee, int vv) {
    clave.resize(largoPrefijo);
    clave += "CC";
    Anadir(clave, cc);
    clave += "EE";
    Anadir(clave, ee);
    clave += "VV";
    Anadir(clave, vv);
    clave += "_VAL";
}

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
                   ValoresIndicador& valores) {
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
    for (int cc = 0; cc < componentes; ++cc)
        for (int ee = 0; ee < etapas; ++ee)
            for (int vv = 0; vv < numValores; ++vv) {
                ClaveCelda(clave, largo, cc + 1, ee + 1, vv + 1);
                valores.valor(cc, ee, vv) = LeerCelda(lector.Buscar(clave).valor, clave);
            }
}

} // namespace

void LeerValoresAlternativas(LectorClaves& lector, Proyecto& proyecto) {
    proyecto.alternativas.clear();
    const int total = lector.Cuenta("ALT_NUM", true).value_or(0);
    for (int a = 1; a <= total; ++a) {
        proyecto.alternativas.push_back(CrearAlternativa(proyecto.modelo, {}));
        auto& alt = proyecto.alternativas.back();
        alt.nombre = lector.Texto("ALT_A" + std::to_string(a) + "_NOM");
        RecorrerEntradas(alt, [&](const PosicionIndicador& p, ValoresIndicador& valores) {
            LeerIndicador(lector, proyecto, a, p, valores);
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
    std::string clave;
    for (int a = 1; a <= static_cast<int>(proyecto.alternativas.size()); ++a) {
        const auto& alt = proyecto.alternativas[a - 1];
        e.Texto("ALT_A" + std::to_string(a) + "_NOM", alt.nombre);
        RecorrerEntradas(alt, [&](const PosicionIndicador& p, const ValoresIndicador& valores) {
            clave = PrefijoIndicador(a, p);
            const std::size_t largo = clave.size();
            e.Entero(clave + "_NUM", valores.numValores());
            for (int cc = 0; cc < valores.ranurasComponentes(); ++cc)
                for (int ee = 0; ee < valores.ranurasEtapas(); ++ee)
                    for (int vv = 0; vv < valores.numValores(); ++vv) {
                        ClaveCelda(clave, largo, cc + 1, ee + 1, vv + 1);
                        e.Crudo(clave, TextoValorEntrada(valores.valor(cc, ee, vv), e.decimal()));
                    }
        });
    }
}

} // namespace zenta
