/*
 * Drives a register's data window from its RecordDescription. open stores the next mode and code,
 * and prepare applies them: it clears the values to their defaults and, except when adding, loads
 * the row. While adding, enterCode and leaveCode propose, normalise and check the code. save and
 * remove validate the values and then hand a single write to RecordSave::run, passing lambdas for
 * binding and for in-transaction work. The virtual hooks let a register add defaults, checks,
 * parameters and follow-up rows.
 */
#include "forms/RecordDataLogic.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "db/KeyAllocator.h"
#include "context/MessageService.h"
#include "values/Win1252.h"

namespace {

// An empty string counts as all digits, so a blank code passes this test.
bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The error shown for a character Windows-1252 cannot hold, or nullopt.
std::optional<QString> unencodable(const QString &text)
{
    const auto at = Win1252::firstUnencodable(text);
    if (!at)
        return std::nullopt;
    // A character outside the basic plane is two UTF-16 units; name it whole.
    const qsizetype length = text[*at].isHighSurrogate() && *at + 1 < text.size() ? 2 : 1;
    return QStringLiteral("O caractere \"%1\" não pode ser gravado. Remova-o e tente novamente.")
        .arg(text.mid(*at, length));
}

} // namespace

RecordDataLogic::RecordDataLogic(AppContext &ctx, const RecordDescription &description)
    : m_ctx(ctx)
    , m_desc(description)
{
    m_values.clear(m_desc);
}

QString RecordDataLogic::shown(const QString &column) const
{
    const FieldDescription *f = m_desc.field(column);
    // A column missing from the description is read back as plain text.
    return f ? m_values.shown(*f) : m_values.text(column);
}

void RecordDataLogic::setTyped(const QString &column, const QString &typed)
{
    if (const FieldDescription *f = m_desc.field(column))
        m_values.setTyped(*f, typed);
    else
        m_values.set(column, typed);
}

// The typed code is trimmed first. With width 5, the Digits form turns " 42" into "00042", while
// RightAligned pads with spaces in front instead.
QString RecordDataLogic::storedCode(const CodePolicy &policy, const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (policy.form == CodePolicy::Form::RightAligned)
        return Funcoes::completaEspacos(trimmed, policy.width, Funcoes::Align::Right);
    return Funcoes::completaZeros(trimmed, policy.width);
}

// The order matters: today's date is set before applyDefaults, so a register's hook can override
// it.
void RecordDataLogic::clear()
{
    m_values.clear(m_desc);
    if (!m_desc.todayColumn.isEmpty())
        m_values.set(m_desc.todayColumn, m_ctx.clock.today());
    applyDefaults();
}

void RecordDataLogic::prepare()
{
    // The mode is switched before clear, so applyDefaults and prepared already see the new mode.
    m_modo = m_nextModo;
    clear();
    if (m_modo != Modo::Inclui)
        load();
    prepared();
}

void RecordDataLogic::load()
{
    try {
        const ResultSet rows = m_ctx.db.select(m_desc.selectStatement(), {{m_desc.codeParameter, m_nextCode}});
        // No row for the code leaves the defaults in place, and loaded is not called.
        if (rows.isEmpty())
            return;
        const Row row = rows.first();
        m_values.load(m_desc, row);
        loaded(row);
    } catch (const DbError &e) {
        // A read failure is only warned about; prepare still calls prepared.
        m_ctx.messages.warning(e.message());
    }
}

// RightAligned: the code is trimmed only if it has surrounding spaces, so "   42" becomes "42".
// Digits: only a blank code is filled, with the highest code plus one.
std::optional<QString> RecordDataLogic::enterCode()
{
    if (m_modo != Modo::Inclui)
        return std::nullopt;
    const QString typed = code();
    if (m_desc.code.form == CodePolicy::Form::RightAligned) {
        if (typed.trimmed() == typed)
            return std::nullopt;
        m_values.set(m_desc.codeColumn, typed.trimmed());
        return code();
    }
    if (!typed.trimmed().isEmpty())
        return std::nullopt;
    try {
        m_values.set(m_desc.codeColumn, KeyAllocator::nextCode(m_ctx.db, m_desc.maxStatement(), m_desc.code.width));
        return code();
    } catch (const DbError &) {
        // An unreadable maximum leaves the field blank; saving allocates again
        // and reports the failure then.
        return std::nullopt;
    }
}

bool RecordDataLogic::codeInUse(const QString &code) const
{
    // The parameter name cCodigo matches the one that existsStatement writes.
    return !m_ctx.db.select(m_desc.existsStatement(), {{QStringLiteral("cCodigo"), code}}).isEmpty();
}

