#pragma once

#include "db/Database.h"
#include "forms/RecordDescription.h"
#include "forms/RecordValues.h"

#include <QDate>
#include <QString>
#include <vector>

class Row;

// One field of the stock entry or exit window: the record framework's
// description of it (column, label, kind, scale, the parameter it is written
// through, shown only) and the logic's member that holds it, as the window
// shows it. The product's fields are its PRO_ columns; the movement's, MOV_.
struct StockField {
    FieldDescription description;
    QString *text = nullptr; // every kind but Date
    QDate *date = nullptr;   // Date only
};

namespace StockFields {

// The column of the quantity moved (the focus goes there after some refusals).
inline const QString kQuantity = QStringLiteral("MOV_QUANT");

// Every field at its default: blank text, zero as the field shows it, the date `today`.
void clear(const std::vector<StockField> &fields, const QDate &today);
// The product's fields from its row.
void load(const std::vector<StockField> &fields, const Row &product);

// What was typed into the fields that are not only shown, read: figures at
// their scale, the date, texts as typed; each also under its parameter.
struct Typed {
    RecordValues values; // by column
    Params params;       // the fields written through a parameter
    QString unreadable;  // the message for the first figure that cannot be read; empty when all were read
};
Typed read(const std::vector<StockField> &fields);

// "COLUMN=:parameter" for every product field written through a parameter, in tab order.
QStringList productAssignments(const std::vector<StockField> &fields);

} // namespace StockFields
