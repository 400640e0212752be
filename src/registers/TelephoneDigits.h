#pragma once

#include <QString>

// A telephone however it was typed ("(19) 3232-1111", "3232 1111",
// "+55 19 3232.1111"): its digits with the separators stripped, the last 8 of
// them, so that an area code or a leading 9 typed or not still meets the
// stored number. The same rule runs in SQL over the four telephone columns,
// where an index on the expression answers it.
namespace TelephoneDigits {

constexpr int kKept = 8;

// The key of a typed telephone: "" when it has no digit at all.
QString key(const QString &typed);

// The SQL expression of the key of a column, text for text the expression of
// its COMPUTED BY index, so that the server uses that index.
QString sqlKey(const QString &column);

// The four telephone columns of Clientes.
inline const char *const kColumns[] = {"CLI_FONE", "CLI_FONE2", "CLI_FONE3", "CLI_CELULAR"};

} // namespace TelephoneDigits
