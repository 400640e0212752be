// Measures the stock and finance windows over ten years of data: the cash
// balance of a month and with the previous balance, the cash list of a day,
// the commission list of a month with its totals, the movement list of a day,
// and every save of those windows.
//   velmora-bench-ledgers [cash] [commissions] [movements]
//   (defaults 1000000 1000000 3000000)
#include "DiskFloor.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "db/NewDatabase.h"
#include "finance/CashFlow.h"
#include "finance/CashFlowEntry.h"
#include "finance/CommissionList.h"
#include "stock/MovementMaintenanceLogic.h"
#include "stock/StockEntryLogic.h"
#include "stock/StockExitLogic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Says yes to every question, so saves that ask for a confirmation go ahead. Every message is
// printed under a "message:" prefix, so any box a save raises shows in the output beside the
// figures.
class YesMessages final : public MessageService
{
public:
    void message(const QString &t) override { report(t); }
    void information(const QString &t) override { report(t); }
    void warning(const QString &t) override { report(t); }
    void error(const QString &t) override { report(t); }
    bool confirm(const QString &) override { return true; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

private:
    static void report(const QString &t) { std::printf("  message: %s\n", qPrintable(t)); }
};

const QDate kStart(2017, 1, 1);
// Every ledger row is dated within kDays days of kStart, and the clock below is set to the last of
// those days.
constexpr int kDays = 3650;

// Rows spread evenly over ten years, in date order as a ledger grows.
void load(Database &db, const char *what, int rows, const QString &insert, const QString &select)
{
    // Each statement adds nBloco * 1,000,000 to a.x * 1000 + b.x, so i covers one block of a
    // million, and i < nRows trims the last block. For 3,000,000 movements there are blocks 0, 1
    // and 2. A row's day is i * nDays / nRows, so row 1,500,000 of 3,000,000 falls on day 1825.
    QElapsedTimer t;
    t.start();
    // A million rows per statement: i runs over one block of a million.
    for (int block = 0; block * 1000000 < rows; ++block)
        db.execute(insert +
                       QStringLiteral(" with recursive d (x) as (select 0 from rdb$database union all select x + 1 "
                                      "from d where x < 999), n (i) as (select cast(:nBloco as integer) * 1000000 + "
                                      "a.x * 1000 + b.x from d a cross join d b) select ") +
                       select + QStringLiteral(" from n where i < :nRows"),
                   {{"nRows", rows}, {"nDays", kDays}, {"dInicio", kStart}, {"nBloco", block}});
    std::printf("loaded %d %s in %.1f s\n", rows, what, double(t.elapsed()) / 1000);
    std::fflush(stdout);
}

// The median one-row update and commit of this run, once measured; once it
// is, every measured figure is also followed by a one-row commit on g_db, and
// its multiple is taken against the median of those: the disk of a shared
// machine changes speed from one minute to the next.
double g_oneRowCommit = 0;
// Stays null until the one-row baseline is measured. measure() reads page writes only when this is
// set, and it dereferences it whenever g_oneRowCommit is above zero.
Database *g_db = nullptr;

// First run and the median of the next ones, in milliseconds; `setup` runs
// before each one, untimed.
void measure(const char *what, const std::function<void()> &run, int repeats = 7,
             const std::function<void()> &setup = {})
{
    QElapsedTimer t;
    std::vector<double> times, units, pages, unitPages;
    // Runs repeats + 1 times. Run 0 is reported as "first" and is left out of the median and of
    // every extra figure, hence the i > 0 test.
    for (int i = 0; i <= repeats; ++i) {
        if (setup)
            setup();
        // The page counter is read before the timer restarts, so its query is not part of the
        // timed figure.
        const qint64 p0 = g_db ? DiskFloor::pageWrites(*g_db) : 0;
        t.restart();
        run();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (g_oneRowCommit > 0 && i > 0) {
            // p1 - p0 counts the pages of the run alone. The pages counted after p1 are those of
            // the one-row commit timed right after it, so each run has its own unit taken at the
            // same moment on the disk.
            const qint64 p1 = DiskFloor::pageWrites(*g_db);
            units.push_back(DiskFloor::oneRowCommitMs(*g_db));
            pages.push_back(double(p1 - p0));
            unitPages.push_back(double(DiskFloor::pageWrites(*g_db) - p1));
        }
    }
    const double first = times.front();
    times.erase(times.begin());
    std::sort(times.begin(), times.end());
    // After the first run is removed, `times` holds `repeats` values, so index repeats / 2 is the
    // middle one; with 7 it is the 4th smallest.
    const double median = times[times.size() / 2];
    if (g_oneRowCommit > 0) {
        auto middle = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double unit = middle(units), written = middle(pages), unitWritten = middle(unitPages);
        // Pages written (MON$IO_STATS), and as a multiple of a one-row commit's.
        std::printf("%-58s first %8.2f ms   median %8.2f ms = %5.1f x one-row commit (%.2f ms); "
                    "%.0f pages = %.1f x\n",
                    what, first, median, median / unit, unit, written, written / unitWritten);
    } else
        std::printf("%-58s first %8.2f ms   median %8.2f ms\n", what, first, median);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int cash = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int commissions = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const int movements = argc > 3 ? std::atoi(argv[3]) : 3000000;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file);
    // Loaded with forced writes off, measured with them on, as a shop runs.
    DiskFloor::setForcedWrites(file, false);
    Database db;
    db.open(file, Database::Engine::Embedded);

