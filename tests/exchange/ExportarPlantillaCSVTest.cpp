/*
 * Checks the values template exported as CSV: three notice lines, a header row with one column per
 * alternative, and one row per valued indicator, with optional and score groups heading their
 * members. Texts holding a semicolon or a quote are quoted, values use the chosen decimal sign and
 * their ordinary text form, and booleans print as S or N. The file is written in code page 1252
 * with CR LF line ends, and a failed write throws without leaving a file. The Lineas helper reads
 * the text back the way the import does, by converting it and then splitting it into lines.
 */
#include "exchange/ExportarPlantillaCSV.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Texto.hpp"
#include "exchange/CamposCsv.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::FormaModelo;
using prueba::ProyectoPrueba;
using prueba::Subcriterios;

const std::string kAviso = "IMPORTANTE: cualquier modificación de los campos de texto existentes implicará "
                           "una modificación 'no deseada' "
                           "del árbol  de requerimientos.\r\n"
                           "Si desea cambiar algún texto hágalo en la aplicación ZENTA Programador. "
                           "Igualmente, no añada líneas adicionales "
                           "al fichero.\r\n"
                           "\r\n";

// The template's lines, split as the import splits them.
std::vector<std::string> Lineas(const Proyecto& proyecto, char decimal = ',') {
    // Converting to code page 1252 and then splitting with LineasCsv mirrors how the written file
    // is read back.
    return LineasCsv(Utf8ACp1252(TextoPlantillaCSV(proyecto, decimal)));
}

TEST(ExportarPlantillaCSV, CuatroColumnasConTodosLosTiposDeFuncion) {
    Proyecto proyecto = ProyectoPrueba();
    prueba::RellenarTotales(proyecto);
    // A group row carries its marker in place of the unit and the values, and its members follow
    // with the first two columns empty. An indicator with no value leaves its cells empty.
    EXPECT_EQ(TextoPlantillaCSV(proyecto, ','),
              kAviso + "Requerimientos;Criterios;Indicadores;unidades;A;B\r\n"
                       "Calidad;Diseño;Superficie;m2;1;101\r\n"
                       "Calidad;Diseño;Ruido;dB;2,25;102,25\r\n"
                       "Calidad;Diseño;Accesos;***OPTATIVOS (valorar 2 de 3)***\r\n"
                       ";;Rampa;m;3,5;103,5\r\n"
                       ";;Ascensor;s;3,53125;103,53125\r\n"
                       ";;Escalera mecánica;;;\r\n"
                       "Calidad;Coste;Valoración;***PUNTUACION***\r\n"
                       ";;Certificado;S/N;N;S\r\n"
                       ";;Nota;0<V<10;4,78125;104,78125\r\n"
                       "Calidad;Coste;Observación;ud;6;106\r\n"
                       "Entorno;Energía;Demanda;kWh/m2;7,25;107,25\r\n");
}

TEST(ExportarPlantillaCSV, CincoColumnasCuandoTodosLosCriteriosTienenSubcriterios) {
    Proyecto proyecto = ProyectoPrueba({Subcriterios::Todos}, {"A"});
    prueba::RellenarTotales(proyecto);
    auto lineas = Lineas(proyecto, '.');
    // Three notice lines, the header and eleven data rows.
    ASSERT_EQ(lineas.size(), 15u);
    EXPECT_EQ(lineas[3], "Requerimientos;Criterios;Subcriterios;Indicadores;unidades;A");
    EXPECT_EQ(lineas[4], "Calidad;Diseño;Forma;Superficie;m2;1");
    EXPECT_EQ(lineas[5], "Calidad;Diseño;Forma;Ruido;dB;2.25");
    EXPECT_EQ(lineas[6], "Calidad;Diseño;Uso;Accesos;***OPTATIVOS (valorar 2 de 3)***");
    EXPECT_EQ(lineas[7], ";;Rampa;;m;3.5");
    EXPECT_EQ(lineas[10], "Calidad;Coste;Economía;Valoración;***PUNTUACION***");
    EXPECT_EQ(lineas[11], ";;Certificado;;S/N;N");
    EXPECT_EQ(lineas[12], ";;Nota;;0<V<10;4.78125");
    EXPECT_EQ(lineas[14], "Entorno;Energía;Consumo;Demanda;kWh/m2;7.25");
}

TEST(ExportarPlantillaCSV, ModeloMixtoUsaCincoColumnasEnTodosLosBloques) {
    Proyecto proyecto = ProyectoPrueba({Subcriterios::Algunos, false, false, true}, {"A"});
    prueba::RellenarTotales(proyecto);
    // Only some criteria have subcriteria, yet every row gets the subcriterion column.
    auto lineas = Lineas(proyecto);
    EXPECT_EQ(lineas[3], "Requerimientos;Criterios;Subcriterios;Indicadores;unidades;A");
    EXPECT_EQ(lineas[4], "Calidad;Diseño;Forma;Superficie;m2;1");
    // Directly under a criterion: the subcriterion column is empty and the value stays under "A".
    EXPECT_EQ(lineas[13], "Calidad;Coste;;Observación;ud;6");
    EXPECT_EQ(lineas[14], "Entorno;Energía;;Demanda;kWh/m2;7,25");
    // The indicator beside the subcriteria carries no values and has no row.
    for (const auto& linea : lineas)
        EXPECT_EQ(linea.find("Sin valores"), std::string::npos);
}

