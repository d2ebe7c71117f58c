// Value functions: range test, continuous, steps, optional indicators,
// scoring, and the messages around them.
#include "evaluation/FuncionesValor.hpp"
#include "ConstructorProyecto.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zenta {
namespace {

using prueba::Continua;
using prueba::UnValor;

// Marks an expected "no value". NaN never compares equal, so Comprobar tests for it with isnan.
constexpr double kSinValor = std::numeric_limits<double>::quiet_NaN();

// Expected outcome: a number, or NaN for no value; error for "Error".
struct Esperado {
    // The default is "no value". Cases write {x} for a number or {.error = true} for an error;
    // error takes precedence over valor.
    double valor = kSinValor;
    bool error = false;
};

// Checks one outcome against its expectation and tags each failure with the case text. ASSERT_TRUE
// returns only from this helper, so the caller's later checks still run. The 1e-7 tolerance
// matches expected values written to seven decimals.
void Comprobar(const Resultado& r, const Esperado& e, const std::string& caso) {
    if (e.error) {
        EXPECT_TRUE(r.esError()) << caso;
    } else if (std::isnan(e.valor)) {
        EXPECT_TRUE(r.esVacio()) << caso;
    } else {
        ASSERT_TRUE(r.esNumero()) << caso;
        EXPECT_NEAR(r.valor(), e.valor, 1e-7) << caso;
    }
}

Cota Limite(const char* signo, double numero) {
    return Cota{signo, numero};
}

// Fixture for evaluating one value function as indicator I1C1R1. It uses a message collector and
// ',' as the decimal separator, so parameters print as "2,5".
struct Evaluar {
    prueba::InterlocutorGtest interlocutor;
    ContextoEvaluacion contexto{interlocutor, ','};
    Alternativa alternativa;

