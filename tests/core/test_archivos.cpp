#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::CarpetaTemporal;

TEST(ArchivoAtomico, LasPiezasFormanElArchivoAlConfirmar) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "proyecto.zet";
    GuardarArchivoAtomico(ruta, "anterior");
    {
        ArchivoAtomico archivo(ruta);
        archivo.Escribir("uno ");
        archivo.Escribir("");
        archivo.Escribir("dos");
        EXPECT_EQ(LeerArchivoCompleto(ruta), "anterior"); // nothing shows before the rename
        archivo.Confirmar();
    }
    EXPECT_EQ(LeerArchivoCompleto(ruta), "uno dos");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.ruta()), {}), 1);
}

TEST(ArchivoAtomico, SinConfirmarElDestinoQuedaComoEstabaYNoQuedaTemporal) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "proyecto.zet";
    GuardarArchivoAtomico(ruta, "anterior");
    try {
        ArchivoAtomico archivo(ruta);
        archivo.Escribir("a medias");
        throw ErrorZenta(error::kArgumentoNoValido, "clave");
    } catch (const ErrorZenta&) {
    }
    EXPECT_EQ(LeerArchivoCompleto(ruta), "anterior");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.ruta()), {}), 1);
}

TEST(ArchivoAtomico, UnaCarpetaQueNoExisteFallaAlAbrir) {
    CarpetaTemporal carpeta;
    EXPECT_THROW(ArchivoAtomico(carpeta / "no/existe.zet"), ErrorZenta);
}

} // namespace
} // namespace zenta
