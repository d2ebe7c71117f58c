#include "exchange/LeerValoresCSV.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Numeros.hpp"
#include "core/Texto.hpp"
#include "exchange/CamposCsv.hpp"
#include "exchange/DisposicionCsv.hpp"

#include <unordered_set>
#include <vector>

namespace zenta {
namespace {

// Counts are 16-bit in the program's files.
constexpr std::size_t kMaximoAlternativas = 32767;

// Alternative columns and the empty fields a spreadsheet pads them with.
constexpr std::size_t kMaximoCamposCabecera = 2 * kMaximoAlternativas;

// One alternative of the file and the field (1-based) that holds its values.
struct Columna {
    std::size_t campo;
    std::size_t alternativa;
};

// A field as long as a message can show it: cut at a character's start.
std::string Recortado(const std::string& campo) {
    constexpr std::size_t kLargo = 60;
    if (campo.size() <= kLargo)
        return campo;
    std::size_t fin = kLargo;
    while (fin > 0 && (static_cast<unsigned char>(campo[fin]) & 0xC0) == 0x80)
        --fin;
    return campo.substr(0, fin) + "...";
}

class LectorValores {
public:
    LectorValores(std::string_view bytes, Proyecto& copia, char decimal, std::vector<Incidencia>& incidencias,
                  CamposNoNumericos& noNumericos)
        : lineas_(LineasCsv(bytes)), copia_(copia), decimal_(decimal), incidencias_(incidencias),
          noNumericos_(noNumericos) {}

    // False when the file's tree or an alternative's name cannot be taken
    // (added to the incidencias).
    bool Leer() {
        siguiente_ = kLineasAviso;
        const bool cinco = ColumnasFijas(copia_.modelo) == 5;
        d_ = cinco ? 5 : 4;
        const auto cabecera = SiguienteLinea(d_ + kMaximoCamposCabecera + 1);
        if (cabecera.size() >= 3 && (cabecera[2] == "Subcriterios") != cinco &&
            (cabecera[2] == "Subcriterios" || cabecera[2] == "Indicadores")) {
            Rechazar(TipoIncidencia::SubcriteriosDistintos,
                     "Uno de los proyectos tiene subcriterios, y el otro no");
            return false;
        }
        if (!Alternativas(cabecera))
            return false;
        // The rows are checked before any alternative is made, so that a header
        // naming thousands of alternatives over a short file costs nothing; the
        // second walk over the same rows fills the values.
        const std::size_t primeraFila = siguiente_;
        RecorrerIndicadores(copia_.modelo,
                            [&](const PosicionIndicador& p, NodoRequerimiento& ind) { Bloque(p, ind); });
        copia_.alternativas.clear();
        for (auto& nombre : nombres_)
            copia_.alternativas.push_back(CrearAlternativa(copia_.modelo, std::move(nombre)));
        siguiente_ = primeraFila;
        escribir_ = true;
        RecorrerIndicadores(copia_.modelo,
                            [&](const PosicionIndicador& p, NodoRequerimiento& ind) { Bloque(p, ind); });
        copia_.modelo.tieneSubcriterios = cinco;
        return true;
    }

private:
    // The next line's fields, as many as the reading uses.
    std::vector<std::string> SiguienteLinea(std::size_t maximo) {
        if (siguiente_ >= lineas_.size())
            throw ErrorZenta(error::kEntradaPasaDelFinal, "línea " + std::to_string(siguiente_ + 1));
        return DividirCampos(lineas_[siguiente_++], maximo);
    }
    std::vector<std::string> SiguienteFila() { return SiguienteLinea(ultimoCampo_); }

    // Field n (1-based) of the line just read.
    const std::string& Campo(const std::vector<std::string>& campos, std::size_t n) const {
        if (n < 1 || n > campos.size())
            throw ErrorZenta(error::kSubindiceFueraDeIntervalo, "línea " + std::to_string(siguiente_));
        return campos[n - 1];
    }

    bool Alternativas(const std::vector<std::string>& cabecera) {
        // Empty fields name no alternative: a spreadsheet pads its rows with
        // them, and a template without alternatives ends its header in one.
        std::unordered_set<std::string> vistos;
        nombres_.clear();
        columnas_.clear();
        ultimoCampo_ = d_;
        if (cabecera.size() > d_ + kMaximoCamposCabecera)
            throw ErrorZenta(error::kDesbordamiento, "línea " + std::to_string(siguiente_));
        for (std::size_t n = d_ + 1; n <= cabecera.size(); ++n) {
            const std::string& nombre = cabecera[n - 1];
            if (nombre.empty())
                continue;
            // The project file could not keep the name: it would come back cut.
            if (auto aviso = AvisoSignoIgual("La alternativa", nombre)) {
                Rechazar(TipoIncidencia::NombreConSignoIgual, *aviso, nombre);
                return false;
            }
            if (nombres_.size() >= kMaximoAlternativas)
                throw ErrorZenta(error::kDesbordamiento, "línea " + std::to_string(siguiente_));
            if (!vistos.insert(nombre).second) {
                Rechazar(TipoIncidencia::NombresRepetidos, "Existen dos alternativas con el mismo nombre",
                         nombre);
                return false;
            }
            columnas_.push_back({n, nombres_.size()});
            ultimoCampo_ = n;
            nombres_.push_back(nombre);
        }
        return true;
    }

    // A refusal of the file as a whole, at the line just read.
    void Rechazar(TipoIncidencia tipo, std::string descripcion, const std::string& nombre = {}) {
        std::string donde = "línea " + std::to_string(siguiente_);
        if (!nombre.empty())
            donde += ", alternativa " + nombre;
        incidencias_.push_back({tipo, Gravedad::Rechazo, error::kArgumentoNoValido, std::move(descripcion),
                                donde, std::nullopt});
    }

