/*
 * Tests MovementMaintenanceLogic, the logic behind the stock-movement maintenance window, on the
 * StockFixture database, session and scripted messages. Movements are made through StockEntryLogic
 * and StockExitLogic the way an operator makes them, or inserted directly for older or
 * order-booked rows. Each test filters the logic to a period and calls somenteExcluir or
 * excluirEReverter on a row index, with the confirmation answer queued by answerNext. It then
 * checks stock, the Mov_Estq and Caixa row counts, the cash entries, the audit line, the re-read
 * rows and the messages shown.
 */
#include "access/Funcoes.h"
#include "stock/MovementMaintenanceLogic.h"
#include "stock/StockEntryLogic.h"
#include "stock/StockExitLogic.h"
#include "stock/StockFixture.h"
#include "stock/StockMessages.h"

namespace {

using Kind = MessageService::Kind;
using Outcome = MovementMaintenanceLogic::Outcome;

class MovementMaintenanceLogicTest : public StockFixture
{
protected:
    // Books an entry the way the entry screen does. leaveCode resolves the typed code to its
    // stored form, then the quantity, the cost as currency text, the date and the document are set
    // and the save must succeed.
    void enter(const char *typed, const char *quantity, const char *cost, const QDate &date, const char *doc)
    {
        StockEntryLogic logic(ctx);
        logic.code = QString::fromLatin1(typed);
        ASSERT_TRUE(logic.leaveCode());
        logic.quantity = QString::fromLatin1(quantity);
        logic.cost = QString::fromLatin1(cost);
        logic.date = date;
        logic.document = QString::fromLatin1(doc);
        ASSERT_TRUE(logic.save());
    }
    // Does the same for an exit, which carries a sale price instead of a cost.
    void takeOut(const char *typed, const char *quantity, const char *price, const QDate &date, const char *doc)
    {
        StockExitLogic logic(ctx);
        logic.code = QString::fromLatin1(typed);
        ASSERT_TRUE(logic.leaveCode());
        logic.quantity = QString::fromLatin1(quantity);
        logic.price = QString::fromLatin1(price);
        logic.date = date;
        logic.document = QString::fromLatin1(doc);
        ASSERT_TRUE(logic.save());
    }
    // The maintenance window filtered on one day.
    void list(MovementMaintenanceLogic &logic, const QDate &day)
    {
        // Sets the start and end dates to the same day, so only that day's movements are listed.
        logic.dataInicial = logic.dataFinal = day;
        logic.filtrar();
    }
    const QDate may3{2026, 5, 3};
};

// Reverting takes back the stock change (for a product that keeps stock),
// books the opposite cash entry on the movement's date and removes the row.
TEST_F(MovementMaintenanceLogicTest, RevertOfAnEntryAndOfAnExit)
{
    // An entry of 10 at 2,50 gives 25.00 and raises stock from 5 to 15. An exit of 3 at 4,00 gives
    // 12.00 and lowers it to 2. With feitoHora S the exit leaves stock at 5, yet the revert still
    // books 12.00. Each revert books the opposite cash kind.
    struct Case {
        const char *name;
        const char *feitoHora;
        bool entry;
        const char *stockAfterMove;
        const char *opposite; // the cash entry the revert books
    };
    const Case cases[] = {
        {"entry of ten worth 25,00", "N", true, "15.000", "C|Exclui/Reverte Mov. Prod.:%1|25.00|NF|2026-05-03"},
        {"exit of three worth 12,00", "N", false, "2.000", "D|Exclui/Reverte Mov. Prod.:%1|12.00|NF|2026-05-03"},
        {"exit made on the spot", "S", false, "5.000", "D|Exclui/Reverte Mov. Prod.:%1|12.00|NF|2026-05-03"},
    };
    // Set so the revert writes the audit line checked below.
    session.confLog = QStringLiteral("S");
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case types a new code (1, 2, 3), so earlier cases' products and movements don't mix
        // in.
        const QByteArray typed = QByteArray::number(++n);
        const QString stored = code(typed);
        addProduct(stored, "5", c.feitoHora);
        if (c.entry)
            enter(typed, "10", "R$ 2,50", may3, "NF");
        else
            takeOut(typed, "3", "R$ 4,00", may3, "NF");
        EXPECT_EQ(stock(stored), QString::fromLatin1(c.stockAfterMove));
        // Taken after the move, because the entry or exit has already booked its own cash row.
        const int cashBefore = count("Caixa");

        MovementMaintenanceLogic logic(ctx);
        list(logic, may3);
        ASSERT_EQ(logic.rows().size(), 1);
        // Answers the confirmation that excluirEReverter asks before acting.
        messages.answerNext(true);
        EXPECT_EQ(logic.excluirEReverter(0), Outcome::Done);
        EXPECT_TRUE(messages.showedOnly(Kind::Confirmation, StockMessages::kConfirmaExcluirReverter));
        messages.clear();
        EXPECT_EQ(stock(stored), QStringLiteral("5.000"));
        EXPECT_EQ(count("Mov_Estq"), 0);
        EXPECT_EQ(count("Caixa"), cashBefore + 1);
        // %1 becomes the stored code. The fields are kind, history, value, document and the
        // movement's date.
        EXPECT_EQ(cash().last(), QString::fromLatin1(c.opposite).arg(stored));
        EXPECT_EQ(auditLines().last(), AuditEvent::ManutMovEstqExcRev + stored);
        EXPECT_EQ(logic.rows().size(), 0); // the grid was read again
    }
}