    // Product codes are padded with spaces to 10 characters, so product 1 is nine spaces followed
    // by "1", as the queries below pass it.
    db.execute(QStringLiteral(
        "insert into Produtos (PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_Ativo, PRO_PF, PRO_FeitoHora, PRO_Quant, "
        "PRO_PCusto, PRO_PVenda, PRO_Margem, PRO_Min, PRO_EMax) "
        "with recursive d (x) as (select 1 from rdb$database union all select x + 1 from d where x < 1000) "
        "select lpad(x, 10, ' '), 'Produto ' || x, 'UN', 'S', 'S', 'N', 1000000, 2.5, 4, 60, 1, 100 from d"));
    db.execute(QStringLiteral(
        "insert into Entregadores (ENT_Codigo, ENT_Nome, ENT_Comissao) "
        "with recursive d (x) as (select 1 from rdb$database union all select x + 1 from d where x < 20) "
        "select lpad(x, 6, '0'), 'Entregador ' || x, 10 from d"));
    // CAI_CodInt runs 1..cash, and every third entry is a debit ('D').
    load(db, "cash entries", cash,
         QStringLiteral("insert into Caixa (CAI_CodInt, CAI_Data, CAI_DC, CAI_Desc, CAI_Valor, CAI_Doc)"),
         QStringLiteral("i + 1, dateadd(day, cast(i as bigint) * cast(:nDays as integer) / cast(:nRows as integer), "
                        "cast(:dInicio as date)), "
                        "iif(mod(i, 3) = 0, 'D', 'C'), 'Pedido:' || lpad(i, 8, '0'), mod(i, 10000) / 100.00, "
                        "lpad(i, 8, '0')"));
    // Entries go to delivery persons 000001..000020 in turn, and CCE_Situ cycles through A, P and
    // C with i mod 3.
    load(db, "commissions", commissions,
         QStringLiteral("insert into CCE (CCE_CodInt, CCE_CodEnt, CCE_Data, CCE_Valor, CCE_Op, CCE_Situ, CCE_Doc)"),
         QStringLiteral("i + 1, lpad(mod(i, 20) + 1, 6, '0'), dateadd(day, cast(i as bigint) * cast(:nDays as integer) "
                        "/ cast(:nRows as integer), cast(:dInicio as date)), "
                        "mod(i, 500) / 100.00, 'P', substring('APC' from mod(i, 3) + 1 for 1), lpad(i, 8, '0')"));
    // MOV_CodInt starts at 0 here, and every fourth movement is an entry ('EE').
    load(db, "movements", movements,
         QStringLiteral("insert into Mov_Estq (MOV_CodInt, MOV_CodPro, MOV_Oper, MOV_Data, MOV_Quant, MOV_Valor, "
                        "MOV_Doc)"),
         QStringLiteral("i, lpad(mod(i, 1000) + 1, 10, ' '), iif(mod(i, 4) = 0, 'EE', 'SS'), "
                        "dateadd(day, cast(i as bigint) * cast(:nDays as integer) / cast(:nRows as integer), "
                        "cast(:dInicio as date)), mod(i, 7) + 1, mod(i, 9000) / 100.00, "
                        "lpad(i, 8, '0')"));

    // The attachment is closed before gfix switches forced writes on, then reopened; the line
    // after it prints OFF if the switch did not take.
    db.close();
    DiskFloor::setForcedWrites(file, true);
    db.open(file, Database::Engine::Embedded);
    std::printf("forced writes %s\n", DiskFloor::forcedWrites(db) ? "on" : "OFF");

