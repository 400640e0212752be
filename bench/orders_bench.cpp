// Order taking on a small shop (1,000 orders) and on ten years of a busy one
// (1,000,000 orders, see TenYearShop.h): the time of each operation as the
// order windows run it, and how much it grows.
//   velmora-bench-orders [--tsv] [--orders N] [--small N] [--repeat R]
// With VELMORA_BENCH_SERVER=host[/port] the shops are reached through that
// Firebird server instead of the in-process engine.
// The shops are generated on first use into the cache folder and reused;
// what the benchmark writes into them is removed at the end. Each figure is
// the median of R turns (default 60) after 5 warm-up turns; its multiple is
// against the median of the one-row commits timed after each of those turns.
#include "TenYearShop.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "orders/DeliveryLogic.h"
#include "orders/OrderEntryLogic.h"
#include "orders/OrderItemLogic.h"
#include "stock/StockService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// Answers No to every question; any other box is a fault of the run.
class BenchMessages final : public MessageService
{
public:
    void message(const QString &t) override { unexpected(t); }
    void information(const QString &t) override { unexpected(t); }
    void warning(const QString &t) override { unexpected(t); }
    void error(const QString &t) override { unexpected(t); }
    bool confirm(const QString &) override { return false; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

private:
    static void unexpected(const QString &t) { std::fprintf(stderr, "unexpected message: %s\n", qPrintable(t)); }
};

const char *const kOneRowCommit = "one-row update and commit";

// Times the part of a turn between start() and nsecsElapsed(), and counts
// the pages its connection wrote meanwhile (read outside the timed part).
class Stopwatch
{
public:
    explicit Stopwatch(Database &db)
        : m_db(db)
    {}
    void start()
    {
        m_pages = DiskFloor::pageWrites(m_db);
        m_timer.start();
    }
    qint64 nsecsElapsed()
    {
        const qint64 ns = m_timer.nsecsElapsed();
        m_pages = DiskFloor::pageWrites(m_db) - m_pages;
        return ns;
    }
    qint64 pages() const { return m_pages; }

private:
    Database &m_db;
    QElapsedTimer m_timer;
    qint64 m_pages = 0;
};

struct Operation {
    const char *name;
    // One repetition: untimed set-up, then the timed part.
    std::function<void(int rep, Stopwatch &timer, qint64 &elapsed)> run;
};

class Shop
{
public:
    Shop(const QString &file, const TenYearShop::Size &size)
        : m_size(size)
    {
        const QString server = qEnvironmentVariable("VELMORA_BENCH_SERVER");
        if (server.isEmpty())
            m_db.open(file, Database::Engine::Embedded);
        else
            m_db.open(server + u':' + file);
        m_session.confLogin = m_session.confPermissao = m_session.confLog = QStringLiteral("N");
        m_maxOrder = m_db.select(QStringLiteral("Select MAX(PED_Codigo) From Pedidos")).value(0, 0).toString();
        m_maxMovement = m_db.select(QStringLiteral("Select MAX(MOV_CodInt) From MOV_ESTQ")).value(0, 0).toInt();
        if (!DiskFloor::forcedWrites(m_db))
            std::fprintf(stderr, "warning: %s runs with forced writes off\n", qPrintable(file));
    }
    Database &db() { return m_db; }
    ~Shop() { cleanUp(); }

    AppContext &ctx() { return m_ctx; }
    QString productOf(int rep) const { return QString::number((rep * 7) % m_size.products + 1); }
    QString telephoneOf(int rep) const { return TenYearShop::telephone3((rep * 7919) % m_size.customers + 1); }

    void item(OrderEntryLogic &order, int rep)
    {
        OrderItemLogic item(order);
        const QString code = productOf(rep);
        item.leaveCode(code);
        item.save(code, QStringLiteral("2"), QStringLiteral("R$ 7,50"), {});
    }
    void delivery(OrderEntryLogic &order)
    {
        DeliveryLogic d(m_ctx);
        d.openFromOrderEntry(order);
        d.leaveRegion(QStringLiteral("3"));
        d.leaveQuantity(QStringLiteral("1"));
        d.leavePaid(QStringLiteral("100,00"));
        d.leaveDeliveryPerson(QStringLiteral("2"));
        d.save();
    }

private:
    // What the benchmark wrote goes, and the stock it took comes back.
    void cleanUp()
    {
        Transaction tx(m_db);
        const ResultSet sold = m_db.select(
            tx,
            QStringLiteral("Select MOV_CodPro, SUM(MOV_Quant) From MOV_ESTQ Where MOV_CodInt > :n Group By MOV_CodPro"),
            {{"n", m_maxMovement}});
        for (int i = 0; i < sold.size(); ++i)
            StockService::changeStockIfStocked(tx, sold.value(i, 0).toString(), sold.value(i, 1).toDecimal());
        m_db.execute(tx, QStringLiteral("Delete From MOV_ESTQ Where MOV_CodInt > :n"), {{"n", m_maxMovement}});
        m_db.execute(tx, QStringLiteral("Delete From IPedidos Where IPD_CodPed > :c"), {{"c", m_maxOrder}});
        m_db.execute(tx, QStringLiteral("Delete From Pedidos Where PED_Codigo > :c"), {{"c", m_maxOrder}});
        tx.commit();
    }

