/*
 * Drives ReportDialogLogic, the non-visual side of the report dialogs, against the same shop data
 * and a recording message service. The fixture fixes the clock so show() yields a known day. Its
 * dialog helper calls setKey and show, and only then moves the start date back, because show
 * resets the dates. The tests cover what show resets, how leaving the code field pads, looks up
 * and clears, and how imprimir rechecks the code and chooses Stay, Choose or Close. They also
 * check that cancellation and database failure keep the dialog open.
 */
#include "ReportShop.h"
#include "reports/ListReport.h"
#include "reports/ReportDialogLogic.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

using Report::DialogKind;
using Kind = MessageService::Kind;
using Next = ReportProduced::Next;

namespace {

class ReportDialogLogicTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fillReportShop(db);
        // show() takes its day from this clock, so the expected dates below depend on it.
        clock.set(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    }
    // Setting the start date after show() matters, because show() would reset it to the clock's
    // day. The result covers the two days the shop data lives in.
    ReportDialogLogic dialog(DialogKind kind, const char *key)
    {
        ReportDialogLogic logic(ctx, kind);
        logic.setKey(QString::fromUtf8(key));
        logic.show();
        logic.dataInicial = QDate(2026, 12, 1);
        return logic;
    }
};

TEST_F(ReportDialogLogicTest, ShowingStartsFromTodayWithNoCode)
{
    for (const DialogKind kind : {DialogKind::Period, DialogKind::Customer, DialogKind::Product}) {
        ReportDialogLogic logic(ctx, kind);
        logic.code = QStringLiteral("123");
        logic.name = QStringLiteral("velho");
        // Show resets both dates to the clock's day and clears any leftover code and name. Focus
        // goes to the initial date only for the period dialog, otherwise to the code.
        const auto focus = logic.show();
        EXPECT_EQ(logic.dataInicial, QDate(2026, 12, 2));
        EXPECT_EQ(logic.dataFinal, QDate(2026, 12, 2));
        EXPECT_TRUE(logic.code.isEmpty());
        EXPECT_TRUE(logic.name.isEmpty());
        EXPECT_EQ(focus,
                  kind == DialogKind::Period ? ReportDialogLogic::Focus::InitialDate : ReportDialogLogic::Focus::Code);
    }
}