TEST(ExportarPlantillaCSV, SinAlternativasLaCabeceraTerminaEnUnidades) {
    auto lineas = Lineas(ProyectoPrueba({}, {}));
    // With no alternatives the header keeps a trailing separator after unidades, while data rows
    // end at the unit.
    EXPECT_EQ(lineas[3], "Requerimientos;Criterios;Indicadores;unidades;");
    EXPECT_EQ(lineas[4], "Calidad;Diseño;Superficie;m2");
    EXPECT_EQ(lineas[7], ";;Rampa;m");
    EXPECT_EQ(lineas[11], ";;Certificado;S/N");
}

TEST(ExportarPlantillaCSV, NombresConPuntoYComaOComillasVanEntreComillas) {
    // Names holding a semicolon or a quote are wrapped in quotes with inner quotes doubled, plain
    // names are left bare, and splitting gives the original name back.
    Proyecto proyecto = ProyectoPrueba({}, {"Solución; norte", "La \"buena\"", "Sur"});
    proyecto.modelo.requerimientos[0].hijos[0].hijos[0].nombre = "Área; útil";
    proyecto.modelo.requerimientos[0].hijos[0].hijos[0].funcion.unidad = "m\"";
    auto lineas = Lineas(proyecto);
    EXPECT_EQ(lineas[3],
              "Requerimientos;Criterios;Indicadores;unidades;\"Solución; norte\";\"La \"\"buena\"\"\";Sur");
    // Three empty value fields follow because no alternative has a value for this indicator.
    EXPECT_EQ(lineas[4], "Calidad;Diseño;\"Área; útil\";\"m\"\"\";;;");
    EXPECT_EQ(DividirCampos(lineas[3])[5], "La \"buena\"");
}

TEST(ExportarPlantillaCSV, BooleanoSinResponderSaleVacio) {
    Proyecto proyecto = ProyectoPrueba({}, {"A", "B", "C", "D", "E"});
    const PosicionIndicador valoracion{1, 2, 0, 1};
    // True and -1 print as S, false and 0 as N, and the fifth alternative, left unanswered, gives
    // an empty field.
    Valores(proyecto.alternativas[0], valoracion)->total(0) = ValorEntrada::Booleano(true);
    Valores(proyecto.alternativas[1], valoracion)->total(0) =
        ValorEntrada::Numero(-1); // yes, as a project file holds it
    Valores(proyecto.alternativas[2], valoracion)->total(0) = ValorEntrada::Booleano(false);
    Valores(proyecto.alternativas[3], valoracion)->total(0) = ValorEntrada::Numero(0); // no, from a file
    EXPECT_EQ(Lineas(proyecto)[11], ";;Certificado;S/N;S;S;N;N;");
}

// Values are written in their ordinary text form: at most 15 significant digits.
TEST(ExportarPlantillaCSV, LosValoresLlevanComoMucho15Cifras) {
    Proyecto proyecto = ProyectoPrueba({}, {"A", "B"});
    Valores(proyecto.alternativas[0], {1, 1, 0, 1})->total(0) = ValorEntrada::Numero(0.1 + 0.2);
    Valores(proyecto.alternativas[1], {1, 1, 0, 1})->total(0) = ValorEntrada::Numero(2.0 / 3.0);
    // 0.1 + 0.2 prints as 0,3 rather than its full binary expansion, and 2/3 is cut to 15
    // significant digits.
    EXPECT_EQ(Lineas(proyecto)[4], "Calidad;Diseño;Superficie;m2;0,3;0,666666666666667");
}

TEST(ExportarPlantillaCSV, EscribeWindows1252ConCrLf) {
    prueba::CarpetaTemporal carpeta("csv-" + std::to_string(__LINE__));
    Proyecto proyecto = ProyectoPrueba({}, {"Opción €"});
    ExportarPlantillaCSV(proyecto, carpeta.Ruta("plantilla.csv"), ',');
    const std::string bytes = LeerArchivoCompleto(carpeta.Ruta("plantilla.csv"));
    EXPECT_EQ(bytes, Utf8ACp1252(TextoPlantillaCSV(proyecto, ',')));
    // The written bytes are exactly the converted text, with the header row and the first data row
    // joined by CR LF.
    EXPECT_NE(bytes.find("unidades;Opci\xF3n \x80\r\nCalidad;Dise\xF1o;"), std::string::npos);
    std::string sinCrLf;
    // Drops each CR LF pair; any CR or LF still left afterwards would be a lone line end.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes.compare(i, 2, "\r\n") == 0)
            ++i;
        else
            sinCrLf += bytes[i];
    EXPECT_EQ(sinCrLf.find_first_of("\r\n"), std::string::npos);
}

TEST(ExportarPlantillaCSV, FalloAlEscribirLanzaErrorYNoDejaNada) {
    prueba::CarpetaTemporal carpeta("csv-" + std::to_string(__LINE__));
    // A missing subfolder makes the write fail with ErrorZenta, and the folder stays empty, so no
    // partial file is left.
    EXPECT_THROW(ExportarPlantillaCSV(ProyectoPrueba(), carpeta.Ruta("no-existe/plantilla.csv"), ','),
                 ErrorZenta);
    EXPECT_TRUE(std::filesystem::is_empty(carpeta.ruta()));
}

} // namespace
} // namespace zenta
