#include "exchange/LeerValoresCSV.hpp"

#include "AyudaCsv.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace zenta {
namespace {

using prueba::ProyectoPrueba;
using prueba::Subcriterios;

const PosicionIndicador kSuperficie{1, 1, 0, 1};
const PosicionIndicador kAccesos{1, 1, 0, 3};
const PosicionIndicador kValoracion{1, 2, 0, 1};

bool Leer(const std::string& textoUtf8, Proyecto& copia, char decimal,
          prueba::InterlocutorGtest& interlocutor) {
    return LeerValoresCSVBytes(Utf8ACp1252(textoUtf8), copia, decimal, interlocutor);
}

const ValorEntrada& Total(const Proyecto& p, std::size_t alt, const PosicionIndicador& pos, int ranura = 0) {
    return Valores(p.alternativas[alt], pos)->total(ranura);
}

class LeerValoresCSVDecimal : public ::testing::TestWithParam<char> {};

TEST_P(LeerValoresCSVDecimal, LeeNombresAlternativasYValoresEnLaCeldaTotal) {
    const char decimal = GetParam();
    Proyecto origen = ProyectoPrueba({Subcriterios::Ninguno, true, true}, {"A", "B"});
    prueba::RellenarTotales(origen, 0.5);
    Proyecto copia = ProyectoPrueba({Subcriterios::Ninguno, true, true}, {"X", "Y", "Z"});
    std::string texto = TextoPlantillaCSV(origen, decimal);
    texto = prueba::CambiarLinea(texto, 4, "Nuevo;Otro;Área;m2;1" + std::string(1, decimal) + "5;abc");

    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(texto, copia, decimal, interlocutor));
    EXPECT_TRUE(interlocutor.mensajes().empty());
    ASSERT_EQ(copia.alternativas.size(), 2u);
    EXPECT_EQ(copia.alternativas[1].nombre, "B");
    EXPECT_EQ(copia.modelo.requerimientos[0].nombre, "Calidad"); // the requirement's last row names it
    EXPECT_EQ(copia.modelo.requerimientos[0].hijos[0].nombre, "Diseño");
    EXPECT_EQ(copia.modelo.requerimientos[0].hijos[0].hijos[0].nombre, "Área");
    EXPECT_EQ(Total(copia, 0, kSuperficie), ValorEntrada::Numero(1.5));
    EXPECT_TRUE(Total(copia, 1, kSuperficie).esVacio()); // not a number
    EXPECT_EQ(Total(copia, 1, kAccesos, 1), ValorEntrada::Numero(105.53125));
    EXPECT_TRUE(Total(copia, 1, kAccesos, 2).esVacio());
    // Only the total cell is filled.
    EXPECT_TRUE(Valores(copia.alternativas[0], kSuperficie)->valor(0, 0, 0).esVacio());
}

TEST_P(LeerValoresCSVDecimal, ElOtroSeparadorNoEsNumero) {
    const char decimal = GetParam();
    const char otro = decimal == ',' ? '.' : ',';
    Proyecto origen = ProyectoPrueba({}, {"A"});
    std::string texto = prueba::CambiarLinea(TextoPlantillaCSV(origen, decimal), 4,
                                             std::string("Calidad;Diseño;Superficie;m2;2") + otro + "5");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(texto, copia, decimal, interlocutor));
    EXPECT_TRUE(Total(copia, 0, kSuperficie).esVacio());
}

INSTANTIATE_TEST_SUITE_P(ComaYPunto, LeerValoresCSVDecimal, ::testing::Values(',', '.'));

TEST(LeerValoresCSV, SoloNMayusculaEsNo) {
    Proyecto origen = ProyectoPrueba({}, {"A", "B", "C", "D", "E"});
    std::string texto =
        prueba::CambiarLinea(TextoPlantillaCSV(origen, ','), 11, ";;Certificado;S/N;N;n;s;;S");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(texto, copia, ',', interlocutor));
    const bool esperado[] = {false, true, true, true, true};
    for (std::size_t a = 0; a < 5; ++a)
        EXPECT_EQ(Total(copia, a, kValoracion), ValorEntrada::Booleano(esperado[a])) << a;
}

