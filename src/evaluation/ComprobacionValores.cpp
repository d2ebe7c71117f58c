/*
 * Checks that each indicator of each alternative has the values its value function needs, and
 * turns the count into a compilation report. Compilar builds the list of lines, and
 * TextoInformeCompilacion renders it as Windows-1252 text with CRLF line ends.
 * GuardarInformeCompilacion asks for a path and writes the report with GuardarArchivoAtomico.
 */
#include "evaluation/ComprobacionValores.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Rutas.hpp"
#include "core/Texto.hpp"
#include "evaluation/FuncionesValor.hpp"

namespace zenta {
namespace {

// An indicator with no value slot at all counts as missing. A slot past numValores counts as
// empty, the same as a slot whose total is empty.
bool FaltaValor(const FuncionValor& funcion, const ValoresIndicador* valores) {
    if (!valores)
        return true;
    auto vacia = [&](int ranura) {
        return ranura >= valores->numValores() || valores->total(ranura).esVacio();
    };
    switch (funcion.tipo) {
    // A score function needs one filled slot per element: three elements need slots 0, 1 and 2.
    case TipoFuncion::Puntuacion:
        for (int i = 0; i < static_cast<int>(funcion.elementos.size()); ++i)
            if (vacia(i))
                return true;
        return false;
    case TipoFuncion::Optativos:
        // Enough optional items must be selected: with optativosAValorar at 2 and only one item
        // selected, the value counts as missing.
        return ContarOptativosSeleccionados(*valores) < funcion.optativosAValorar;
    default:
        return vacia(0);
    }
}

} // namespace

int ContarValoresVacios(const Modelo& modelo, const Alternativa& alternativa) {
    int vacios = 0;
    RecorrerIndicadores(modelo, [&](const PosicionIndicador& p, const NodoRequerimiento& indicador) {
        // Each indicator counts once, however many of its slots are empty.
        if (FaltaValor(indicador.funcion, Valores(alternativa, p)))
            ++vacios;
    });
    return vacios;
}

void ComprobarValoresCompletos(const Proyecto& proyecto, ListaComprobacion& lista) {
    lista.lineas.push_back({"COMPROBACION DE INTRODUCCION DE VALORES"});
    for (std::size_t a = 0; a < proyecto.alternativas.size(); ++a) {
        const Alternativa& alternativa = proyecto.alternativas[a];
        std::string cabeza = std::to_string(a + 1) + ": " + alternativa.nombre;
        int vacios = ContarValoresVacios(proyecto.modelo, alternativa);
        if (vacios == 0) {
            lista.lineas.push_back({"     <alternativa " + cabeza + " NO contiene errores>"});
        } else {
            lista.lineas.push_back({"     Error: la alternativa " + cabeza + " contiene " +
                                        std::to_string(vacios) + " valores vacios.",
                                    true});
            // One more than the number of empty values is added per alternative: three empty
            // values add 4.
            lista.errores += vacios + 1;
        }
    }
    lista.lineas.push_back({});
}

ListaComprobacion Compilar(const Proyecto& proyecto) {
    ListaComprobacion lista;
    ComprobarValoresCompletos(proyecto, lista);
    // The count line is put in front only after the checks have run, so it shows the final total.
    lista.lineas.insert(lista.lineas.begin(), {{"Errores: " + std::to_string(lista.errores)}, {}});
    return lista;
}

std::string TextoInformeCompilacion(const Proyecto& proyecto, const ListaComprobacion& lista,
                                    const std::string& fecha) {
    std::string texto = "COMPILACION. INFORME DE ERRORES.\r\n";
    texto += "Proyecto: " + proyecto.nombre + " / Modelo: " + proyecto.modelo.nombre + "\r\n";
    texto += "Fecha de compilado: " + fecha + "\r\n\r\n\r\n";
    for (const auto& linea : lista.lineas)
        texto += linea.texto + "\r\n";
    // Characters that have no Windows-1252 byte come out as "?" in the file.
    return Utf8ACp1252(texto);
}

bool GuardarInformeCompilacion(const Proyecto& proyecto, const ListaComprobacion& lista,
                               const std::string& fecha, const std::string& carpetaPrograma,
                               Interlocutor& interlocutor) {
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = "Guardar informe de compilación...";
    dialogo.filtro = "Archivos compilados (*.log)|*.log";
    // Suggests the model's folder and name without its extension; when there is no model path, the
    // dialog starts in carpetaPrograma instead.
    if (!proyecto.modelo.ruta.empty())
        dialogo.nombreArchivo = Unir(Directorio(proyecto.modelo.ruta), NombreBase(proyecto.modelo.ruta));
    else
        dialogo.carpetaInicial = carpetaPrograma;
    auto ruta = interlocutor.ElegirArchivo(dialogo);
    if (!ruta)
        return false;
    // An extension is added only when the chosen name has none, so a name the user gave as .txt
    // keeps it.
    if (Extension(*ruta).empty())
        *ruta += ".log";
    try {
        GuardarArchivoAtomico(*ruta, TextoInformeCompilacion(proyecto, lista, fecha));
        return true;
    } catch (const ErrorZenta& e) {
        interlocutor.Mostrar({"ZENTA USUARIO: Error",
                              "Error " + std::to_string(e.numero()) +
                                  " al guardar el informe de compilación.\r\n" + e.descripcion(),
                              Icono::Critico});
        return false;
    }
}

} // namespace zenta