// Leaving the code: padded as each dialog pads it and looked up; not
// registered: the dialog's own message, and the customer and delivery
// person codes cleared while a product code stays as typed. The name shown
// before never stays beside a code it does not belong to.
TEST_F(ReportDialogLogicTest, LeavingTheCodePadsAndLooksItUp)
{
    struct Case {
        const char *name;
        DialogKind kind;
        QString typed;
        bool found;
        QString code; // afterwards
        QString shown;
        Kind kindOfBox;
        QString box;
    };
    // An unknown customer or delivery person code is cleared and shows an Error box. An unknown
    // product keeps the typed code and shows an Information box. An inactive product is still
    // found.
    const std::vector<Case> cases = {
        {"customer 1", DialogKind::Customer, "1", true, "0000000001", "Ana Souza", {}, {}},
        {"customer between spaces", DialogKind::Customer, " 2 ", true, "0000000002", "Bruno Lima", {}, {}},
        {"customer unknown", DialogKind::Customer, "7", false, "", "", Kind::Error,
         "Cliente não Cadastrado, tente outro"},
        {"delivery person 2", DialogKind::DeliveryPerson, "2", true, "000002", "Dora Reis", {}, {}},
        {"delivery person unknown", DialogKind::DeliveryPerson, "5", false, "", "", Kind::Error,
         "Entregador não Cadastrado, tente outro"},
        {"product without its spaces", DialogKind::Product, "3", true, "         3", "Feijão 1kg", {}, {}},
        {"inactive product", DialogKind::Product, "4", true, "         4", "Produto Inativo", {}, {}},
        {"product unknown", DialogKind::Product, "88", false, "88", "", Kind::Information, "Produto não Encontrado !"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ReportDialogLogic logic(ctx, c.kind);
        logic.code = c.typed;
        logic.name = QStringLiteral("anterior");
        EXPECT_EQ(logic.leaveCode(), c.found);
        EXPECT_EQ(logic.code, c.code);
        // The name is always replaced: by the party's name when found, otherwise by an empty
        // string.
        EXPECT_EQ(logic.name, c.found ? c.shown : QString());
        if (c.found) {
            EXPECT_TRUE(messages.shown().isEmpty());
        } else {
            EXPECT_TRUE(messages.showedOnly(c.kindOfBox, c.box)) << messages.shown().size();
        }
    }
}

TEST_F(ReportDialogLogicTest, LeavingAnEmptyCodeDoesNothing)
{
    ReportDialogLogic logic(ctx, DialogKind::Customer);
    logic.code = QStringLiteral("   ");
    // A code of only spaces counts as accepted and shows no message.
    EXPECT_TRUE(logic.leaveCode());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// "Imprimir" checks and looks the code up again whatever the field holds;
// what it checks differs by dialog.
TEST_F(ReportDialogLogicTest, ImprimirChecksTheCodeAgain)
{
    struct Case {
        const char *name;
        DialogKind kind;
        const char *key;
        QString typed;
        Next next;
        QString headingCode; // when a report came
        QString headingName;
        QString box; // the one box shown, if any
    };
    // Each case names the expected next step and the single box, if any. Blank customer and
    // delivery person codes are refused with their own texts. A blank product code still gives a
    // report, and an unknown key closes the dialog.
    const std::vector<Case> cases = {
        {"period", DialogKind::Period, "RelPed Data", "", Next::Choose, "", "", ""},
        {"customer still as typed", DialogKind::Customer, "Pedidos Fechados Cliente", "1", Next::Choose, "0000000001",
         "Ana Souza", ""},
        {"no customer", DialogKind::Customer, "Pedidos Fechados Cliente", " ", Next::Stay, "", "",
         "Nenhum Cliente foi Escolhido, escolha um Cliente !"},
        {"customer typed after leaving", DialogKind::Customer, "Pedidos Fechados Cliente", "7", Next::Stay, "", "",
         "Cliente não Cadastrado, tente outro"},
        {"no delivery person", DialogKind::DeliveryPerson, "Comi Entregador Pagas", "", Next::Stay, "", "",
         "O Campo do Código do Entregador Precisa ser Preenchido"},
        {"delivery person as typed", DialogKind::DeliveryPerson, "Comi Entregador Pagas", "1", Next::Choose, "000001",
         "Carlos Dias", ""},
        {"no product: an empty report", DialogKind::Product, "Rel MovEstq Produto Geral", "", Next::Choose, "", "", ""},
        {"product unknown", DialogKind::Product, "Rel MovEstq Produto Geral", "88", Next::Stay, "", "",
         "Produto não Encontrado !"},
        {"key nobody knows", DialogKind::Period, "Relatorio Inexistente", "", Next::Close, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ReportDialogLogic logic = dialog(c.kind, c.key);
        logic.code = c.typed;
        const ReportProduced produced = logic.imprimir();
        EXPECT_EQ(produced.next, c.next);
        // Only the last shown box is compared, and the check below allows at most one, so a second
        // message would be caught.
        EXPECT_EQ(messages.shown().isEmpty() ? QString() : messages.shown().constLast().text, c.box);
        EXPECT_LE(messages.shown().size(), 1);
        if (c.next == Next::Stay) {
            // When the dialog stays open, focus returns to the code field so the user can correct
            // it.
            EXPECT_EQ(logic.focusAfterImprimir(), ReportDialogLogic::Focus::Code);
        }
        if (c.next != Next::Choose) {
            EXPECT_EQ(produced.report, nullptr);
            continue;
        }
        ASSERT_NE(produced.report, nullptr);
        EXPECT_EQ(produced.report->heading.code, c.headingCode);
        EXPECT_EQ(produced.report->heading.name, c.headingName);
        EXPECT_EQ(produced.report->heading.from, QDate(2026, 12, 1));
        EXPECT_EQ(produced.report->heading.to, QDate(2026, 12, 2));
        // After a report is produced, the code field holds the padded code used in the heading.
        EXPECT_EQ(logic.code, c.headingCode); // the field shows what was printed
    }
}

// With no product chosen the product report still comes back, with no lines and every shown total
// zero.
TEST_F(ReportDialogLogicTest, EmptyProductReportHasNoLinesAndZeroTotals)
{
    ReportDialogLogic logic = dialog(DialogKind::Product, "Rel MovEstq Produto Geral");
    const ReportProduced produced = logic.imprimir();
    ASSERT_NE(produced.report, nullptr);
    EXPECT_EQ(produced.report->rows->rowCount(), 0);
    for (const auto &[label, value] : produced.report->shownTotals())
        EXPECT_TRUE(value.isZero()) << label.toStdString();
}

// The three commission reports by date hand the one shared layout to the chooser.
TEST_F(ReportDialogLogicTest, OutputKeyIsTheLayoutsName)
{
    for (const char *key : {"Comi Data Pagas", "Comi Data APagar", "Comi Data Canceladas"}) {
        ReportDialogLogic logic = dialog(DialogKind::Period, key);
        EXPECT_EQ(logic.imprimir().outputKey, QStringLiteral("Comi Data")) << key;
    }
    // productList builds a report with no dialog and uses the report key itself as the output key.
    const ReportProduced list = ReportDialogLogic::productList(ctx, QStringLiteral("Estoque Minimo"));
    EXPECT_EQ(list.next, Next::Choose);
    EXPECT_EQ(list.outputKey, QStringLiteral("Estoque Minimo"));
}

// A database that fails while the report is read: its own text, no report,
// the dialog stays; a cancelled reading shows nothing.
TEST_F(ReportDialogLogicTest, FailureAndCancelLeaveTheDialogOpen)
{
    ReportDialogLogic logic = dialog(DialogKind::Period, "Mov_Estq Geral Datas");
    // A refusing progress callback cancels the reading: the dialog stays, no report comes back and
    // no box is shown.
    const ReportProduced cancelled = logic.imprimir([](qint64) { return false; });
    EXPECT_EQ(cancelled.next, Next::Stay);
    EXPECT_EQ(cancelled.report, nullptr);
    EXPECT_TRUE(messages.shown().isEmpty());

    // Closing the database makes the next reading fail, which gives exactly one Error box with
    // non-empty text.
    db.close();
    const ReportProduced failed = logic.imprimir();
    EXPECT_EQ(failed.next, Next::Stay);
    EXPECT_EQ(failed.report, nullptr);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, Kind::Error);
    EXPECT_FALSE(messages.shown()[0].text.isEmpty());
}

} // namespace