    Resultado Con(const FuncionValor& f, ValoresIndicador valores) {
        // Reset before every call, so each call's check sees only the marking made by that
        // evaluation.
        alternativa.incompleta = false;
        return AplicarFuncionValor("I1C1R1", alternativa, valores, f, contexto);
    }
    // Wraps a number into a single-slot total cell.
    Resultado Con(const FuncionValor& f, double x) { return Con(f, UnValor(ValorEntrada::Numero(x))); }
};

// At the minimum, "<" admits the limit and "=" excludes it; at the maximum, ">" admits it and "="
// excludes it. For example, a minimum of "=" 0 puts 0 out of range and 0.1 in range. Unknown
// relation signs and absent limits exclude nothing, even 1e300.
TEST(FueraDeRango, RelationsAdmitOrExcludeTheLimit) {
    struct Caso {
        std::optional<Cota> minimo, maximo;
        double x;
        bool fuera;
    } casos[] = {
        {Limite("<", 0), {}, 0, false},
        {Limite("<", 0), {}, -0.1, true},
        {Limite("=", 0), {}, 0, true},
        {Limite("=", 0), {}, 0.1, false},
        {{}, Limite(">", 10), 10, false},
        {{}, Limite(">", 10), 10.5, true},
        {{}, Limite("=", 10), 10, true},
        {{}, Limite("=", 10), 9.99, false},
        {Limite("x", 0), Limite("?", 1), -5, false}, // unknown relations test nothing
        {{}, {}, 1e300, false},
        {Limite("<", 0), Limite(">", 1), 2, true},
    };
    // A fresh function is built for each case, carrying only the limits under test.
    for (const auto& caso : casos) {
        FuncionValor f;
        f.minimo = caso.minimo;
        f.maximo = caso.maximo;
        EXPECT_EQ(FueraDeRango(caso.x, f), caso.fuera) << "x = " << caso.x;
    }
}

// Inputs beyond either point clamp to 0 or 1, and the direction follows which point is the
// maximum: with points 100 then 0, -1 lies beyond the maximum and gives 1. None of these cases
// produces a message or marks the alternative, including the degenerate ones that give no value.
TEST(FuncionContinua, ValuesOutsideAndInsideTheInterval) {
    struct Caso {
        FuncionValor f;
        double x;
        Esperado esperado;
        bool incompleta;
    } casos[] = {
        {Continua(0, 100, 100), 150, {1.0}, false},
        {Continua(0, 100, 100), -5, {0.0}, false},
        {Continua(0, 100, 100), 100, {1.0}, false},
        {Continua(0, 100, 100), 0, {0.0}, false},
        {Continua(0, 100, 100), 50, {0.6224593}, false}, // (1 - e^-0.5) / (1 - e^-1)
        {Continua(100, 0, 100), -1, {1.0}, false},       // decreasing: beyond the maximum point
        {Continua(100, 0, 100), 101, {0.0}, false},
        {Continua(100, 0, 100), 50, {0.6224593}, false},
        {Continua(0, 100, 0), 150, {1.0}, false},    // C = 0 is never needed outside
        {Continua(5, 5, 1), 5, {}, false},           // Xmin = Xmax: no value, no message
        {Continua(0, 100, 100, 0.0), 50, {}, false}, // K = 0 likewise
    };
    // A fresh fixture per case keeps messages and marking from carrying over between cases.
    for (auto& caso : casos) {
        Evaluar e;
        Comprobar(e.Con(caso.f, caso.x), caso.esperado, "x = " + std::to_string(caso.x));
        EXPECT_EQ(e.alternativa.incompleta, caso.incompleta);
        EXPECT_TRUE(e.interlocutor.mensajes().empty()) << e.interlocutor.Registro();
    }
}

// The same fixture is reused, but Con clears incompleta first, so each EXPECT_TRUE reflects only
// the call before it. Neither case raises a message.
TEST(FuncionContinua, OutOfRangeOrEmptyInputMarksTheAlternative) {
    FuncionValor f = Continua(0, 100, 100);
    f.minimo = Limite("=", 0);
    Evaluar e;
    Comprobar(e.Con(f, 0), {}, "x at an excluded limit");
    EXPECT_TRUE(e.alternativa.incompleta);
    Comprobar(e.Con(f, UnValor(ValorEntrada())), {}, "empty cell");
    EXPECT_TRUE(e.alternativa.incompleta);
    EXPECT_TRUE(e.interlocutor.mensajes().empty());
}

// Bad parameters give an error plus a single warning that lists C, P, K and both satisfaction
// points. An empty parameter prints as nothing after "=", and K 2.5 prints as "2,5" under the ','
// separator.
TEST(FuncionContinua, ParameterFaultsShowTheirMessageAndFail) {
    struct Caso {
        FuncionValor f;
        std::string parametros;
    } casos[] = {
        {Continua(0, 100, 0.0, 2.5, 1), "\r\tC = 0\r\tP = 1\r\tK = 2,5\r\tMáxima satisfacción = 100"
                                        "\r\tMínima satisfacción = 0"},
        {[] {
             // K is left empty and the maximum point is removed, so two parameters are missing.
             auto f = Continua(0, 100, 3, {}, 1);
             f.puntoMaximo.reset();
             return f;
         }(),
         "\r\tC = 3\r\tP = 1\r\tK = \r\tMáxima satisfacción = \r\tMínima satisfacción = 0"},
    };
    for (auto& caso : casos) {
        Evaluar e;
        Comprobar(e.Con(caso.f, 50), {.error = true}, caso.parametros);
        // Stops this case before mensajes()[0] is read when no message was raised.
        ASSERT_EQ(e.interlocutor.mensajes().size(), 1u);
        const Mensaje& m = e.interlocutor.mensajes()[0];
        EXPECT_EQ(m.titulo, "ZENTA: indicador I1C1R1");
        EXPECT_EQ(m.icono, Icono::Advertencia);
        EXPECT_EQ(m.texto,
                  "Existe un error en la función de valor que impide el cálculo del valor del indicador "
                  "I1C1R1:" +
                      caso.parametros + "\r\rPor favor, revise el modelo en el módulo programador.");
    }
}

// The inputs form a grid of 24 C and K pairs with P 0.3 and x at the maximum point 0.7. Each must
// come back as 1 within tolerance and raise no "above 1" message.
TEST(FuncionContinua, ResultAHairAboveOneIsOne) {
    // At the point of maximum satisfaction the formula may give 1 + 2e-16.
    for (double c : {0.1, 0.3, 0.7, 3.0, 7.0, 13.0}) {
        for (double k : {0.1, 0.5, 2.0, 9.0}) {
            Evaluar e;
            Comprobar(e.Con(Continua(0.1, 0.7, c, k, 0.3), 0.7), {1.0}, "C = " + std::to_string(c));
            EXPECT_TRUE(e.interlocutor.mensajes().empty()) << e.interlocutor.Registro();
        }
    }
}

// Arithmetic failures give no value, which is not an error result, and one critical message. That
// message starts with "Error N" and ends with a description closed by a period; the inline notes
// give the cause behind each number.
TEST(FuncionContinua, ArithmeticFailuresAreRunTimeFailures) {
    struct Caso {
        FuncionValor f;
        int numero;
    } casos[] = {
        {Continua(0, 100, -100, 1, 0.5), 5}, // power of a negative base
        {Continua(0, 100, 1, -1000, 1), 6},  // exp overflows
        {Continua(0, 100, {}, 1, 1), 13},    // empty C
        {Continua(0, 100, 100, 1, {}), 13},  // empty P
        {Continua(0, 100, 100, 1, -1), 11},  // 0 to a negative power at... x = Xmin
    };
    for (auto& caso : casos) {
        Evaluar e;
        // Error 11 needs x at Xmin = 0, with any minimum limit cleared so that the range test
        // cannot stop x = 0 before the formula runs.
        double x = caso.numero == 11 ? 0.0 : 50.0;
        if (caso.numero == 11)
            caso.f.puntoMinimo = 0.0, caso.f.minimo.reset();
        Comprobar(e.Con(caso.f, x), {}, "error " + std::to_string(caso.numero));
        ASSERT_EQ(e.interlocutor.mensajes().size(), 1u) << caso.numero;
        const Mensaje& m = e.interlocutor.mensajes()[0];
        EXPECT_EQ(m.titulo, "ZENTA: Error");
        EXPECT_EQ(m.icono, Icono::Critico);
        // rfind with position 0 returns 0 only when the text starts with the prefix.
        EXPECT_EQ(m.texto.rfind(
                      "Error " + std::to_string(caso.numero) +
                          " al aplicar la función de valor en el valor introducido en el módulo usuario.\r\n",
                      0),
                  0u)
            << m.texto;
        EXPECT_EQ(m.texto.back(), '.');
    }
}

FuncionValor Escalones(std::vector<Escalon> escalones) {
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    f.escalones = std::move(escalones);
    return f;
}

// The first step whose bounds admit x gives its value. In steps, "=" admits its bound and "<" as
// an upper bound excludes it, so 0 gives 0.2, 4.9 gives 0.2 and 5 gives 0.8. Inputs outside every
// step (11 and -1) give no value and no message.
TEST(FuncionEscalon, FirstMatchingStepGivesItsValue) {
    FuncionValor f =
        Escalones({{Limite("=", 0), Limite("<", 5), 0.2}, {Limite("=", 5), Limite("=", 10), 0.8}});
    FuncionValor decimales =
        Escalones({{Limite("=", 0), Limite("=", 2.5), 0.3}, {Limite(">", 2.5), {}, 0.9}});
    FuncionValor abierta = Escalones({{Limite("=", 0), Limite("<", 5), 0.2}});
    struct Caso {
        // Cases hold references to the local functions above, which outlive the loop.
        const FuncionValor& f;
        double x;
        Esperado esperado;
    } casos[] = {
        {f, 5, {0.8}},           {f, 10, {0.8}}, {f, 4.9, {0.2}}, {f, 0, {0.2}}, {f, 11, {}}, {f, -1, {}},
        {decimales, 2, {0.3}},   // a bound of 2.5 compares as 2
        {decimales, 2.2, {0.9}}, // beyond 2 the second step (no end) applies
        {decimales, 1e9, {0.9}},
    };
    for (const auto& caso : casos) {
        Evaluar e;
        Comprobar(e.Con(caso.f, caso.x), caso.esperado, "x = " + std::to_string(caso.x));
        EXPECT_TRUE(e.interlocutor.mensajes().empty());
    }
    // An open end of the last step points past the steps: a run-time failure.
    Evaluar e;
    Comprobar(e.Con(abierta, 5), {}, "past the last step");
    ASSERT_EQ(e.interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(e.interlocutor.mensajes()[0].texto.rfind("Error 9 ", 0), 0u);
}

// The step admits 10, yet the range limit "=" 10 excludes it first, so the result is no value with
// the alternative marked.
TEST(FuncionEscalon, OutOfRangeMarksTheAlternative) {
    FuncionValor f = Escalones({{Limite("=", 0), Limite("=", 10), 0.5}});
    f.maximo = Limite("=", 10);
    Evaluar e;
    Comprobar(e.Con(f, 10), {}, "excluded upper limit");
    EXPECT_TRUE(e.alternativa.incompleta);
}

// Every option is continuous over 0 to 10 with C 10, so 10 scores 1 and 0 scores 0. aValorar sets
// how many options must be filled.
FuncionValor Optativos(int aValorar, int cuantos) {
    FuncionValor f;
    f.tipo = TipoFuncion::Optativos;
    f.identificador = "I1C1R1";
    f.optativosAValorar = aValorar;
    for (int i = 0; i < cuantos; ++i)
        f.optativos.push_back({"Opción " + std::to_string(i + 1), Continua(0, 10, 10)});
    return f;
}

// One total-cell slot per entry, in order.
ValoresIndicador Celdas(std::vector<ValorEntrada> celdas) {
    ValoresIndicador v(1, 1, static_cast<int>(celdas.size()));
    for (std::size_t i = 0; i < celdas.size(); ++i)
        v.total(static_cast<int>(i)) = celdas[i];
    return v;
}

// Exactly two of the three options must be filled; the result is then the mean of their values.
// For example, 10 and 0 give (1 + 0) / 2 = 0.5, and 10 and 20 give 1 because 20 clamps to 1. One
// or three filled options give no value and mark the alternative. An out-of-range -1 still counts
// toward the two but scores 0, so the mean is again 0.5.
TEST(FuncionOptativos, ExactlyTheNumberToValueGivesTheMean) {
    auto n = [](double x) { return ValorEntrada::Numero(x); };
    ValorEntrada vacio;
    struct Caso {
        std::vector<ValorEntrada> celdas;
        Esperado esperado;
        bool incompleta;
    } casos[] = {
        {{n(10), vacio, n(0)}, {0.5}, false},  {{n(10), n(20), vacio}, {1.0}, false},
        {{n(10), vacio, vacio}, {}, true},     {{n(10), n(10), n(10)}, {}, true},
        {{n(10), n(-1), vacio}, {0.5}, false}, // an option out of its range adds nothing
    };
    for (const auto& caso : casos) {
        Evaluar e;
        Comprobar(e.Con(Optativos(2, 3), Celdas(caso.celdas)), caso.esperado, "optional");
        EXPECT_EQ(e.alternativa.incompleta, caso.incompleta);
    }
}

// Option 2's C = 0 first raises a parameter message titled with the option code, then a run-time
// error 13 message. The indicator ends with no value, not an error.
TEST(FuncionOptativos, FailingOptionEndsTheIndicatorAsRunTimeFailure) {
    FuncionValor f = Optativos(1, 2);
    f.optativos[1].funcion = Continua(0, 10, 0.0);
    Evaluar e;
    Comprobar(e.Con(f, Celdas({ValorEntrada(), ValorEntrada::Numero(5)})), {}, "C = 0 in option 2");
    ASSERT_EQ(e.interlocutor.mensajes().size(), 2u);
    EXPECT_EQ(e.interlocutor.mensajes()[0].titulo, "ZENTA: indicador O2I1C1R1");
    EXPECT_EQ(e.interlocutor.mensajes()[1].texto.rfind("Error 13 al aplicar la función de valor en el valor "
                                                       "introducido en el módulo usuario.\r\n",
                                                       0),
              0u);
}

// With zero options to value, the mean divides by zero: no value and error 11.
TEST(FuncionOptativos, NothingToValueIsADivisionByZero) {
    Evaluar e;
    Comprobar(e.Con(Optativos(0, 2), Celdas({ValorEntrada(), ValorEntrada()})), {}, "_OPT_SEL = 0");
    ASSERT_EQ(e.interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(e.interlocutor.mensajes()[0].texto.rfind("Error 11 ", 0), 0u);
}

// Called directly with '.' as the separator. A boolean true is rewritten in place as -1, which is
// the minimum point of -1 to 1 and so scores 0. An empty cell, or a scoring function that an
// option does not handle, gives no value, and none of these three raises a message.
TEST(AplicarFuncionOptativo, OptionOutcomesAndMessages) {
    prueba::InterlocutorGtest interlocutor;
    ContextoEvaluacion contexto{interlocutor, '.'};
    ValorEntrada si = ValorEntrada::Booleano(true);
    Comprobar(AplicarFuncionOptativo("O1I1", si, Continua(-1, 1, 2), contexto), {0.0}, "yes is -1");
    EXPECT_TRUE(si.esNumero()) << "the cell takes its real-number form";
    EXPECT_EQ(si.numero(), -1.0);

    ValorEntrada vacio;
    Comprobar(AplicarFuncionOptativo("O1I1", vacio, Continua(0, 1), contexto), {}, "empty");
    ValorEntrada cinco = ValorEntrada::Numero(5);
    FuncionValor puntuacion = Continua(0, 10, 10);
    puntuacion.tipo = TipoFuncion::Puntuacion;
    Comprobar(AplicarFuncionOptativo("O1I1", cinco, puntuacion, contexto), {}, "not continuous nor steps");
    EXPECT_TRUE(interlocutor.mensajes().empty());

    // A step value of 1.5 is above 1, giving an error and a message that names the option code
    // O2I1.
    FuncionValor fuera = Escalones({{Limite("=", 0), Limite("=", 10), 1.5}});
    Comprobar(AplicarFuncionOptativo("O2I1", cinco, fuera, contexto), {.error = true}, "step value 1.5");
    ValorEntrada menos = ValorEntrada::Numero(-2);
    // A step with no bounds matches any input, so -2 reaches the value -0.5, which is below 0.
    Comprobar(AplicarFuncionOptativo("O3I1", menos, Escalones({{{}, {}, -0.5}}), contexto), {.error = true},
              "-0.5");
    ASSERT_EQ(interlocutor.mensajes().size(), 2u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: indicador O2I1");
    EXPECT_EQ(interlocutor.mensajes()[0].texto,
              "El valor normalizado del indicador optativo O2I1 es superior a 1.\r"
              "Por favor, vuelva a compilar el modelo en el módulo programador.");
    EXPECT_EQ(interlocutor.mensajes()[1].texto,
              "El valor normalizado del indicador optativo O3I1 es inferior a 0.\r"
              "Por favor, vuelva a compilar el modelo en el módulo programador.");
}

// Run-time failures inside options use their own wording, which mentions optional indicators, and
// the description follows after "\r\n".
TEST(AplicarFuncionOptativo, RunTimeFailureHasItsOwnMessage) {
    prueba::InterlocutorGtest interlocutor;
    ContextoEvaluacion contexto{interlocutor, ','};
    ValorEntrada cinco = ValorEntrada::Numero(5);
    Comprobar(AplicarFuncionOptativo("O1I1", cinco, Continua(0, 10, -10, 1, 0.5), contexto), {}, "NaN");
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].texto,
              "Error 5 al aplicar la función de valor en el valor introducido en indicadores optativos en el "
              "módulo "
              "usuario.\r\nLlamada a procedimiento o argumento no válidos.");
}

// A boolean element scores its "no" or "yes" points and has no numeric range.
ElementoPuntuacion Booleano(double no, double si) {
    return {TipoElemento::Booleana, "¿Cumple?", {}, {}, no, si};
}
// The case where 4 on 0 to 10 with 0 to 5 points yields 2 points is consistent with min + (x -
// min) / (max - min) · (max points - min points) interpolation.
ElementoPuntuacion Numerico(double min, double max, double vln, double vls) {
    return {TipoElemento::Numerica, "Cantidad", min, max, vln, vls};
}

// The summed points are valued by a continuous function over 0 to 10 with C 10.
FuncionValor Puntuacion(std::vector<ElementoPuntuacion> elementos) {
    FuncionValor f = Continua(0, 10, 10);
    f.tipo = TipoFuncion::Puntuacion;
    f.elementos = std::move(elementos);
    return f;
}

// -1 counts as yes, giving 10 points and so 1. An empty boolean still marks the alternative, but
// 20 on the numeric element gives 10 points, so the value is 1. A 7 in the boolean scores nothing
// and marks the alternative. With the limit "=" 10, a sum of 10 is excluded.
TEST(FuncionPuntuacion, PointsAreSummedThenValued) {
    auto n = [](double x) { return ValorEntrada::Numero(x); };
    auto b = [](bool x) { return ValorEntrada::Booleano(x); };
    FuncionValor f = Puntuacion({Booleano(0, 10), Numerico(0, 10, 0, 5)});
    FuncionValor limitada = f;
    limitada.maximo = Limite("=", 10);
    struct Caso {
        const FuncionValor& f;
        std::vector<ValorEntrada> celdas;
        Esperado esperado;
        bool incompleta;
    } casos[] = {
        {f, {b(true), n(0)}, {1.0}, false}, // 10 points, the maximum point
        {f, {n(-1), n(0)}, {1.0}, false},   // -1 read back from a file is yes
        {f, {b(false), n(0)}, {0.0}, false},
        {f, {n(0), n(4)}, {0.2867637}, false},     // 2 points: (1 - e^-0.2) / (1 - e^-1)
        {f, {ValorEntrada(), n(20)}, {1.0}, true}, // boolean left empty: the rest is still summed
        {f, {n(7), n(0)}, {0.0}, true},            // neither yes nor no
        {limitada, {b(true), n(0)}, {}, true},     // S = 10 is outside "=" 10
    };
    for (const auto& caso : casos) {
        Evaluar e;
        Comprobar(e.Con(caso.f, Celdas(caso.celdas)), caso.esperado, "scoring");
        EXPECT_EQ(e.alternativa.incompleta, caso.incompleta);
    }
}

// A numeric element whose max equals its min divides by zero: no value, and error 11 with its
// description.
TEST(FuncionPuntuacion, NumericElementWithMaxEqualToMinIsADivisionByZero) {
    Evaluar e;
    Comprobar(e.Con(Puntuacion({Numerico(3, 3, 0, 5)}), Celdas({ValorEntrada::Numero(1)})), {}, "max = min");
    ASSERT_EQ(e.interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(e.interlocutor.mensajes()[0].texto,
              "Error 11 al aplicar la función de valor en el valor introducido en el módulo usuario.\r\n"
              "División por cero.");
}

// Steps with no bounds return the given value for x = 1. Excess within 1e-12 snaps to 0 or 1
// silently, while 1.01 or -0.01 gives an error with a message asking to recompile the model.
TEST(BoundsOfTheResult, BelowZeroAndAboveOneFailWithTheirMessage) {
    struct Caso {
        double valor;
        Esperado esperado;
        std::string mensaje;
    } casos[] = {
        {0.0, {0.0}, ""},
        {1.0, {1.0}, ""},
        {1.0 + 1e-12, {1.0}, ""},
        {-1e-12, {0.0}, ""},
        {1.01, {.error = true}, "El valor normalizado del indicador I1C1R1 es superior a 1."},
        {-0.01, {.error = true}, "El valor normalizado del indicador I1C1R1 es inferior a 0."},
    };
    for (const auto& caso : casos) {
        Evaluar e;
        Resultado r = e.Con(Escalones({{{}, {}, caso.valor}}), 1);
        Comprobar(r, caso.esperado, std::to_string(caso.valor));
        // Every numeric result must lie within 0 and 1.
        if (r.esNumero())
            EXPECT_TRUE(r.valor() >= 0.0 && r.valor() <= 1.0);
        if (caso.mensaje.empty()) {
            EXPECT_TRUE(e.interlocutor.mensajes().empty());
        } else {
            ASSERT_EQ(e.interlocutor.mensajes().size(), 1u);
            EXPECT_EQ(e.interlocutor.mensajes()[0].titulo, "ZENTA: indicador I1C1R1");
            EXPECT_EQ(e.interlocutor.mensajes()[0].texto,
                      caso.mensaje + "\rPor favor, vuelva a compilar el modelo en el módulo programador.");
        }
    }
}

// A default-constructed function gives no value and raises no message.
TEST(FuncionNinguna, GivesNoValue) {
    Evaluar e;
    FuncionValor f;
    Comprobar(e.Con(f, 3), {}, "none");
    EXPECT_TRUE(e.interlocutor.mensajes().empty());
}

// Only the total cell's slots are counted. A number 0 and a boolean false both count as filled,
// while a value in another cell is ignored.
TEST(ContarOptativosSeleccionados, CountsTheNonEmptyElementsOfTheTotalCell) {
    ValoresIndicador v(2, 3, 3);
    v.valor(0, 0, 0) = ValorEntrada::Numero(1); // not the total cell
    EXPECT_EQ(ContarOptativosSeleccionados(v), 0);
    v.total(0) = ValorEntrada::Numero(0);
    v.total(2) = ValorEntrada::Booleano(false);
    EXPECT_EQ(ContarOptativosSeleccionados(v), 2);
}

} // namespace
} // namespace zenta
