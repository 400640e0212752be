/*
 * Drives TicketPrinting end to end on the fixture's order, which is given two items. SetUp creates
 * two empty files that stand for LPT1 and LPT2, records them in vd.ini and adds the items. print()
 * sets the printer type in the session and prints order 00000042 through a sink factory. The tests
 * check which output each type reaches and compare PDF tickets with golden files as text. They
 * also cover an unreadable line count, an order without items, refused permission, ports that
 * cannot be opened, a stalled pipe, an unreachable CUPS queue and the absence of a default
 * printer.
 */
#include "TicketFixture.h"

#include "context/PrinterIni.h"
#include "orders/TicketData.h"
#include "orders/TicketPrinting.h"
#include "orders/TicketText.h"
#include "reports/ui/ReportOutput.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text of a PDF as pdftotext reads it, with runs of blanks made one space
// so that font metrics do not move the comparison.
QByteArray pdfText(const QString &pdf)
{
    // A failure to finish within 30 seconds, or a non-zero exit code, gives an empty array, which
    // then fails the golden comparison.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        // simplified() trims the line and collapses inner runs of whitespace, so "  Total    9,00
        // " becomes "Total 9,00". Blank lines are then dropped.
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    // Even with no text lines the result is a single newline, which stays different from the empty
    // array returned on failure.
    return lines.join(u'\n').toUtf8() + '\n';
}

