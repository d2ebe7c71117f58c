// The messages the programs show for what readers and writers met, and the
// policy that asks the user about a failed step.
#include "core/MensajesLectura.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::InterlocutorGtest;

// Builds a RanurasAjustadas warning with number 9 whose fifth field is the key itself. For n = 1
// the key is "ALT_A1I1C1R1_NUM" and the text is "ALT_A1I1C1R1_NUM = 2 (el modelo tiene 1)".
Incidencia Ajuste(int n) {
    const std::string clave = "ALT_A" + std::to_string(n) + "I1C1R1_NUM";
    return {TipoIncidencia::RanurasAjustadas,   Gravedad::Aviso, 9,
            clave + " = 2 (el modelo tiene 1)", clave,           {}};
}

// The two adjustment warnings are separated by an Alternativas incidence, yet they are shown as
// one message at the place of the first, each key's text after a "\r". The Componentes incidence
// shows a fixed text without its own "No coinciden los tipos". The load error adds a final "." to
// its description.
TEST(MensajesLectura, CadaIncidenciaConMensajePropioSeMuestraEnSuOrden) {
    const std::vector<Incidencia> incidencias = {
        {TipoIncidencia::PasoProyecto, Gravedad::Omision, 321, "Formato", "", Decision::Ignorar},
        {TipoIncidencia::Componentes, Gravedad::Omision, 13, "No coinciden los tipos", "CMP_NUM", {}},
        Ajuste(1),
        {TipoIncidencia::Alternativas,
         Gravedad::Omision,
         62,
         "La entrada pasa del final del archivo",
         "",
         {}},
        Ajuste(2),
        {TipoIncidencia::Fallo, Gravedad::Rechazo, 7, "Memoria insuficiente", "", {}},
    };
    InterlocutorGtest interlocutor;
    MostrarIncidencias(incidencias, interlocutor);
    // The step the policy was asked about and the caller's failure are not shown here.
    EXPECT_EQ(interlocutor.Registro(),
              "ZENTA: Error.: Fichero no válido o formato de datos incorrecto.\r\nNo se ha podido cargar el "
              "árbol de componentes.\n"
              "ZENTA: El número de valores guardado de estos indicadores no coincide con su función de valor "
              "en el modelo y se ha ajustado a ella: los valores de más se han descartado y los que faltan "
              "quedan vacíos.\rALT_A1I1C1R1_NUM = 2 (el modelo tiene 1)\rALT_A2I1C1R1_NUM = 2 (el modelo "
              "tiene 1)\n"
              "ZENTA: error: Error 62 al cargar alternativas.\r\nLa entrada pasa del final del archivo.\n");
}

// 23 adjustments give a single warning that lists the first 20 and counts the other 3.
TEST(MensajesLectura, LosAjustesListanVeinteYCuentanElResto) {
    std::vector<Incidencia> ajustes;
    for (int n = 1; n <= 23; ++n)
        ajustes.push_back(Ajuste(n));
    InterlocutorGtest interlocutor;
    MostrarIncidencias(ajustes, interlocutor);
    ASSERT_EQ(interlocutor.mensajes().size(), 1u);
    const std::string& texto = interlocutor.mensajes()[0].texto;
    EXPECT_NE(texto.find("\rALT_A20I1C1R1_NUM = 2 (el modelo tiene 1)\r... y 3 más."), std::string::npos)
        << texto;
    // The twenty-first key must not appear anywhere in the text.
    EXPECT_EQ(texto.find("ALT_A21"), std::string::npos);
    EXPECT_EQ(interlocutor.mensajes()[0].icono, Icono::Advertencia);
}

TEST(MensajesLectura, LaPoliticaPreguntaYTomaLaRespuesta) {
    // The fifth field "p.zet" is not part of the question's text, which combines only the number
    // 53 and the description.
    const Incidencia paso{TipoIncidencia::PasoProyecto,     Gravedad::Rechazo, 53,
                          "No se ha encontrado el archivo", "p.zet",           {}};
    const std::pair<Respuesta, Decision> casos[] = {{Respuesta::Abortar, Decision::Abortar},
                                                    {Respuesta::Reintentar, Decision::Reintentar},
                                                    {Respuesta::Ignorar, Decision::Ignorar}};
    for (const auto& [respuesta, decision] : casos) {
        InterlocutorGtest interlocutor;
        // The test interlocutor hands back this answer to the next question, and Decidir must turn
        // it into the Decision of the same name.
        interlocutor.Responder(respuesta);
        PoliticaPreguntando politica(interlocutor);
        EXPECT_EQ(politica.Decidir(paso), decision);
        ASSERT_EQ(interlocutor.mensajes().size(), 1u);
        const Mensaje& pregunta = interlocutor.mensajes()[0];
        EXPECT_EQ(pregunta.titulo, "ZENTA");
        EXPECT_EQ(pregunta.texto, "Error grave 53 en la carga del proyecto: No se ha encontrado el archivo");
        EXPECT_EQ(pregunta.botones, Botones::AbortarReintentarIgnorar);
    }
}

TEST(MensajesLectura, UnaEscrituraFallidaDiceSuSeccion) {
    InterlocutorGtest interlocutor;
    // An empty list shows nothing and reports success.
    EXPECT_TRUE(Informar({}, interlocutor));
    EXPECT_TRUE(interlocutor.mensajes().empty());
    const Incidencia fallo{TipoIncidencia::GuardarAlternativas, Gravedad::Rechazo, 61, "Disco lleno", "", {}};
    // A failed write returns false. Its message names the part being saved and, unlike the load
    // error above, adds no final "." to the description.
    EXPECT_FALSE(Informar({fallo}, interlocutor));
    EXPECT_EQ(interlocutor.Registro(),
              "ZENTA: Error : Error 61 al guardar las alternativas.\r\nDisco lleno\n");
}

} // namespace
} // namespace zenta
