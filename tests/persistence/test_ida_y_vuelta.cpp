// Write, read and write again generated projects of every shape: the second
// and third writes give the same bytes and the records read are equal.
#include "persistence/ArchivoProyecto.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::FormaModelo;
using prueba::Subcriterios;

std::string Escribir(const Proyecto& proyecto, char decimal) {
    EscritorClaves e(decimal);
    EscribirProyecto(e, proyecto);
    return e.Tomar();
}

Proyecto Leer(const std::string& texto) {
    prueba::InterlocutorGtest interlocutor;
    auto proyecto = prueba::LeerProyecto(texto, "p.zet", interlocutor);
    EXPECT_TRUE(proyecto);
    return proyecto ? *proyecto : Proyecto{};
}

class IdaYVuelta : public ::testing::TestWithParam<std::tuple<Subcriterios, bool, bool, char>> {};

TEST_P(IdaYVuelta, EscribirLeerYEscribirDaLosMismosBytes) {
    auto [subcriterios, componentes, etapas, decimal] = GetParam();
    FormaModelo forma{subcriterios, componentes, etapas, subcriterios != Subcriterios::Ninguno};
    Proyecto original = prueba::ProyectoPrueba(forma, {"Ñandú", "Otra; con punto y coma", "Vacía"});
    prueba::RellenarValores(original, 1.25);
    // The third alternative keeps empty cells, and one yes/no cell says no.
    original.alternativas[2] = CrearAlternativa(original.modelo, "Vacía");

    const std::string primera = Escribir(original, decimal);
    const Proyecto leido = Leer(primera);
    const std::string segunda = Escribir(leido, decimal);
    const Proyecto releido = Leer(segunda);
    EXPECT_EQ(Escribir(releido, decimal), segunda);
    EXPECT_EQ(releido.modelo, leido.modelo);
    EXPECT_EQ(releido.alternativas, leido.alternativas);
    // Values and names come through the first read unchanged (booleans come
    // back as the numbers -1 and 0).
    ASSERT_EQ(leido.alternativas.size(), original.alternativas.size());
    for (std::size_t a = 0; a < original.alternativas.size(); ++a) {
        EXPECT_EQ(leido.alternativas[a].nombre, original.alternativas[a].nombre);
        RecorrerIndicadores(original.modelo, [&](const PosicionIndicador& p, const NodoRequerimiento&) {
            const auto& antes = Valores(original.alternativas[a], p)->celdas();
            const auto& despues = Valores(leido.alternativas[a], p)->celdas();
            ASSERT_EQ(antes.size(), despues.size());
            for (std::size_t i = 0; i < antes.size(); ++i) {
                EXPECT_EQ(antes[i].esVacio(), despues[i].esVacio());
                if (!antes[i].esVacio())
                    EXPECT_EQ(antes[i].numero(), despues[i].numero());
            }
        });
    }
    EXPECT_EQ(leido.modelo.tieneSubcriterios, subcriterios != Subcriterios::Ninguno);
}

INSTANTIATE_TEST_SUITE_P(
    Formas, IdaYVuelta,
    ::testing::Combine(::testing::Values(Subcriterios::Ninguno, Subcriterios::Todos, Subcriterios::Algunos),
                       ::testing::Bool(), ::testing::Bool(), ::testing::Values(',', '.')));

} // namespace
} // namespace zenta
