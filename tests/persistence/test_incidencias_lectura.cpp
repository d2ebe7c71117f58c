// What the readers hand back besides the record: each failure or adjustment
// with its kind, severity, number and key, and the decisions of the policy
// on the steps that may be repeated.
#include "ProyectosArchivo.hpp"
#include "core/Archivos.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "support/CarpetaPrueba.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace zenta {
namespace {

using prueba::ConLinea;
using prueba::DosAlternativas;
using prueba::Escribir;

// Answers from a list and remembers what it was asked; an optional action
// runs before each answer (a user who mends the file before Retry).
class PoliticaGuion : public PoliticaLectura {
public:
    explicit PoliticaGuion(std::vector<Decision> decisiones) : decisiones_(std::move(decisiones)) {}
    // The question is recorded before antes runs, so a test can count questions. Once the list
    // runs out, the question is flagged as unexpected and Abortar is answered, so reading still
    // stops.
    Decision Decidir(const Incidencia& incidencia) override {
        preguntadas.push_back(incidencia);
        if (antes)
            antes();
        EXPECT_LT(siguiente_, decisiones_.size()) << "unexpected question: " << incidencia.descripcion;
        return siguiente_ < decisiones_.size() ? decisiones_[siguiente_++] : Decision::Abortar;
    }
    // Incidents in the order the policy was asked about them.
    std::vector<Incidencia> preguntadas;
    // May be left empty, in which case nothing runs before an answer.
    std::function<void()> antes;

private:
    std::vector<Decision> decisiones_;
    // Index of the next answer; it only moves forward.
    std::size_t siguiente_ = 0;
};

// The four fields compared for each incident. The description is only required to be non-empty.
struct Esperada {
    TipoIncidencia tipo;
    Gravedad gravedad;
    int numero;
    std::string donde;
};

// ASSERT_EQ returns from this helper when the counts differ, so the loop never indexes past the
// shorter list. The calling test keeps running.
void Comparar(const std::vector<Incidencia>& incidencias, const std::vector<Esperada>& esperadas,
              const std::string& caso) {
    ASSERT_EQ(incidencias.size(), esperadas.size()) << caso;
    for (std::size_t n = 0; n < esperadas.size(); ++n) {
        EXPECT_EQ(incidencias[n].tipo, esperadas[n].tipo) << caso << " #" << n;
        EXPECT_EQ(incidencias[n].gravedad, esperadas[n].gravedad) << caso << " #" << n;
        EXPECT_EQ(incidencias[n].numero, esperadas[n].numero) << caso << " #" << n;
        EXPECT_EQ(incidencias[n].donde, esperadas[n].donde) << caso << " #" << n;
        EXPECT_FALSE(incidencias[n].descripcion.empty()) << caso << " #" << n;
    }
}

// Each case spoils one line of a two-alternative file through ConLinea. The case then states
// whether a record still comes back and which incidents come with it.
TEST(IncidenciasLectura, CadaFalloDelProyectoVuelveConSuClaveYSuGravedad) {
    using T = TipoIncidencia;
    using G = Gravedad;
    const std::string texto = Escribir(DosAlternativas());
    const struct Caso {
        const char* nombre;
        std::string texto;
        // True when the reader should still return a record.
        bool leido;
        std::vector<Esperada> esperadas;
    } casos[] = {
        {"whole", texto, true, {}},
        {"components",
         ConLinea(texto, "CMP_C2_NUM", "dos"),
         true,
         {{T::Componentes, G::Omision, 13, "CMP_C2_NUM"}}},
        {"stages", ConLinea(texto, "ETA_NUM", "-1"), true, {{T::Etapas, G::Omision, 5, "ETA_NUM"}}},
        {"a value",
         ConLinea(texto, "ALT_A2I1C1R1CC1EE1VV1_VAL", "x"),
         true,
         {{T::Alternativas, G::Omision, 13, "ALT_A2I1C1R1CC1EE1VV1_VAL"}}},
        {"a negative count",
         ConLinea(texto, "ALT_NUM", "-1"),
         true,
         {{T::NingunaAlternativa, G::Omision, 5, "ALT_NUM"}}},
        {"no count",
         ConLinea(texto, "ALT_NUM", std::nullopt),
         false,
         {{T::ValoresSinCuenta, G::Rechazo, 13, "ALT_NUM"}}},
        {"fitted slots",
         ConLinea(texto, "ALT_A1I2C1R1_NUM", "3"),
         true,
         {{T::RanurasAjustadas, G::Aviso, 9, "ALT_A1I2C1R1_NUM"}}},
        {"the model",
         ConLinea(texto, "REQ_R1_NUMC", "x"),
         false,
         {{T::Fallo, G::Rechazo, 13, "REQ_R1_NUMC"}}},
        {"components, then a cut",
         ConLinea(texto, "CMP_C2_NUM", "dos").substr(0, texto.find("*****ETAPAS")),
         false,
         {{T::Componentes, G::Omision, 13, "CMP_C2_NUM"}, {T::Fallo, G::Rechazo, 62, ""}}},
    };
    for (const auto& caso : casos) {
        // No answers are given: none of these cases should ask the policy, and a question would
        // fail the expectation in Decidir.
        PoliticaGuion politica({});
        const auto lectura = LeerProyecto(caso.texto, "p.zet", politica);
        EXPECT_EQ(bool(lectura), caso.leido) << caso.nombre;
        Comparar(lectura.incidencias, caso.esperadas, caso.nombre);
        // A read is partial when its first incident is an Omision. So the cut case is partial even
        // though it ends in a Rechazo, while fitted slots, only an Aviso, is not.
        const bool parcial = !caso.esperadas.empty() && caso.esperadas[0].gravedad == Gravedad::Omision;
        EXPECT_EQ(lectura.parcial(), parcial) << caso.nombre;
        // lecturaParcial on the record can only be checked when a record exists.
        if (lectura)
            EXPECT_EQ(lectura->lecturaParcial, parcial) << caso.nombre;
        // fallo() is set exactly when the last expected incident is of type Fallo, as in the cut
        // case with its empty key.
        EXPECT_EQ(lectura.fallo() != nullptr,
                  !caso.esperadas.empty() && caso.esperadas.back().tipo == T::Fallo)
            << caso.nombre;
    }
}

// The fixture supplies a folder, through Ruta and carpeta, for files read and written on disk.
class PasosLectura : public prueba::CarpetaPrueba {};

TEST_F(PasosLectura, ReintentarRepiteElPasoQueFallo) {
    // The file is missing; the user puts it in place and answers Retry.
    PoliticaGuion politica({Decision::Reintentar});
    // The file is written just before the first answer, so the retried open finds it. The incident
    // stays an Aviso that carries the decision Reintentar.
    politica.antes = [&] { GuardarArchivoAtomico(Ruta("p.zet"), Escribir(DosAlternativas())); };
    const auto lectura = LeerArchivoProyecto(Ruta("p.zet"), politica);
    ASSERT_TRUE(lectura);
    EXPECT_EQ(lectura->alternativas.size(), 2u);
    EXPECT_FALSE(lectura->lecturaParcial);
    ASSERT_EQ(politica.preguntadas.size(), 1u);
    EXPECT_EQ(politica.preguntadas[0].tipo, TipoIncidencia::PasoProyecto);
    EXPECT_EQ(politica.preguntadas[0].numero, 53);
    Comparar(lectura.incidencias, {{TipoIncidencia::PasoProyecto, Gravedad::Aviso, 53, Ruta("p.zet")}},
             "retry");
    EXPECT_EQ(lectura.incidencias[0].decision, Decision::Reintentar);
}

TEST_F(PasosLectura, CadaDecisionQuedaConSuPaso) {
    // A broken first line, then the policy's answer to it.
    const std::string roto = "*****PROYECTO****" + Escribir(DosAlternativas()).substr(18);
    const struct Caso {
        Decision decision;
        bool leido;
        Gravedad gravedad;
    } casos[] = {{Decision::Abortar, false, Gravedad::Rechazo}, {Decision::Ignorar, true, Gravedad::Omision}};
    for (const auto& caso : casos) {
        PoliticaGuion politica({caso.decision});
        const auto lectura = LeerProyecto(roto, "p.zet", politica);
        EXPECT_EQ(bool(lectura), caso.leido);
        Comparar(lectura.incidencias,
                 {{TipoIncidencia::PasoProyecto, caso.gravedad, 321, "*****PROYECTO*****"}}, "first line");
        EXPECT_EQ(lectura.incidencias[0].decision, caso.decision);
        // Even after Abortar, fallo() stays null, because the incident was already put to the
        // policy.
        EXPECT_EQ(lectura.fallo(), nullptr) << "the policy has told the user";
    }
}

TEST_F(PasosLectura, ElModeloVuelveConLoQueEncontro) {
    const std::string texto = LeerArchivoCompleto(std::string(ZENTA_EXAMPLES) + "/edificio.txt");
    // The stage count is set to -1. The model still loads, but with no stages and an Omision.
    GuardarArchivoAtomico(Ruta("m.zep"), ConLinea(texto, "ETA_NUM", "-1"));
    const auto lectura = LeerArchivoModelo(Ruta("m.zep"));
    ASSERT_TRUE(lectura);
    EXPECT_EQ(lectura->ruta, Ruta("m.zep"));
    EXPECT_TRUE(lectura->etapas.empty());
    Comparar(lectura.incidencias, {{TipoIncidencia::Etapas, Gravedad::Omision, 5, "ETA_NUM"}}, "stages");

    // For a missing file there is no record, and fallo() carries the incident.
    const auto falta = LeerArchivoModelo(Ruta("no.zep"));
    EXPECT_FALSE(falta);
    ASSERT_NE(falta.fallo(), nullptr);
    EXPECT_EQ(falta.fallo()->numero, 53);
}

TEST_F(PasosLectura, LosEscritoresDevuelvenSuFallo) {
    // A folder in place of the file makes both writers fail, each with its own incident type. The
    // last line shows that an ordinary path still saves.
    std::filesystem::create_directories(carpeta() / "carpeta.zet");
    const Escritura proyecto = GuardarProyecto(Ruta("carpeta.zet"), DosAlternativas(), ',');
    EXPECT_FALSE(proyecto);
    ASSERT_TRUE(proyecto.fallo);
    EXPECT_EQ(proyecto.fallo->tipo, TipoIncidencia::GuardarProyecto);
    const Escritura modelo = GuardarArchivoModelo(Ruta("carpeta.zet"), DosAlternativas().modelo);
    ASSERT_TRUE(modelo.fallo);
    EXPECT_EQ(modelo.fallo->tipo, TipoIncidencia::GuardarModelo);
    EXPECT_TRUE(GuardarProyecto(Ruta("p.zet"), DosAlternativas(), ','));
}

} // namespace
} // namespace zenta
