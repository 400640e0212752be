// Measures the cost of allocating the next order code (MAX(PED_CODIGO)) on a
// large table, with the descending allocation index and without it.
//   velmora-bench [rows]   (default 200000)
#include "db/Database.h"
#include "db/KeyAllocator.h"
#include "db/NewDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Runs `repeats` allocations as one timed block and returns the average in milliseconds per call;
// for example, 20 calls taking 10 ms in all give 0.5 ms. Each call passes the MAX(PED_Codigo)
// query and a width of 8 to KeyAllocator::nextCode.
double timeNextCode(Database &db, int repeats)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < repeats; ++i)
        KeyAllocator::nextCode(db, QStringLiteral("Select MAX(PED_Codigo) as Cod From Pedidos"), 8);
    return double(t.nsecsElapsed()) / 1e6 / repeats;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, and then no orders are loaded.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file);
    Database db;
    db.open(file, Database::Engine::Embedded);

    QElapsedTimer load;
    load.start();
    // d yields 0..999 and the cross join gives a.x * 1000 + b.x over 0..999,999, so at most a
    // million orders are loaded. With rows = 200000, only a.x 0..199 pass the filter, and the
    // codes run 00000001..00200000.
    db.execute(QStringLiteral(
                   "insert into Pedidos (PED_Codigo, PED_Situ, PED_Total) "
                   "with recursive d (x) as (select 0 from rdb$database union all select x + 1 from d where x < 999) "
                   "select lpad(a.x * 1000 + b.x + 1, 8, '0'), 'F', 0 from d a cross join d b "
                   "where a.x * 1000 + b.x < :n"),
               {{"n", rows}});
    std::printf("loaded %d orders in %.1f s\n", rows, double(load.elapsed()) / 1000);

    std::printf("next order code, descending index:   %.3f ms\n", timeNextCode(db, 20));
    // With the descending index inactive, the same query is timed again over the remaining
    // indexes, with only 5 calls.
    db.execute(QStringLiteral("alter index IDX_PEDIDOS_CODIGO_DESC inactive"));
    std::printf("next order code, ascending indexes:  %.3f ms\n", timeNextCode(db, 5));
    db.execute(QStringLiteral("alter index IDX_PEDIDOS_CODIGO_DESC active"));
    return 0;
}
