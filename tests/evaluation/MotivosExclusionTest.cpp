// Why an alternative is left out of the ranking: each indicator that gives
// it no value with its reason, found without a message and without changing
// the project; and the admissible range as the user reads it.
#include "evaluation/MotivosExclusion.hpp"
#include "ConstructorProyecto.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::Continua;

// Position of the only indicator in the per-case tree; the tests expect it to be coded I1C1R1.
constexpr PosicionIndicador kIndicador{1, 1, 0, 1};

FuncionValor ConRango(FuncionValor f, std::optional<Cota> minimo, std::optional<Cota> maximo) {
    f.minimo = std::move(minimo);
    f.maximo = std::move(maximo);
    return f;
}

// Three options, each continuous over 0 to 10, with aValorar of them required.
FuncionValor Optativos(int aValorar) {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    f.optativosAValorar = aValorar;
    for (int i = 0; i < 3; ++i)
        f.optativos.push_back({"Opción " + std::to_string(i + 1), Continua(0, 10, 10)});
    return f;
}

// Two boolean elements, each worth 0 or 10 points, so two yes answers sum to 20 on a 0 to 20
// scale. The optional maximum limit lets a case exclude that sum.
FuncionValor Puntuacion(std::optional<Cota> maximo = {}) {
    FuncionValor f = ConRango(Continua(0, 20, 10), {}, std::move(maximo));
    f.tipo = TipoFuncion::Puntuacion;
    for (const char* nombre : {"Rampa", "Ascensor"}) {
        ElementoPuntuacion e;
        e.tipo = TipoElemento::Booleana;
        e.nombre = nombre;
        e.puntosBajo = 0.0;
        e.puntosAlto = 10.0;
        f.elementos.push_back(e);
    }
    return f;
}

ValorEntrada N(double x) {
    return ValorEntrada::Numero(x);
}

// total[j] fills slot j, and {} leaves a slot empty. An empty motivo means no reason is expected.
struct Caso {
    const char* nombre;
    FuncionValor funcion;
    std::vector<ValorEntrada> total; // value slots of the total cell
    std::optional<MotivoExclusion> motivo;
    std::string descripcion;
};

// Descriptions use the ',' separator, so 0.25 reads "0,25", and the range text follows the range
// test's reading of the limits. Too few options give Vacio, too many give OptativosDeMas, and
// exactly two give nothing. An empty scoring element is named by its 1-based position. A function
// that fails on its parameters gives ErrorFuncion.
TEST(MotivosExclusion, EachIndicatorSaysWhatItLacks) {
    const Caso casos[] = {
        {"en rango", ConRango(Continua(0, 100), Cota{"<", 0}, {}), {N(50)}, {}, ""},
        {"vacío", Continua(0, 100), {{}}, MotivoExclusion::Vacio, "I1C1R1 Superficie: sin valor"},
        {"bajo el mínimo",
         ConRango(Continua(0, 100), Cota{"<", 0}, {}),
         {N(-5)},
         MotivoExclusion::FueraDeRango,
         "I1C1R1 Superficie: -5 fuera del rango admisible (valor ≥ 0)"},
        {"límite excluido",
         ConRango(Continua(0, 100), Cota{"=", 0}, Cota{">", 100}),
         {N(0)},
         MotivoExclusion::FueraDeRango,
         "I1C1R1 Superficie: 0 fuera del rango admisible (0 < valor ≤ 100)"},
        {"decimal del usuario",
         ConRango(Continua(0, 100), Cota{"<", 0.5}, {}),
         {N(0.25)},
         MotivoExclusion::FueraDeRango,
         "I1C1R1 Superficie: 0,25 fuera del rango admisible (valor ≥ 0,5)"},
        {"escalones sobre el máximo",
         ConRango(prueba::Porcentaje(), {}, Cota{"=", 50}),
         {N(60)},
         MotivoExclusion::FueraDeRango,
         "I1C1R1 Superficie: 60 fuera del rango admisible (valor < 50)"},
        {"optativos de menos",
         Optativos(2),
         {N(1), {}, {}},
         MotivoExclusion::Vacio,
         "I1C1R1 Superficie: 1 indicadores optativos con valor de 2"},
        {"optativos de más",
         Optativos(2),
         {N(1), N(2), N(3)},
         MotivoExclusion::OptativosDeMas,
         "I1C1R1 Superficie: 3 indicadores optativos con valor; se piden 2"},
        {"optativos justos", Optativos(2), {N(1), {}, N(3)}, {}, ""},
        {"último elemento vacío",
         Puntuacion(),
         {ValorEntrada::Booleano(true), {}},
         MotivoExclusion::Vacio,
         "I1C1R1 Superficie: elemento de puntuación 2 sin valor"},
        {"puntuación fuera de rango",
         Puntuacion(Cota{"=", 15}),
         {ValorEntrada::Booleano(true), ValorEntrada::Booleano(true)},
         MotivoExclusion::FueraDeRango,
         "I1C1R1 Superficie: la puntuación 20 fuera del rango admisible (valor < 15)"},
        {"función sin C",
         Continua(0, 100, 0.0),
         {N(5)},
         MotivoExclusion::ErrorFuncion,
         "I1C1R1 Superficie: la función de valor no da valor (revise el modelo)"},
    };
    for (const Caso& caso : casos) {
        // A one-path tree R, C, Superficie, each with weight 100, and a single alternative "A".
        Proyecto proyecto = prueba::ProyectoCon(
            {prueba::Nodo(
                "R", 100.0,
                {prueba::Nodo("C", 100.0, {prueba::Indicador("Superficie", 100.0, caso.funcion)})})},
            {"A"});
        for (std::size_t j = 0; j < caso.total.size(); ++j)
            prueba::Poner(proyecto, 1, kIndicador, caso.total[j], static_cast<int>(j));
        // The alternative is copied before the call and compared after it, because the reasons
        // must be found without changing the alternative, for example without marking it or
        // rewriting a boolean.
        const Alternativa antes = proyecto.alternativas[0];
        const auto motivos = MotivosExclusion(proyecto.modelo, proyecto.alternativas[0], ',');
        EXPECT_EQ(proyecto.alternativas[0], antes) << caso.nombre;
        if (!caso.motivo) {
            EXPECT_TRUE(motivos.empty()) << caso.nombre;
            continue;
        }
        ASSERT_EQ(motivos.size(), 1u) << caso.nombre;
        EXPECT_EQ(motivos[0].motivo, *caso.motivo) << caso.nombre;
        EXPECT_EQ(motivos[0].codigo, "I1C1R1") << caso.nombre;
        EXPECT_EQ(motivos[0].posicion, kIndicador) << caso.nombre;
        EXPECT_EQ(motivos[0].descripcion, caso.descripcion) << caso.nombre;
    }
}

