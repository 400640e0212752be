/*
 * Tests OrderStatusLogic, the status buttons of the order list. Each test seeds orders with the
 * fixture helpers, shows every status in an OrderListLogic and runs one Move on one order code.
 * The delivery window is replaced by a lambda that records the mode it was opened with. When
 * `saves` is set, that lambda also writes the delivery person, region, fee and dates into the
 * order row. A parameterised table checks every move from every starting status against its
 * refusal text or its effects. The other tests cover cash and commission entries on closing, stock
 * returned on cancelling, races with a second Database connection on the same file, lock and
 * insert failures, and a permission refusal.
 */
#include "orders/OrderListLogic.h"
#include "orders/OrderStatusLogic.h"
#include "support/TestEnvironment.h"

#include "OrderFixtures.h"

#include <memory>

using namespace OrderFixtures;
using OrderStatus::Move;
using Kind = MessageService::Kind;
using Outcome = OrderStatusLogic::Outcome;

namespace {

// Order code used by most tests; success checks expect it at the end of the audit text and as the
// list's current code.
const QString kCodigo = QStringLiteral("00000001");

class OrderStatusTest : public DatabaseTest
{
protected:
    // The base SetUp runs first so that registers(db) works on the database it prepared. The clock
    // is fixed so that the cash entry booked on closing can be compared with a known day.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        registers(db);
        clock.set(QDateTime(QDate(2026, 12, 1), QTime(20, 0)));
    }

    // The delivery window: saves the delivery person, region, fee and the
    // dates of its mode when `save` is set.
    OrderStatusLogic::DeliveryWindow deliveryWindow()
    {
        // Each call appends its mode to windowModes, so tests can tell which moves opened the
        // window and with which mode. Returning false stands for the operator leaving the window
        // without GRAVAR, and in that case nothing is written.
        return [this](const QString &modo, const QString &codigo) {
            windowModes << modo;
            if (!saves)
                return false;
            // Writes a fee of 3,30 with quantity 1, region 000001 and an exit date. Only the
            // Fechado mode also gets a closing date; any other mode gets an empty SqlValue, so
            // PED_DataT is left null.
            db.execute(QStringLiteral("Update Pedidos Set PED_CodEnt=:ent, PED_CodReg='000001', PED_VEnt=3.30, "
                                      "PED_QEnt=1, PED_DataS=:ds, PED_DataT=:dt Where PED_Codigo=:c"),
                       {{"ent", deliveryPerson},
                        {"ds", QDate(2026, 12, 2)},
                        {"dt", modo == QStringLiteral("Fechado") ? SqlValue(QDate(2026, 12, 3)) : SqlValue()},
                        {"c", codigo}});
            return true;
        };
    }

    // Shows every status over a period around the fixed clock before each run, so the logic works
    // on a list read after the test inserted its order.
    Outcome press(Move move, const QString &codigo = kCodigo)
    {
        list.show(OrderListLogic::allStatuses());
        list.setPeriod(QDate(2026, 11, 1), QDate(2026, 12, 31));
        return logic.run(move, codigo);
    }

    // Read by the delivery window lambda on every call; tests set it to false to model a window
    // closed without saving.
    bool saves = true;
    // Delivery person the window writes: with 000001 the closing test expects a 15 % commission,
    // and 000002 is the one with 0 %.
    QString deliveryPerson = QStringLiteral("000001");
    QStringList windowModes;
    // list is declared before logic because logic is built with a reference to it. Members are
    // constructed in declaration order, so swapping these two would hand logic an unconstructed
    // list.
    OrderListLogic list{ctx};
    OrderStatusLogic logic{ctx, list, deliveryWindow()};
};

// One row of the move table: the move, the one-letter status the order starts in, and the exact
// error text expected.
struct MoveCase {
    Move move;
    const char *from;
    const char *refusal; // nullptr: the move is allowed
};

