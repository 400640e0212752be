#include "reports/SpreadsheetWriter.h"

#include "reports/ListReport.h"

namespace Report {

bool writeXlsx(const QString &, const ListReport &, QString *error)
{
    if (error)
        *error = QStringLiteral("Planilha ainda não disponível");
    return false;
}

bool writeCsv(const QString &, const ListReport &, QString *error)
{
    if (error)
        *error = QStringLiteral("Planilha ainda não disponível");
    return false;
}

} // namespace Report
