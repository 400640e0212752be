// Measures what the operator waits for: creating the main window at start-up,
// creating the register windows on the first menu choice, showing the
// customer list and the customer lookup over a large table, and a prefix
// search landing far down the list.
//   QT_QPA_PLATFORM=offscreen velmora-bench-window-opening [customers]   (default 100000)
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "context/MessageService.h"
#include "context/Session.h"
#include "app/ui/TfPrincipal.h"
#include "db/NewDatabase.h"
#include "registers/ui/RegisterWindows.h"
#include "forms/ui/RegisterListWindow.h"
#include "registers/ui/TfDadosCli.h"
#include "orders/ui/TfBuscaCli.h"
#include "SilentMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int customers = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/vd.fdb");
    NewDatabase::create(file);
    Database db;
    db.open(file, Database::Engine::Embedded);
    db.execute(QStringLiteral(
                   "insert into Clientes (CLI_Codigo, CLI_Nome, CLI_Ender, CLI_Cid, CLI_UF, CLI_Fone) "
                   "with recursive d (x) as (select 0 from rdb$database union all select x + 1 from d where x < 999) "
                   "select lpad(a.x * 1000 + b.x + 1, 10, '0'), 'Cliente ' || (a.x * 1000 + b.x + 1), "
                   "'Rua das Flores, ' || b.x, 'Campinas', 'SP', '3232-' || lpad(b.x, 4, '0') "
                   "from d a cross join d b where a.x * 1000 + b.x < :n"),
               {{"n", customers}});

    SystemClock clock;
    SilentMessages messages;
    Session session;
    AppContext ctx{db, session, messages, clock};

    QElapsedTimer t;
    t.start();
    TfPrincipal principal(ctx);
    std::printf("main window created:            %8.1f ms\n", msSince(t));

    t.restart();
    RegisterWindows registers(ctx, &principal);
    auto *list = &registers.customerList();
    std::printf("register windows created:       %8.1f ms\n", msSince(t));

    // The list runs modally; once its first screen has been shown, a prefix
    // search lands near the end of the name order, then the list closes.
    double shown = 0, counted = 0;
    double searched[2] = {}, placed[2] = {};
    int landedAt[2] = {};
    const QString prefixes[2] = {QStringLiteral("Cliente 5"), QStringLiteral("Cliente 99999")};
    QTimer::singleShot(0, list, [&] {
        shown = msSince(t);
        // The whole list is counted once the first screen is there.
        t.restart();
        QApplication::processEvents();
        counted = msSince(t);
        for (int i = 0; i < 2; ++i) {
            list->searchField()->setText(prefixes[i]);
            t.restart();
            list->searchButton()->click();
            searched[i] = msSince(t);
            // The rows before the match are counted once it is shown.
            t.restart();
            QApplication::processEvents();
            placed[i] = msSince(t);
            landedAt[i] = list->grid()->currentIndex().row();
        }
        list->reject();
    });
    t.restart();
    registers.openCustomers();
    std::printf("customer list shown, %6d rows: %8.1f ms\n", customers, shown);
    std::printf("  then the whole list counted:  %8.1f ms\n", counted);
    for (int i = 0; i < 2; ++i)
        std::printf("prefix search \"%s\" (row %6d):   %8.1f ms, then placed in the whole list: %8.1f ms\n",
                    qPrintable(prefixes[i]), landedAt[i], searched[i], placed[i]);

    TfBuscaCli lookup(ctx, &principal);
    double lookupShown = 0;
    QTimer::singleShot(0, &lookup, [&] {
        lookupShown = msSince(t);
        lookup.reject();
    });
    t.restart();
    lookup.exec();
    std::printf("customer lookup shown:          %8.1f ms\n", lookupShown);
    return 0;
}