// Turns each move into a plain identifier for generated test names and SCOPED_TRACE. The empty
// string is only reached for a value outside the enum.
const char *moveName(Move m)
{
    switch (m) {
    case Move::Aberto:
        return "Aberto";
    case Move::Cancelar:
        return "Cancelar";
    case Move::EmAndamento:
        return "EmAndamento";
    case Move::SaiuEntrega:
        return "SaiuEntrega";
    case Move::Fechado:
        return "Fechado";
    }
    return "";
}

// Five moves times five starting letters gives 25 rows. The refusal texts are compared exactly
// through showedOnly, so they must match the logic's messages character for character.
// FourteenRefusals below counts the null entries: 3 for Aberto, 2 for Cancelar, 4 for EmAndamento,
// 3 for SaiuEntrega and 2 for Fechado.
const MoveCase kMoves[] = {
    {Move::Aberto, "A", "Pedido já está em Aberto"},
    {Move::Aberto, "E", nullptr},
    {Move::Aberto, "S", nullptr},
    {Move::Aberto, "F", "Pedido Fechado, não pode ser colocado em Aberto"},
    {Move::Aberto, "C", "Pedido Cancelado, não pode ser colocado em Aberto"},
    {Move::Cancelar, "A", nullptr},
    {Move::Cancelar, "E", nullptr},
    {Move::Cancelar, "S", "Pedido precisa primeiro ser Entregue ou Ficar em Aberto para poder ser Cancelado !"},
    {Move::Cancelar, "F", nullptr},
    {Move::Cancelar, "C", "Pedido não Pode ser Cancelado, pois já foi cancelado !"},
    {Move::EmAndamento, "A", nullptr},
    {Move::EmAndamento, "E", "Pedido já colocado em Andamento"},
    {Move::EmAndamento, "S", "Pedido já saiu para Entrega, não pode ser Colocado em Andamento"},
    {Move::EmAndamento, "F", "Pedido já foi Fechado, não pode ser colocado em Andamento"},
    {Move::EmAndamento, "C", "Pedido Cancelado, não pode ser colocado em Andamento"},
    {Move::SaiuEntrega, "A", nullptr},
    {Move::SaiuEntrega, "E", nullptr},
    {Move::SaiuEntrega, "S", "Pedido já saiu para Entrega"},
    {Move::SaiuEntrega, "F", "Pedido já foi Fechado"},
    {Move::SaiuEntrega, "C", "Pedido Cancelado, não pode ser Entregue"},
    {Move::Fechado, "A", nullptr},
    {Move::Fechado, "E", nullptr},
    {Move::Fechado, "S", nullptr},
    {Move::Fechado, "F", "Pedido já foi Fechado"},
    {Move::Fechado, "C", "Pedido Cancelado, não pode ser Fechado"},
};

// Combines the status fixture with the parameter interface, so each kMoves row runs through the
// full SetUp on its own.
class EveryMove : public OrderStatusTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(EveryMove, MovesOnlyFromItsStatusesAndRefusesTheOthersWithTheirText)
{
    const MoveCase c = GetParam();
    // Audit logging is on, so a successful move must write exactly one Log row and a refusal must
    // write none.
    session.confLog = QStringLiteral("S");
    order(db, {.codigo = kCodigo, .situ = QString::fromLatin1(c.from)});
    // Only Cancelar asks for confirmation, so its answer is queued in advance. In the refused
    // rows, showedOnly proves the refusal comes before that question is ever asked.
    if (c.move == Move::Cancelar)
        messages.answerNext(true);

    const Outcome outcome = press(c.move);