class TicketPrintingTest : public TicketFixture
{
protected:
    void SetUp() override
    {
        TicketFixture::SetUp();
        lpt1 = workDir() + QStringLiteral("/lpt1.out");
        lpt2 = workDir() + QStringLiteral("/lpt2.out");
        // Both port files must exist and be empty, so readFile compares only against what printing
        // wrote.
        for (const QString &f : {lpt1, lpt2}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // writePorts stores the session's current type, notes and line count along with the ports;
        // print() later changes tipoI only in the session.
        writePorts(lpt1, lpt2);
        // The order gets 1 x 45.90 with a note and 2 x 12.50.
        addItem(QStringLiteral("101"), QStringLiteral("Pizza Calabresa Grande"), "1", "45.90",
                QStringLiteral("Sem cebola"));
        addItem(QStringLiteral("7"), QStringLiteral("Refrigerante 2L"), "2", "12.50");
    }

    void writePorts(const QString &one, const QString &two)
    {
        ASSERT_FALSE(PrinterIni(workDir() + QStringLiteral("/vd.ini"))
                         .write({session.tipoI, session.obs, session.nroLin}, {one, two}));
    }

    // The default sink factory opens the configured port; tests pass their own factory to control
    // how bytes are written.
    bool print(const QString &tipo, TicketPrinting::SinkFactory sinks = TicketSinks::forPort)
    {
        session.tipoI = tipo;
        return TicketPrinting(ctx, pdf, std::move(sinks)).print(QStringLiteral("00000042"));
    }

    QString lpt1, lpt2;
    // pdfPath must stay declared before pdf, since members are initialised in declaration order
    // and pdf is built from pdfPath.
    QString pdfPath = workDir() + QStringLiteral("/ticket.pdf");
    PdfFilePrinter pdf{pdfPath};
};

TEST_F(TicketPrintingTest, EachPrinterTypeGoesToItsPrinter)
{
    std::optional<TicketData> t = TicketLoader::load(db, QStringLiteral("00000042"));
    ASSERT_TRUE(t);
    t->empresa = session.empNome;
    // Notes on and four lines match the fixture session (obs "S", nroLin "4"), so these bytes are
    // what printing should produce.
    const TicketText::Options options{.obs = true, .nroLin = 4};
    const QByteArray wide = TicketText::bytes(TicketText::lines80(*t, options, clock.now()));
    const QByteArray narrow = TicketText::bytes(TicketText::lines40(*t, options, clock.now()));

    struct Case {
        const char *tipo;
        QByteArray lpt1, lpt2;
        int pdfs;
    };
    // Expected routing: types 1 and 2 send the 80-column text to LPT1 or LPT2, types 4 and 5 send
    // the 40-column text, type 3 prints one PDF, and type 6 or an empty type prints nothing.
    const std::vector<Case> cases{{"1", wide, "", 0},   {"2", "", wide, 0}, {"3", "", "", 1}, {"4", narrow, "", 0},
                                  {"5", "", narrow, 0}, {"6", "", "", 0},   {"", "", "", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tipo);
        // The ports are truncated for each case, so output from one case cannot leak into the
        // next.
        for (const QString &f : {lpt1, lpt2})
            QFile(f).resize(0);
        // A fresh printer for each case makes printed() count only this case's PDFs.
        PdfFilePrinter printer(pdfPath);
        session.tipoI = QString::fromLatin1(c.tipo);
        const bool printed = TicketPrinting(ctx, printer).print(QStringLiteral("00000042"));
        // print must return true exactly when something was written. For type 6 or an empty type
        // it returns false, yet still shows no message.
        EXPECT_EQ(printed, c.lpt1.size() + c.lpt2.size() + c.pdfs > 0);
        EXPECT_EQ(readFile(lpt1), c.lpt1);
        EXPECT_EQ(readFile(lpt2), c.lpt2);
        EXPECT_EQ(printer.printed(), c.pdfs);
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

TEST_F(TicketPrintingTest, PageTicketAsTextMatchesTheGolden)
{
    ASSERT_TRUE(print(QStringLiteral("3")));
    expectGolden(QStringLiteral("ticket_page.txt"), pdfText(pdfPath));
}

TEST_F(TicketPrintingTest, PageTicketShowsNoNoteRowWhenNotesAreOff)
{
    // With notes off the page has no OBS.: row, even though the first item carries a note.
    session.obs = QStringLiteral("N");
    ASSERT_TRUE(print(QStringLiteral("3")));
    const QByteArray text = pdfText(pdfPath);
    EXPECT_FALSE(text.contains("OBS.:"));
    EXPECT_TRUE(text.contains("Pizza Calabresa Grande"));
}

TEST_F(TicketPrintingTest, PageTicketWithoutItemsOrDeliveryPerson)
{
    // With no items and no delivery person the page ticket still prints, while the text types
    // print nothing for an empty order.
    db.execute(QStringLiteral("Delete From IPedidos"));
    set(QStringLiteral("PED_CodEnt = Null, PED_DataS = Null, PED_HoraS = Null"));
    ASSERT_TRUE(print(QStringLiteral("3")));
    expectGolden(QStringLiteral("ticket_page_empty.txt"), pdfText(pdfPath));
}

TEST_F(TicketPrintingTest, UnreadableNroLinStopsNoPrinterType)
{
    // "abc" cannot be read as a line count; both an 80-column type and a 40-column type must still
    // print.
    session.nroLin = QStringLiteral("abc");
    ASSERT_TRUE(print(QStringLiteral("1")));
    ASSERT_TRUE(print(QStringLiteral("4")));
    // LPT1 holds both tickets, the 40-column one last; its tail must be five lines of one blank
    // followed by a line holding a dot.
    EXPECT_TRUE(readFile(lpt1).endsWith(QByteArray(" \r\n").repeated(5) + ".\r\n"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TicketPrintingTest, OrderWithoutItemsPrintsNoTextTicket)
{
    // With the items gone, a text type writes nothing and returns false, and no message is shown.
    db.execute(QStringLiteral("Delete From IPedidos"));
    EXPECT_FALSE(print(QStringLiteral("1")));
    EXPECT_TRUE(readFile(lpt1).isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TicketPrintingTest, PermissionRefusedPrintsNothing)
{
    // With login and permission checks on, user 000001 is refused before anything is written, and
    // exactly one warning is shown.
    session.confLogin = session.confPermissao = QStringLiteral("S");
    session.codUsuario = QStringLiteral("000001");
    EXPECT_FALSE(print(QStringLiteral("1")));
    EXPECT_TRUE(readFile(lpt1).isEmpty());
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Warning,
                                    QStringLiteral("Usuário Sem Permissão para Entrar nesse Módulo")));
}

TEST_F(TicketPrintingTest, PortThatCannotBeOpenedShowsTheSystemError)
{
    struct Case {
        QString port;
        QString error;
    };
    // Two ways a port fails to open: a path under a folder that does not exist, and a folder
    // itself. The message is kErroImpressao, the port, " !\rErro:  " and then the system's text.
    const std::vector<Case> cases{
        {workDir() + QStringLiteral("/naoexiste/lp0"), QStringLiteral("No such file or directory")},
        {workDir(), QStringLiteral("Is a directory")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        // Messages are cleared for each case, so the size check counts only this case.
        messages.clear();
        writePorts(c.port, lpt2);
        EXPECT_FALSE(print(QStringLiteral("1")));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, MessageService::Kind::Warning);
        EXPECT_EQ(messages.shown()[0].text,
                  TicketPrinting::kErroImpressao + c.port + QStringLiteral(" !\rErro:  ") + c.error);
    }
}

TEST_F(TicketPrintingTest, PrinterThatStopsTakingBytesFailsAfterTheTimeoutKeepingWhatItTook)
{
    // Forty more items make the ticket long enough to fill the pipe.
    addItems(40);
    const QString fifo = workDir() + QStringLiteral("/lp-parado");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A printer that never reads: the pipe takes one small buffer and no more.
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // taken is the buffer size actually granted, which can exceed the size requested; it sizes the
    // read-back buffer below.
    const int taken = ::fcntl(reader, F_SETPIPE_SZ, 4096);
    ASSERT_GT(taken, 0);
    writePorts(fifo, lpt2);

    EXPECT_FALSE(
        print(QStringLiteral("1"), [](const QString &port) { return std::make_unique<DeviceSink>(port, 200); }));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(TicketPrinting::kErroImpressao + fifo));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("tempo esgotado")));

    // What the pipe did take is read back. It must start with the company line and end on a line
    // break, so only whole lines went out before the stall.
    QByteArray got(taken, '\0');
    const ssize_t n = ::read(reader, got.data(), size_t(got.size()));
    ::close(reader);
    ASSERT_GT(n, 0);
    got.resize(n);
    EXPECT_TRUE(got.endsWith("\r\n")); // whole lines, as written
    EXPECT_TRUE(got.startsWith(session.empNome.toLatin1() + "\r\n"));
}

TEST_F(TicketPrintingTest, CupsQueueWithoutServerShowsTheError)
{
    // A "cups:" port names a print queue; a queue that cannot be reached must give the usual error
    // prefix for type 4, which prints to LPT1.
    writePorts(QStringLiteral("cups:fila-que-nao-existe"), lpt2);
    EXPECT_FALSE(print(QStringLiteral("4")));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(TicketPrinting::kErroImpressao +
                                                    QStringLiteral("cups:fila-que-nao-existe !\rErro:  ")));
}

TEST_F(TicketPrintingTest, NoDefaultPrinterIsAWarning)
{
    ScriptedMessages local;
    // DefaultPrinter reports to its own ScriptedMessages, so the warning is looked for there and
    // not in the fixture's messages.
    DefaultPrinter printer(local);
    session.tipoI = QStringLiteral("3");
    // On a machine with a default printer this case could not fail as expected, so the test skips.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    EXPECT_FALSE(TicketPrinting(ctx, printer).print(QStringLiteral("00000042")));
    EXPECT_TRUE(local.showedOnly(MessageService::Kind::Warning, Report::kSemImpressora));
}

} // namespace