    void Bloque(const PosicionIndicador& p, NodoRequerimiento& ind) {
        const auto fila = SiguienteFila();
        auto& req = copia_.modelo.requerimientos[std::size_t(p.r - 1)];
        auto& cri = req.hijos[std::size_t(p.c - 1)];
        const std::string& marca = Campo(fila, d_);
        req.nombre = Campo(fila, 1);
        cri.nombre = Campo(fila, 2);
        if (d_ == 5 && p.s > 0)
            cri.subcriterios[std::size_t(p.s - 1)].nombre = Campo(fila, 3);
        ind.nombre = Campo(fila, d_ - 1);

        FuncionValor& f = ind.funcion;
        const std::string indicador = CodigoIndicador(p) + " (" + ind.nombre + ")";
        if (marca.starts_with(kMarcaOptativos)) {
            for (std::size_t j = 0; j < f.optativos.size(); ++j) {
                const auto hija = SiguienteFila();
                f.optativos[j].nombre = Campo(hija, 3);
                LeerValores(hija, p, j, false,
                            indicador + ", optativo " + std::to_string(j + 1) + " (" + f.optativos[j].nombre +
                                ")");
            }
        } else if (marca == kMarcaPuntuacion) {
            for (std::size_t j = 0; j < f.elementos.size(); ++j) {
                const auto hija = SiguienteFila();
                f.elementos[j].nombre = Campo(hija, 3);
                LeerValores(hija, p, j, f.elementos[j].tipo == TipoElemento::Booleana,
                            indicador + ", elemento " + std::to_string(j + 1) + " (" + f.elementos[j].nombre +
                                ")");
            }
        } else {
            LeerValores(fila, p, 0, false, indicador);
        }
    }

    // `indicador` names the row in the list of fields that are no numbers.
    void LeerValores(const std::vector<std::string>& fila, const PosicionIndicador& p, std::size_t ranura,
                     bool booleana, const std::string& indicador) {
        for (const auto& columna : columnas_) {
            const std::string& campo = Campo(fila, columna.campo);
            if (!escribir_)
                continue;
            ValoresIndicador* valores = Valores(copia_.alternativas[columna.alternativa], p);
            // A marker that does not fit the model's function may point past its slots.
            if (valores == nullptr || int(ranura) >= valores->numValores())
                continue;
            ValorEntrada& total = valores->total(int(ranura));
            const bool vacio = QuitarBlancos(campo).empty();
            if (booleana) {
                // An unanswered question stays unanswered.
                total = vacio ? ValorEntrada() : ValorEntrada::Booleano(campo != "N");
                continue;
            }
            const ValorIntroducido numero = LeerValorIntroducido(campo, decimal_);
            total = numero.esNumero() ? ValorEntrada::Numero(numero.numero) : ValorEntrada();
            if (!numero.esNumero() && !vacio)
                noNumericos_.Anotar(
                    {indicador, copia_.alternativas[columna.alternativa].nombre, Recortado(campo)});
        }
    }

    std::vector<std::string> lineas_;
    std::size_t siguiente_ = 0;
    Proyecto& copia_;
    char decimal_;
    std::vector<Incidencia>& incidencias_;
    CamposNoNumericos& noNumericos_;
    std::size_t d_ = 4;
    std::vector<std::string> nombres_;
    std::vector<Columna> columnas_;
    bool escribir_ = false;       // second walk: the rows are known to be whole
    std::size_t ultimoCampo_ = 4; // the last field any row is read up to
};

} // namespace

Lectura<Proyecto> LeerValoresCSVBytes(std::string_view bytes, const Proyecto& proyecto, char decimal,
                                      CamposNoNumericos* noNumericos) {
    Lectura<Proyecto> lectura;
    Proyecto copia = proyecto;
    CamposNoNumericos campos;
    try {
        if (!LectorValores(bytes, copia, decimal, lectura.incidencias, campos).Leer())
            return lectura;
    } catch (const ErrorZenta& e) {
        lectura.incidencias.push_back(IncidenciaDe(TipoIncidencia::ArchivoValores, Gravedad::Rechazo, e));
        return lectura;
    }
    lectura.valor = std::move(copia);
    if (noNumericos)
        *noNumericos = std::move(campos);
    return lectura;
}

Lectura<Proyecto> LeerValoresCSV(const std::string& ruta, const Proyecto& proyecto, char decimal,
                                 CamposNoNumericos* noNumericos) {
    std::string bytes;
    try {
        bytes = LeerArchivoCompleto(ruta);
    } catch (const ErrorZenta& e) {
        return {std::nullopt, {IncidenciaDe(TipoIncidencia::ArchivoValores, Gravedad::Rechazo, e)}};
    }
    return LeerValoresCSVBytes(bytes, proyecto, decimal, noNumericos);
}

std::string TextoCamposNoNumericos(const CamposNoNumericos& campos) {
    const std::size_t n = campos.total;
    std::string texto = n == 1 ? "1 campo del fichero no contiene un número y se ha leído como valor vacío:"
                               : std::to_string(n) +
                                     " campos del fichero no contienen un número y se han leído como valores "
                                     "vacíos:";
    for (const CampoNoNumerico& campo : campos.primeros)
        texto +=
            "\r" + campo.indicador + ", alternativa \"" + campo.alternativa + "\": \"" + campo.texto + "\"";
    if (n > campos.primeros.size())
        texto += "\r... y " + std::to_string(n - campos.primeros.size()) + " más.";
    return texto;
}

} // namespace zenta