// Of three indicators, one out of range and one empty each give a reason, and the one given 3 is
// in range and gives none. The reasons come back in tree order, here using '.' as the separator.
TEST(MotivosExclusion, EveryIndicatorInTreeOrder) {
    FuncionValor rango = ConRango(Continua(0, 100), Cota{"<", 0}, {});
    Proyecto proyecto = prueba::ProyectoCon(
        {prueba::Nodo(
             "R1", 50.0,
             {prueba::Nodo("C1", 100.0,
                           {prueba::Indicador("Uno", 50.0, rango), prueba::Indicador("Dos", 50.0, rango)})}),
         prueba::Nodo("R2", 50.0, {prueba::Nodo("C1", 100.0, {prueba::Indicador("Tres", 100.0, rango)})})},
        {"A"});
    prueba::Poner(proyecto, 1, {1, 1, 0, 1}, N(-1));
    prueba::Poner(proyecto, 1, {1, 1, 0, 2}, N(3));
    const auto motivos = MotivosExclusion(proyecto.modelo, proyecto.alternativas[0], '.');
    ASSERT_EQ(motivos.size(), 2u);
    EXPECT_EQ(motivos[0].codigo, "I1C1R1");
    EXPECT_EQ(motivos[0].motivo, MotivoExclusion::FueraDeRango);
    EXPECT_EQ(motivos[1].codigo, "I1C1R2");
    EXPECT_EQ(motivos[1].motivo, MotivoExclusion::Vacio);
}

// A minimum of "<" reads as ≥ and "=" as >; a maximum of ">" reads as ≤ and "=" as <. With both
// limits set they join around "valor", as in "-1,5 ≤ valor < 10". Absent limits or unknown
// relation signs give empty text.
TEST(TextoRangoAdmisible, AsTheRangeTestReadsTheLimits) {
    struct Fila {
        std::optional<Cota> minimo, maximo;
        const char* texto;
    } filas[] = {
        {{}, {}, ""},
        {Cota{"<", 0}, {}, "valor ≥ 0"},
        {Cota{"=", 0}, {}, "valor > 0"},
        {{}, Cota{">", 10}, "valor ≤ 10"},
        {{}, Cota{"=", 10}, "valor < 10"},
        {Cota{"<", -1.5}, Cota{"=", 10}, "-1,5 ≤ valor < 10"},
        {Cota{"x", 0}, Cota{"y", 10}, ""}, // relations that test nothing
    };
    for (const Fila& fila : filas)
        EXPECT_EQ(TextoRangoAdmisible(ConRango(Continua(0, 1), fila.minimo, fila.maximo), ','), fila.texto);
}

} // namespace
} // namespace zenta