TEST_F(MovementMaintenanceLogicTest, SomenteExcluirRemovesTheRowOnly)
{
    addProduct(code("1"), "5");
    enter("1", "10", "R$ 2,50", may3, "NF");
    MovementMaintenanceLogic logic(ctx);
    list(logic, may3);
    // Answering No makes the call return Refused and keeps the row.
    messages.answerNext(false); // No changes nothing
    EXPECT_EQ(logic.somenteExcluir(0), Outcome::Refused);
    EXPECT_EQ(count("Mov_Estq"), 1);
    messages.answerNext(true);
    EXPECT_EQ(logic.somenteExcluir(0), Outcome::Done);
    EXPECT_EQ(count("Mov_Estq"), 0);
    // The row is gone, but stock stays at 15 and Caixa keeps only the entry's own cash row.
    EXPECT_EQ(stock(code("1")), QStringLiteral("15.000"));
    EXPECT_EQ(count("Caixa"), 1);
    // An empty grid does nothing, not even ask.
    messages.clear();
    // With the row removed, index 0 no longer exists, so both calls return Refused without a
    // question.
    EXPECT_EQ(logic.somenteExcluir(0), Outcome::Refused);
    EXPECT_EQ(logic.excluirEReverter(0), Outcome::Refused);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A movement kept from older data without a document is still reverted once.
TEST_F(MovementMaintenanceLogicTest, AMovementWithoutDocumentIsReverted)
{
    addProduct(code("1"), "5");
    // The row has no MOV_Doc. Reverting this EE of 2 takes stock from 5 to 3.
    db.execute(QStringLiteral("Insert Into Mov_Estq (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Data, MOV_Quant, MOV_Valor) "
                              "Values (1, :p, 'EE', :d, 2, 5)"),
               {{"p", code("1")}, {"d", may3}});
    MovementMaintenanceLogic logic(ctx);
    list(logic, may3);
    ASSERT_EQ(logic.rows().size(), 1);
    messages.answerNext(true);
    EXPECT_EQ(logic.excluirEReverter(0), Outcome::Done);
    EXPECT_EQ(count("Mov_Estq"), 0);
    EXPECT_EQ(stock(code("1")), QStringLiteral("3.000"));
    EXPECT_EQ(count("Caixa"), 1);
}

// A movement booked by an order item is refused by both buttons: removing the
// item or cancelling the order gives its stock back.
TEST_F(MovementMaintenanceLogicTest, AnOrderItemsMovementIsRefused)
{
    addProduct(code("1"), "5");
    // The movement's internal code 4 and document 00000012 match the item's IPD_CodInt and order
    // code. Both calls refuse it without asking, so no answer is queued.
    db.execute(QStringLiteral("Insert Into Mov_Estq (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Data, MOV_Quant, "
                              "MOV_Valor, MOV_Doc) Values (4, :c, 'SS', :d, 2, 8, '00000012')"),
               {{"c", code("1")}, {"d", may3}});
    db.execute(QStringLiteral("Insert Into IPedidos (IPD_CodPed, IPD_Sequen, IPD_CodPro, IPD_Quant, IPD_Valor, "
                              "IPD_CodInt) Values ('00000012', 1, :c, 2, 4, 4)"),
               {{"c", code("1")}});
    MovementMaintenanceLogic logic(ctx);
    list(logic, may3);
    ASSERT_EQ(logic.rows().size(), 1);
    const QString refusal = StockMessages::kMovimentacaoDePedido + QStringLiteral("00000012");
    EXPECT_EQ(logic.somenteExcluir(0), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, refusal));
    messages.clear();
    EXPECT_EQ(logic.excluirEReverter(0), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, refusal));
    EXPECT_EQ(count("Mov_Estq"), 1);
    EXPECT_EQ(count("Caixa"), 0);
    EXPECT_EQ(stock(code("1")), QStringLiteral("5.000"));
}

