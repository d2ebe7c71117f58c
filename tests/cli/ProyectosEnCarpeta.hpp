#pragma once
// A fixture for the verbs that read projects: a folder of the test's own,
// and projects built in code saved into it.
#include "analysis/ProyectosAnalisis.hpp"
#include "core/Proyecto.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"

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

    // The projects every verb refuses: no alternative complete, an
    // evaluation that ends in "Error", a file cut short.
    std::string SinCompletas() {
        Proyecto p = Volteo({"A"}, {{80, 20, 50}});
        Poner(p, 1, {2, 1, 0, 1}, ValorEntrada());
        return Guardar(p, "incompleto.zet");
    }
    std::string ConError() {
        Proyecto p = Volteo({"A"}, {{100, 100, 100}});
        p.modelo.requerimientos[1].peso = 50; // 60 + 50: a total of 1.1
        return Guardar(p, "error.zet");
    }
    static std::string Cortado() {
        return std::string(ZENTA_TEST_DATA) + "/malos/proyecto-corte-alternativas.zet";
    }

    CarpetaTemporal carpeta_;
};

} // namespace zenta::prueba