    // The rule supplies what success must look like: the information text, the target status, the
    // audit prefix and the delivery mode, if any.
    const OrderStatus::MoveRule &rule = OrderStatus::rule(c.move);
    const int logLines = count(db, QStringLiteral("Select Count(*) From Log"));
    if (c.refusal) {
        EXPECT_EQ(outcome, Outcome::Refused);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, QString::fromUtf8(c.refusal)));
        EXPECT_EQ(status(db, kCodigo), QString::fromLatin1(c.from));
        EXPECT_EQ(logLines, 0);
        // A refused move must not open the delivery window.
        EXPECT_TRUE(windowModes.isEmpty());
    } else {
        EXPECT_EQ(outcome, Outcome::Done);
        // The success information is checked as the last message, because Cancelar shows its
        // confirmation first.
        EXPECT_EQ(messages.shown().last(), (ScriptedMessages::Shown{Kind::Information, rule.successText}));
        EXPECT_EQ(status(db, kCodigo), OrderStatus::letter(rule.target));
        EXPECT_EQ(logLines, 1);
        EXPECT_EQ(
            db.select(QStringLiteral("Select LOG_Descricao From Log")).first().text(QStringLiteral("LOG_DESCRICAO")),
            rule.auditPrefix + kCodigo);
        // A rule with a delivery mode opens the window exactly once with that mode; a rule without
        // one never opens it.
        EXPECT_EQ(windowModes, rule.deliveryMode.isEmpty() ? QStringList() : QStringList{rule.deliveryMode});
        EXPECT_EQ(list.currentCode(), kCodigo);
    }
}

// Names each case after the move and the starting letter, for example Cancelar_from_S.
INSTANTIATE_TEST_SUITE_P(ButtonByStatus, EveryMove, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<MoveCase> &info) {
                             return std::string(moveName(info.param.move)) + "_from_" + info.param.from;
                         });

TEST(OrderStatusRules, FourteenRefusals)
{
    int refusals = 0;
    for (const MoveCase &c : kMoves)
        refusals += c.refusal ? 1 : 0;
    EXPECT_EQ(refusals, 14);
}

TEST_F(OrderStatusTest, ClosingBooksTheOrderTotalOnItsDateAndTheCommissionOnTheClosingDate)
{
    order(db, {.codigo = kCodigo, .situ = QStringLiteral("S"), .total = dec("41.00")});
    // Starting from S with `saves` on, the window writes fee 3,30 x 1, delivery person 000001 and
    // a closing date one day after the exit date.
    ASSERT_EQ(press(Move::Fechado), Outcome::Done);

    const ResultSet cash = db.select(QStringLiteral("Select * From Caixa"));
    ASSERT_EQ(cash.size(), 1);
    const Row credit = cash.first();
    EXPECT_EQ(credit.value(QStringLiteral("CAI_CODINT")).toInt(), 1);
    EXPECT_EQ(credit.text(QStringLiteral("CAI_DC")), QStringLiteral("C"));
    EXPECT_EQ(credit.text(QStringLiteral("CAI_DESC")), QStringLiteral("Pedido:") + kCodigo);
    EXPECT_EQ(credit.value(QStringLiteral("CAI_VALOR")).toDecimal(), dec("41.00"));
    // The cash credit is dated on the fixed clock's day. The commission below instead takes the
    // closing date that the window wrote.
    EXPECT_EQ(credit.value(QStringLiteral("CAI_DATA")).toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(credit.text(QStringLiteral("CAI_DOC")), kCodigo);

    const ResultSet cce = db.select(QStringLiteral("Select * From CCE"));
    ASSERT_EQ(cce.size(), 1);
    const Row commission = cce.first();
    EXPECT_EQ(commission.value(QStringLiteral("CCE_VALOR")).toDecimal(), dec("0.50")); // 3,30 x 15 % = 0,495
    EXPECT_EQ(commission.value(QStringLiteral("CCE_DATA")).toDate(), QDate(2026, 12, 3));
    EXPECT_EQ(commission.text(QStringLiteral("CCE_CODENT")), QStringLiteral("000001"));
    EXPECT_EQ(commission.text(QStringLiteral("CCE_SITU")), QStringLiteral("A"));
    EXPECT_EQ(commission.text(QStringLiteral("CCE_DOC")), kCodigo);
    EXPECT_EQ(commission.value(QStringLiteral("CCE_CODINT")).toInt(), 1);
}

// The commission is taken from the delivery total in cents, as the delivery
// window shows it: 0,05 x 2,50 = 0,125 shows 0,13, and 50 % of it is 0,07.
TEST_F(OrderStatusTest, CommissionComesFromTheDeliveryTotalInCents)
{
    // Delivery person 000003 with a 50 % commission exists only in this test.
    db.execute(
        QStringLiteral("Insert Into Entregadores (ENT_Codigo, ENT_Nome, ENT_Comissao) Values ('000003', 'Caio', 50)"));
    order(db, {.codigo = kCodigo,
               .situ = QStringLiteral("S"),
               .codEnt = QStringLiteral("000003"),
               .codReg = QStringLiteral("000001"),
               .vent = dec("2.50"),
               .qent = dec("0.05"),
               .dataS = QDate(2026, 12, 2),
               .dataT = QDate(2026, 12, 2)});
    // The window saves nothing here but reports a save, so the closing uses the delivery data
    // already in the row.
    OrderStatusLogic closing(ctx, list, [](const QString &, const QString &) { return true; });
    // The list is shown again so that it contains the order inserted just above.
    list.show(OrderListLogic::allStatuses());
    ASSERT_EQ(closing.run(Move::Fechado, kCodigo), Outcome::Done);
    EXPECT_EQ(db.select(QStringLiteral("Select CCE_Valor From CCE")).first().value(0).toDecimal(), dec("0.07"));
}

TEST_F(OrderStatusTest, ClosingWithoutRateOrFeeBooksOnlyTheCash)
{
    // With a 0 % rate the closing still books cash but no commission.
    deliveryPerson = QStringLiteral("000002"); // 0 %
    // No status is given, so the order starts with the fixture default; the test below shows that
    // default is A.
    order(db, {.codigo = kCodigo});
    ASSERT_EQ(press(Move::Fechado), Outcome::Done);
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 1);
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From CCE")), 0);

    // A delivery window that stores no fee
    const QString second = QStringLiteral("00000002");
    // This order has a delivery person who has a rate, but no fee. The window below stores
    // nothing, so the fee stays empty and no commission is booked.
    order(db, {.codigo = second,
               .codEnt = QStringLiteral("000001"),
               .codReg = QStringLiteral("000001"),
               .dataS = QDate(2026, 12, 2),
               .dataT = QDate(2026, 12, 2)});
    OrderStatusLogic noFee(ctx, list, [](const QString &, const QString &) { return true; });
    ASSERT_EQ(noFee.run(Move::Fechado, second), Outcome::Done);
    // Two cash rows, one for each closed order.
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 2);
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From CCE")), 0);
}

