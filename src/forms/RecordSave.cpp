/*
 * Writes one register record as a series of attempts, each in its own transaction. `run` calls
 * `attempt`, which may give a Digits insert a new code, binds the parameters, runs the
 * description's statement, the `alongside` writer and the audit line, then commits. A returned
 * reason or a thrown error leaves the transaction uncommitted. `run` turns either into one message
 * through `report`, and retries only an allocating insert that hit a constraint violation.
 */
#include "forms/RecordSave.h"

#include "context/AppContext.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "db/KeyAllocator.h"
#include "context/MessageService.h"
#include "forms/RecordDescription.h"

#include <stdexcept>

namespace RecordSave {

namespace {

// Attempts in all for an allocating insert: tries 1 and 2 retry on a constraint violation, and the
// third violation is reported.
constexpr int kInsertTries = 3;

QString statementOf(const RecordDescription &d, Write write)
{
    switch (write) {
    case Write::Insert:
        return d.insertStatement();
    case Write::Update:
        return d.updateStatement();
    case Write::Delete:
        break;
    }
    return d.deleteStatement();
}

const QString &auditOf(const RecordDescription &d, Write write)
{
    switch (write) {
    case Write::Insert:
        return d.audit.insert;
    case Write::Update:
        return d.audit.update;
    case Write::Delete:
        break;
    }
    return d.audit.remove;
}

const QString &failureOf(const RecordDescription &d, Write write)
{
    switch (write) {
    case Write::Insert:
        return d.failure.insert;
    case Write::Update:
        return d.failure.update;
    case Write::Delete:
        break;
    }
    return d.failure.remove;
}

bool allocates(const RecordDescription &d)
{
    return d.code.form == CodePolicy::Form::Digits && !d.maxStatement().isEmpty();
}

// One attempt in one transaction. Gives why the record cannot be written
// (the binder's reason, the vanished row, the refusal of `alongside`; the
// transaction rolls back as it goes); the database's failures come as DbError.
std::optional<QString> attempt(AppContext &ctx, const RecordDescription &d, Write write, Outcome &out,
                               bool forceNewCode, const Binder &bind, const Alongside &alongside)
{
    Transaction tx(ctx.db);
    // The short-circuit asks `isTaken` only when the code is neither forced nor blank, and it asks
    // inside the transaction that then inserts.
    if (write == Write::Insert && allocates(d) &&
        (forceNewCode || out.code.trimmed().isEmpty() || KeyAllocator::isTaken(tx, d.existsStatement(), out.code))) {
        out.code = KeyAllocator::nextCode(tx, d.maxStatement(), d.code.width);
        out.codeChanged = true;
    }
    Params params;
    if (bind)
        if (auto problem = bind(params))
            return problem;
    params.set(d.codeParameter, out.code);
    const qint64 rows = ctx.db.execute(tx, statementOf(d, write), params);
    // Only an update or delete checks the row count; zero means the record is gone, and it is said
    // with the description's missing text or, when that is empty, `vanishedText()`.
    if (write != Write::Insert && rows == 0)
        return d.failure.missing.isEmpty() ? vanishedText() : d.failure.missing;
    if (alongside)
        if (std::optional<QString> refusal = alongside(tx, out.code))
            return refusal;
    // The audit line is the description's text for this write followed directly by the code; an
    // empty text writes no line.
    if (!auditOf(d, write).isEmpty())
        Funcoes::gravaLog(ctx, tx, auditOf(d, write) + out.code);
    tx.commit();
    return std::nullopt;
}

void report(AppContext &ctx, const RecordDescription &d, Write write, const QString &error)
{
    // The prefix and the reason are joined with no separator; only the Information kind shows as
    // information, every other kind as a warning.
    const QString text = failureOf(d, write) + error;
    if (d.failure.kind == MessageService::Kind::Information)
        ctx.messages.information(text);
    else
        ctx.messages.warning(text);
}

} // namespace

QString vanishedText() { return QStringLiteral("O registro não existe mais (outra estação o excluiu)."); }

Outcome run(AppContext &ctx, const RecordDescription &description, Write write, const QString &code, const Binder &bind,
            const Alongside &alongside)
{
    Outcome out;
    out.code = code;
    // `tryNo` sets both the retry limit and `forceNewCode`, so only the first attempt may keep the
    // caller's code.
    for (int tryNo = 1;; ++tryNo) {
        std::optional<QString> problem;
        try {
            problem = attempt(ctx, description, write, out, tryNo > 1, bind, alongside);
        } catch (const DbError &e) {
            // Another workstation inserted the same code between the test and the insert.
            if (write == Write::Insert && allocates(description) && tryNo < kInsertTries &&
                e.category() == DbError::Category::ConstraintViolation)
                continue;
            report(ctx, description, write, e.message());
            return out;
        } catch (const std::exception &) {
            // A figure beyond what the column holds.
            report(ctx, description, write, QStringLiteral("Valor fora dos limites do campo."));
            return out;
        }
        // Said like the database's failures, once the transaction has rolled back.
        if (problem) {
            report(ctx, description, write, *problem);
            return out;
        }
        break;
    }
    // `ok` is set only here, after an attempt committed; every early return leaves it false.
    out.ok = true;
    if (out.codeChanged)
        ctx.messages.information(QStringLiteral("Novo Código:") + out.code);
    return out;
}

} // namespace RecordSave
