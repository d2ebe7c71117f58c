#pragma once
// The evaluation model: header, requirements tree with one value function
// per indicator, components and life-cycle stages. Collections are 0-based
// vectors whose size is their count; the file keys count from 1.
#include <optional>
#include <string>
#include <vector>

namespace zenta {

// A weight, bound or parameter: a number, or not given (the empty text).
using Numero = std::optional<double>;

// A limit or step bound: a relation sign ("<", ">", "=", or whatever text the
// file held) and its number.
struct Cota {
    std::string signo;
    double numero = 0.0;
    bool operator==(const Cota&) const = default;
};

enum class TipoFuncion { Ninguna = 0, Continua = 1, Escalon = 2, Optativos = 3, Puntuacion = 4 };
enum class TipoElemento { Booleana = 0, Numerica = 1 };

struct Escalon {
    std::optional<Cota> inicio;
    std::optional<Cota> fin;
    Numero valor;
    bool operator==(const Escalon&) const = default;
};

struct ElementoPuntuacion {
    TipoElemento tipo = TipoElemento::Numerica;
    std::string nombre;
    Numero minimo;     // numeric elements only
    Numero maximo;     // numeric elements only
    Numero puntosBajo; // _VLN
    Numero puntosAlto; // _VLS
    bool operator==(const ElementoPuntuacion&) const = default;
};

struct Optativo;

struct FuncionValor {
    std::string identificador; // indicator code, or "O" j + parent code for an option
    TipoFuncion tipo = TipoFuncion::Ninguna;
    std::string unidad;
    std::optional<Cota> minimo; // admissible range
    std::optional<Cota> maximo;
    Numero puntoMinimo; // _RMN, satisfaction 0
    Numero puntoMaximo; // _RMX, satisfaction 1
    Numero c, k, p;
    int optativosAValorar = 0; // _OPT_SEL
    std::vector<Optativo> optativos;
    std::vector<Escalon> escalones;
    std::vector<ElementoPuntuacion> elementos;
    bool operator==(const FuncionValor&) const;
};

// One option of an optional-indicators function, with its reduced function
// (types ninguna, continua or escalon; no options or scoring of its own).
struct Optativo {
    std::string nombre;
    FuncionValor funcion;
    bool operator==(const Optativo&) const = default;
};

struct NodoRequerimiento {
    std::string codigo; // "I2S1C3R1": rebuilt on reading, never stored
    std::string nombre;
    std::string descripcion;
    int calculado = 0;               // _CAL
    std::vector<Numero> comparacion; // _STY<n>, one per sibling
    Numero direccion;                // _DIR
    Numero peso;                     // _PSO, percent among siblings
    // Criteria of a requirement, or indicators of a criterion or subcriterion.
    // The count may be absent (empty in the file); then there are no children.
    std::optional<int> numHijos;
    std::vector<NodoRequerimiento> hijos;
    // Subcriteria of a criterion.
    std::optional<int> numSubcriterios;
    std::vector<NodoRequerimiento> subcriterios;
    FuncionValor funcion; // indicators only

    bool tieneSubcriterios() const { return !subcriterios.empty(); }
    bool operator==(const NodoRequerimiento&) const = default;
};

struct Componente {
    std::string nombre;
    std::vector<std::string> subcomponentes;
    bool operator==(const Componente&) const = default;
};

struct Etapa {
    std::string nombre;
    bool operator==(const Etapa&) const = default;
};

struct Modelo {
    std::string aplicacion; // MOD_APL
    std::string ruta;       // file it was read from; not stored
    std::string nombre;
    std::string fecha;
    std::string autor;
    std::string version;
    std::string localizacion;
    std::string referencia;
    std::string descripcion;
    std::string ejeX, ejeY, ejeZ;
    bool tieneSubcriterios = false; // set by the reader
    std::vector<NodoRequerimiento> requerimientos;
    std::vector<Componente> componentes;
    std::vector<Etapa> etapas;
    std::string fcp;              // MOD_FCP, kept unchanged
    bool usuarioPuedeVer = false; // MOD_PERM_USU_VER

    bool operator==(const Modelo&) const = default;
};

// Resets every header text but the application tag and empties the trees.
void VaciarModelo(Modelo& modelo);

int NumeroIndicadores(const Modelo& modelo);
// A component without subcomponents counts 1, one with n subcomponents n.
int NumeroComponentesHoja(const Modelo& modelo);
int NumeroEtapas(const Modelo& modelo);
// Size of the component and stage dimensions of every value array.
int RanurasComponentes(const Modelo& modelo);
int RanurasEtapas(const Modelo& modelo);
bool AlgunCriterioConSubcriterios(const Modelo& modelo);
bool AlgunComponenteConSubcomponentes(const Modelo& modelo);

// The type as the files write it: "ninguna", "fContinua", "fEscalon", ...
const char* NombreTipoFuncion(TipoFuncion tipo);

// Number of value slots an indicator's function needs.
int NumeroValores(const FuncionValor& funcion);

// Where an indicator stands in the tree (1-based, s = 0 directly under a criterion).
struct PosicionIndicador {
    int r = 0, c = 0, s = 0, i = 0;
    bool operator==(const PosicionIndicador&) const = default;
};

// Node codes as the program builds them ("R1", "C3R1", "S1C3R1", "I2S1C3R1").
std::string CodigoRequerimiento(int r);
std::string CodigoCriterio(int r, int c);
std::string CodigoSubcriterio(int r, int c, int s);
std::string CodigoIndicador(const PosicionIndicador& p);

// Visits the indicators that carry values, in tree order: a criterion with
// subcriteria through its subcriteria only, any other through its direct
// indicators.
template <typename ModeloT, typename Funcion> void RecorrerIndicadores(ModeloT& modelo, Funcion&& visitar) {
    for (std::size_t r = 0; r < modelo.requerimientos.size(); ++r) {
        auto& req = modelo.requerimientos[r];
        for (std::size_t c = 0; c < req.hijos.size(); ++c) {
            auto& cri = req.hijos[c];
            if (cri.tieneSubcriterios()) {
                for (std::size_t s = 0; s < cri.subcriterios.size(); ++s)
                    for (std::size_t i = 0; i < cri.subcriterios[s].hijos.size(); ++i)
                        visitar(PosicionIndicador{int(r) + 1, int(c) + 1, int(s) + 1, int(i) + 1},
                                cri.subcriterios[s].hijos[i]);
            } else {
                for (std::size_t i = 0; i < cri.hijos.size(); ++i)
                    visitar(PosicionIndicador{int(r) + 1, int(c) + 1, 0, int(i) + 1}, cri.hijos[i]);
            }
        }
    }
}

// The indicator node at a position (1-based); nullptr when there is none.
const NodoRequerimiento* Indicador(const Modelo& modelo, const PosicionIndicador& p);

} // namespace zenta
