#include "db/Database.h"
#include "forms/RecordListLogic.h"
#include "forms/RowSourceModel.h"
#include "registers/CustomerRegister.h"
#include "registers/ui/RegisterWindows.h"
#include "forms/ui/RegisterListWindow.h"
#include "app/ui/TfPrincipal.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

namespace {

class ListPagingTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Cliente 001 .. Cliente 250, inserted in reverse so the order comes from the query.
        db.execute(QStringLiteral(
            "insert into Clientes (CLI_Codigo, CLI_Nome) "
            "with recursive d (x) as (select 1 from rdb$database union all select x + 1 from d where x < 250) "
            "select lpad(251 - x, 10, '0'), 'Cliente ' || lpad(251 - x, 3, '0') from d"));
    }
    QString nameAt(int row) { return list.value(row, QStringLiteral("CLI_NOME")).toString(); }

    RecordListLogic list{ctx, CustomerRegister::list()};
};

// The first page is read at once; the whole list is counted once it is
// shown, and every other page is read when the grid first shows one of its rows.
TEST_F(ListPagingTest, TheGridStandsForTheWholeListAndReadsItsPagesAsShown)
{
    list.show();
    EXPECT_EQ(list.size(), RecordListLogic::kPageRows);
    EXPECT_EQ(nameAt(0), QStringLiteral("Cliente 001"));
    EXPECT_TRUE(list.settle());
    EXPECT_FALSE(list.settle());

    RowSourceModel model(list, list.description().columns);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 250);
    EXPECT_EQ(model.index(249, 1).data().toString(), QStringLiteral("Cliente 250"));
    EXPECT_EQ(model.index(150, 1).data().toString(), QStringLiteral("Cliente 151"));

    // Another workstation adds a customer that sorts first: a re-read keeps
    // the selection on the same customer, one row further down.
    list.setCurrent(180);
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    other.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('0000000999', 'Cliente 000')"));
    other.close();
    list.reload();
    EXPECT_EQ(list.currentCode(), QStringLiteral("0000000181"));
    EXPECT_EQ(list.current(), 181);
    EXPECT_EQ(list.size(), 251);
    EXPECT_EQ(nameAt(0), QStringLiteral("Cliente 000"));
}

// A search lands on its row wherever it lies; once settled, the rows before
// it are there above it, and the list is still the whole list.
TEST_F(ListPagingTest, SearchLandsOnItsRowWithTheRowsBeforeItAbove)
{
    list.show();
    struct Case {
        const char *prefix;
        bool found;
        int landsOn;
    };
    const Case cases[] = {
        {"Cliente 05", true, 49},                                           // among the rows read
        {"Cliente 2", true, 199},                                           // past them
        {"Cliente 1", true, 99},                                            // before the row the search landed on last
        {"cliente", false, 99},                                             // case-sensitive: no move
        {"Nada", false, 99},      {"Cliente 24", true, 239}, {"", true, 0}, // back to the first row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefix);
        list.setSearchText(QString::fromLatin1(c.prefix));
        EXPECT_EQ(list.search(), c.found);
        EXPECT_EQ(list.currentCode(), QStringLiteral("%1").arg(c.landsOn + 1, 10, 10, QLatin1Char('0')));
        list.settle();
        EXPECT_EQ(list.size(), 250);
        ASSERT_EQ(list.current(), c.landsOn);
        EXPECT_EQ(nameAt(c.landsOn), QStringLiteral("Cliente %1").arg(c.landsOn + 1, 3, 10, QLatin1Char('0')));
        if (c.landsOn > 0) {
            EXPECT_EQ(nameAt(c.landsOn - 1), QStringLiteral("Cliente %1").arg(c.landsOn, 3, 10, QLatin1Char('0')));
        }
    }
    EXPECT_EQ(nameAt(249), QStringLiteral("Cliente 250")) << "scrolling goes on to the end";
}

// The window: after "Busca" the grid shows the row with the rows before it,
// and its scroll bar stands for every customer.
TEST_F(ListPagingTest, TheCustomerListWindowScrollsUpFromASearchedRow)
{
    TfPrincipal principal(ctx);
    RegisterWindows &registry = RegisterWindows::plugInto(principal, ctx);
    RegisterListWindow &window = registry.customerList();
    int landedOn = -1, rows = 0;
    QString above;
    QTimer::singleShot(0, &window, [&] {
        window.searchField()->setText(QStringLiteral("Cliente 2"));
        window.searchButton()->click();
        QApplication::processEvents();
        landedOn = window.grid()->currentIndex().row();
        rows = window.grid()->model()->rowCount();
        above = window.grid()->model()->index(landedOn - 1, 1).data().toString();
        window.reject();
    });
    window.exec();
    EXPECT_EQ(landedOn, 199);
    EXPECT_EQ(rows, 250);
    EXPECT_EQ(above, QStringLiteral("Cliente 199"));
}

// The customer list opens wide enough for all its columns, up to the screen's width.
TEST_F(ListPagingTest, ListOpensWideEnoughForItsColumns)
{
    TfPrincipal principal(ctx);
    RegisterWindows &registry = RegisterWindows::plugInto(principal, ctx);
    RegisterListWindow &window = registry.customerList();
    int needed = 0;
    QTimer::singleShot(0, &window, [&] {
        for (int c = 0; c < window.grid()->model()->columnCount(); ++c)
            needed += window.grid()->columnWidth(c);
        window.reject();
    });
    window.exec();
    const int screenWidth = window.screen()->availableGeometry().width();
    EXPECT_GE(window.width(), std::min(needed, screenWidth));
    EXPECT_LE(window.width(), std::max(screenWidth, 900));
}

} // namespace
