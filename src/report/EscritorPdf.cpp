/*
 * Renders the document to PDF in two passes. Paginador walks the sections and blocks, measures
 * each one in points against the vertical position y_ on the current page, and stores every
 * drawing step as a closure in that page's list. EscribirPdf then replays each page's closures on
 * a QPdfWriter after painting the header and footer frame, and sets each page's orientation before
 * starting it. The closures hold pointers into the document's charts and rows, so the document
 * must stay alive until the pages are painted, as it does within EscribirPdf.
 */
#include "report/EscritorPdf.hpp"

#include "report/Graficos.hpp"
#include "report/MaquetaTabla.hpp"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <memory>

namespace zenta {
namespace {

// Everything is laid out in points; the painter is scaled to the writer's resolution.
constexpr int kResolucion = 1200;
// Page margin in points, on all four sides.
constexpr double kMargen = 42.0;
constexpr double kTexto = 9.0;
constexpr double kTextoTabla = 8.0;
constexpr double kSeparacion = 8.0;
// Least room, in points, that must remain for a section to start on the previous section's last
// page.
constexpr double kSeguirSeccion = 220.0;
// A4 in points, as portrait width by height.
const QSizeF kA4(595.28, 841.89);
const QColor kTinta(30, 30, 36);
const QColor kTitulo(31, 95, 139);

using Trazo = std::function<void(QPainter&)>;

// A page's orientation and its drawing steps, kept in painting order.
struct Pagina {
    bool apaisada = false;
    std::vector<Trazo> trazos;
};

class Paginador {
public:
    void Seccion(const SeccionDocumento& s) {
        apaisada_ = false;
        for (const auto& b : s.bloques)
            if (const auto* t = std::get_if<TablaDocumento>(&b))
                apaisada_ = apaisada_ || MaquetaTabla(*t, kTextoTabla).anchoMinimo() > Ancho(false);
        // A section goes on with the page before when it keeps its orientation
        // and there is room left for its heading and a start.
        const bool seguir =
            !paginas.empty() && paginas.back().apaisada == apaisada_ && queda() > kSeguirSeccion;
        if (seguir)
            y_ += kSeparacion * 3;
        else
            NuevaPagina();
        Texto(QString::fromStdString(s.titulo), FuenteInforme(14, true), kTitulo, kSeparacion * 1.5);
        for (std::size_t i = 0; i < s.bloques.size(); ++i)
            std::visit([&](const auto& b) { Bloque(b, Comienzo(s.bloques, i + 1)); }, s.bloques[i]);
    }

    std::vector<Pagina> paginas;

private:
    // Landscape swaps the A4 sides; the height also leaves space for the header and footer.
    static double Ancho(bool apaisada) { return (apaisada ? kA4.height() : kA4.width()) - 2 * kMargen; }
    static double Alto(bool apaisada) { return (apaisada ? kA4.width() : kA4.height()) - 2 * kMargen - 24.0; }
    double ancho() const { return Ancho(apaisada_); }
    double queda() const { return Alto(apaisada_) - y_; }
    // Content starts below the header rule, which PintarMarco draws at kMargen + 8.
    QPointF Origen() const { return {kMargen, kMargen + 18.0 + y_}; }

    void NuevaPagina() {
        paginas.push_back({apaisada_, {}});
        y_ = 0.0;
    }
    void Asegurar(double alto) {
        // Breaks only when the block does not fit and the page already holds something, so a block
        // taller than a page lands on a fresh page and runs over instead of breaking forever.
        if (alto > queda() && y_ > 0.0)
            NuevaPagina();
    }
    void Anadir(Trazo trazo) { paginas.back().trazos.push_back(std::move(trazo)); }

