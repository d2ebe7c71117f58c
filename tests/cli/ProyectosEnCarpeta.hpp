#pragma once
// A fixture for the verbs that read projects: a folder of the test's own,
// and projects built in code saved into it.
#include "core/Proyecto.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zenta::prueba {

class ProyectosEnCarpeta : public ::testing::Test {
protected:
    explicit ProyectosEnCarpeta(const std::string& prefijo)
        : carpeta_(prefijo + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    std::string Guardar(const Proyecto& proyecto, const std::string& nombre) {
        InterlocutorGtest interlocutor;
        EXPECT_TRUE(GuardarProyecto(carpeta_ / nombre, proyecto, ',', interlocutor));
        return carpeta_ / nombre;
    }
    std::string Ruta(const std::string& nombre) const { return carpeta_ / nombre; }

    CarpetaTemporal carpeta_;
};

} // namespace zenta::prueba