bool RecordDataLogic::leaveCode()
{
    if (m_modo != Modo::Inclui)
        return true;
    const QString typed = code().trimmed();
    if (typed.isEmpty())
        return true;
    // The digit test runs on the trimmed text before padding. A refused code is cleared so that
    // the focus can stay put.
    if (m_desc.code.digitsOnly && !allDigits(typed)) {
        m_ctx.messages.error(QStringLiteral("O Código deve ter somente números"));
        m_values.set(m_desc.codeColumn, QString());
        return false;
    }
    const QString stored = storedCode(m_desc.code, typed);
    // The padded form is written back, so the field shows the code as it will be stored.
    m_values.set(m_desc.codeColumn, stored);
    bool inUse = false;
    try {
        inUse = codeInUse(stored);
    } catch (const DbError &) {
        // Unreadable now: the save tests the code again inside its transaction.
        return true;
    }
    if (!inUse)
        return true;
    m_ctx.messages.error(m_desc.code.takenMessage);
    m_values.set(m_desc.codeColumn, QString());
    return false;
}

bool RecordDataLogic::check(std::optional<ModeSetup::Focus> &focus)
{
    if (!m_desc.requiredColumn.isEmpty() && m_values.text(m_desc.requiredColumn).trimmed().isEmpty()) {
        m_ctx.messages.error(m_desc.requiredMessage);
        focus = ModeSetup::Focus::Name;
        return false;
    }
    // A blank code passes allDigits, so adding with an empty Digits code is not refused here.
    if (m_modo == Modo::Inclui && m_desc.code.digitsOnly && !allDigits(code().trimmed())) {
        m_ctx.messages.error(QStringLiteral("O Código deve ter somente números"));
        focus = ModeSetup::Focus::Code;
        return false;
    }
    return true;
}

RecordSaveResult RecordDataLogic::save()
{
    // View mode writes nothing and returns an all-false result.
    if (m_modo == Modo::Consulta)
        return {};
    if (m_modo == Modo::Exclui)
        return remove();
    RecordSaveResult refused;
    if (!check(refused.focus))
        return refused;
    // Only text kinds are checked, and the first character that Windows-1252 cannot hold stops the
    // save.
    for (const FieldDescription &f : m_desc.fields) {
        if (!f.isText())
            continue;
        if (const auto problem = unencodable(m_values.text(f.column))) {
            m_ctx.messages.error(*problem);
            return refused;
        }
    }
    // A blank Digits code is stored as a null string, and a typed one is padded again in case the
    // code field was never left.
    if (m_modo == Modo::Inclui && m_desc.code.form == CodePolicy::Form::Digits)
        m_values.set(m_desc.codeColumn, code().trimmed().isEmpty() ? QString() : storedCode(m_desc.code, code()));
    return write(m_modo == Modo::Inclui ? RecordSave::Write::Insert : RecordSave::Write::Update);
}

RecordSaveResult RecordDataLogic::remove()
{
    // Also guards the direct call from the delete button: outside delete mode, or when checkRemove
    // refuses, nothing is written.
    if (m_modo != Modo::Exclui || !checkRemove())
        return {};
    return write(RecordSave::Write::Delete);
}

std::optional<QString> RecordDataLogic::bind(Params &params, RecordSave::Write write) const
{
    if (write == RecordSave::Write::Delete)
        return std::nullopt;
    for (const FieldDescription &f : m_desc.fields) {
        // Skipped: fields without a parameter, fields bound in bindExtra, and insert-only fields
        // when updating.
        if (f.parameter.isEmpty() || f.boundByLogic || (f.insertOnly && write != RecordSave::Write::Insert))
            continue;
        const SqlValue &v = m_values.value(f.column);
        if (f.isNumber()) {
            // What was typed could not be read as a figure.
            if (!v.isNull() && std::holds_alternative<QString>(v.storage()))
                return QStringLiteral("'%1' não é um número válido").arg(v.toString());
            params.set(f.parameter, v.toDecimal().withScale(f.scale));
        } else if (f.kind == FieldDescription::Kind::Date) {
            // An empty date is bound as a SQL null rather than as an invalid date.
            params.set(f.parameter, v.isNull() ? SqlValue::null() : SqlValue(v.toDate()));
        } else {
            params.set(f.parameter, v.toString());
        }
    }
    // Called after the described fields, so a register can add parameters or replace them.
    bindExtra(params, write);
    return std::nullopt;
}

RecordSaveResult RecordDataLogic::write(RecordSave::Write write)
{
    const RecordSave::Outcome outcome = RecordSave::run(
        m_ctx, m_desc, write, code(), [this, write](Params &p) { return bind(p, write); },
        [this, write](Transaction &tx, const QString &code) { return alongside(tx, write, code); });
    // On failure nothing is cleared, so every field keeps what was typed.
    if (!outcome.ok)
        return {};
    return saved(write, outcome);
}

RecordSaveResult RecordDataLogic::saved(RecordSave::Write write, const RecordSave::Outcome &)
{
    RecordSaveResult result;
    result.saved = true;
    result.reloadList = true;
    // Only an insert keeps the window open; a change or a delete closes it.
    result.closeWindow = write != RecordSave::Write::Insert;
    // Adding keeps the window open, empty for the next record.
    if (!result.closeWindow) {
        clear();
        result.focus = ModeSetup::Focus::Code;
    }
    return result;
}