    void Texto(const QString& texto, const QFont& fuente, const QColor& color, double despues) {
        // Height measured with word wrap at the full text width and a practically unbounded
        // height.
        const double alto =
            QFontMetricsF(fuente).boundingRect(QRectF(0, 0, ancho(), 1e6), Qt::TextWordWrap, texto).height();
        Asegurar(alto);
        const QRectF caja(Origen(), QSizeF(ancho(), alto));
        // Captured by value, so painting later does not depend on these locals.
        Anadir([=](QPainter& p) {
            p.setFont(fuente);
            p.setPen(color);
            p.drawText(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
        });
        y_ += alto + despues;
    }

    // What must share the page with a subtitle: the notes under it and the
    // start of the block they introduce.
    double Comienzo(const std::vector<BloqueDocumento>& bloques, std::size_t desde) const {
        // Estimates what must follow a subtitle: a chart's real height, 60 points for a table's
        // start, 30 for a paragraph, with notes adding 30 each and continuing; e.g. two notes then
        // a table give 30 + 30 + 60 = 120.
        double alto = 0.0;
        for (std::size_t i = desde; i < bloques.size(); ++i) {
            if (const auto* g = std::get_if<GraficoDocumento>(&bloques[i]))
                return alto + TamanoGrafico(*g, ancho(), kTexto).height();
            if (std::get_if<TablaDocumento>(&bloques[i]))
                return alto + 60.0;
            const auto& parrafo = std::get<ParrafoDocumento>(bloques[i]);
            if (parrafo.estilo != EstiloParrafo::Nota)
                return alto + 30.0;
            alto += 30.0;
        }
        return alto;
    }

    void Bloque(const ParrafoDocumento& parrafo, double siguiente) {
        const QString texto = QString::fromStdString(parrafo.texto);
        switch (parrafo.estilo) {
        case EstiloParrafo::Subtitulo:
            // Keeps a subtitle from being left alone at a page's foot; the gap above it is skipped
            // at the top of a page.
            Asegurar(20.0 + siguiente);
            y_ += y_ > 0.0 ? kSeparacion : 0.0;
            Texto(texto, FuenteInforme(11, true), kTitulo, kSeparacion / 2);
            break;
        case EstiloParrafo::Nota:
            Texto(texto, FuenteInforme(8), QColor(80, 80, 90), kSeparacion);
            break;
        case EstiloParrafo::Normal:
            Texto(texto, FuenteInforme(kTexto), kTinta, kSeparacion);
            break;
        }
    }

    void Bloque(const GraficoDocumento& grafico, double) {
        const QSizeF tamano = TamanoGrafico(grafico, ancho(), kTexto);
        Asegurar(tamano.height());
        const QRectF caja(Origen(), tamano);
        // Points into the document, which must outlive the page list.
        const GraficoDocumento* g = &grafico;
        Anadir([=](QPainter& p) { PintarGrafico(p, caja, *g, kTexto); });
        y_ += tamano.height() + kSeparacion;
    }

    void Bloque(const TablaDocumento& tabla, double) {
        // Shared because every row closure of this table paints through the same layout.
        auto maqueta = std::make_shared<MaquetaTabla>(tabla, kTextoTabla);
        const std::vector<ParteTabla> partes = maqueta->Partes(ancho());
        for (const ParteTabla& parte : partes) {
            // Only when the table is split, each part gets a caption; e.g. nombreColumnas
            // "columnas" and part 1 to 5 of 12 read "Columnas 1 a 5 de 12".
            if (partes.size() > 1)
                Texto(QString::fromStdString(tabla.nombreColumnas.substr(0, 1)).toUpper() +
                          QString::fromStdString(tabla.nombreColumnas.substr(1)) +
                          QStringLiteral(" %1 a %2 de %3")
                              .arg(parte.primera)
                              .arg(parte.ultima)
                              .arg(maqueta->columnasVariables()),
                      FuenteInforme(8, true), QColor(80, 80, 90), 2.0);
            Parte(maqueta, tabla, parte);
            y_ += kSeparacion;
        }
    }

    // One part of a table, its heading rows on top of every page it runs onto.
    void Parte(const std::shared_ptr<MaquetaTabla>& maqueta, const TablaDocumento& tabla,
               const ParteTabla& parte) {
        // Total height of the heading rows, measured for this part's columns.
        double cabecera = 0.0;
        for (const auto& fila : tabla.cabecera)
            cabecera += maqueta->AltoFila(fila, parte, true);
        bool conCabecera = false;
        for (const auto& fila : tabla.filas) {
            const double alto = maqueta->AltoFila(fila, parte, false);
            // The heading is drawn before the first row and again whenever a row does not fit. For
            // the first row, a new page starts only if the heading plus that row will not fit. A
            // table with no body rows draws no heading.
            if (!conCabecera || alto > queda()) {
                if (conCabecera || cabecera + alto > queda())
                    NuevaPagina();
                for (const auto& f : tabla.cabecera)
                    Fila(maqueta, f, parte, true);
                conCabecera = true;
            }
            Fila(maqueta, fila, parte, false);
        }
    }

    void Fila(const std::shared_ptr<MaquetaTabla>& maqueta, const FilaDocumento& fila,
              const ParteTabla& parte, bool cabecera) {
        const double alto = maqueta->AltoFila(fila, parte, cabecera);
        const QPointF origen = Origen();
        const FilaDocumento* f = &fila;
        // The closure holds the shared layout, the row's origin and a pointer to the row.
        Anadir([=](QPainter& p) { maqueta->PintarFila(p, origen, *f, parte, alto, cabecera); });
        y_ += alto;
    }

    bool apaisada_ = false;
    double y_ = 0.0;
};

void PintarMarco(QPainter& p, const Documento& d, bool apaisada, int numero, int total) {
    // The title is cut to 80% of the text width above a rule, and the page number is centred in
    // the bottom margin.
    const double ancho = (apaisada ? kA4.height() : kA4.width()) - 2 * kMargen;
    const double alto = apaisada ? kA4.width() : kA4.height();
    p.setFont(FuenteInforme(7));
    p.setPen(QColor(110, 110, 120));
    p.drawText(
        QRectF(kMargen, kMargen - 6.0, ancho, 12.0), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(p.font()).elidedText(QString::fromStdString(d.titulo), Qt::ElideRight, ancho * 0.8));
    p.drawLine(QPointF(kMargen, kMargen + 8.0), QPointF(kMargen + ancho, kMargen + 8.0));
    p.drawText(QRectF(kMargen, alto - kMargen + 4.0, ancho, 12.0), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Página %1 de %2").arg(numero).arg(total));
}

QPageLayout Disposicion(bool apaisada) {
    // Zero margins, because every position is placed in points from the page corner.
    return QPageLayout(QPageSize(QPageSize::A4), apaisada ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

ResultadoPdf EscribirPdf(const Documento& documento, const ProgresoPaginas& progreso) {
    Paginador paginador;
    for (const auto& seccion : documento.secciones)
        paginador.Seccion(seccion);
    const auto& paginas = paginador.paginas;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter escritor(&buffer);
        escritor.setResolution(kResolucion);
        escritor.setTitle(QString::fromStdString(documento.titulo));
        escritor.setCreator(QStringLiteral("ZENTA USUARIO"));
        // The first page's orientation must be set before the painter starts; later pages set
        // theirs before newPage.
        escritor.setPageLayout(Disposicion(!paginas.empty() && paginas.front().apaisada));
        QPainter pintor(&escritor);
        // Points to device units: 1200 / 72 ≈ 16.67 dots per point.
        const double escala = kResolucion / 72.0;
        for (std::size_t i = 0; i < paginas.size(); ++i) {
            if (i > 0) {
                escritor.setPageLayout(Disposicion(paginas[i].apaisada));
                escritor.newPage();
            }
            pintor.save();
            pintor.scale(escala, escala);
            PintarMarco(pintor, documento, paginas[i].apaisada, int(i) + 1, int(paginas.size()));
            for (const auto& trazo : paginas[i].trazos)
                trazo(pintor);
            pintor.restore();
            if (progreso)
                progreso(int(i) + 1, int(paginas.size()));
        }
    }
    // The PDF bytes together with the page count.
    return {buffer.data().toStdString(), int(paginas.size())};
}

} // namespace zenta
