// Printing a list: column starts, and what reaches the paper (read back from a PDF).
#include "support/SesionDePrueba.hpp"
#include "ui/mdlImpresion.hpp"

#include <QPrinter>
#include <QProcess>
#include <QTest>

using namespace zenta;

namespace {

// Prints the list to a PDF file, then reads it back with pdftotext, whose path comes from
// ZENTA_PDFTOTEXT. The -layout option keeps the cells of a row on one line, and - sends the text
// to standard output. The wait is capped at 30 seconds; if the tool fails, the text is empty and
// the checks on lines fail.
QString Imprimir(const ListaImpresion& lista, const QString& pdf) {
    QPrinter impresora;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    ImprimirLista(impresora, lista);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(ZENTA_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Keeps only lines with visible text, trimmed, dropping blank lines and page feeds so the checks
// see just the title, the header and the rows.
QStringList LineasNoVacias(const QString& texto) {
    QStringList lineas;
    for (const QString& l : texto.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty() && l.trimmed() != QStringLiteral("\f"))
            lineas << l.trimmed();
    return lineas;
}

} // namespace

class PruebaMdlImpresion : public QObject {
    Q_OBJECT
private slots:
    // Each column's share is rounded on its own and the rounded shares are then summed. Over 200,
    // three equal widths of 66.67 each round to 67, so the starts are 0, 67 and 134, not 133 for
    // the last.
    void columnasEmpiezanEnSumasDeAnchosRedondeados_data() {
        QTest::addColumn<QList<int>>("anchos");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QList<int>>("inicios");
        QTest::newRow("three thirds") << QList<int>{1, 1, 1} << 100 << QList<int>{0, 33, 66};
        QTest::newRow("each rounded alone") << QList<int>{1, 1, 1} << 200 << QList<int>{0, 67, 134};
        QTest::newRow("one column") << QList<int>{5000} << 4800 << QList<int>{0};
        QTest::newRow("proportions") << QList<int>{1000, 3000} << 4000 << QList<int>{0, 1000};
    }
    void columnasEmpiezanEnSumasDeAnchosRedondeados() {
        QFETCH(QList<int>, anchos);
        QFETCH(int, ancho);
        QFETCH(QList<int>, inicios);
        QList<ColumnaImpresion> columnas;
        // Only the widths matter here, so every column gets the same title.
        for (int a : anchos)
            columnas.append({QStringLiteral("c"), a});
        QCOMPARE(InicioColumnas(columnas, ancho), inicios);
    }

    void listaDeDosColumnas() {
        prueba::SesionDePrueba s;
        ListaImpresion lista{QStringLiteral("ZENTA USUARIO - [obra.zet]"),
                             {{QStringLiteral("Alternativa"), 1}, {QStringLiteral("Estado"), 1}},
                             {{QStringLiteral("Madera"), {QStringLiteral("completa")}},
                              {QStringLiteral("Acero"), {QStringLiteral("incompleta")}}}};
        QStringList lineas = LineasNoVacias(Imprimir(lista, QString::fromStdString(s.Ruta("dos.pdf"))));
        // Four lines come back: the title, the header and one line per row. With -layout, each
        // line begins with its first cell and ends with its last.
        QCOMPARE(lineas.size(), 4);
        QCOMPARE(lineas[0], QStringLiteral("ZENTA USUARIO - [obra.zet]"));
        QVERIFY(lineas[1].startsWith(QStringLiteral("Alternativa")) &&
                lineas[1].endsWith(QStringLiteral("Estado")));
        QVERIFY(lineas[2].startsWith(QStringLiteral("Madera")) &&
                lineas[2].endsWith(QStringLiteral("completa")));
        QVERIFY(lineas[3].startsWith(QStringLiteral("Acero")) &&
                lineas[3].endsWith(QStringLiteral("incompleta")));
    }

    void listaVaciaImprimeTituloYCabecera() {
        prueba::SesionDePrueba s;
        // With no rows, only the title and the single column's header reach the paper.
        ListaImpresion lista{QStringLiteral("ZENTA USUARIO - []"), {{QStringLiteral("Comprobación"), 1}}, {}};
        QCOMPARE(LineasNoVacias(Imprimir(lista, QString::fromStdString(s.Ruta("vacia.pdf")))),
                 (QStringList{QStringLiteral("ZENTA USUARIO - []"), QStringLiteral("Comprobación")}));
    }
};

QTEST_MAIN(PruebaMdlImpresion)
#include "tst_mdlImpresion.moc"
