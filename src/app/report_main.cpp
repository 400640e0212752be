// velmora-report: a report of the Relatórios menu written to a PDF, a
// spreadsheet or a CSV file, for scheduled and scripted use, without a display.
#include "context/CompanyHeader.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/Session.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRequest.h"
#include "reports/SpreadsheetWriter.h"
#include "reports/ui/ReportOutput.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>
#include <optional>

using namespace Report;

namespace {

// Printed alone for any argument error, and before kHelp for --help.
const char *const kUsage = "uso: velmora-report BANCO CHAVE [--from AAAA-MM-DD --to AAAA-MM-DD]\n"
                           "                    [--customer C | --delivery-person C | --product C]\n"
                           "                    (--pdf ARQUIVO | --xlsx ARQUIVO | --csv ARQUIVO)\n"
                           "       velmora-report --help | --version\n";

// Ends at "Chaves:" because main appends one quoted catalogue key per line after it.
const char *const kHelp = "\n"
                          "Gera um relatório do menu Relatórios sem tela, para uso agendado ou em scripts.\n"
                          "\n"
                          "  BANCO   arquivo do banco (motor embutido) ou servidor[/porta]:caminho\n"
                          "  CHAVE   uma das chaves abaixo (entre aspas quando tem espaços)\n"
                          "  --from, --to          período, datas inclusivas (relatórios com período)\n"
                          "  --customer C          código do cliente (completado com zeros, como no diálogo)\n"
                          "  --delivery-person C   código do entregador (completado com zeros)\n"
                          "  --product C           código do produto (completado com espaços à esquerda)\n"
                          "  --pdf ARQUIVO         o relatório em PDF, como na impressora\n"
                          "  --xlsx ARQUIVO        planilha com cabeçalho, colunas e totais\n"
                          "  --csv ARQUIVO         texto separado por ';', vírgula decimal, UTF-8 com BOM\n"
                          "\n"
                          "Ao terminar bem, a saída padrão termina com 'rows<TAB>N' e uma linha por total\n"
                          "('rótulo<TAB>valor', o valor com ponto decimal). Situação de saída: 0 feito,\n"
                          "1 falha do banco ou do arquivo, 2 argumentos errados.\n"
                          "\n"
                          "Chaves:\n";

// One value per option. An empty string means the option was not given, because parse never stores
// an empty value. That rule makes the counting and duplicate checks below reliable.
struct Arguments {
    QString database, key;
    QString from, to;
    QString customer, deliveryPerson, product;
    QString pdf, xlsx, csv;
};

// nullopt: the arguments are wrong.
std::optional<Arguments> parse(const QStringList &args)
{
    Arguments a;
    QStringList positional;
    // Each known option takes the next argument as its value. Anything else that does not start
    // with "--" is positional, a single "-x" included. For example, "vd.fdb Vendas --csv out.csv"
    // gives positional {vd.fdb, Vendas} and csv = out.csv.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        QString *target = nullptr;
        if (arg == QLatin1String("--from"))
            target = &a.from;
        else if (arg == QLatin1String("--to"))
            target = &a.to;
        else if (arg == QLatin1String("--customer"))
            target = &a.customer;
        else if (arg == QLatin1String("--delivery-person"))
            target = &a.deliveryPerson;
        else if (arg == QLatin1String("--product"))
            target = &a.product;
        else if (arg == QLatin1String("--pdf"))
            target = &a.pdf;
        else if (arg == QLatin1String("--xlsx"))
            target = &a.xlsx;
        else if (arg == QLatin1String("--csv"))
            target = &a.csv;
        else if (arg.startsWith(QLatin1String("--")))
            return std::nullopt;
        else {
            positional << arg;
            continue;
        }
        // Refuses an option with nothing after it, an option given twice (its target is already
        // filled), and an empty value. So "--pdf a --pdf b" is wrong arguments.
        if (i + 1 >= args.size() || !target->isEmpty() || args[i + 1].isEmpty())
            return std::nullopt;
        *target = args[++i];
    }
    // Exactly two positionals: the database first, then the report key.
    if (positional.size() != 2)
        return std::nullopt;
    a.database = positional[0];
    a.key = positional[1];
    const int outputs = int(!a.pdf.isEmpty()) + int(!a.xlsx.isEmpty()) + int(!a.csv.isEmpty());
    const int parties = int(!a.customer.isEmpty()) + int(!a.deliveryPerson.isEmpty()) + int(!a.product.isEmpty());
    // Needs exactly one output file and at most one party option. --from and --to must be given
    // together or not at all.
    if (outputs != 1 || parties > 1 || a.from.isEmpty() != a.to.isEmpty())
        return std::nullopt;
    return a;
}

bool isServerPath(const QString &path)
{
    // A host without '/', ':' or '\', an optional "/digits" port, a colon, then a non-empty path.
    // "srv/3050:/dados/vd.fdb" matches. "/dados/vd.fdb" and "vd.fdb" do not.
    static const QRegularExpression server(QStringLiteral("^[^/:\\\\]+(/\\d+)?:.+$"));
    return server.match(path).hasMatch();
}

} // namespace