TEST(LeerValoresCSV, NombresEntreComillasYColumnasVacias) {
    Proyecto origen = ProyectoPrueba({}, {"A;B", "Di \"no\""});
    std::string texto = TextoPlantillaCSV(origen, ',');
    texto = prueba::CambiarLinea(texto, 3,
                                 "Requerimientos;Criterios;Indicadores;unidades;\"A;B\";;\"Di \"\"no\"\"\";");
    texto = prueba::CambiarLinea(texto, 4, "Calidad;Diseño;Superficie;m2;1;99;2;");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    // Padded by the spreadsheet: the other rows reach the last column too.
    ASSERT_TRUE(Leer(prueba::ComoHojaDeCalculo(texto, ','), copia, ',', interlocutor));
    ASSERT_EQ(copia.alternativas.size(), 2u);
    EXPECT_EQ(copia.alternativas[0].nombre, "A;B");
    EXPECT_EQ(copia.alternativas[1].nombre, "Di \"no\"");
    EXPECT_EQ(Total(copia, 1, kSuperficie), ValorEntrada::Numero(2)); // the empty column is skipped
}

TEST(LeerValoresCSV, LeeElArchivoEnDiscoEInformaSiNoExiste) {
    prueba::CarpetaTemporal carpeta("csv-" + std::to_string(__LINE__));
    Proyecto origen = ProyectoPrueba({}, {"Opción"});
    prueba::RellenarTotales(origen);
    ExportarPlantillaCSV(origen, carpeta.Ruta("valores.csv"), ',');
    Proyecto copia = ProyectoPrueba({}, {});
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(LeerValoresCSV(carpeta.Ruta("valores.csv"), copia, ',', interlocutor));
    EXPECT_EQ(copia.alternativas, origen.alternativas);

    EXPECT_FALSE(LeerValoresCSV(carpeta.Ruta("otro.csv"), copia, ',', interlocutor));
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    EXPECT_EQ(interlocutor.mensajes()[0].titulo, "ZENTA: error");
    EXPECT_EQ(interlocutor.mensajes()[0].texto.rfind("Error 53 al leer el fichero de valores.\r\n", 0), 0u);
}

struct CasoFallo {
    const char* nombre;
    std::function<std::string(const std::string&)> cambiar;
    std::string registro; // "title: text" the user sees
};

