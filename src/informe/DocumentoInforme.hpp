#pragma once
// The report as a document: sections of paragraphs, tables and charts, with
// every text already written in Spanish and every number in the user's
// format. The report layer renders one such document as a paginated PDF and
// as a web page, so both show the same thing.
#include "core/Modelo.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zenta {

enum class Alineacion { Izquierda, Centro, Derecha };

struct CeldaDocumento {
    std::string texto;
    Alineacion alineacion = Alineacion::Izquierda;
    std::optional<double> valor; // the exact number the text shows (kept by the web page)
    std::optional<double> tono;  // 0 to 1: shaded on the satisfaction colour scale
    int sangria = 0;             // levels of the tree
    bool destacada = false;      // bold
    std::string segunda;         // a second, smaller line (a node's satisfaction)
};

using FilaDocumento = std::vector<CeldaDocumento>;

inline CeldaDocumento CeldaTexto(std::string texto, Alineacion alineacion = Alineacion::Izquierda) {
    CeldaDocumento c;
    c.texto = std::move(texto);
    c.alineacion = alineacion;
    return c;
}

// A number: its text, right-aligned, and the number itself.
inline CeldaDocumento CeldaNumero(double valor, std::string texto) {
    CeldaDocumento c = CeldaTexto(std::move(texto), Alineacion::Derecha);
    c.valor = valor;
    return c;
}

struct TablaDocumento {
    std::string clase; // names the table in the web page ("clasificacion", "nodos", ...)
    std::vector<FilaDocumento> cabecera;
    std::vector<FilaDocumento> filas;
    // Leading columns that name the row: repeated on every part when the
    // table is split by columns.
    int columnasFijas = 1;
    // What the columns after the fixed ones are, for the note on each part
    // of a split table ("alternativas").
    std::string nombreColumnas = "columnas";
};

// A stacked horizontal bar per alternative, one part per requirement.
struct GraficoClasificacion {
    std::vector<std::string> alternativas; // top to bottom
    std::vector<std::string> requerimientos;
    std::vector<std::vector<double>> valores; // [alternative][requirement]
    char decimal = ',';
};

// Where an alternative's value falls on a value function.
struct MarcaFuncion {
    std::string etiqueta;
    double x = 0.0, y = 0.0;
};

struct GraficoFuncionValor {
    FuncionValor funcion; // continuous, step, or a score's continuous function of its sum
    std::string unidad;
    std::vector<MarcaFuncion> marcas;
    char decimal = ',';
};

// The colour scale of satisfaction from 0 to 1, as the node table shades it.
struct EscalaSatisfaccion {
    char decimal = ',';
};

struct GraficoDocumento {
    std::variant<GraficoClasificacion, GraficoFuncionValor, EscalaSatisfaccion> grafico;
    double ancho = 480.0, alto = 260.0; // in points; the page may narrow it
    std::string descripcion;            // the picture's alternative text
};

enum class EstiloParrafo { Normal, Subtitulo, Nota };

struct ParrafoDocumento {
    std::string texto;
    EstiloParrafo estilo = EstiloParrafo::Normal;
};

using BloqueDocumento = std::variant<ParrafoDocumento, TablaDocumento, GraficoDocumento>;

struct SeccionDocumento {
    std::string titulo;
    std::vector<BloqueDocumento> bloques;
};

struct Documento {
    std::string titulo;
    std::vector<SeccionDocumento> secciones;
};

} // namespace zenta
