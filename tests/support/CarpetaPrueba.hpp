#pragma once
// GoogleTest fixture with a temporary folder of its own.
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

namespace zenta::prueba {

class CarpetaPrueba : public ::testing::Test {
protected:
    std::string Ruta(const std::string& nombre) const { return carpeta_ / nombre; }
    const std::filesystem::path& carpeta() const { return carpeta_.ruta(); }

private:
    CarpetaTemporal carpeta_;
};

} // namespace zenta::prueba