TEST(LeerValoresCSV, CadaFalloSeInformaYNoCambiaLaCopia) {
    using prueba::CambiarLinea;
    const std::string cabecera = "Requerimientos;Criterios;Indicadores;unidades;";
    const CasoFallo casos[] = {
        {"alternativas repetidas",
         [&](const std::string& t) { return CambiarLinea(t, 3, cabecera + "A;B;A"); },
         "ZENTA: error: Existen dos alternativas con el mismo nombre.\n"},
        {"fin antes de tiempo", [](const std::string& t) { return t.substr(0, t.rfind("Entorno")); },
         "ZENTA: error: Error 62 al leer el fichero de valores.\r\nLa entrada pasa del final del archivo "
         "(línea 15).\n"},
        {"sin cabecera", [](const std::string& t) { return t.substr(0, t.find("Requerimientos")); },
         "ZENTA: error: Error 62 al leer el fichero de valores.\r\nLa entrada pasa del final del archivo "
         "(línea 4).\n"},
        {"archivo vacío", [](const std::string&) { return std::string(); },
         "ZENTA: error: Error 62 al leer el fichero de valores.\r\nLa entrada pasa del final del archivo "
         "(línea 4).\n"},
        {"fila corta", [](const std::string& t) { return CambiarLinea(t, 5, "Calidad;Diseño;Ruido;dB;1"); },
         "ZENTA: error: Error 9 al leer el fichero de valores.\r\nSubíndice fuera del intervalo (línea "
         "6).\n"},
        {"fila de opción corta", [](const std::string& t) { return CambiarLinea(t, 8, ";;Ascensor"); },
         "ZENTA: error: Error 9 al leer el fichero de valores.\r\nSubíndice fuera del intervalo (línea "
         "9).\n"},
        {"marca sin columnas", [](const std::string& t) { return CambiarLinea(t, 10, "Calidad;Coste"); },
         "ZENTA: error: Error 9 al leer el fichero de valores.\r\nSubíndice fuera del intervalo (línea "
         "11).\n"},
        {"cabecera con subcriterios",
         [](const std::string& t) {
             return CambiarLinea(t, 3, "Requerimientos;Criterios;Subcriterios;Indicadores;unidades;A;B");
         },
         "ZENTA USUARIO: Uno de los proyectos tiene subcriterios, y el otro no. Es imposible realizar la "
         "importación "
         "de datos\n"},
    };
    Proyecto origen = ProyectoPrueba({}, {"A", "B"});
    prueba::RellenarTotales(origen);
    const std::string texto = TextoPlantillaCSV(origen, ',');
    for (const auto& caso : casos) {
        Proyecto copia = origen;
        prueba::InterlocutorGtest interlocutor;
        EXPECT_FALSE(Leer(caso.cambiar(texto), copia, ',', interlocutor)) << caso.nombre;
        EXPECT_EQ(interlocutor.Registro(), caso.registro) << caso.nombre;
        EXPECT_EQ(copia.modelo, origen.modelo) << caso.nombre;
        EXPECT_EQ(copia.alternativas, origen.alternativas) << caso.nombre;
    }
}

TEST(LeerValoresCSV, ArchivoDeCuatroColumnasEnModeloConSubcriterios) {
    Proyecto cuatro = ProyectoPrueba({}, {"A"});
    Proyecto cinco = ProyectoPrueba({Subcriterios::Todos}, {"A"});
    prueba::InterlocutorGtest interlocutor;
    EXPECT_FALSE(Leer(TextoPlantillaCSV(cuatro, ','), cinco, ',', interlocutor));
    EXPECT_EQ(interlocutor.Registro(),
              "ZENTA USUARIO: Uno de los proyectos tiene subcriterios, y el otro no. Es "
              "imposible realizar la importación de datos\n");
}

TEST(LeerValoresCSV, MarcaQueNoCorrespondeALaFuncionNoSeSaleDeSusRanuras) {
    // Optional indicators without options: a plain row where the marker should be.
    Proyecto origen = ProyectoPrueba({}, {"A"});
    auto& accesos = origen.modelo.requerimientos[0].hijos[0].hijos[2].funcion;
    accesos.optativos.clear();
    origen.alternativas = {CrearAlternativa(origen.modelo, "A")};
    std::string texto = TextoPlantillaCSV(origen, ',');
    texto = prueba::CambiarLinea(texto, 6, "Calidad;Diseño;Accesos;ud;4");
    Proyecto copia = origen;
    prueba::InterlocutorGtest interlocutor;
    EXPECT_TRUE(Leer(texto, copia, ',', interlocutor));
    EXPECT_EQ(Valores(copia.alternativas[0], kAccesos)->numValores(), 0);
}

TEST(LeerValoresCSV, LineasSobrantesAlFinalNoCuentan) {
    Proyecto origen = ProyectoPrueba({}, {"A"});
    prueba::RellenarTotales(origen);
    Proyecto copia = ProyectoPrueba({}, {});
    prueba::InterlocutorGtest interlocutor;
    ASSERT_TRUE(Leer(TextoPlantillaCSV(origen, ',') + ";;;;\r\n\r\n", copia, ',', interlocutor));
    EXPECT_EQ(copia.alternativas, origen.alternativas);
}

} // namespace
} // namespace zenta
