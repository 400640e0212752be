// Measures the audit-log query of one day over a log of ten years (about five
// lines per order: 5,000,000 lines), for all users and for one, and the
// permission check the gate runs before every gated menu item and button.
//   velmora-bench-security [lines]   (default 5000000)
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "db/NewDatabase.h"
#include "security/ConsultaLogLogic.h"
#include "security/ModuleCodes.h"
#include "SilentMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Number of users created. Each one gets a Permissoes row for every module code, and the log lines
// are dealt to them in turn, so user 000007 owns one line in twenty.
constexpr int kUsers = 20;

// Returns the mean time of one run in milliseconds: the first run is left out of the measure, and
// the nanoseconds of the timed runs are divided by 1e6 and by `repeats`. For example, 20 runs
// totalling 400,000,000 ns give 20 ms.
double timeEach(int repeats, const std::function<void()> &run)
{
    run(); // warm the cache
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return double(t.nsecsElapsed()) / 1e6 / repeats;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // `atoi` yields 0 for text that is not a number, and then the load loop runs no slice.
    const int lines = argc > 1 ? std::atoi(argv[1]) : 5000000;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file);
    Database db;
    db.open(file, Database::Engine::Embedded);
    Session session;
    // Both switches are set to "S" so that `permissionGate` goes on to query the database instead
    // of answering Allowed at once.
    session.confLogin = session.confPermissao = QStringLiteral("S");
    session.codUsuario = QStringLiteral("000007");
    SilentMessages messages;
    SystemClock clock;
    AppContext ctx{db, session, messages, clock};

    for (int u = 1; u <= kUsers; ++u) {
        // Zero-padded to six digits: u = 7 gives "000007", the session's user and the same form
        // the log load writes with lpad(..., 6, '0').
        const QString code = QStringLiteral("%1").arg(u, 6, 10, QLatin1Char('0'));
        db.execute(QStringLiteral("Insert Into Usuarios (USU_Codigo, USU_Nome, USU_Login, USU_Senha, USU_Ativo) "
                                  "Values (:c, :c, :c, 'x', 'A')"),
                   {{"c", code}});
        // One transaction per user for all of its permission rows, committed before the next user
        // starts.
        Transaction tx(db);
        for (const ModuleCode &m : ModuleCodes::table())
            db.execute(tx,
                       QStringLiteral("Insert Into Permissoes (PER_CodMod, PER_Descricao, PER_CodUser, PER_Ativo) "
                                      "Values (:m, :d, :c, 'S')"),
                       {{"m", ModuleCodes::storedCode(m.code)},
                        {"d", ModuleCodes::storedDescription(m.description)},
                        {"c", code}});
        tx.commit();
    }

    // Ten years of days, the lines of a day spread over its hours, the users in turn.
    const int perDay = std::max(1, lines / 3650);
    // Timed over every slice below. Each slice crosses d (0 to 199) with itself, giving 200 × 200
    // = 40,000 values of i from base, and "i < n" trims the last slice. From i the query takes the
    // user as mod(i, users) + 1, the day as i / perDay, and the second of that day as mod(i,
    // perDay) × 86399 / perDay. With the default 1,369 lines a day (5,000,000 / 3650), i = 1370
    // goes to user 000011, day offset 1, second 63.
    QElapsedTimer load;
    load.start();
    // In slices of 40,000 lines: Firebird's recursion stops at 1,024 levels.
    for (int base = 0; base < lines; base += 40000)
        db.execute(
            QStringLiteral(
                "insert into Log (LOG_CodUser, LOG_Descricao, LOG_Data, LOG_Hora) "
                "with recursive d (x) as (select 0 from rdb$database union all select x + 1 from d where x < 199), "
                "p (users, perDay, base, n) as (select cast(:users as integer), cast(:perDay as integer), "
                "  cast(:base as integer), cast(:n as integer) from rdb$database), "
                "k (i) as (select p.base + a.x * 200 + b.x from d a cross join d b cross join p) "
                "select lpad(mod(i, p.users) + 1, 6, '0'), 'Novo Pedido:' || lpad(i, 8, '0'), "
                "dateadd(day, i / p.perDay, date '2017-01-01'), "
                "dateadd(second, mod(i, p.perDay) * 86399 / p.perDay, time '00:00:00') "
                "from k cross join p where i < p.n"),
            {{"users", kUsers}, {"perDay", perDay}, {"base", base}, {"n", lines}});
    // `load.elapsed()` is in milliseconds, so dividing by 1000 prints seconds.
    std::printf("loaded %d log lines (%d a day) in %.1f s\n", lines, perDay, double(load.elapsed()) / 1000);

    ConsultaLogLogic consulta(ctx);
    // The middle day of the loaded range. By default 5,000,000 / 1369 = 3652 days are loaded, so
    // this is 1826 days after the first one.
    const QDate day = QDate(2017, 1, 1).addDays(lines / perDay / 2);
    int rowsAll = 0;
    int rowsOne = 0;
    // The lambda keeps the row count of its last run for printing. The run with a null user code
    // is the one reported as all users.
    const double all = timeEach(20, [&] {
        consulta.filtrar(QString(), day, day);
        rowsAll = consulta.rows().size();
    });
    const double one = timeEach(20, [&] {
        // User 000007 holds every twentieth line, so at the default size about 1369 / 20 ≈ 68 rows
        // fall on the chosen day.
        consulta.filtrar(QStringLiteral("000007"), day, day);
        rowsOne = consulta.rows().size();
    });
    std::printf("audit log of one day, all users (%d lines): %.2f ms (goal 50 ms)\n", rowsAll, all);
    std::printf("audit log of one day, one user (%d lines):  %.2f ms (goal 50 ms)\n", rowsOne, one);

    // For comparison: what any statement costs in its own read-only transaction.
    const double empty = timeEach(2000, [&] { db.select(QStringLiteral("Select 1 From rdb$database")); });
    // 2000 runs of a trivial select give the fixed cost each statement pays for its own read-only
    // transaction. The gate's time below can be weighed against it.
    std::printf("an empty statement in its own read-only transaction: %.3f ms\n", empty);

    // The printed word reports the answer of the last of the 2000 gate runs.
    bool allowed = false;
    const double gate = timeEach(
        2000, [&] { allowed = Funcoes::permissionGate(ctx, Modulo::PedidosFechado) == Funcoes::Gate::Allowed; });
    std::printf("permission gate check (%s): %.3f ms (goal 1 ms)\n", allowed ? "allowed" : "denied", gate);
    return 0;
}