int main(int argc, char **argv)
{
    // Pages are drawn for a PDF without any display; the other outputs need no GUI at all.
    bool pdf = false;
    // Raw argv is scanned before any application object exists, because the kind of object depends
    // on whether an exact "--pdf" is present.
    for (int i = 1; i < argc; ++i)
        pdf = pdf || qstrcmp(argv[i], "--pdf") == 0;
    // offscreen is set only when no platform was chosen, so pages can be drawn for the PDF without
    // a display.
    if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication derives from QCoreApplication, so one pointer holds either kind.
    const std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);

    // Both --help and --version are found anywhere in the arguments and are handled before
    // parsing. They win even over arguments that parse would refuse.
    if (args.contains(QStringLiteral("--help"))) {
        out << kUsage << kHelp;
        for (const CatalogueEntry &e : catalogue())
            out << "  \"" << e.key << "\"\n";
        return 0;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out << "velmora-report versão " << Session::kBuildVersion << '\n';
        return 0;
    }
    const std::optional<Arguments> parsed = parse(args);
    if (!parsed) {
        err << kUsage;
        return 2;
    }
    const Arguments &a = *parsed;
    // An unknown key is an argument error (status 2), the same as a malformed command line.
    const CatalogueEntry *entry = findReport(a.key);
    if (!entry) {
        err << "velmora-report: chave de relatório desconhecida: \"" << a.key
            << "\" (velmora-report --help lista as chaves)\n";
        return 2;
    }

    ReportParameters p;
    // Any report with a dialog needs the period, and both dates must parse as yyyy-MM-dd. In the
    // else branch, checking from alone is enough, because parse already made from and to come
    // together.
    if (entry->dialog != DialogKind::None) {
        p.from = QDate::fromString(a.from, Qt::ISODate);
        p.to = QDate::fromString(a.to, Qt::ISODate);
        if (!p.from.isValid() || !p.to.isValid()) {
            err << "velmora-report: \"" << a.key << "\" precisa do período: --from AAAA-MM-DD --to AAAA-MM-DD\n";
            return 2;
        }
    } else if (!a.from.isEmpty()) {
        err << "velmora-report: \"" << a.key << "\" não tem período\n";
        return 2;
    }
    // value refers to a field of a, which outlives both loops that use parties.
    struct PartyOption {
        DialogKind dialog;
        const QString &value;
        const char *option;
    };
    const PartyOption parties[] = {{DialogKind::Customer, a.customer, "--customer"},
                                   {DialogKind::DeliveryPerson, a.deliveryPerson, "--delivery-person"},
                                   {DialogKind::Product, a.product, "--product"}};
    // The option that matches the report's dialog must be present and not blank, so "   " is
    // refused. The other options must be absent. A report whose dialog is none of the three
    // refuses every party option.
    for (const PartyOption &o : parties) {
        if (o.dialog == entry->dialog && o.value.trimmed().isEmpty()) {
            err << "velmora-report: \"" << a.key << "\" precisa de " << o.option << " CÓDIGO\n";
            return 2;
        }
        if (o.dialog != entry->dialog && !o.value.isEmpty()) {
            err << "velmora-report: \"" << a.key << "\" não aceita " << o.option << '\n';
            return 2;
        }
    }

    Database db;
    try {
        // A server path may use any engine. A plain file name is opened with the embedded one.
        db.open(a.database, isServerPath(a.database) ? Database::Engine::Any : Database::Engine::Embedded);
        CompanyHeader company;
        {
            // Read-only and committed right after the select. With no Empresa row, the company
            // name and phone stay empty.
            Transaction tx(db, Transaction::Access::ReadOnly);
            const ResultSet rows = db.select(tx, QStringLiteral("Select EMP_Nome, EMP_Fone From Empresa"));
            tx.commit();
            if (!rows.isEmpty()) {
                company.nome = rows.value(0, 0).toString();
                company.fone = rows.value(0, 1).toString();
            }
        }
        // Only the option matching the dialog is looked up. A code with no record is a failure
        // (status 1), not an argument error, and the padded code is shown.
        for (const PartyOption &o : parties) {
            if (o.dialog != entry->dialog)
                continue;
            const std::optional<Party> party = findParty(db, o.dialog, o.value);
            if (!party) {
                err << "velmora-report: " << notFoundMessage(o.dialog) << " (" << padCode(o.dialog, o.value) << ")\n";
                return 1;
            }
            p.code = party->code;
            p.name = party->name;
        }

        // The current time is passed in as the moment the report is made.
        const ReportResult result = ReportRequest(db, company).run(a.key, p, QDateTime::currentDateTime());
        if (!result.done()) {
            err << "velmora-report: " << result.error << '\n';
            return 1;
        }
        const ListReport &report = *result.report;
        QString error;
        bool written = true;
        // parse left exactly one output set. writePdf gives no text, so the message is made here.
        // The spreadsheet and CSV writers fill error themselves.
        if (!a.pdf.isEmpty()) {
            written = writePdf(a.pdf, *report.document);
            if (!written)
                error = QStringLiteral("não foi possível gravar %1").arg(a.pdf);
        } else if (!a.xlsx.isEmpty()) {
            written = writeXlsx(a.xlsx, report, &error);
        } else {
            written = writeCsv(a.csv, report, &error);
        }
        if (!written) {
            err << "velmora-report: " << error << '\n';
            return 1;
        }
        // A summary for scripts: the row count, then each labelled total rounded to its format's
        // scale. Totals without a label are skipped.
        out << "rows\t" << report.rows->rowCount() << '\n';
        for (const ListTotal &t : report.description.totals)
            if (!t.label.isEmpty())
                out << t.label << '\t'
                    << report.document->totals().value(t.sum.id).withScale(scaleOf(t.format)).toString() << '\n';
    } catch (const DbError &e) {
        // A DbError from opening, the header query, the party lookup or the report run ends with
        // status 1.
        err << "velmora-report: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