TEST_F(OrderStatusTest, ClosingNeedsGravarDuringThisOpening)
{
    // Dates and delivery person saved by an earlier opening are not enough.
    order(db, {.codigo = kCodigo,
               .situ = QStringLiteral("S"),
               .codEnt = QStringLiteral("000001"),
               .codReg = QStringLiteral("000001"),
               .vent = dec("3.30"),
               .qent = dec("1"),
               .dataS = QDate(2026, 12, 2),
               .dataT = QDate(2026, 12, 2)});
    // The window opens and returns without saving. Even though the row already holds every
    // delivery field, the closing is refused.
    saves = false;
    EXPECT_EQ(press(Move::Fechado), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Não foi Possível fechar o pedido, quando sair da Tela "
                                                                "dos Dados da Entrega, clique em GRAVAR")));
    // The refusal leaves the status and the cash untouched.
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("S"));
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 0);
}

TEST_F(OrderStatusTest, DeliveryPersonAndRegionAreNeeded)
{
    // The order has no delivery person or region, and the window does not save.
    order(db, {.codigo = kCodigo});
    saves = false;
    // SaiuEntrega and Fechado both require the delivery person and the region. Messages are
    // cleared on each pass, so showedOnly sees only that run's message.
    for (Move move : {Move::SaiuEntrega, Move::Fechado}) {
        messages.clear();
        EXPECT_EQ(press(move), Outcome::Refused);
        EXPECT_TRUE(messages.showedOnly(
            Kind::Error, QStringLiteral("O Campo para Código do Entregador e/ou da Região Precisam ser Preenchidos")));
    }
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("A"));
}