// A cancelled order keeps its items after their movements went; a later entry
// or exit may carry one of their internal codes. Only the movement that shares
// all it was booked with with an item of a live order is the item's.
TEST_F(MovementMaintenanceLogicTest, OnlyTheItemsOwnMovementIsRefused)
{
    struct Case {
        const char *name;
        const char *oper, *doc, *product, *orderStatus;
        bool refused;
    };
    // Only the first two cases are refused: an SS exit of the item's own product, whose document
    // is the order code of an order that is not C. Every case shares the internal code 4.
    const Case cases[] = {
        {"the item's own exit", "SS", "00000012", "1", "A", true},
        {"the item's own exit on a closed order", "SS", "00000012", "1", "F", true},
        {"an entry with the code of a cancelled order's item", "EE", "NF 7", "1", "C", false},
        {"an exit with the code of a cancelled order's item", "SS", "NF 8", "1", "C", false},
        {"an exit typed with the order's number as document", "SS", "00000012", "1", "C", false},
        {"an exit of another product with the item's code", "SS", "00000012", "2", "A", false},
        {"an entry with the code of a live order's item", "EE", "00000012", "1", "A", false},
    };
    addProduct(code("1"), "5");
    addProduct(code("2"), "5");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied on each pass so every case starts with only its own rows.
        db.execute(QStringLiteral("Delete From Mov_Estq"));
        db.execute(QStringLiteral("Delete From IPedidos"));
        db.execute(QStringLiteral("Delete From Pedidos"));
        db.execute(QStringLiteral("Delete From Caixa"));
        // another workstation's order and, with the same internal code, the movement
        Database other;
        other.open(dbPath(), Database::Engine::Embedded);
        other.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Data, PED_Total) "
                                     "Values ('00000012', :s, :d, 8)"),
                      {{"s", QString::fromLatin1(c.orderStatus)}, {"d", may3}});
        other.execute(QStringLiteral("Insert Into IPedidos (IPD_CodPed, IPD_Sequen, IPD_CodPro, IPD_Quant, IPD_Valor, "
                                     "IPD_CodInt) Values ('00000012', 1, :c, 2, 4, 4)"),
                      {{"c", code("1")}});
        other.execute(QStringLiteral("Insert Into Mov_Estq (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Data, MOV_Quant, "
                                     "MOV_Valor, MOV_Doc) Values (4, :c, :o, :d, 2, 8, :doc)"),
                      {{"c", code(c.product)},
                       {"o", QString::fromLatin1(c.oper)},
                       {"d", may3},
                       {"doc", QString::fromLatin1(c.doc)}});
        other.close();
        MovementMaintenanceLogic logic(ctx);
        list(logic, may3);
        ASSERT_EQ(logic.rows().size(), 1);
        messages.clear();
        // Queued for every case. Refused cases show only an error, so their answer goes unused and
        // is cleared on the next pass.
        messages.answerNext(true);
        const Outcome outcome = logic.excluirEReverter(0);
        if (c.refused) {
            EXPECT_EQ(outcome, Outcome::Refused);
            EXPECT_TRUE(
                messages.showedOnly(Kind::Error, StockMessages::kMovimentacaoDePedido + QStringLiteral("00000012")));
            EXPECT_EQ(count("Mov_Estq"), 1);
        } else {
            EXPECT_EQ(outcome, Outcome::Done);
            EXPECT_EQ(count("Mov_Estq"), 0);
            EXPECT_EQ(count("Caixa"), 1);
        }
    }
}