    // kDays - 1 makes the fixed day the last loaded day, so clock.today() closes the ten-year
    // range.
    FixedClock clock(QDateTime(kStart.addDays(kDays - 1), QTime(10, 0)));
    YesMessages messages;
    Session session;
    session.confLogin = session.confPermissao = QStringLiteral("N");
    session.confLog = QStringLiteral("S");
    AppContext ctx{db, session, messages, clock};
    // Day 1825, the middle of the range. monthEnd is the first day of the next month minus one
    // day.
    const QDate day = kStart.addDays(kDays / 2);
    const QDate monthStart(day.year(), day.month(), 1);
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);

    std::printf("\nwhat any statement costs on this machine\n");
    // Measured before g_oneRowCommit is set, so these two print times only, with no multiples.
    measure("one-row select in its own transaction", [&] {
        db.select(QStringLiteral("Select PRO_Quant From Produtos Where PRO_Codigo=:c"),
                  {{"c", QStringLiteral("         1")}});
    });
    measure("one-row update and commit", [&] {
        db.execute(QStringLiteral("Update Produtos Set PRO_Min=PRO_Min Where PRO_Codigo=:c"),
                   {{"c", QStringLiteral("         1")}});
    });
    // g_oneRowCommit and g_db are set together: once the first is above zero, measure()
    // dereferences the second.
    g_oneRowCommit = DiskFloor::oneRowCommitMedianMs(db);
    g_db = &db;
    std::printf("one-row commit of this run (the unit below): %.2f ms\n", g_oneRowCommit);

    std::printf("\nqueries (a day and a month in the middle of the ten years)\n");
    measure("cash balance of a month", [&] { CashFlow::balance(ctx, monthStart, monthEnd, false); });
    // Runs from monthStart to the clock's day, the last loaded day.
    measure("cash balance with the previous balance (ten years)",
            [&] { CashFlow::balance(ctx, monthStart, clock.today(), true); });
    CashFlow flow(ctx);
    measure("cash list of a day (first page and balance)", [&] {
        flow.dataInicial = flow.dataFinal = day;
        flow.filtrar();
    });
    std::printf("  %d rows on the first page\n", flow.rows().size());
    CommissionList commissionList(ctx);
    measure("commission list of a month (first page and totals)", [&] {
        commissionList.dataInicial = monthStart;
        commissionList.dataFinal = monthEnd;
        commissionList.filtrar();
    });
    std::printf("  %d rows on the first page, to pay %s\n", commissionList.rows().size(),
                qPrintable(commissionList.totalAPagarText()));
    measure("commission list of a month, one delivery person", [&] {
        // The filter is cleared inside the timed run, so later uses of this list see every
        // delivery person again.
        commissionList.codEnt = QStringLiteral("000007");
        commissionList.filtrar();
        commissionList.codEnt.clear();
    });
    // The setup re-filters untimed before each run, so each fetchMore starts from a fresh first
    // page.
    measure(
        "commission list: the next page while scrolling", [&] { commissionList.rows().fetchMore(); }, 7,
        [&] { commissionList.filtrar(); });
    MovementMaintenanceLogic movementList(ctx);
    measure("movement list of a day (first page)", [&] {
        movementList.dataInicial = movementList.dataFinal = day;
        movementList.filtrar();
    });
    std::printf("  %d rows on the first page\n", movementList.rows().size());
    measure("movement list of a day, one product", [&] {
        movementList.code = QStringLiteral("7");
        movementList.filtrar();
        movementList.code.clear();
    });

    std::printf("\nsaves\n");
    StockEntryLogic entry(ctx);
    // The setup refills the form before each of the 8 runs, outside the timing.
    measure(
        "stock entry (\"Gravar\")", [&] { entry.save(); }, 7,
        [&] {
            entry.code = QStringLiteral("7");
            entry.leaveCode();
            entry.quantity = QStringLiteral("3");
            entry.document = QStringLiteral("NF");
        });
    StockExitLogic exit(ctx);
    measure(
        "stock exit (\"Gravar\")", [&] { exit.save(); }, 7,
        [&] {
            exit.code = QStringLiteral("8");
            exit.leaveCode();
            exit.quantity = QStringLiteral("2");
            exit.document = QStringLiteral("R");
        });
    MovementMaintenanceLogic todays(ctx);
    todays.show();
    // Each run removes row 0 of the list loaded once by show(), 6 runs in all; YesMessages
    // confirms each removal.
    measure(
        "movement removed and reverted (\"Excluir e Reverter\")", [&] { todays.excluirEReverter(0); }, 5);
    CommissionList payList(ctx);
    payList.dataInicial = monthStart;
    payList.dataFinal = monthEnd;
    // Only commissions to pay within the month are listed. Each run pays, or cancels, whatever is
    // on row 0 at that moment.
    payList.aPagar = true;
    payList.pagas = payList.canceladas = false;
    payList.filtrar();
    measure("commission paid (the list follows it)", [&] { payList.pagar(0); });
    measure("commission cancelled (the list follows it)", [&] { payList.cancelar(0); });
    CashFlowEntry cashEntry(ctx);
    cashEntry.setModo(QStringLiteral("Inclui"));
    // Mode and prepare run once; only the value and document are refilled before each save.
    cashEntry.prepare();
    measure(
        "cash entry by hand", [&] { cashEntry.gravar(); }, 7,
        [&] {
            cashEntry.valor = QStringLiteral("R$ 10,00");
            cashEntry.documento = QStringLiteral("X");
        });
    CashFlowEntry cashDelete(ctx);
    cashDelete.setModo(QStringLiteral("Exclui"));
    // Cash codes start at 1, so the 8 runs delete entries 1 to 8, each one selected and prepared
    // in the untimed setup.
    std::int64_t next = 1;
    measure(
        "cash entry deleted", [&] { cashDelete.excluir(); }, 7,
        [&] {
            cashDelete.setSelectedCode(next++);
            cashDelete.prepare();
        });
    return 0;
}
