/*
 * Builds the values template text: three notice lines, then the header with one column per
 * alternative, then one block per indicator in the order RecorrerIndicadores visits them.
 * Plantilla appends lines to texto_, and Texto() moves that text out, so each instance yields its
 * text once. A block is a parent row, followed for optional indicators and scoring functions by
 * one child row per option or element. Each row that carries values ends with one cell per
 * alternative, read from that alternative's total for the row's slot. ExportarPlantillaCSV
 * converts the text to Windows-1252 and saves it atomically.
 */
#include "exchange/ExportarPlantillaCSV.hpp"

#include "core/Archivos.hpp"
#include "core/Numeros.hpp"
#include "core/Texto.hpp"
#include "exchange/CamposCsv.hpp"
#include "exchange/DisposicionCsv.hpp"

#include <vector>

namespace zenta {
namespace {

class Plantilla {
public:
    Plantilla(const Proyecto& proyecto, char decimal)
        : proyecto_(proyecto), decimal_(decimal), cinco_(ColumnasFijas(proyecto.modelo) == 5) {}

    std::string Texto() {
        Linea(kAvisoCsv1);
        Linea(kAvisoCsv2);
        Linea("");
        std::string cabecera(CabeceraCsv(cinco_));
        for (std::size_t a = 0; a < proyecto_.alternativas.size(); ++a)
            cabecera += (a > 0 ? ";" : "") + CampoCsv(proyecto_.alternativas[a].nombre);
        Linea(cabecera);
        RecorrerIndicadores(proyecto_.modelo, [&](const PosicionIndicador& p, const NodoRequerimiento& ind) {
            Bloque(p, ind);
        });
        return std::move(texto_);
    }

private:
    void Linea(std::string_view linea) {
        texto_ += linea;
        texto_ += "\r\n";
    }

    void Bloque(const PosicionIndicador& p, const NodoRequerimiento& ind) {
        // Positions are 1-based: r, c and s minus one index the model's lists, and an s of 0 means
        // no subcriterion.
        const auto& req = proyecto_.modelo.requerimientos[std::size_t(p.r - 1)];
        const auto& cri = req.hijos[std::size_t(p.c - 1)];
        std::vector<std::string> fila = {CampoCsv(req.nombre), CampoCsv(cri.nombre)};
        if (cinco_)
            fila.push_back(p.s > 0 ? CampoCsv(cri.subcriterios[std::size_t(p.s - 1)].nombre) : "");
        fila.push_back(CampoCsv(ind.nombre));
        const FuncionValor& f = ind.funcion;
        switch (f.tipo) {
        case TipoFuncion::Optativos:
            // The marker row carries no values; each optional indicator follows as its own row,
            // using its index j as the slot.
            fila.push_back(MarcaOptativos(f));
            Fila(fila);
            for (std::size_t j = 0; j < f.optativos.size(); ++j)
                Fila(Valores(FilaHija(f.optativos[j].nombre, CampoCsv(f.optativos[j].funcion.unidad)), p, j,
                             false));
            break;
        case TipoFuncion::Puntuacion:
            fila.push_back(std::string(kMarcaPuntuacion));
            Fila(fila);
            for (std::size_t j = 0; j < f.elementos.size(); ++j) {
                const auto& e = f.elementos[j];
                const bool booleana = e.tipo == TipoElemento::Booleana;
                // A numeric element shows its range between the two bounds; a missing bound leaves
                // its side empty, as in "<V<10".
                std::string intervalo = booleana ? "S/N" : Numero(e.minimo) + "<V<" + Numero(e.maximo);
                Fila(Valores(FilaHija(e.nombre, intervalo), p, j, booleana));
            }
            break;
        default:
            fila.push_back(CampoCsv(f.unidad));
            Fila(Valores(std::move(fila), p, 0, false));
        }
    }

    std::string MarcaOptativos(const FuncionValor& f) const {
        return "***OPTATIVOS (valorar " + std::to_string(f.optativosAValorar) + " de " +
               std::to_string(f.optativos.size()) + ")***";
    }

    std::vector<std::string> FilaHija(const std::string& nombre, std::string columnaF) const {
        // Child rows leave the requirement and criterion cells empty and put the name in the third
        // column in either layout; the unit or range goes in the last fixed column.
        std::vector<std::string> fila = {"", "", CampoCsv(nombre)};
        if (cinco_)
            fila.emplace_back();
        fila.push_back(std::move(columnaF));
        return fila;
    }

    std::vector<std::string> Valores(std::vector<std::string> fila, const PosicionIndicador& p,
                                     std::size_t ranura, bool booleana) const {
        for (const auto& alt : proyecto_.alternativas) {
            const ValoresIndicador* valores = zenta::Valores(alt, p);
            ValorEntrada celda;
            // No values for the indicator, or a slot beyond the alternative's count, leaves the
            // cell empty instead of reading out of range.
            if (valores != nullptr && int(ranura) < valores->numValores())
                celda = valores->total(int(ranura));
            if (booleana) // an unanswered question stays empty, to come back unanswered
                fila.push_back(celda.esVacio() ? "" : celda.numero() == 0.0 ? "N" : "S");
            else
                fila.push_back(celda.esVacio() ? "" : FormatearNumero(celda.numero(), decimal_));
        }
        return fila;
    }

    // An absent bound gives an empty string.
    std::string Numero(const zenta::Numero& n) const { return n ? FormatearNumero(*n, decimal_) : ""; }

    void Fila(const std::vector<std::string>& campos) {
        std::string linea;
        for (std::size_t i = 0; i < campos.size(); ++i)
            linea += (i > 0 ? ";" : "") + campos[i];
        Linea(linea);
    }

    const Proyecto& proyecto_;
    char decimal_;
    bool cinco_;
    std::string texto_;
};

} // namespace

std::string TextoPlantillaCSV(const Proyecto& proyecto, char decimal) {
    return Plantilla(proyecto, decimal).Texto();
}

void ExportarPlantillaCSV(const Proyecto& proyecto, const std::string& ruta, char decimal) {
    GuardarArchivoAtomico(ruta, Utf8ACp1252(TextoPlantillaCSV(proyecto, decimal)));
}

} // namespace zenta