// Another workstation removed the movement after the grid was read: nothing
// is booked and the operator is told.
TEST_F(MovementMaintenanceLogicTest, AMovementAlreadyRemovedIsNotRevertedAgain)
{
    addProduct(code("1"), "5");
    enter("1", "10", "R$ 2,50", may3, "NF");
    MovementMaintenanceLogic logic(ctx);
    list(logic, may3);
    // Deleted after the rows were read, so excluirEReverter finds the row gone.
    db.execute(QStringLiteral("Delete From Mov_Estq"));
    messages.answerNext(true);
    EXPECT_EQ(logic.excluirEReverter(0), Outcome::Refused);
    // last() is used because the confirmation is shown before the error.
    EXPECT_EQ(messages.shown().last(), (ScriptedMessages::Shown{Kind::Error, StockMessages::kMovimentacaoJaExcluida}));
    EXPECT_EQ(stock(code("1")), QStringLiteral("15.000"));
    // The only Caixa row is the entry's own; the refused revert booked nothing.
    EXPECT_EQ(count("Caixa"), 1);
    // The rows are read again, and none remain.
    EXPECT_EQ(logic.rows().size(), 0);
}

TEST_F(MovementMaintenanceLogicTest, FiltersByPeriodAndProduct)
{
    addProduct(code("7"), "50");
    addProduct(code("8"), "50");
    // The entries fall on 30 Apr, 1 May, 15 May, 31 May and 1 Jun. A period of 1 to 31 May
    // includes both ends, giving b, c and d.
    enter("7", "1", "R$ 1,00", QDate(2026, 4, 30), "a");
    enter("7", "2", "R$ 1,00", QDate(2026, 5, 1), "b");
    enter("8", "3", "R$ 1,00", QDate(2026, 5, 15), "c");
    enter("7", "4", "R$ 1,00", QDate(2026, 5, 31), "d");
    enter("7", "5", "R$ 1,00", QDate(2026, 6, 1), "e");
    // A movement whose product no longer exists is not listed.
    db.execute(QStringLiteral("Insert Into Mov_Estq (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Data, MOV_Quant, "
                              "MOV_Valor, MOV_Doc) Values (99, '        66', 'EE', :d, 1, 1, 'x')"),
               {{"d", QDate(2026, 5, 2)}});
    MovementMaintenanceLogic logic(ctx);
    logic.show(); // today only
    EXPECT_EQ(logic.rows().size(), 0);
    // Collects MOV_DOC of each listed row, in the order the logic returns them.
    auto docs = [&] {
        QStringList out;
        for (int i = 0; i < logic.rows().size(); ++i)
            out << logic.rows().rows().value(i, QStringLiteral("MOV_DOC")).toString();
        return out;
    };
    logic.dataInicial = QDate(2026, 5, 1);
    logic.dataFinal = QDate(2026, 5, 31);
    logic.filtrar();
    EXPECT_EQ(docs(), (QStringList{"b", "c", "d"}));
    // leaveCode pads "7" to its stored form and fills the description. Filtering again then keeps
    // only product 7's b and d.
    logic.code = QStringLiteral("7");
    EXPECT_TRUE(logic.leaveCode());
    EXPECT_EQ(logic.code, code("7"));
    EXPECT_EQ(logic.description, QStringLiteral("Produto"));
    logic.filtrar();
    EXPECT_EQ(docs(), (QStringList{"b", "d"}));
    // Product 66 exists only on the orphan movement. Its code is refused with an error and
    // cleared.
    logic.code = QStringLiteral("66");
    EXPECT_FALSE(logic.leaveCode());
    EXPECT_TRUE(messages.showedOnly(Kind::Error, StockMessages::kProdutoNaoCadastrado));
    EXPECT_TRUE(logic.code.isEmpty());
}

} // namespace
