/*
 * Runs real reports over the hand-filled shop database and checks the files they produce. The xlsx
 * workbook is read back cell by cell by a Python script, the CSV is compared byte for byte, and
 * the command-line report tool is started as a separate process. SetUp fills the shop before every
 * test. The two file tests share movements(), which runs the stock-movement report for 1 and 2
 * December.
 */
#include "ReportShop.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRequest.h"
#include "reports/SpreadsheetWriter.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>

using namespace Report;

namespace {

class ReportOutputFilesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fillReportShop(db);
    }

    std::shared_ptr<const ListReport> movements()
    {
        CompanyHeader company;
        company.nome = QStringLiteral("Velmora Teste Ltda");
        company.fone = QStringLiteral("(11) 5555-0101");
        // The period selects movements 2 to 5; movement 1 (30 November) and movement 6 (3
        // December) fall outside it.
        const ReportResult r =
            ReportRequest(db, company)
                .run(QStringLiteral("Mov_Estq Geral Datas"), {.from = QDate(2026, 12, 1), .to = QDate(2026, 12, 2)},
                     QDateTime(QDate(2026, 12, 10), QTime(10, 30)));
        EXPECT_TRUE(r.done());
        return r.report;
    }
};

} // namespace

TEST_F(ReportOutputFilesTest, TheWorkbookHoldsHeadingHeadsRealNumbersDatesAndTotals)
{
    const QString path = workDir() + QStringLiteral("/mov.xlsx");
    QString error;
    ASSERT_TRUE(writeXlsx(path, *movements(), &error)) << error.toStdString();

    QProcess python;
    // Debian's interpreter, which has python3-openpyxl, before any other on the path.
    const QString interpreter = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                  : QStringLiteral("python3");
    // The script prints one line per cell, holding cell, type, value and number format separated
    // by tabs, plus a "width" line per column; the expectations below match whole lines.
    python.start(interpreter, {QStringLiteral(VELMORA_SCHEMA_DIR "/../tests/reports/read_xlsx.py"), path});
    // Up to 30 seconds for the interpreter to read the workbook; a timeout fails the test before
    // any output is read.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

    // Money cells carry this number format, with a positive and a negative section and the
    // currency sign in quotes.
    const QString money = QStringLiteral("\"R$\" #,##0.00;-\"R$\" #,##0.00");
    // Rows 1 to 3 hold the company line, title and period, row 5 the column heads, and data starts
    // at row 6. Codes stay text with their leading spaces, while dates, quantities and values are
    // real numbers with their own formats.
    const QStringList expected = {
        "A1\tstr\tVelmora Teste Ltda  (11) 5555-0101\tGeneral",
        "A2\tstr\tLista de Movimentação de Estoque Geral por Data\tGeneral",
        "A3\tstr\tPeríodo: 01/12/2026 à 02/12/2026\tGeneral",
        "A5\tstr\tCódigo\tGeneral",
        "B5\tstr\tDescrição\tGeneral",
        "C5\tstr\tData\tGeneral",
        "D5\tstr\tOper.\tGeneral",
        "E5\tstr\tQuantidade\tGeneral",
        "F5\tstr\tValor\tGeneral",
        "A6\tstr\t         1\tGeneral",
        "B6\tstr\tArroz 5kg\tGeneral",
        "C6\tdatetime\t2026-12-01\tdd/mm/yyyy",
        "D6\tstr\tEE\tGeneral",
        "E6\tint\t5\t#,##0.000",
        "F6\tint\t60\t" + money,
    };
    for (const QString &line : expected) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(lines.contains(line));
    }
    // The deleted product's movement: no description cell; the totals below the rows.
    EXPECT_FALSE(lines.contains(QStringLiteral("B9\tstr\t\tGeneral")));
    // Row 8 is the third movement, 135.50, read back as a float because it has a fraction; whole
    // values read back as int.
    EXPECT_TRUE(lines.contains(QStringLiteral("F8\tfloat\t135.5\t") + money));
    EXPECT_TRUE(lines.contains(QStringLiteral("A11\tstr\tTotal de Entradas(Quantidade):\tGeneral")));
    // Entries in the period: 5 from movement 2 plus 1 from the deleted product's movement 5, which
    // gives 6.
    EXPECT_TRUE(lines.contains(QStringLiteral("F11\tint\t6\t#,##0.000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("A15\tstr\tBalanço do Período:\tGeneral")));
    // The balance is outgoing minus incoming values: 14.50 + 135.50 - (60 + 40) = 50.
    EXPECT_TRUE(lines.contains(QStringLiteral("F15\tint\t50\t") + money));
    // Widths fit the longest text of the column ("Feijão 1kg", 10 characters, two more of margin, as the
    // file stores it) and never fall below 8.
    EXPECT_TRUE(lines.contains(QStringLiteral("width B\t13"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("width D\t11")));
}

TEST_F(ReportOutputFilesTest, TheCsvHasHeadsAndRowsWithDecimalCommaAndABom)
{
    const QString path = workDir() + QStringLiteral("/mov.csv");
    ASSERT_TRUE(writeCsv(path, *movements()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The three leading bytes are the byte order mark; mid(3) skips them before the text is
    // compared.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Semicolons separate fields and lines end in CRLF. Numbers use a decimal comma with no
    // currency or thousands marks, and the deleted product leaves an empty description field.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), QStringLiteral("Código;Descrição;Data;Oper.;Quantidade;Valor\r\n"
                                                              "         1;Arroz 5kg;01/12/2026;EE;5,000;60,00\r\n"
                                                              "         3;Feijão 1kg;01/12/2026;SS;2,000;14,50\r\n"
                                                              "         1;Arroz 5kg;02/12/2026;SS;3,000;135,50\r\n"
                                                              "         9;;02/12/2026;EE;1,000;40,00\r\n"));
}

TEST_F(ReportOutputFilesTest, TheCommandLineToolWritesAReportAndTellsRowsAndTotals)
{
    // The fixture's connection is closed before the tool, a separate process, opens the same
    // database file.
    db.close();
    const QString csv = workDir() + QStringLiteral("/cli.csv");
    QProcess tool;
    tool.start(QStringLiteral(VELMORA_REPORT),
               {dbPath(), QStringLiteral("Pedidos Fechados Ent"), "--from", "2026-12-01", "--to", "2026-12-02",
                "--delivery-person", "1", "--csv", csv});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // Delivery person 1 has three closed orders, all counted: 50 + 30 + 40 = 120.00. Order 5 is
    // among them, although it is dated 30 November, because it was closed on 1 December.
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()),
              QStringLiteral("rows\t3\nValor Total dos Pedidos:\t120.00\n"));
    EXPECT_TRUE(QFile::exists(csv));

    struct Wrong {
        QStringList args;
        int status;
        const char *says;
    };
    // Status 2 marks a usage error: an unknown report, a missing period or delivery person, two
    // outputs, or an unknown option. Status 1 marks a failure while running: an unregistered
    // delivery person or a missing database file. The stderr text must name the problem.
    const std::vector<Wrong> wrong = {
        {{dbPath(), "Nada", "--csv", csv}, 2, "desconhecida"},
        {{dbPath(), "RelPed Data", "--csv", csv}, 2, "período"},
        {{dbPath(), "Pedidos Fechados Ent", "--from", "2026-12-01", "--to", "2026-12-02", "--csv", csv},
         2,
         "--delivery-person"},
        {{dbPath(), "Estoque Minimo", "--csv", csv, "--pdf", csv}, 2, "uso:"},
        {{dbPath(), "Estoque Minimo", "--colunas", "--csv", csv}, 2, "uso:"},
        {{dbPath(), "Pedidos Fechados Ent", "--from", "2026-12-01", "--to", "2026-12-02", "--delivery-person", "9",
          "--csv", csv},
         1,
         "Entregador não Cadastrado"},
        {{workDir() + "/nenhum.fdb", "Estoque Minimo", "--csv", csv}, 1, "nenhum.fdb"},
    };
    for (const Wrong &w : wrong) {
        SCOPED_TRACE(w.args.join(u' ').toStdString());
        QProcess p;
        p.start(QStringLiteral(VELMORA_REPORT), w.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), w.status);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QString::fromUtf8(w.says)));
        // Standard output stays empty on every failure; only standard error carries the message.
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
}
