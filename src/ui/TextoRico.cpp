/*
 * Appends paragraphs and images at the end of a QTextDocument, using a fresh cursor for each call.
 * Indents are reckoned in twips and converted to pixels at 15 twips per pixel. Images become
 * document resources named by URL. A level picture is named by its number and is added only once.
 * A plot is named by a counter kept as a document property, which Vaciar resets when it clears the
 * document.
 */
#include "ui/TextoRico.hpp"

#include "ui/Estilo.hpp"
#include "ui/ImagenesNodo.hpp"

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace zenta {
namespace {

constexpr double kTwipsPorPixel = 15.0;
constexpr int kSangriaFrancesa = 50; // twips; wrapped lines stand in a little

// Resources live in the document under names that say what they are; the
// document's own counter keeps the names of the plots apart.
const char* const kPropiedadGraficos = "zentaGraficos";

QTextCharFormat FormatoCaracter() {
    QTextCharFormat formato;
    formato.setFont(FuenteZenta(kPuntosTextoRico));
    formato.setForeground(Qt::black);
    formato.setFontWeight(QFont::Normal);
    formato.setFontUnderline(false);
    return formato;
}

QTextCursor CursorAlFinal(QTextDocument& documento) {
    QTextCursor cursor(&documento);
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

} // namespace

int SangriaNivel(int nivel) {
    switch (nivel) {
    case 1:
        return 0;
    case 2:
        return 350;
    case 3:
        return 700;
    case 4:
        return 1050;
    default:
        return 1290;
    }
}

void EscritorTextoRico::AnadirTexto(const QString& texto, int nivel) {
    QTextBlockFormat parrafo;
    // Hanging indent: the left margin is the level's indent plus 50 twips and the first line is
    // pulled back 50 twips; at level 2 that gives a margin of 400/15 ≈ 26.7 px and a first-line
    // indent of about −3.3 px.
    parrafo.setLeftMargin((SangriaNivel(nivel) + kSangriaFrancesa) / kTwipsPorPixel);
    parrafo.setTextIndent(-kSangriaFrancesa / kTwipsPorPixel);
    const QTextCharFormat caracteres = FormatoCaracter();

    QTextCursor cursor = CursorAlFinal(documento_);
    // The edit block makes all the appended lines a single undo step.
    cursor.beginEditBlock();
    // The format goes to the document's last block, which the first line joins rather than
    // starting a paragraph of its own.
    cursor.setBlockFormat(parrafo);
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // Each later line opens a new block with the same paragraph and character formats.
        if (i > 0)
            cursor.insertBlock(parrafo, caracteres);
        cursor.insertText(lineas[i], caracteres);
    }
    cursor.endEditBlock();
}

void EscritorTextoRico::InsertarImagenNodo(int numero) {
    const QString nombre = QStringLiteral("zenta-nodo:%1").arg(numero);
    const QUrl url(nombre);
    // Repeated pictures of one level share a single resource.
    if (documento_.resource(QTextDocument::ImageResource, url).isNull())
        documento_.addResource(QTextDocument::ImageResource, url, ImagenNodo(numero));
    QTextImageFormat formato;
    formato.setName(nombre);
    formato.setWidth(kLadoImagenNodo);
    formato.setHeight(kLadoImagenNodo);
    formato.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    CursorAlFinal(documento_).insertImage(formato);
}

void EscritorTextoRico::InsertarImagen(const QImage& imagen, QSize tamano) {
    // On a fresh or emptied document the property reads as 0, so the first plot is number 1; every
    // later plot gets a new name until Vaciar.
    const int numero = documento_.property(kPropiedadGraficos).toInt() + 1;
    documento_.setProperty(kPropiedadGraficos, numero);
    const QString nombre = QStringLiteral("zenta-grafico:%1").arg(numero);
    documento_.addResource(QTextDocument::ImageResource, QUrl(nombre), imagen);
    QTextImageFormat formato;
    formato.setName(nombre);
    formato.setWidth(tamano.width());
    formato.setHeight(tamano.height());
    CursorAlFinal(documento_).insertImage(formato);
}

void EscritorTextoRico::Vaciar(QTextDocument& documento) {
    // clear() drops the document's resources along with its text.
    documento.clear();
    // Restarts the plot counter, so names after the clear begin at 1 again.
    documento.setProperty(kPropiedadGraficos, 0);
}

} // namespace zenta
