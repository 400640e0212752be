// Measures order entry's search of the caller by telephone over 100,000
// customers with four telephones each, written the ways people write them:
// the exact text first, then the digits (the last 8) through the indexes on
// the telephone columns' digits when the text is not stored as typed.
//   velmora-bench-telephone [customers]   (default 100000)
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "db/NewDatabase.h"
#include "orders/OrderEntryLogic.h"
#include "SilentMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The customer's n-th number: 8 digits, written in one of four ways.
QString number(int customer, int which)
{
    // Each of a customer's four numbers is 30000000 + customer × 4 + which, padded to 8 digits.
    // Customer 5 with which = 2 gives 30000022, and because which stays below 4 no two pairs give
    // the same number.
    return QStringLiteral("%1").arg(30000000 + customer * 4 + which, 8, 10, QLatin1Char('0'));
}
QString written(const QString &digits, int style)
{
    // The number is split into its first and last four digits, and style % 4 picks the writing.
    // For "30000022", style 1 gives "(19) 3000-0022" and style 3 gives "+55 19 30000022".
    const QString a = digits.left(4), b = digits.mid(4);
    switch (style % 4) {
    case 0:
        return a + u'-' + b;
    case 1:
        return QStringLiteral("(19) ") + a + u'-' + b;
    case 2:
        return a + u' ' + b;
    default:
        return QStringLiteral("+55 19 ") + a + b;
    }
}

// Takes the vector by value, so sorting leaves the caller's copy untouched. For an even count it
// returns the upper of the two middle values: index 100 of 200.
double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int customers = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file);
    Database db;
    db.open(file, Database::Engine::Embedded);
    Session session;
    SilentMessages messages;
    SystemClock clock;
    AppContext ctx{db, session, messages, clock};

    QElapsedTimer fill;
    fill.start();
    // Customers are written in batches of 10,000 per transaction, and std::min clips the last
    // batch to the count asked for.
    for (int first = 0; first < customers; first += 10000) {
        Transaction tx(db);
        for (int c = first; c < std::min(customers, first + 10000); ++c)
            db.execute(tx,
                       QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome, CLI_Fone, CLI_Fone2, CLI_Fone3, "
                                      "CLI_Celular) Values (:c, :n, :f1, :f2, :f3, :f4)"),
                       {{"c", QStringLiteral("%1").arg(c + 1, 10, 10, QLatin1Char('0'))},
                        {"n", QStringLiteral("Cliente %1").arg(c + 1)},
                        {"f1", written(number(c, 0), c)},
                        {"f2", written(number(c, 1), c + 1)},
                        {"f3", written(number(c, 2), c + 2)},
                        {"f4", written(number(c, 3), c + 3)}});
        tx.commit();
    }
    std::printf("%d customers written in %.1f s\n", customers, double(fill.elapsed()) / 1000.0);

    OrderEntryLogic entry(ctx);
    // Exits with status 1 when order entry cannot be opened for inclusion.
    if (!entry.open(OrderMode::Inclui))
        return 1;
    // Each case builds the text typed for customer c. The first rebuilds exactly a stored
    // telephone (number c % 4 in style c + c % 4, as the fill wrote it). The second gives bare
    // digits, which are never stored that way. The third adds "019 " in front. The fourth puts a
    // leading 2, which no stored number has, since all of them start at 30000000.
    struct Case {
        const char *what;
        std::function<QString(int)> typed;
    } cases[] = {
        {"exact text stored", [](int c) { return written(number(c, c % 4), c + c % 4); }},
        {"digits only (fallback)", [](int c) { return number(c, 1); }},
        {"other separators and area code (fallback)", [](int c) { return QStringLiteral("019 ") + number(c, 2); }},
        {"nobody (both searches)", [](int c) { return QStringLiteral("2") + number(c, 0).mid(1); }},
    };
    for (const Case &k : cases) {
        std::vector<double> times;
        for (int i = 0; i < 200; ++i) {
            // Picks 200 customers spread over the table with a stride of 7919. For example, i = 13
            // gives 102,947 mod 100,000 = 2,947, and the largest product, 199 × 7919, still fits
            // an int.
            const int c = (i * 7919) % customers;
            const QString fone = k.typed(c);
            QElapsedTimer t;
            t.start();
            // Only the search itself is timed; building the typed text happens before the timer
            // starts.
            entry.leaveTelephone(fone);
            times.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("%-45s median %.2f ms, slowest %.2f ms\n", k.what, medianMs(times),
                    *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
