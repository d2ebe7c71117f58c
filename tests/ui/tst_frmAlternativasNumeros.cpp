// Numbers typed into the value-entry window: texts past the range of a
// double, numbers too large to store, digit grouping, and values read with
// more digits than the grid shows.
#include "support/VentanaValores.hpp"
#include "ui/Rotulos.hpp"

#include <QTest>

using namespace zenta;
using namespace zenta::prueba;

namespace {

const PosicionIndicador kContinuo{1, 1, 0, 1};

QString Texto(QTableView& r, int fila, int columna) {
    return r.model()->index(fila, columna).data().toString();
}

} // namespace

class PruebaAlternativasNumeros : public QObject {
    Q_OBJECT
private slots:
    // A text past the range of a double is no number and is dropped; a number
    // whose stored form would not fit is refused with a word. Neither reaches
    // the event loop as an exception, and the cell keeps its value. Digit
    // grouping in threes is read.
    void numerosFueraDeRangoYAgrupados() {
        VentanaValores v;
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        v.Escribir(r, 0, 0, "5");
        v.Escribir(r, 0, 0, "1e400");
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 5.0);
        QVERIFY(v.interlocutor.mensajes().empty());
        v.Escribir(r, 0, 0, "1e303");
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 5.0);
        QCOMPARE(Texto(r, 0, 0), QStringLiteral("5"));
        QCOMPARE(v.interlocutor.Registro(), std::string("ZENTA: ") +
                                                "El valor introducido es demasiado grande para guardarlo en "
                                                "el proyecto. Se mantendrá el valor anterior." +
                                                "\n");
        v.Escribir(r, 0, 0, "4.100");
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 4100.0);
        QCOMPARE(Texto(r, 0, 0), QStringLiteral("4100"));
        v.Escribir(r, 0, 0, "1.5");
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 4100.0);
        QVERIFY(v.interlocutor.fallos().isEmpty());
    }

    // The grid shows 15 significant digits; a value read from a file with
    // more keeps them all unless the user types a different number.
    void unValorConMasCifrasNoCambiaSiNoSeToca() {
        VentanaValores v;
        v.valor(0, kContinuo, 0, 2) = ValorEntrada::Numero(0.1 + 0.2);
        QVERIFY(v.Mostrar());
        auto& r = v.rejilla("grdComponentes");
        QCOMPARE(Texto(r, 0, 0), QStringLiteral("0,3"));
        v.Clic(r, 0, 0);
        QTest::keyClick(&v.editor(), Qt::Key_Return);
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 0.1 + 0.2);
        v.Escribir(r, 0, 0, "0,31");
        QCOMPARE(v.valor(0, kContinuo, 0, 2).numero(), 0.31);
    }
};

QTEST_MAIN(PruebaAlternativasNumeros)
#include "tst_frmAlternativasNumeros.moc"
