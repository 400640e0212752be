/*
 * Runs as coordinator, or as a worker when --worker is given. The coordinator fills the shop and
 * starts one worker process per station by relaunching this executable with the same options plus
 * --worker. It then reads each worker's tab-separated counts from standard output. Finally it
 * reconnects and reports each station's audit lines and the invariant checks. A worker runs
 * Station::run, prints its counts and exits with 0. The coordinator's exit status is 0 only when
 * every check passed.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "workstations/Invariants.h"
#include "workstations/Shop.h"
#include "workstations/Station.h"
#include "workstations/CountingMessages.h"
#include "workstations/StationEnd.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "app/CommandLineHelp.h"
#include "context/Session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <memory>
#include <vector>

// velmora-workstations DATABASE --stations N --orders M [--seed S]
//
// Fills an empty database with a shop, lets N workstations (processes of
// this program, each with its own connection) take M orders each at once,
// and checks afterwards that nothing was lost or booked twice.
namespace {

struct Arguments {
    QString database;
    int stations = 2;
    int orders = 50;
    quint32 seed = 1;
    // 0 means the coordinator; a worker is given a station number from 1.
    int worker = 0; // a worker process: its station number
};

bool parse(const QStringList &args, Arguments &a)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // next consumes the following argument as an integer. A missing value gives 0 and false,
        // and a negative one is rejected.
        auto next = [&](int &out) {
            bool ok = false;
            out = i + 1 < args.size() ? args.at(++i).toInt(&ok) : 0;
            return ok && out >= 0;
        };
        int n = 0;
        if (arg == u"--stations") {
            if (!next(a.stations) || a.stations < 1)
                return false;
        } else if (arg == u"--orders") {
            if (!next(a.orders))
                return false;
        } else if (arg == u"--seed") {
            if (!next(n))
                return false;
            // The seed is parsed as an int and then stored as unsigned.
            a.seed = quint32(n);
        } else if (arg == u"--worker") {
            if (!next(a.worker) || a.worker < 1)
                return false;
        } else if (a.database.isEmpty() && !arg.startsWith(u"--")) {
            a.database = arg;
        } else {
            return false;
        }
    }
    return !a.database.isEmpty();
}

const QString kUsage = QStringLiteral("uso: velmora-workstations BANCO [--stations N] [--orders M] [--seed S]");

const QString kHelp = kUsage + QStringLiteral(R"(

Preenche um banco de dados vazio com uma pequena loja (clientes, entregadores,
regiões e produtos, pelas janelas de cadastro), põe N estações a trabalhar ao
mesmo tempo, cada uma um processo com a sua conexão, tomando M pedidos cada e
movendo pedidos entre os status, e confere no fim que nada se perdeu nem foi
lançado duas vezes. BANCO é o caminho do vd.fdb como o programa o recebe, por
exemplo localhost/3050:/tmp/w/vd.fdb.

  --stations N   número de estações (padrão 2)
  --orders M     pedidos de cada estação (padrão 50)
  --seed S       semente dos sorteios, para repetir uma execução (padrão 1)
  --help         mostra esta ajuda e termina
  --version      mostra a versão e termina

Status de saída: 0 todas as conferências passaram, 1 alguma falhou ou o banco
não abriu, 2 argumento errado.
)");

// Tabs and line breaks become spaces, so each key stays on one tab-separated output line.
QString line(QString text) { return text.replace(u'\t', u' ').replace(u'\n', u' '); }

int runWorker(const Arguments &a)
{
    const QMap<QString, int> counts = Station::run(
        {.database = a.database, .number = a.worker, .stations = a.stations, .orders = a.orders, .seed = a.seed});
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (auto it = counts.begin(); it != counts.end(); ++it)
        out << line(it.key()) << '\t' << it.value() << '\n';
    // The exit status stays 0 even when steps failed; failures travel in the counts.
    return 0;
}

int runCoordinator(const Arguments &a)
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    Database db;
    db.open(a.database);
    {
        Session session;
        session.confLog = QStringLiteral("S");
        session.confLogin = session.confPermissao = QStringLiteral("N");
        CountingMessages messages;
        SystemClock clock;
        AppContext ctx{db, session, messages, clock};
        Shop shop;
        QString failure;
        if (!Shop::fill(ctx, shop, failure)) {
            // The last message is the one the refused step showed.
            out << "cadastros: " << failure << " (" << messages.last() << ")\n";
            return 1;
        }
        out << "cadastros: " << shop.telephones.size() << " clientes, " << shop.deliveryPersons.size()
            << " entregadores, " << shop.regions.size() << " regiões, " << shop.products.size() << " produtos ("
            << shop.stockedProducts.size() << " com estoque)\n";
    }

    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int s = 1; s <= a.stations; ++s) {
        auto p = std::make_unique<QProcess>();
        // Standard error is forwarded to this process, while standard output is kept for the
        // counts read after the worker ends.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {a.database, QStringLiteral("--worker"), QString::number(s), QStringLiteral("--stations"),
                  QString::number(a.stations), QStringLiteral("--orders"), QString::number(a.orders),
                  QStringLiteral("--seed"), QString::number(a.seed)});
        out << "estação " << s << ": processo " << p->processId() << '\n';
        workers.push_back(std::move(p));
    }
    out.flush();
    // Every station is waited for within one bound, never forever: a station
    // stuck on a server that stopped answering is ended.
    const QDeadlineTimer bound(std::chrono::seconds(120 + a.orders));
    QMap<QString, int> total;
    int silent = 0;
    int workersFailed = 0;
    // Stations are waited for in order, all within one bound: with 50 orders that is 170 s in all.
    // A station waited for later gets only what remains, and one that has already ended returns at
    // once.
    for (int s = 1; s <= a.stations; ++s) {
        QProcess &p = *workers[s - 1];
        const StationEnd::Ending ending = StationEnd::waitFor(p, bound.remainingTime());
        if (!ending.sound())
            ++workersFailed;
        out << "estação " << s << ": " << ending.text() << '\n';
        // Output is read only after the process has ended. Each line splits at its tab into key
        // and count.
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &l : lines) {
            const QString key = l.section(u'\t', 0, 0);
            const int n = l.section(u'\t', 1, 1).toInt();
            total[key] += n;
            // Stopped stations are added to the silent failures too, so either one fails the
            // closing check.
            if (key.startsWith(u"falha silenciosa") || key.startsWith(u"falha: estação parou"))
                silent += n;
            out << "  " << n << '\t' << key << '\n';
        }
    }
    // The time includes filling nothing but does include waiting for every station. For example,
    // 100 orders in 20.0 s print 5.0 pedidos/s.
    const double seconds = double(timer.elapsed()) / 1000.0;
    const int taken = total.value(QStringLiteral("pedido: feito"));
    out << "total:\n";
    for (auto it = total.begin(); it != total.end(); ++it)
        out << "  " << it.value() << '\t' << it.key() << '\n';
    out << QStringLiteral("%1 pedidos em %2 s: %3 pedidos/s\n")
               .arg(taken)
               .arg(seconds, 0, 'f', 1)
               .arg(seconds > 0 ? taken / seconds : 0.0, 0, 'f', 1);

    // The coordinator's own connection may have gone with the server: the
    // checks run on a new one, or the run ends saying the database is out of reach.
    db.close();
    // If reconnecting or reading the audit lines throws, no invariant is checked and the run ends
    // as one failed check.
    try {
        db.open(a.database);
        for (int s = 1; s <= a.stations; ++s) {
            out << "estação " << s << ", gravado no banco de dados:\n";
            const QMap<QString, int> events = StationEnd::committed(db, s);
            for (auto it = events.begin(); it != events.end(); ++it)
                out << "  " << it.value() << '\t' << it.key() << '\n';
        }
    } catch (const DbError &e) {
        out << "banco de dados inacessível, verificações não feitas: " << line(e.message()) << '\n';
        out << "0 passed, 1 failed\n";
        return 1;
    }
    // Two run-level checks are appended to the database rules.
    std::vector<Invariants::Result> results = Invariants::check(db);
    results.push_back({QStringLiteral("nenhuma falha sem mensagem, toda estação até o fim"),
                       silent == 0 && workersFailed == 0,
                       QStringLiteral("%1 falhas silenciosas, %2 estações com erro").arg(silent).arg(workersFailed)});
    // With 2 stations and 50 orders, 100 orders must have been taken.
    results.push_back({QStringLiteral("todos os pedidos tomados"), taken == a.stations * a.orders,
                       QStringLiteral("%1 de %2").arg(taken).arg(a.stations * a.orders)});
    int passed = 0, failed = 0;
    for (const Invariants::Result &r : results) {
        (r.passed ? passed : failed)++;
        out << (r.passed ? "[ok]     " : "[falhou] ") << r.name;
        if (!r.passed && !r.detail.isEmpty())
            out << " -- " << r.detail;
        out << '\n';
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Help and version are answered before the arguments are parsed.
    if (CommandLineHelp::answered(args, QStringLiteral("velmora-workstations"), kHelp))
        return 0;
    Arguments a;
    if (!parse(args, a))
        return CommandLineHelp::wrongArgument(kUsage);
    try {
        // Any DbError that escapes either role, such as the coordinator's first open, ends the
        // program with status 1.
        return a.worker ? runWorker(a) : runCoordinator(a);
    } catch (const DbError &e) {
        QTextStream(stderr) << "velmora-workstations: " << e.message() << '\n';
        return 1;
    }
}
