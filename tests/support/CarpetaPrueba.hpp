#pragma once
// GoogleTest fixture with a temporary folder named after the running test.
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

namespace zenta::prueba {

class CarpetaPrueba : public ::testing::Test {
protected:
    CarpetaPrueba()
        : carpeta_(std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    std::string Ruta(const std::string& nombre) const { return carpeta_.Ruta(nombre); }
    const std::filesystem::path& carpeta() const { return carpeta_.ruta(); }

private:
    CarpetaTemporal carpeta_;
};

} // namespace zenta::prueba
