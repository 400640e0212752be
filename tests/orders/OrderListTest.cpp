/*
 * Checks how OrderListLogic chooses, orders and pages the orders it lists. The database holds five
 * orders: two today, one cancelled the day before, one closed long before, and one still being
 * typed with no date. Each test first calls show with every status, then narrows the list with
 * setPeriod, setStatuses or a search. It reads the rows back through size, codeAt, value and the
 * current code. The fixture clock decides which day the first list covers.
 */
#include "orders/OrderListLogic.h"
#include "support/TestEnvironment.h"

#include "OrderFixtures.h"

using namespace OrderFixtures;

namespace {

class OrderListTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        registers(db);
        // The clock puts today on the day of orders 1 and 2, so show lists just those two until a
        // period is set.
        clock.set(QDateTime(QDate(2026, 12, 10), QTime(12, 0)));
        order(db, {.codigo = QStringLiteral("00000001"), .data = QDate(2026, 12, 10), .hora = QTime(10, 0)});
        // Order 2 belongs to Bruno and carries a delivery person, a region and a delivery value of
        // 3.30 for 2; the joined columns in the next tests are read from these.
        order(db, {.codigo = QStringLiteral("00000002"),
                   .data = QDate(2026, 12, 10),
                   .hora = QTime(11, 30),
                   .codCli = QStringLiteral("0000000002"),
                   .codEnt = QStringLiteral("000001"),
                   .codReg = QStringLiteral("000001"),
                   .vent = dec("3.30"),
                   .qent = dec("2")});
        order(db, {.codigo = QStringLiteral("00000003"), .situ = QStringLiteral("C"), .data = QDate(2026, 12, 9)});
        order(db, {.codigo = QStringLiteral("00000015"), .situ = QStringLiteral("F"), .data = QDate(2025, 1, 5)});
        // an order still being typed: no date
        db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total) Values ('00000016', 'F', 0)"));
    }

    QStringList codes()
    {
        QStringList list;
        for (int i = 0; i < logic.size(); ++i)
            list << logic.codeAt(i);
        return list;
    }

    OrderListLogic logic{ctx};
};

TEST_F(OrderListTest, DateAscendingAndLatestFirstWithinADay)
{
    logic.show(OrderListLogic::allStatuses());
    // Order 2 at 11:30 comes before order 1 at 10:00, since within a day the latest comes first.
    EXPECT_EQ(codes(), (QStringList{"00000002", "00000001"})); // today only
    logic.setPeriod(QDate(2026, 12, 1), QDate(2026, 12, 10));
    // Order 3 from the previous day now leads, as days run ascending.
    EXPECT_EQ(codes(), (QStringList{"00000003", "00000002", "00000001"}));
    logic.chooseOrdering(OrderListLogic::Ordering::Situacao);
    EXPECT_EQ(codes().last(), QStringLiteral("00000003")); // "A" before "C"
    logic.chooseOrdering(OrderListLogic::Ordering::Cliente);
    EXPECT_EQ(codes().last(), QStringLiteral("00000002")); // Bruno after Ana
    // a period reaching far back still never lists the order being typed
    logic.setPeriod(QDate(1900, 1, 1), QDate(2100, 1, 1));
    EXPECT_FALSE(codes().contains(QStringLiteral("00000016")));
}

TEST_F(OrderListTest, RowsCarryTheJoinedNamesAndTheDeliveryValue)
{
    logic.show(OrderListLogic::allStatuses());
    EXPECT_EQ(logic.value(0, QStringLiteral("CLI_NOME")).toString(), QStringLiteral("Bruno Lima"));
    EXPECT_EQ(logic.value(0, QStringLiteral("ENT_NOME")).toString(), QStringLiteral("Diego"));
    EXPECT_EQ(logic.value(0, QStringLiteral("REG_DESC")).toString(), QStringLiteral("Centro"));
    // The delivery value is PED_VEnt times PED_QEnt: 3.30 x 2 = 6.60.
    EXPECT_EQ(logic.value(0, QStringLiteral("PED_VALORENTREGA")).toDecimal(), dec("6.60"));
    // no delivery person or region yet: listed with empty names
    EXPECT_TRUE(logic.value(1, QStringLiteral("ENT_NOME")).isNull());
    EXPECT_TRUE(logic.value(1, QStringLiteral("REG_DESC")).isNull());
}

TEST_F(OrderListTest, StatusFilterRunsWhenApplied)
{
    logic.show(OrderListLogic::allStatuses());
    logic.setPeriod(QDate(2026, 12, 1), QDate(2026, 12, 10));
    logic.setStatuses({OrderStatus::Status::Cancelado});
    EXPECT_EQ(codes(), QStringList{"00000003"});
    logic.setStatuses({});
    EXPECT_EQ(logic.size(), 0);
    EXPECT_EQ(logic.current(), -1);
    EXPECT_TRUE(logic.currentCode().isEmpty());
}

