/*
 * Writes the results of the three analyses as semicolon-separated tables for spreadsheets. A Csv
 * object collects one line at a time: each field call adds a separator except at the start of a
 * line, Fin ends the line, and Bytes converts the whole text to Windows-1252 once, at the end. The
 * tables in a file are separated by empty lines, and each file ends with the list of incomplete
 * alternatives.
 */
#include "analysis/SalidaAnalisis.hpp"
#include "analysis/TextoNumero.hpp"
#include "core/Texto.hpp"
#include "exchange/CamposCsv.hpp"

namespace zenta {
namespace {

// Builds the file line by line in UTF-8 and gives it as Windows-1252 bytes.
class Csv {
public:
    explicit Csv(char decimal) : decimal_(decimal) {}

    // Every text field, the fixed headings included, passes through CampoCsv; numbers use the
    // decimal character given to the constructor.
    Csv& Texto(const std::string& texto) { return Campo(CampoCsv(texto)); }
    Csv& Numero(double valor) { return Campo(TextoNumero(valor, decimal_)); }
    Csv& Entero(unsigned long long valor) { return Campo(std::to_string(valor)); }
    Csv& Numeros(const std::vector<double>& valores) {
        for (double v : valores)
            Numero(v);
        return *this;
    }
    Csv& Nombres(const std::vector<std::string>& nombres) {
        for (const auto& n : nombres)
            Texto(n);
        return *this;
    }
    // A Fin with no fields before it writes an empty line, which is how the tables are separated.
    void Fin() {
        texto_ += "\r\n";
        primero_ = true;
    }
    std::string Bytes() const { return Utf8ACp1252(texto_); }

private:
    // primero_ is true only at the start of a line, so a row of three fields gets exactly two
    // separators.
    Csv& Campo(const std::string& campo) {
        if (!primero_)
            texto_ += ';';
        texto_ += campo;
        primero_ = false;
        return *this;
    }
    char decimal_;
    std::string texto_;
    bool primero_ = true;
};

// Starts with Fin, so the list follows an empty line after the last table.
void Incompletas(Csv& csv, const DatosAnalisis& datos) {
    csv.Fin();
    csv.Texto("Alternativas incompletas").Nombres(datos.incompletas).Fin();
}

} // namespace

std::string CsvSensibilidad(const DatosAnalisis& datos, const std::vector<SensibilidadNodo>& nodos,
                            char decimal) {
    Csv csv(decimal);
    auto nodo = [&](const SensibilidadNodo& s) -> Csv& {
        const NodoAnalisis& n = datos.nodos[std::size_t(s.nodo)];
        return csv.Texto(n.codigo).Texto(n.nombre);
    };
    auto nombre = [&](int a) { return datos.alternativas[std::size_t(a)]; };
    csv.Texto("Nodo").Texto("Nombre").Texto("Peso").Texto("Suma de hermanos").Texto("Alternativa");
    csv.Texto("Total con peso 0").Texto("Total con peso máximo").Fin();
    // One row per node and alternative, in the order of nodos and then of the alternatives; the
    // node's code and name repeat on each row.
    for (const auto& s : nodos)
        for (std::size_t a = 0; a < datos.numAlternativas(); ++a) {
            nodo(s).Numero(s.peso).Numero(s.hermanos).Texto(datos.alternativas[a]);
            csv.Numero(s.conPesoCero[a]).Numero(s.conPesoTotal[a]).Fin();
        }
    csv.Fin();
    // Crossings and winner changes name the alternatives here, where the JSON output gives their
    // indices.
    csv.Texto("Nodo").Texto("Nombre").Texto("Peso del cruce").Texto("Alternativa").Texto("Alternativa").Fin();
    for (const auto& s : nodos)
        for (const Cruce& c : s.cruces)
            nodo(s).Numero(c.peso).Texto(nombre(c.a)).Texto(nombre(c.b)).Fin();
    csv.Fin();
    csv.Texto("Nodo")
        .Texto("Nombre")
        .Texto("Peso del cambio")
        .Texto("Ganadora antes")
        .Texto("Ganadora después")
        .Fin();
    for (const auto& s : nodos)
        for (const CambioGanadora& c : s.cambios)
            nodo(s).Numero(c.peso).Texto(nombre(c.de)).Texto(nombre(c.a)).Fin();
    Incompletas(csv, datos);
    return csv.Bytes();
}

std::string CsvTornado(const DatosAnalisis& datos, const ResultadoTornado& tornado, char decimal) {
    Csv csv(decimal);
    // Three label-value rows, then the factors after an empty line.
    csv.Texto("Alternativa").Texto(datos.alternativas[std::size_t(tornado.alternativa)]).Fin();
    csv.Texto("Total").Numero(tornado.total).Fin();
    csv.Texto("Porcentaje").Numero(tornado.porcentaje).Fin();
    csv.Fin();
    csv.Texto("Tipo").Texto("Código").Texto("Nombre").Texto("Total bajo").Texto("Total alto").Fin();
    for (const FactorTornado& f : tornado.factores)
        csv.Texto(NombreTipoFactorCsv(f.tipo))
            .Texto(f.codigo)
            .Texto(f.nombre)
            .Numero(f.bajo)
            .Numero(f.alto)
            .Fin();
    Incompletas(csv, datos);
    return csv.Bytes();
}

std::string CsvRobustez(const DatosAnalisis& datos, const ResultadoRobustez& r, char decimal) {
    Csv csv(decimal);
    const std::size_t A = datos.numAlternativas();
    // The seed goes through the same unsigned long long field without narrowing.
    csv.Texto("Iteraciones").Entero(unsigned(r.iteraciones)).Fin();
    csv.Texto("Semilla").Entero(r.semilla).Fin();
    csv.Texto("Alternativa más probable")
        .Texto(datos.alternativas[std::size_t(r.ganadora)])
        .Numero(r.cuotaGanadora)
        .Fin();
    csv.Fin();
    csv.Texto("Alternativa");
    // The heading has A rank columns, matching the A shares in each acceptability row, then the
    // mean and the two quantiles.
    for (std::size_t k = 1; k <= A; ++k)
        csv.Texto("Puesto " + std::to_string(k));
    csv.Texto("Media").Texto("Percentil 5").Texto("Percentil 95").Fin();
    for (std::size_t a = 0; a < A; ++a)
        csv.Texto(datos.alternativas[a])
            .Numeros(r.aceptabilidad[a])
            .Numero(r.media[a])
            .Numero(r.p05[a])
            .Numero(r.p95[a])
            .Fin();
    csv.Fin();
    // Row a, column b is the share of iterations in which a beats b, with the columns in the order
    // of the heading's names.
    csv.Texto("Gana a").Nombres(datos.alternativas).Fin();
    for (std::size_t a = 0; a < A; ++a)
        csv.Texto(datos.alternativas[a]).Numeros(r.victorias[a]).Fin();
    Incompletas(csv, datos);
    return csv.Bytes();
}

} // namespace zenta