TEST_F(OrderStatusTest, ReopenedOrderKeepsItsDepartureForASecondDeparture)
{
    // Status E with a delivery person, region and exit date already stored, but no closing date.
    order(db, {.codigo = kCodigo,
               .situ = QStringLiteral("E"),
               .codEnt = QStringLiteral("000001"),
               .codReg = QStringLiteral("000001"),
               .dataS = QDate(2026, 12, 2)});
    // A departure is allowed without saving in the window, because the stored exit date counts.
    saves = false;
    EXPECT_EQ(press(Move::SaiuEntrega), Outcome::Done);

    const QString second = QStringLiteral("00000002");
    // The second order has a delivery person and region but no exit date, so a departure without
    // GRAVAR is refused.
    order(db, {.codigo = second, .codEnt = QStringLiteral("000001"), .codReg = QStringLiteral("000001")});
    messages.clear();
    EXPECT_EQ(press(Move::SaiuEntrega, second), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Não foi Possível Alterar a Situação do Pedido para: "
                                                                "Saiu para Entrega, quando sair da Tela dos Dados da "
                                                                "Entrega, clique em GRAVAR")));
}

// Gives kCodigo four items whose stock situations differ, plus one stock movement that belongs to
// no order.
class CancelTest : public OrderStatusTest
{
protected:
    void SetUp() override
    {
        OrderStatusTest::SetUp();
        // Product 99 is inserted with PRO_FeitoHora 'N' and a quantity of 5.
        db.execute(QStringLiteral(
            "Insert Into Produtos (PRO_Codigo, PRO_FeitoHora, PRO_Quant) Values ('        99', 'N', 5)"));
        item(db, kCodigo, 1, QStringLiteral("        10"), "2", 7);         // stocked
        item(db, kCodigo, 2, QStringLiteral("         1"), "1", 8);         // made to order
        item(db, kCodigo, 3, QStringLiteral("        77"), "1", 9);         // product deleted since
        item(db, kCodigo, 4, QStringLiteral("        99"), "3", 10, false); // movement already gone
        // This entry is unrelated to the order and must survive the cancel.
        db.execute(QStringLiteral("Insert Into MOV_ESTQ (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Quant) "
                                  "Values (11, '        10', 'EE', 1)"));
    }
};

TEST_F(CancelTest, StockComesBackOnlyForMovementsRemovedOfStockedProducts)
{
    // A fresh order in the default status A; its items were added by SetUp.
    order(db, {.codigo = kCodigo});
    messages.answerNext(true);
    ASSERT_EQ(press(Move::Cancelar), Outcome::Done);

    EXPECT_EQ(messages.shown().first(),
              (ScriptedMessages::Shown{Kind::Confirmation, QStringLiteral("Deseja Cancelar o Pedido ?")}));
    // Product 10 goes from 50, as the refused cancel further below shows, to 52. Product 1 stays
    // at 0, and product 99 keeps its 5 because its movement no longer exists.
    EXPECT_EQ(stock(db, QStringLiteral("        10")), dec("52"));
    EXPECT_EQ(stock(db, QStringLiteral("         1")), dec("0"));
    EXPECT_EQ(stock(db, QStringLiteral("        99")), dec("5"));
    // every movement of the order is gone, the unrelated entry stays
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From MOV_ESTQ")), 1);
    // Cancelling an order that was never closed books no cash.
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 0);
}

