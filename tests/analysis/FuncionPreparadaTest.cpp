// The analyses' value functions against the evaluation's own: for every kind
// of function, faulty ones included, and many entered cells, the prepared
// function gives the evaluation's number exactly, and nothing wherever the
// evaluation gives no value, fails or marks the alternative incomplete.
// The functions' exponents include the usual 1, 2, 0.5 and 1.5 and others.
#include "analysis/FuncionPreparada.hpp"
#include "evaluation/ConstructorProyecto.hpp"
#include "evaluation/FuncionesValor.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <random>

namespace zenta {
namespace {

using prueba::Continua;

// Sets both ends of the range, each with its comparison sign. As the range test further down
// checks, "<" and ">" clamp a moved input onto the bound itself, while "=" keeps it strictly
// inside.
FuncionValor ConRango(FuncionValor f, const char* desde, double l, const char* hasta, double u) {
    f.minimo = Cota{desde, l};
    f.maximo = Cota{hasta, u};
    return f;
}

// A step function, where each step has its lower bound, upper bound and value.
FuncionValor Escalones(std::vector<Escalon> escalones) {
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    f.escalones = std::move(escalones);
    return f;
}

// Optional sub-functions, each named "Opción"; aValorar is stored in optativosAValorar.
FuncionValor Optativos(int aValorar, std::vector<FuncionValor> opciones) {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    f.optativosAValorar = aValorar;
    for (auto& o : opciones)
        f.optativos.push_back({"Opción", std::move(o)});
    return f;
}

// Keeps the continuous fields of base, by default Continua(0, 10, 5, 1, 1), and changes only the
// type and the items.
FuncionValor Puntuacion(std::vector<ElementoPuntuacion> elementos,
                        FuncionValor base = Continua(0, 10, 5, 1, 1)) {
    base.tipo = TipoFuncion::Puntuacion;
    base.elementos = std::move(elementos);
    return base;
}

// A yes/no item has only the two numbers bajo and alto; its minimum and maximum are left empty.
ElementoPuntuacion SiNo(Numero bajo, Numero alto) {
    return {TipoElemento::Booleana, "Sí/no", {}, {}, bajo, alto};
}
ElementoPuntuacion Numerico(Numero minimo, Numero maximo, Numero bajo, Numero alto) {
    return {TipoElemento::Numerica, "Número", minimo, maximo, bajo, alto};
}

// There is no step between 20 and 30. So cells in that gap, as well as those after 40, reach no
// step.
const std::vector<Escalon> kEscalonesConHueco = {{Cota{"=", 0}, Cota{"<", 10}, 0.2},
                                                 {Cota{"=", 10}, Cota{"=", 20}, 0.6},
                                                 {Cota{">", 30}, Cota{"<", 40}, 1.0}};

struct Caso {
    const char* nombre;
    FuncionValor funcion;
};

// Every TipoFuncion is covered. The cases also include degenerate parameters (C = 0, no C or K,
// minimum equal to maximum, K = 0, negative P) and a FuncionValor{} with nothing set.
std::vector<Caso> Casos() {
    return {
        {"continua creciente", ConRango(Continua(0, 100, 50, 1.5, 2), "<", 0, ">", 1000)},
        {"continua con P = 1,5", ConRango(Continua(20, 80, 30, 1, 1.5), "<", 0, ">", 1000)},
        {"continua con P = 0,5", Continua(0, 100, 50, 2, 0.5)},
        {"continua con P = 2,7", Continua(0, 100, 50, 2, 2.7)},
        {"continua con P negativo", Continua(0, 100, 50, 2, -1)},
        {"continua decreciente, límites excluidos", ConRango(Continua(80, 15, 40, 0.8, 1), "=", 5, "=", 95)},
        {"continua con C = 0", Continua(0, 100, 0.0)},
        {"continua sin C", Continua(0, 100, Numero{})},
        {"continua sin K", Continua(0, 100, 50, Numero{})},
        {"continua con mínimo = máximo", Continua(50, 50)},
        {"continua con K = 0", Continua(0, 100, 50, 0.0)},
        {"continua con C negativo y P fraccionario", Continua(0, 100, -50, 1, 1.5)},
        {"continua que pasa de 1", Continua(0, 100, 50, -1, 1)},
        {"continua sin puntos",
         [] {
             FuncionValor f = Continua(0, 100);
             f.puntoMaximo.reset();
             return f;
         }()},
        {"escalones con hueco", Escalones(kEscalonesConHueco)},
        {"escalón final abierto", Escalones({{Cota{"=", 0}, Cota{"<", 10}, 0.5}})},
        {"escalón de valor 2", Escalones({{Cota{"=", 0}, Cota{"=", 10}, 2.0}})},
        {"optativos 2 de 3", Optativos(2, {ConRango(Continua(0, 100, 50, 1.5, 2), "<", 0, ">", 1000),
                                           Escalones(kEscalonesConHueco), FuncionValor{}})},
        {"optativo con C = 0", Optativos(1, {Continua(0, 100, 0.0), Continua(0, 100)})},
        {"optativos 0 de 2", Optativos(0, {Continua(0, 100), Continua(0, 100)})},
        {"puntuación",
         Puntuacion({SiNo(0.0, 2.0), Numerico(0.0, 100.0, 0.0, 3.0), Numerico(0.0, 50.0, 1.0, 2.0)})},
        {"puntuación con límites",
         Puntuacion({Numerico(0.0, 100.0, 0.0, 3.0)}, ConRango(Continua(0, 10, 5, 1, 1), "<", 0, ">", 2))},
        {"puntuación con máximo = mínimo", Puntuacion({Numerico(5.0, 5.0, 0.0, 3.0)})},
        {"puntuación sin puntos altos", Puntuacion({SiNo(0.0, Numero{}), Numerico(0.0, 10.0, 0.0, 1.0)})},
        {"ninguna", FuncionValor{}},
    };
}

// Empty cells, yes/no answers, numbers on and around every bound above.
ValorEntrada CeldaAlAzar(std::mt19937& azar) {
    // The list pairs bounds from Casos with their neighbours, such as 9.99 and 10, or 1000 and
    // 1001.
    static const double kNotables[] = {-5, 0,  5,  9.99, 10, 15,  20,   25,  30,
                                       35, 40, 50, 80,   95, 100, 1000, 1001};
    // Of the six draws, 0 gives an empty cell, 1 a boolean and 2 a notable number. The other three
    // give a uniform number in [-20, 1100), so half of all cells are such numbers.
    switch (azar() % 6) {
    case 0:
        return ValorEntrada();
    case 1:
        return ValorEntrada::Booleano(azar() % 2 == 0);
    case 2:
        return ValorEntrada::Numero(kNotables[azar() % std::size(kNotables)]);
    default:
        return ValorEntrada::Numero(std::uniform_real_distribution<double>(-20.0, 1100.0)(azar));
    }
}

TEST(FuncionPreparada, GivesWhatTheEvaluationGivesForEveryKindOfFunction) {
    // The fixed seed draws the same cells on every run, so a failure can be repeated.
    std::mt19937 azar(7);
    prueba::InterlocutorGtest interlocutor;
    const ContextoEvaluacion contexto{interlocutor, ','};
    for (const auto& caso : Casos()) {
        const FuncionPreparada preparada(caso.funcion);
        // At least one slot, even for a function that reads no values, such as FuncionValor{}.
        const int ranuras = std::max(1, NumeroValores(caso.funcion));
        int numeros = 0;
        for (int vez = 0; vez < 3000; ++vez) {
            ValoresIndicador valores(1, 1, ranuras);
            for (int j = 0; j < ranuras; ++j)
                valores.total(j) = CeldaAlAzar(azar);
            // This vector is built from the cells before the evaluation runs; the prepared
            // function reads it.
            const std::vector<ValorEntrada> celda(valores.celdas());
            Alternativa alternativa;
            Resultado r = AplicarFuncionValor("I1C1R1", alternativa, valores, caso.funcion, contexto);
            std::optional<double> esperado;
            // A number is expected only when the evaluation gives one and leaves the alternative
            // complete; every other outcome must give nothing.
            if (r.esNumero() && !alternativa.incompleta)
                esperado = r.valor();
            numeros += esperado ? 1 : 0;
            // The usual exponents are worked out without the general power: a rounding apart at most.
            const auto obtenido = preparada.Aplicar(celda);
            ASSERT_EQ(obtenido.has_value(), esperado.has_value()) << caso.nombre << ", vez " << vez;
            if (esperado) {
                // The tolerance is 1e-15, a rounding apart.
                ASSERT_NEAR(*obtenido, *esperado, 1e-15) << caso.nombre << ", vez " << vez;
            }
        }
        interlocutor.Olvidar();
        // Records in the test report, for each case, how many of the 3000 draws took the numeric
        // path.
        RecordProperty(caso.nombre, numeros);
    }
}

TEST(FuncionPreparada, KeepsAMovedInputWithinWhatItsFunctionAdmits) {
    const FuncionPreparada abierta(ConRango(Continua(0, 100), "<", 0, ">", 1000));
    // With "<" and ">" an input outside is clamped exactly onto the bound, and an input inside
    // stays unchanged.
    EXPECT_EQ(abierta.AlRango(0, -3), 0.0);
    EXPECT_EQ(abierta.AlRango(0, 1200), 1000.0);
    EXPECT_EQ(abierta.AlRango(0, 500), 500.0);
    const FuncionPreparada cerrada(ConRango(Continua(0, 100), "=", 0, "=", 1000));
    // With "=" bounds the moved input stays strictly inside, and FueraDeRango reports it as in
    // range.
    EXPECT_GT(cerrada.AlRango(0, -3), 0.0);
    EXPECT_LT(cerrada.AlRango(0, 1200), 1000.0);
    EXPECT_FALSE(FueraDeRango(cerrada.AlRango(0, -3), cerrada.funcion()));
    EXPECT_FALSE(FueraDeRango(cerrada.AlRango(0, 1200), cerrada.funcion()));

    const FuncionPreparada optativos(
        Optativos(1, {ConRango(Continua(0, 100), "<", 10, ">", 20), Continua(0, 100)}));
    // Slot 0 has its own range of 10 to 20, so 25 becomes 20. Slot 1 has no such range, and 25 is
    // kept.
    EXPECT_EQ(optativos.AlRango(0, 25), 20.0);
    EXPECT_EQ(optativos.AlRango(1, 25), 25.0);
    const FuncionPreparada puntos(Puntuacion({SiNo(0.0, 1.0), Numerico(0.0, 50.0, 0.0, 1.0)}));
    // Slot 1 is the numeric item with bounds 0 and 50, so 60 becomes 50 and -1 becomes 0.
    EXPECT_EQ(puntos.AlRango(1, 60), 50.0);
    EXPECT_EQ(puntos.AlRango(1, -1), 0.0);
}

TEST(FuncionPreparada, VariesOnlyTheNumbersItsFunctionReads) {
    // With cells 1, 2 and empty, slot 1 belongs to the option without a function and slot 2 is
    // empty. Only slot 0 can be varied.
    const FuncionPreparada optativos(Optativos(2, {Continua(0, 100), FuncionValor{}, Continua(0, 100)}));
    const std::vector<ValorEntrada> tresDados = {ValorEntrada::Numero(1), ValorEntrada::Numero(2),
                                                 ValorEntrada()};
    EXPECT_EQ(optativos.RanurasVariables(tresDados), std::vector<int>{0});
    const FuncionPreparada puntos(Puntuacion({SiNo(0.0, 1.0), Numerico(0.0, 50.0, 0.0, 1.0)}));
    const std::vector<ValorEntrada> respuestas = {ValorEntrada::Booleano(true), ValorEntrada::Numero(3)};
    // Only the numeric answer can vary; the yes/no one does not.
    EXPECT_EQ(puntos.RanurasVariables(respuestas), std::vector<int>{1});
    const FuncionPreparada simple(Continua(0, 100));
    EXPECT_EQ(simple.RanurasVariables(std::vector<ValorEntrada>{ValorEntrada::Numero(3)}),
              std::vector<int>{0});
    // An empty cell gives no slot to vary.
    EXPECT_TRUE(simple.RanurasVariables(std::vector<ValorEntrada>{ValorEntrada()}).empty());
}

} // namespace
} // namespace zenta
