#pragma once

#include "db/Database.h"

#include <QString>
#include <functional>
#include <optional>

struct AppContext;
struct RecordDescription;

// The one way a register writes a record: the statement and its audit line in
// one transaction, committed together or not at all.
namespace RecordSave {

enum class Write { Insert, Update, Delete };

struct Outcome {
    bool ok = false;
    QString code; // the code written (an insert may have been given another)
    bool codeChanged = false;
};

// Adds the statement's parameters but the code, or gives why the record
// cannot be written (a figure that could not be read).
using Binder = std::function<std::optional<QString>(Params &)>;
// Writes the rows a record brings with it, or gives why the record cannot be
// written (the whole write is rolled back).
using Alongside = std::function<std::optional<QString>(Transaction &, const QString &code)>;

// Runs one write. An insert whose code is blank or taken by then gets the
// next code of a Digits policy (and again when another workstation takes it
// between the test and the insert). An update or delete that touches no row
// failed: the record was deleted meanwhile. A failure is shown as the
// description's failure text followed by the database's own text (or the
// binder's, or the vanished row's, or the refusal of `alongside`), after the
// rollback; "Novo Código:" is shown after the commit. Nothing is thrown.
// `alongside`, when given, runs in the same transaction after the statement and
// before the audit line, with the code written (the rows a record brings with
// it); a text it gives back refuses the write.
Outcome run(AppContext &ctx, const RecordDescription &description, Write write, const QString &code, const Binder &bind,
            const Alongside &alongside = {});

// The text a write that touched no row fails with.
QString vanishedText();

} // namespace RecordSave
