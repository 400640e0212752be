#pragma once

#include <QString>
#include <QStringList>

// What every command-line tool of the program answers to --help and
// --version, and how it turns down an argument it does not know: the usage on
// the error output and exit status 2.
namespace CommandLineHelp {

inline constexpr int kWrongArgument = 2;

// The version the main window shows once the database is up to date.
QString version();

// When `args` hold "--help" or "--version", prints the help text or
// "<tool> <version>" on the standard output and returns true.
bool answered(const QStringList &args, const QString &tool, const QString &help);

// Prints the usage line on the error output; returns kWrongArgument.
int wrongArgument(const QString &usage);

} // namespace CommandLineHelp
