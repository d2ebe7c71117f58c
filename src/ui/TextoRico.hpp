#pragma once
// Appending to the read-only rich-text panes of the model preview: lines at
// the five indent levels in the common font, the level pictures and the
// plots, which go into the document as image resources (never through the
// clipboard, so whatever the user copied stays there).
#include <QImage>
#include <QSize>
#include <QString>

class QTextDocument;

namespace zenta {

// Size of the common font of the panes (Verdana where the system has it).
inline constexpr qreal kPuntosTextoRico = 11;

// Left indent of a level in twips: 1 -> 0, 2 -> 350, 3 -> 700, 4 -> 1050, any other -> 1290.
int SangriaNivel(int nivel);

class EscritorTextoRico {
public:
    explicit EscritorTextoRico(QTextDocument& documento) : documento_(documento) {}

    // Appends the text (line feeds start new paragraphs) to the last
    // paragraph, which takes the level's indent, in the common font.
    void AnadirTexto(const QString& texto, int nivel);
    // One of the level pictures (ImagenesNodo.hpp) at the end of the text.
    void InsertarImagenNodo(int numero);
    // A picture at the end of the text, shown at the given size.
    void InsertarImagen(const QImage& imagen, QSize tamano);

    // Empties the document and forgets its pictures.
    static void Vaciar(QTextDocument& documento);

private:
    QTextDocument& documento_;
};

} // namespace zenta