TEST_F(CancelTest, ClosedOrderGetsADebitAndKeepsItsCommission)
{
    order(db, {.codigo = kCodigo, .situ = QStringLiteral("F"), .total = dec("41.00")});
    // A commission already booked for the order when it was closed.
    db.execute(QStringLiteral("Insert Into CCE (CCE_CodInt, CCE_CodEnt, CCE_Valor, CCE_Op, CCE_Situ, CCE_Doc) "
                              "Values (1, '000001', 0.50, 'P', 'A', :c)"),
               {{"c", kCodigo}});
    messages.answerNext(true);
    ASSERT_EQ(press(Move::Cancelar), Outcome::Done);

    // Cancelling a closed order books a debit for the order total, dated on the clock's day.
    const Row debit = db.select(QStringLiteral("Select * From Caixa")).first();
    EXPECT_EQ(debit.text(QStringLiteral("CAI_DC")), QStringLiteral("D"));
    EXPECT_EQ(debit.text(QStringLiteral("CAI_DESC")), QStringLiteral("Cancelamento de Ped. Fechado:") + kCodigo);
    EXPECT_EQ(debit.value(QStringLiteral("CAI_VALOR")).toDecimal(), dec("41.00"));
    EXPECT_EQ(debit.value(QStringLiteral("CAI_DATA")).toDate(), QDate(2026, 12, 1));
    // The existing commission keeps situation A.
    EXPECT_EQ(db.select(QStringLiteral("Select CCE_Situ From CCE")).first().text(QStringLiteral("CCE_SITU")),
              QStringLiteral("A"));
    // Stock is returned the same way as when cancelling an open order.
    EXPECT_EQ(stock(db, QStringLiteral("        10")), dec("52"));
}

TEST_F(CancelTest, AnsweringNoOrSelectingNothingChangesNothing)
{
    session.confLog = QStringLiteral("S");
    order(db, {.codigo = kCodigo});
    // The first press stops at the answered No. The second press has no order code and stops
    // before asking anything, so only one message is shown in total.
    messages.answerNext(false);
    EXPECT_EQ(press(Move::Cancelar), Outcome::Stopped);
    EXPECT_EQ(press(Move::Cancelar, QString()), Outcome::Stopped);
    EXPECT_EQ(messages.shown().size(), 1); // the one confirmation
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("A"));
    EXPECT_EQ(stock(db, QStringLiteral("        10")), dec("50"));
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Log")), 0);
}

// The list was read while the order was open; another workstation closed it
// while this one had the delivery window open.
TEST_F(OrderStatusTest, StatusMovedElsewhereMeanwhileGetsTheRefusalOfTheRealStatus)
{
    order(db, {.codigo = kCodigo, .situ = QStringLiteral("S")});
    // A second connection to the same database file plays the other workstation.
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    // The window saves as usual, and then the other connection closes the order. The logic must
    // read the status again after the window and refuse with the table's text for Fechado from F.
    OrderStatusLogic closing(ctx, list, [&](const QString &modo, const QString &codigo) {
        deliveryWindow()(modo, codigo);
        other.execute(QStringLiteral("Update Pedidos Set PED_Situ='F' Where PED_Codigo=:c"), {{"c", codigo}});
        return true;
    });
    list.show(OrderListLogic::allStatuses());
    EXPECT_EQ(closing.run(Move::Fechado, kCodigo), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Pedido já foi Fechado")));
    // Nothing is booked for the order that was closed elsewhere.
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 0);
    other.close();
}

// The delivery window could not save because another workstation closed the
// order meanwhile: the refusal names the real status, not the missing save.
TEST_F(OrderStatusTest, DeliveryNotSavedBecauseClosedElsewhereGetsTheRealStatus)
{
    order(db, {.codigo = kCodigo, .situ = QStringLiteral("S")});
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    // The other connection closes the order and the window reports no save. The real status takes
    // precedence over the GRAVAR refusal.
    OrderStatusLogic closing(ctx, list, [&](const QString &, const QString &codigo) {
        other.execute(QStringLiteral("Update Pedidos Set PED_Situ='F' Where PED_Codigo=:c"), {{"c", codigo}});
        return false;
    });
    list.show(OrderListLogic::allStatuses());
    EXPECT_EQ(closing.run(Move::Fechado, kCodigo), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Pedido já foi Fechado")));
    other.close();
}

// Another workstation is still typing the order (its provisional row has the
// status "F" and no date): no move touches it, and the operator is told why.
TEST_F(OrderStatusTest, AnOrderStillBeingTakenIsRefusedByEveryMove)
{
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    // The row is written through the other connection with status F and no PED_Data, together with
    // one item.
    other.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total) Values (:c, 'F', 41)"),
                  {{"c", kCodigo}});
    item(other, kCodigo, 1, QStringLiteral("        10"), "2", 1);
    for (Move move : {Move::Cancelar, Move::Aberto, Move::EmAndamento, Move::SaiuEntrega, Move::Fechado}) {
        SCOPED_TRACE(moveName(move));
        messages.clear();
        if (move == Move::Cancelar)
            messages.answerNext(true);
        EXPECT_EQ(press(move), Outcome::Refused);
        // Asserted before last() is called, so an empty message list cannot be read.
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last(),
                  (ScriptedMessages::Shown{Kind::Error, QStringLiteral("Pedido ainda está sendo Digitado, não pode ter "
                                                                       "a Situação Alterada !")}));
    }
    // After all five moves the row, the window, the cash, the item's single movement and the stock
    // of 50 are all unchanged.
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("F"));
    EXPECT_TRUE(windowModes.isEmpty());
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 0);
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From MOV_ESTQ")), 1);
    EXPECT_EQ(stock(db, QStringLiteral("        10")), dec("50"));
    other.close();
}

