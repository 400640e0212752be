/*
 * Answers --help and --version for the command-line tools, and reports an unknown argument as the
 * usage line on the error output with status 2.
 */
#include "app/CommandLineHelp.h"

#include "context/Session.h"

#include <QTextStream>

namespace CommandLineHelp {

QString version() { return QString::fromLatin1(Session::kBuildVersion); }

bool answered(const QStringList &args, const QString &tool, const QString &help)
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    // --help is checked first, so when both flags are given only the help text is printed.
    if (args.contains(QStringLiteral("--help"))) {
        out << help;
        return true;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out << tool << ' ' << version() << '\n';
        return true;
    }
    return false;
}

int wrongArgument(const QString &usage)
{
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    err << usage << "\nTente --help para mais informações.\n";
    return kWrongArgument;
}

} // namespace CommandLineHelp
