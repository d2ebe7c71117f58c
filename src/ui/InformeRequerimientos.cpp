/*
 * Writes the requirements report by walking the model tree with RecorrerRequerimientos. Each node
 * gets its level picture, code, optional weight and name at its level's indent. Indicator nodes
 * also get EscribirFuncionValor, which lists the optional indicators for an optional-type
 * function. For any other function it inserts the plot from GraficarEscalones or GraficarContinua,
 * when there is one, followed by lines for the parameters, points, bounds and unit.
 */
#include "ui/InformeRequerimientos.hpp"

#include "core/Numeros.hpp"
#include "ui/GraficoFuncion.hpp"
#include "ui/RecorridoRequerimientos.hpp"
#include "ui/TextoRico.hpp"

#include <QTextDocument>

namespace zenta {
namespace {

// The value-function lines are written at indent level 0.
constexpr int kNivelFuncion = 0;

QString TextoNumero(double valor, char decimal) {
    return QString::fromStdString(FormatearNumero(valor, decimal));
}

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

QString TextoCota(const Cota& cota, char decimal) {
    // A bound is written as its sign text followed by its number.
    return Texto(cota.signo) + TextoNumero(cota.numero, decimal);
}

void EscribirOptativos(EscritorTextoRico& escritor, const FuncionValor& f) {
    // Writes the count of optional indicators, then how many are to be valued, then the optional
    // indicators numbered from 1.
    QString texto = QStringLiteral("Indicadores optativos: %1\n").arg(f.optativos.size());
    texto += QStringLiteral("Indicadores seleccionables: %1\n").arg(f.optativosAValorar);
    for (std::size_t j = 0; j < f.optativos.size(); ++j)
        texto += QStringLiteral("%1. %2\n").arg(j + 1).arg(Texto(f.optativos[j].nombre));
    escritor.AnadirTexto(texto, kNivelFuncion);
}

// Each parameter appears only when set. C begins with a space and K and P with "; ", so a missing
// C leaves the line starting "; K = ".
QString LineaParametros(const FuncionValor& f, char decimal) {
    QString linea;
    if (f.c)
        linea += QStringLiteral(" C = ") + TextoNumero(*f.c, decimal);
    if (f.k)
        linea += QStringLiteral("; K = ") + TextoNumero(*f.k, decimal);
    if (f.p)
        linea += QStringLiteral("; P = ") + TextoNumero(*f.p, decimal);
    // The line always ends in a newline, so it is empty when no parameter is set.
    return linea + QLatin1Char('\n');
}

} // namespace

QString TextoPeso(double peso, char decimal) {
    // The weight always has two decimals; 0.5 becomes "0.50", or "0,50" with a comma.
    QString texto = QString::number(peso, 'f', 2);
    texto.replace(QLatin1Char('.'), QLatin1Char(decimal));
    return texto;
}

void EscribirFuncionValor(EscritorTextoRico& escritor, const FuncionValor& f, char decimal) {
    if (f.tipo == TipoFuncion::Optativos) {
        EscribirOptativos(escritor, f);
        return;
    }
    // Stepped functions are plotted by GraficarEscalones and all others by GraficarContinua. When
    // the result is empty, no picture is inserted.
    const auto grafico = f.tipo == TipoFuncion::Escalon ? GraficarEscalones(f) : GraficarContinua(f);
    if (grafico)
        escritor.InsertarImagen(*grafico, kTamanoGrafico);

    QString texto = LineaParametros(f, decimal);
    if (f.puntoMinimo)
        texto +=
            QStringLiteral("Punto de mínima satisfacción = %1\n").arg(TextoNumero(*f.puntoMinimo, decimal));
    if (f.puntoMaximo)
        texto +=
            QStringLiteral("Punto de máxima satisfacción = %1\n").arg(TextoNumero(*f.puntoMaximo, decimal));
    if (f.minimo)
        texto += QStringLiteral("Límite inferior = %1\n").arg(TextoCota(*f.minimo, decimal));
    if (f.maximo)
        texto += QStringLiteral("Límite superior = %1\n").arg(TextoCota(*f.maximo, decimal));
    if (!f.unidad.empty())
        texto += QStringLiteral("Unidad: %1\n").arg(Texto(f.unidad));
    escritor.AnadirTexto(texto, kNivelFuncion);
    // A blank line at indent 1 separates the function from the next node.
    escritor.AnadirTexto(QStringLiteral("\n"), 1);
}

void EscribirInformeRequerimientos(QTextDocument& documento, const Modelo& modelo, char decimal) {
    EscritorTextoRico escritor(documento);
    // The level numbers are also the numbers of the level pictures and of the indents.
    RecorrerRequerimientos(
        modelo, 0, [&](const NodoRequerimiento& nodo, const std::string& codigo, int nivel, int) {
            escritor.InsertarImagenNodo(nivel);
            // A weighted node reads like "(C2R1)  12,50% - Explotación", with two spaces after the
            // code because both this line and the weight add one.
            QString linea = QStringLiteral("(%1) ").arg(Texto(codigo));
            if (nodo.peso)
                linea += QLatin1Char(' ') + TextoPeso(*nodo.peso, decimal) + QStringLiteral("% - ");
            escritor.AnadirTexto(linea + Texto(nodo.nombre) + QLatin1Char('\n'), nivel);
            if (nivel == kNivelIndicador)
                EscribirFuncionValor(escritor, nodo.funcion, decimal);
            // The callback returns 0 for every node and ignores its fourth argument.
            return 0;
        });
}

} // namespace zenta