TEST_F(OrderListTest, SearchMovesTheSelection)
{
    logic.show(OrderListLogic::allStatuses());
    logic.setPeriod(QDate(2026, 12, 1), QDate(2026, 12, 10));
    struct Case {
        OrderListLogic::SearchKind kind;
        const char *text;
        const char *found;
    };
    // The list is 00000003, 00000002, 00000001, and each case starts on row 1 (order 2). A failed
    // search must leave the selection there, which is why the expected code falls back to
    // 00000002.
    const Case cases[] = {
        {OrderListLogic::SearchKind::NomeCliente, "Bru", "00000002"},
        {OrderListLogic::SearchKind::NomeCliente, "Ana", "00000003"}, // first of Ana's orders in the list
        {OrderListLogic::SearchKind::NomeCliente, "bru", nullptr},    // case-sensitive
        {OrderListLogic::SearchKind::TelefoneCliente, "3232-2", "00000002"},
        {OrderListLogic::SearchKind::TelefoneCliente, "9999", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        logic.setCurrent(1);
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(logic.search(c.kind, text), c.found != nullptr);
        EXPECT_EQ(logic.currentCode(), QString::fromLatin1(c.found ? c.found : "00000002"));
    }
}

TEST_F(OrderListTest, CodeSearchFindsAnOrderOfAnyDate)
{
    logic.show(OrderListLogic::allStatuses());
    // The code is trimmed and zero-padded to eight digits. search takes text by reference and
    // writes the padded form back into it.
    QString text = QStringLiteral(" 1 ");
    EXPECT_TRUE(logic.search(OrderListLogic::SearchKind::CodigoPedido, text));
    EXPECT_EQ(text, QStringLiteral("00000001"));
    EXPECT_EQ(logic.currentCode(), QStringLiteral("00000001"));
    // Order 1 is already in today's list, so the list keeps both rows.
    EXPECT_EQ(logic.size(), 2);

    text = QStringLiteral("15");
    EXPECT_TRUE(logic.search(OrderListLogic::SearchKind::CodigoPedido, text));
    EXPECT_EQ(text, QStringLiteral("00000015"));
    // Order 15 lies outside the period, so it is listed on its own.
    EXPECT_EQ(codes(), QStringList{"00000015"});
    logic.reload(); // a transition re-reads it as it is shown
    EXPECT_EQ(logic.currentCode(), QStringLiteral("00000015"));

    // the order another workstation is still typing is never found
    text = QStringLiteral("16");
    // Order 16 has no date and is not listed even on its own, so the list still holds order 15.
    EXPECT_FALSE(logic.search(OrderListLogic::SearchKind::CodigoPedido, text));
    EXPECT_EQ(codes(), QStringList{"00000015"});

    text = QStringLiteral("99");
    EXPECT_FALSE(logic.search(OrderListLogic::SearchKind::CodigoPedido, text));
    EXPECT_EQ(logic.currentCode(), QStringLiteral("00000015"));
    // Setting the period again drops the lone order and lists today's two.
    logic.setPeriod(QDate(2026, 12, 10), QDate(2026, 12, 10)); // back to the period
    EXPECT_EQ(logic.size(), 2);
}

TEST_F(OrderListTest, ALongPeriodReadsOnlyWhatIsShown)
{
    // Enough extra orders on one day to fill the first read plus two whole pages.
    const int more = OrderListLogic::kFirstRead + OrderListLogic::kPageSize * 2;
    // Generates codes from 00000100 up to 99 + more, all on the first day, each at i seconds after
    // midnight. This makes 00000100 the earliest of that day and the last of it in the list.
    db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Data, PED_Hora, PED_Total) "
                              "With Recursive n (i) As (Select 100 From rdb$database Union All "
                              "Select i + 1 From n Where i < :last) "
                              "Select lpad(i, 8, '0'), 'A', date '2026-12-10', time '00:00:00' + i, 1 From n"),
               {{"last", 99 + more}});
    // The only order on the second day, read only with the rest.
    order(db, {.codigo = QStringLiteral("00000900"), .data = QDate(2026, 12, 11)});

    // the first day already fills the first screen: the next one waits
    logic.show(OrderListLogic::allStatuses());
    logic.setPeriod(QDate(2026, 12, 10), QDate(2026, 12, 11));
    // All more + 2 rows of the first day are read; order 900 is not.
    ASSERT_EQ(logic.size(), more + 2);
    EXPECT_FALSE(logic.complete());
    EXPECT_EQ(logic.value(0, QStringLiteral("PED_CODIGO")).toString(), QStringLiteral("00000002"));
    EXPECT_EQ(logic.pagesRead(), 1);

    // the rest when the grid scrolls that far, rows of what is shown only
    EXPECT_TRUE(logic.fetchRest());
    ASSERT_EQ(logic.size(), more + 3);
    EXPECT_EQ(logic.value(logic.size() - 1, QStringLiteral("PED_CODIGO")).toString(), QStringLiteral("00000900"));
    EXPECT_EQ(logic.value(logic.size() - 2, QStringLiteral("PED_CODIGO")).toString(), QStringLiteral("00000100"));
    EXPECT_EQ(logic.pagesRead(), 2);
    logic.setCurrent(logic.size() - 2);
    logic.reload();
    EXPECT_EQ(logic.currentCode(), QStringLiteral("00000100"));

    // a search reaching past what was read reads the rest
    logic.setPeriod(QDate(2026, 12, 10), QDate(2026, 12, 11));
    QString text = QStringLiteral("900");
    EXPECT_TRUE(logic.search(OrderListLogic::SearchKind::CodigoPedido, text));
    EXPECT_EQ(logic.currentCode(), QStringLiteral("00000900"));
    EXPECT_EQ(logic.size(), more + 3);
    EXPECT_TRUE(logic.shownAlone().isEmpty());
}

} // namespace