    TenYearShop::Size m_size;
    Database m_db;
    Session m_session;
    BenchMessages m_messages;
    SystemClock m_clock;
    AppContext m_ctx{m_db, m_session, m_messages, m_clock};
    QString m_maxOrder;
    std::int64_t m_maxMovement = 0;
};

std::vector<Operation> operations(Shop &shop)
{
    auto fresh = [&shop] {
        auto order = std::make_unique<OrderEntryLogic>(shop.ctx());
        order->open(OrderMode::Inclui);
        return order;
    };
    // Each operation keeps its own copy of `fresh`: it outlives this function.
    return {
        // The disk's floor, measured in the same turns as the saves.
        {kOneRowCommit,
         [&shop](int, Stopwatch &t, qint64 &e) {
             t.start();
             shop.db().execute(QStringLiteral("Update Configuracoes Set LOGIN=LOGIN"));
             e = t.nsecsElapsed();
         }},
        {"next order number + provisional row",
         [&shop](int, Stopwatch &t, qint64 &e) {
             OrderEntryLogic order(shop.ctx());
             t.start();
             order.open(OrderMode::Inclui);
             e = t.nsecsElapsed();
         }},
        {"telephone lookup (found)",
         [&shop, fresh](int rep, Stopwatch &t, qint64 &e) {
             auto order = fresh();
             t.start();
             order->leaveTelephone(shop.telephoneOf(rep));
             e = t.nsecsElapsed();
         }},
        {"telephone lookup (not found)",
         [&shop, fresh](int rep, Stopwatch &t, qint64 &e) {
             auto order = fresh();
             t.start();
             order->leaveTelephone(QStringLiteral("0") + QString::number(rep));
             e = t.nsecsElapsed();
         }},
        {"one item saved",
         [&shop, fresh](int rep, Stopwatch &t, qint64 &e) {
             auto order = fresh();
             t.start();
             shop.item(*order, rep);
             e = t.nsecsElapsed();
         }},
        {"delivery data saved",
         [&shop, fresh](int rep, Stopwatch &t, qint64 &e) {
             auto order = fresh();
             order->leaveTelephone(shop.telephoneOf(rep));
             shop.item(*order, rep);
             t.start();
             shop.delivery(*order);
             e = t.nsecsElapsed();
         }},
        {"Finalizar",
         [&shop, fresh](int rep, Stopwatch &t, qint64 &e) {
             auto order = fresh();
             order->leaveTelephone(shop.telephoneOf(rep));
             shop.item(*order, rep);
             t.start();
             order->finish();
             e = t.nsecsElapsed();
         }},
        {"whole order (number, lookup, 3 items, delivery, finish)",
         [&shop](int rep, Stopwatch &t, qint64 &e) {
             t.start();
             OrderEntryLogic order(shop.ctx());
             order.open(OrderMode::Inclui);
             order.leaveTelephone(shop.telephoneOf(rep));
             for (int i = 0; i < 3; ++i)
                 shop.item(order, rep * 3 + i);
             shop.delivery(order);
             order.finish();
             e = t.nsecsElapsed();
         }},
    };
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Milliseconds of one turn's timed part; its pages written go to *pages.
double once(const Operation &op, Shop &shop, int rep, double *pages)
{
    Stopwatch timer(shop.db());
    qint64 elapsed = 0;
    op.run(rep, timer, elapsed);
    *pages = double(timer.pages());
    return double(elapsed) / 1e6;
}

struct Figures {
    const char *name;
    double small;
    double large;
    // The one-row commit timed beside each of this operation's turns, on the
    // same shop: the unit its multiple is given in.
    double smallFloor;
    double largeFloor;
    // Median pages written by one turn (MON$IO_STATS), and by a one-row commit.
    double smallPages;
    double largePages;
    double smallFloorPages;
    double largeFloorPages;
};

double oneRowCommit(Shop &shop)
{
    QElapsedTimer timer;
    timer.start();
    shop.db().execute(QStringLiteral("Update Configuracoes Set LOGIN=LOGIN"));
    return double(timer.nsecsElapsed()) / 1e6;
}

// Median milliseconds of each operation on both shops. The two are measured
// in turns, so that whatever else the machine does weighs on both alike, after
// a few warm-up turns that bring the pages the operation reads into memory.
// Each turn is followed by a one-row commit on the same shop: a shared disk
// slows down and speeds up from one minute to the next, and the multiple of an
// operation is taken against the commits of the same minutes.
std::vector<Figures> measure(Shop &small, Shop &large, int repeat)
{
    const std::vector<Operation> a = operations(small), b = operations(large);
    std::vector<Figures> result;
    // One turn and its one-row commit: times and pages written by each.
    auto turn = [](const Operation &op, Shop &shop, int rep, double *v) {
        v[0] = once(op, shop, rep, &v[2]);
        const qint64 p1 = DiskFloor::pageWrites(shop.db());
        v[1] = oneRowCommit(shop);
        v[3] = double(DiskFloor::pageWrites(shop.db()) - p1);
    };
    for (size_t i = 0; i < a.size(); ++i) {
        std::vector<double> s[4], l[4];
        for (int rep = 1; rep <= repeat + 5; ++rep) {
            double x[4], y[4];
            turn(a[i], small, rep, x);
            turn(b[i], large, rep, y);
            if (rep > 5)
                for (int k = 0; k < 4; ++k) {
                    s[k].push_back(x[k]);
                    l[k].push_back(y[k]);
                }
        }
        result.push_back({a[i].name, median(s[0]), median(l[0]), median(s[1]), median(l[1]), median(s[2]), median(l[2]),
                          median(s[3]), median(l[3])});
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool tsv = false;
    int big = 1000000, small = 1000, repeat = 60;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--tsv")
            tsv = true;
        else if (args[i] == u"--orders" && i + 1 < args.size())
            big = args[++i].toInt();
        else if (args[i] == u"--small" && i + 1 < args.size())
            small = args[++i].toInt();
        else if (args[i] == u"--repeat" && i + 1 < args.size())
            repeat = std::max(1, args[++i].toInt());
        else {
            std::fprintf(stderr, "usage: %s [--tsv] [--orders N] [--small N] [--repeat R]\n", argv[0]);
            return 2;
        }
    }
    const QString smallFile = TenYearShop::ensure(small);
    const QString bigFile = TenYearShop::ensure(big);

    Shop smallShop(smallFile, TenYearShop::sizeFor(small));
    Shop largeShop(bigFile, TenYearShop::sizeFor(big));
    const std::vector<Figures> figures = measure(smallShop, largeShop, repeat);

    // Every figure also as a multiple of the one-row commit of its own shop,
    // timed in the same turns.
    if (!tsv) {
        std::printf("forced writes: small %s, ten years %s\n", DiskFloor::forcedWrites(smallShop.db()) ? "on" : "OFF",
                    DiskFloor::forcedWrites(largeShop.db()) ? "on" : "OFF");
        std::printf("%-58s %10s %8s %12s %8s %7s %8s %8s\n", "operation", "ms small", "x small", "ms ten years",
                    "x ten y", "ratio", "pages s", "pages t");
    }
    for (const Figures &f : figures) {
        const double ratio = f.small > 0 ? f.large / f.small : 0;
        const double xs = f.small / f.smallFloor, xl = f.large / f.largeFloor;
        // Pages written, and as a multiple of those of a one-row commit.
        const QString ps = QStringLiteral("%1=%2x").arg(f.smallPages).arg(f.smallPages / f.smallFloorPages, 0, 'f', 1);
        const QString pl = QStringLiteral("%1=%2x").arg(f.largePages).arg(f.largePages / f.largeFloorPages, 0, 'f', 1);
        if (tsv)
            std::printf("%s\t%.2f\t%.1f\t%.2f\t%.1f\t%.2f\t%s\t%s\n", f.name, f.small, xs, f.large, xl, ratio,
                        qPrintable(ps), qPrintable(pl));
        else
            std::printf("%-58s %10.2f %8.1f %12.2f %8.1f %7.2f %8s %8s\n", f.name, f.small, xs, f.large, xl, ratio,
                        qPrintable(ps), qPrintable(pl));
    }
    return 0;
}