// Another workstation holds the order's row for longer than every attempt
// waits: the move ends with the warning and the database's text, not in silence.
TEST_F(OrderStatusTest, GivingUpAfterLockConflictsWarns)
{
    order(db, {.codigo = kCodigo});
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    // The other connection keeps an open transaction that updates the row, and so holds its lock
    // until the transaction is reset.
    auto holding = std::make_unique<Transaction>(other);
    other.execute(*holding, QStringLiteral("Update Pedidos Set PED_Obs='x' Where PED_Codigo=:c"), {{"c", kCodigo}});
    // Once every retry meets the lock, the move ends as Failed, not as Refused.
    EXPECT_EQ(press(Move::EmAndamento), Outcome::Failed);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, Kind::Warning);
    const QString text = messages.shown().first().text;
    // The warning starts with the rule's failure text and must be longer than it, because the
    // database's error text is appended.
    EXPECT_TRUE(text.startsWith(OrderStatus::rule(Move::EmAndamento).failureText)) << text.toStdString();
    EXPECT_GT(text.size(), OrderStatus::rule(Move::EmAndamento).failureText.size()) << text.toStdString();
    // The lock is released before db reads the status.
    holding.reset();
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("A"));
    other.close();
}

TEST_F(OrderStatusTest, FailureRollsBackEverythingAndWarnsAfterwards)
{
    session.confLog = QStringLiteral("S");
    session.codUsuario = QStringLiteral("0000001"); // one too long for the audit line: the insert fails
    order(db, {.codigo = kCodigo, .situ = QStringLiteral("S")});
    // The audit insert fails after the status update, so the whole move must roll back.
    EXPECT_EQ(press(Move::Fechado), Outcome::Failed);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, Kind::Warning);
    // The fixed warning text, then a carriage return and the database error.
    EXPECT_TRUE(messages.shown().first().text.startsWith(
        QStringLiteral("Não Consegui Alterar o Estado do Pedido, Tente Novamente !\rErro:  ")));
    // The status, cash and commission are all as they were before the press.
    EXPECT_EQ(status(db, kCodigo), QStringLiteral("S"));
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From Caixa")), 0);
    EXPECT_EQ(count(db, QStringLiteral("Select Count(*) From CCE")), 0);
}

TEST_F(OrderStatusTest, PermissionRefusalStopsBeforeAnything)
{
    // Login and permission checks are switched on for user 000001.
    session.confLogin = session.confPermissao = QStringLiteral("S");
    session.codUsuario = QStringLiteral("000001");
    order(db, {.codigo = kCodigo});
    EXPECT_EQ(press(Move::Fechado), Outcome::Refused);
    EXPECT_TRUE(messages.showedOnly(Kind::Warning, QStringLiteral("Usuário Sem Permissão para Entrar nesse Módulo")));
    // The refusal comes before the delivery window would open.
    EXPECT_TRUE(windowModes.isEmpty());
}

} // namespace
