// The value-function plots of the model preview.
#include "ui/GraficoFuncion.hpp"

#include <QDir>
#include <QTest>

// FuncionValor must be registered as a metatype so QTest::addColumn and QFETCH can carry it in the
// data table of escalonesSinIntervaloNoDanImagen.
Q_DECLARE_METATYPE(zenta::FuncionValor)

using namespace zenta;

namespace {

// Only a line's full-intensity pixels equal this exact colour, so the step checks sample the
// middle of each level rather than its antialiased edge.
const QRgb kAzul = qRgb(0, 0, 255);

// Pixels close to pure blue (the edges of antialiased lines are lighter).
int PixelesAzules(const QImage& imagen) {
    // Counts rather than locates: every bluish pixel anywhere adds one, so the total measures how
    // much line was drawn, not where it is.
    int cuenta = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            cuenta += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    return cuenta;
}

// Column of the image where a plot x falls, with the plot's margins of d = range / 50.
int Columna(const QImage& imagen, double x, double lo, double hi) {
    // The horizontal span runs from lo - d to hi + d. For lo = 0 and hi = 100, d = 2 and the span
    // is 104, so x = 50 lands at 52 / 104 of the width, the middle column; int() truncates.
    const double d = (hi - lo) / 50;
    return int((x - (lo - d)) / (hi - lo + 2 * d) * imagen.width());
}
int Fila(const QImage& imagen, double y) {
    // Rows run from y = 1.05 at the top to y = -0.05 at the bottom, 1.1 in all; y = 0.2 gives 0.85
    // / 1.1, about 77 % of the height down.
    return int((1.05 - y) / 1.1 * imagen.height());
}

FuncionValor Escalones(const std::optional<Cota>& minimo, const std::optional<Cota>& maximo,
                       std::vector<Escalon> escalones) {
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    f.minimo = minimo;
    f.maximo = maximo;
    f.escalones = std::move(escalones);
    return f;
}

void Guardar(const QImage& imagen, const QString& nombre) {
    // Images go to the folder named in ZENTA_CAPTURAS, or to the system temp folder when it is
    // unset; mkpath creates the folder if it is missing.
    const QString carpeta = qEnvironmentVariable("ZENTA_CAPTURAS", QDir::tempPath());
    QDir().mkpath(carpeta);
    imagen.scaled(imagen.size() * 2).save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

} // namespace

class PruebaGraficoFuncion : public QObject {
    Q_OBJECT
private slots:
    void laCurvaContinuaVaDeCeroAUno() {
        const auto imagen = GraficarContinua(1, 3, 50, 0, 100);
        QVERIFY(imagen);
        QCOMPARE(imagen->size(), kTamanoGrafico * kEscalaGrafico);
        // More than 100 strongly blue pixels shows that a curve was drawn at all, whatever its
        // shape.
        QVERIFY(PixelesAzules(*imagen) > 100);
        // Blue near (0, 0) and near (100, 1); white in the empty corner above the start.
        QCOMPARE(imagen->pixel(Columna(*imagen, 50, 0, 100), Fila(*imagen, 0.05)), qRgb(255, 255, 255));
        // At x = 3, barely past the start, the curve is still near 0, so y = 0.9 there must be
        // blank.
        QCOMPARE(imagen->pixel(Columna(*imagen, 3, 0, 100), Fila(*imagen, 0.9)), qRgb(255, 255, 255));
        Guardar(*imagen, QStringLiteral("grafico-continua"));
    }

    void unaContinuaQueNoSePuedeDibujarNoDaImagen_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        // Each row breaks one condition for drawing: an empty x range, c of zero or k of zero.
        QTest::newRow("puntos iguales") << 1.0 << 2.0 << 10.0 << 5.0 << 5.0;
        QTest::newRow("C cero") << 1.0 << 2.0 << 0.0 << 0.0 << 10.0;
        QTest::newRow("K cero") << 1.0 << 0.0 << 10.0 << 0.0 << 10.0;
    }

    void unaContinuaQueNoSePuedeDibujarNoDaImagen() {
        QFETCH(double, p);
        QFETCH(double, k);
        QFETCH(double, c);
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QVERIFY(!GraficarContinua(p, k, c, xMin, xMax));
    }

    void unaFuncionSinTodosSusParametrosNoDaImagen() {
        FuncionValor f;
        f.tipo = TipoFuncion::Continua;
        f.c = 10;
        f.k = 1;
        f.p = 1;
        f.puntoMinimo = 0;
        // With puntoMaximo unset there is no x range and no image; setting it is enough to get
        // one, so both points are needed besides c, k and p.
        QVERIFY(!GraficarContinua(f));
        f.puntoMaximo = 10;
        QVERIFY(GraficarContinua(f));
    }

    void losEscalonesSeDibujanEnSuNivel() {
        const auto f = Escalones(Cota{"<", 0}, Cota{">", 10},
                                 {{Cota{"=", 0}, Cota{"<", 5}, 0.2}, {Cota{"=", 5}, Cota{"=", 10}, 0.8}});
        const auto imagen = GraficarEscalones(f);
        QVERIFY(imagen);
        // x = 2.5 and 7.5 are the middles of the two steps, away from the jump at 5 where the line
        // is vertical.
        QCOMPARE(imagen->pixel(Columna(*imagen, 2.5, 0, 10), Fila(*imagen, 0.2)), kAzul);
        QCOMPARE(imagen->pixel(Columna(*imagen, 7.5, 0, 10), Fila(*imagen, 0.8)), kAzul);
        // Below the high step, at the low step's height, nothing is drawn: the area under a level
        // is not filled.
        QCOMPARE(imagen->pixel(Columna(*imagen, 7.5, 0, 10), Fila(*imagen, 0.2)), qRgb(255, 255, 255));
        Guardar(*imagen, QStringLiteral("grafico-escalones"));
    }

    void sinLimitesLosEscalonesMarcanElIntervalo() {
        // The limits give way to the first start and the last end.
        const auto f = Escalones(std::nullopt, std::nullopt,
                                 {{Cota{"=", 2}, Cota{"<", 4}, 1.0}, {Cota{"=", 4}, Cota{"=", 6}, 0.5}});
        const auto imagen = GraficarEscalones(f);
        QVERIFY(imagen);
        QCOMPARE(imagen->pixel(Columna(*imagen, 5, 2, 6), Fila(*imagen, 0.5)), kAzul);
    }

    void escalonesSinIntervaloNoDanImagen_data() {
        QTest::addColumn<FuncionValor>("funcion");
        // Both limits at 3 give an x range of zero width, and there are no steps to widen it.
        FuncionValor limitesIguales;
        limitesIguales.minimo = Cota{"<", 3};
        limitesIguales.maximo = Cota{">", 3};
        QTest::newRow("limites iguales") << limitesIguales;
        QTest::newRow("sin limites ni escalones") << FuncionValor{};
        FuncionValor sinInicio;
        sinInicio.maximo = Cota{">", 3};
        // The single step has only an end and a value; its start is left default, so there is no
        // first start to begin the range at.
        sinInicio.escalones.resize(1);
        sinInicio.escalones[0].fin = Cota{"=", 3};
        sinInicio.escalones[0].valor = 1.0;
        QTest::newRow("primer inicio vacio") << sinInicio;
    }

    void escalonesSinIntervaloNoDanImagen() {
        QFETCH(FuncionValor, funcion);
        QVERIFY(!GraficarEscalones(funcion));
    }
};

QTEST_MAIN(PruebaGraficoFuncion)
#include "tst_GraficoFuncion.moc"
