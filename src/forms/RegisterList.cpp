/*
 * Derives a register's default list from its record description: the whole table selected, the
 * code column, the first non-code field as the name column, and every field as a column.
 */
#include "forms/RegisterList.h"

#include "forms/ColumnFormats.h"
#include "forms/RecordDataLogic.h"

namespace RegisterList {

ListDescription of(const RecordDescription &data)
{
    ListDescription d;
    d.select = QStringLiteral("Select * From ") + data.table;
    d.codeColumn = data.codeColumn;
    for (const FieldDescription &f : data.fields)
        if (f.column != data.codeColumn) {
            d.nameColumn = f.column;
            break;
        }
    // The code policy is copied into the lambda, so the search works after `data` is gone.
    d.normaliseCode = [code = data.code](const QString &typed) { return RecordDataLogic::storedCode(code, typed); };
    d.columns = ColumnFormats::everyField(data);
    return d;
}

} // namespace RegisterList
