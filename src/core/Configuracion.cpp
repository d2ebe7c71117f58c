/*
 * Reads and writes keys of a CP1252 profile file. Every call reads the whole file again, converts
 * it to UTF-8 and splits it into lines; only the path is kept between calls. Leer walks the lines,
 * noting whether the current section matches, and returns the first matching key. Escribir
 * replaces that key's line, or inserts it after the section's last non-blank line, then saves
 * every line with CRLF endings through the atomic writer. LeerAjustes builds the settings from
 * both and writes back each switch that is on.
 */
#include "core/Configuracion.hpp"

#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Texto.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace zenta {
namespace {

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Splits on '\n' and drops one trailing '\r' per line. A final '\n' adds no empty line, because
// the loop stops once inicio reaches the size: "a\r\nb\n" gives "a" and "b". Empty text gives no
// lines.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        auto fin = texto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        lineas.push_back(std::move(linea));
        inicio = fin + 1;
    }
    return lineas;
}

// "[NOMBRE]" gives NOMBRE; any other line gives nothing.
bool EsSeccion(std::string_view linea, std::string_view& nombre) {
    linea = QuitarBlancos(linea);
    if (linea.size() < 2 || linea.front() != '[' || linea.back() != ']')
        return false;
    nombre = QuitarBlancos(linea.substr(1, linea.size() - 2));
    return true;
}

// The key is what comes before the first '=', trimmed and compared without case. The value is the
// rest, further '=' included and not trimmed: " Modelos = x=1" matches "MODELOS" with value "
// x=1".
bool EsClave(std::string_view linea, std::string_view clave, std::string_view& valor) {
    auto igual = linea.find('=');
    if (igual == std::string_view::npos || !IgualSinMayusculas(QuitarBlancos(linea.substr(0, igual)), clave))
        return false;
    valor = linea.substr(igual + 1);
    return true;
}

// A missing or unreadable file reads as empty text, so Leer then gives "-1" and Escribir starts
// the file anew.
std::string LeerTexto(const std::string& ruta) {
    try {
        return Cp1252AUtf8(LeerArchivoCompleto(ruta));
    } catch (const ErrorZenta&) {
        return {};
    }
}

} // namespace

std::string ArchivoConfiguracion::Leer(const std::string& seccion, const std::string& clave) const {
    bool enSeccion = false;
    for (const auto& linea : Lineas(LeerTexto(ruta_))) {
        std::string_view nombre, valor;
        if (EsSeccion(linea, nombre)) {
            // Lines before any header are ignored, and a later header of the same name turns
            // matching on again.
            enSeccion = IgualSinMayusculas(nombre, seccion);
        } else if (enSeccion && EsClave(linea, clave, valor)) {
            valor = QuitarBlancos(valor);
            std::string texto(valor);
            // At most 255 characters, counted as the user sees them.
            std::size_t caracteres = 0, corte = 0;
            // Counts UTF-8 characters: each step passes one lead byte and its continuation bytes
            // (10xxxxxx), so no character is split. For example, 300 two-byte "ñ" are cut to 255
            // of them, 510 bytes.
            while (corte < texto.size() && caracteres < 255) {
                ++corte;
                while (corte < texto.size() && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80)
                    ++corte;
                ++caracteres;
            }
            texto.resize(corte);
            // Trimmed again because the cut can leave blanks at the end.
            return std::string(QuitarBlancos(texto));
        }
    }
    // Also returned when the section exists but does not hold the key.
    return "-1";
}

void ArchivoConfiguracion::Escribir(const std::string& seccion, const std::string& clave,
                                    const std::string& valor) const {
    auto lineas = Lineas(LeerTexto(ruta_));
    const std::string nueva = clave + "=" + valor;
    bool enSeccion = false, hecho = false;
    // Index just after the matched header or after its last non-blank line; npos while no section
    // has matched.
    std::size_t finSeccion = std::string::npos;
    for (std::size_t i = 0; i < lineas.size() && !hecho; ++i) {
        std::string_view nombre, anterior;
        if (EsSeccion(lineas[i], nombre)) {
            // Only the first matching section is searched; the next header ends it.
            if (enSeccion)
                break;
            enSeccion = IgualSinMayusculas(nombre, seccion);
            if (enSeccion)
                finSeccion = i + 1;
        } else if (enSeccion) {
            if (EsClave(lineas[i], clave, anterior)) {
                // The whole line is replaced, so its old spacing around '=' is lost.
                lineas[i] = nueva;
                hecho = true;
            } else if (!QuitarBlancos(lineas[i]).empty()) {
                finSeccion = i + 1;
            }
        }
    }
    if (!hecho) {
        if (finSeccion == std::string::npos) {
            // A blank separator is added unless the file already ends with an empty line, then the
            // new section goes at the end.
            if (!lineas.empty() && !lineas.back().empty())
                lineas.emplace_back();
            lineas.push_back("[" + seccion + "]");
            lineas.push_back(nueva);
        } else {
            // Placed after the section's last non-blank line, so blank lines before the next
            // header stay below the new key.
            lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(finSeccion), nueva);
        }
    }
    // Trailing blank lines of the file are dropped, so the file never ends with an empty line.
    while (!lineas.empty() && lineas.back().empty())
        lineas.pop_back();
    std::string texto;
    for (const auto& linea : lineas)
        texto += linea + "\r\n";
    try {
        GuardarArchivoAtomico(ruta_, Utf8ACp1252(texto));
    } catch (const ErrorZenta&) {
        // The operating system's profile writer does not report failures either.
    }
}

Ajustes LeerAjustes(const ArchivoConfiguracion& archivo, const std::string& textoVerdadero) {
    Ajustes ajustes;
    for (std::size_t i = 0; i < kClavesDirectorios.size(); ++i) {
        auto valor = archivo.Leer("DIRECTORIOS", kClavesDirectorios[i]);
        // A missing directory key becomes an empty string.
        ajustes.directorios[i] = valor == "-1" ? std::string() : valor;
    }
    auto interruptor = [&](const char* clave) {
        auto valor = archivo.Leer("GENERAL", clave);
        // Only these exact spellings turn a switch off. Unlike key names, case matters here.
        // Anything else, "-1" included, counts as on and is written back, so a missing switch is
        // added to the file.
        if (valor == "False" || valor == "Falso")
            return false;
        archivo.Escribir("GENERAL", clave, textoVerdadero);
        return true;
    };
    ajustes.mostrarInicio = interruptor("MOSTRAR_INICIO");
    ajustes.mostrarAvisoBeta = interruptor("MOSTRAR_AVISO_BETA");
    return ajustes;
}

} // namespace zenta
