/*
 * Keeps the state of a register list or lookup and builds its SQL: order by code or name, a filter
 * index, an optional fixed set of codes, a prefix search and paged reading. The description's
 * statement is reshaped by string edits: a condition goes into its Where, the Order By is stripped
 * and re-appended, and Firebird's First/Skip is inserted after Select. Every value goes in as a
 * parameter. show, chooseOrder, chooseFilter and a database search each drop or set the anchor and
 * re-read the first page. fetchMore and fetchUntil then append further pages to m_rows until a
 * short page marks the list complete.
 */
#include "core/RecordListLogic.h"

#include "core/AppContext.h"
#include "core/Database.h"
#include "core/DbError.h"
#include "core/Funcoes.h"
#include "core/MessageService.h"

namespace {

// The list statements are the program's own text ("Select * From T [Where
// ...] Order By C"); paging and the search are built around them, with every
// value passed as a parameter.
qsizetype orderByAt(const QString &sql)
{
    // Takes the last occurrence, so an earlier " Order By " inside the text is not mistaken for
    // the statement's own. The result is -1 when there is none.
    return sql.lastIndexOf(QStringLiteral(" Order By "), -1, Qt::CaseInsensitive);
}

QString withoutOrder(const QString &sql)
{
    const qsizetype at = orderByAt(sql);
    // Cuts from the Order By to the end, so a condition can be appended after the Where part.
    return at < 0 ? sql : sql.left(at);
}

// Adds a condition to the statement's own (or a new) Where.
QString restricted(const QString &sql, const QString &condition)
{
    const QString base = withoutOrder(sql);
    const bool hasWhere = base.contains(QStringLiteral(" Where "), Qt::CaseInsensitive);
    // The returned text has no Order By; callers re-append sql.mid(orderByAt(sql)) when they need
    // it.
    return base + (hasWhere ? QStringLiteral(" And ") : QStringLiteral(" Where ")) + condition;
}

// The same statement giving other columns: "Select <columns> From ...".
QString selecting(const QString &sql, const QString &columns)
{
    // Replaces everything before the first " From ". For example, "Select * From T Where X" with
    // "First 1 NOME" becomes "Select First 1 NOME From T Where X".
    return QStringLiteral("Select ") + columns + sql.mid(sql.indexOf(QStringLiteral(" From "), 0, Qt::CaseInsensitive));
}

QString paged(const QString &sql)
{
    // "Select * ..." -> "Select First :nFirst Skip :nSkip * ..."
    return QStringLiteral("Select First :nFirst Skip :nSkip") + sql.mid(int(qstrlen("Select")));
}

} // namespace

RecordListLogic::RecordListLogic(AppContext &ctx, ListDescription description)
    : m_ctx(ctx), m_desc(std::move(description))
{
    m_searchLabel = m_desc.searchLabelOnShow;
}

void RecordListLogic::show()
{
    // Every showing starts unanchored, ordered by name and on filter 0, whatever the previous
    // showing left.
    m_anchor.clear();
    m_byCode = false;
    m_filter = 0;
    m_searchLabel = m_desc.searchLabelOnShow;
    if (m_desc.clearSearch != ListDescription::ClearSearch::Never)
        m_searchText.clear();
    read();
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void RecordListLogic::chooseOrder(bool byCode)
{
    m_anchor.clear();
    m_byCode = byCode;
    m_searchLabel = byCode ? m_desc.searchLabelCode : m_desc.searchLabelName;
    // With OnShow the typed text survives an order change; only OnShowAndOrder clears it here.
    if (m_desc.clearSearch == ListDescription::ClearSearch::OnShowAndOrder)
        m_searchText.clear();
    read();
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void RecordListLogic::chooseFilter(int filter)
{
    m_anchor.clear();
    m_filter = filter;
    read();
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void RecordListLogic::reload()
{
    const QString code = currentCode();
    // The number of rows the grid had already loaded is remembered, so the re-read can reach as
    // far as before and find the selected code again. For example, with 250 rows loaded, read()
    // gets 100 rows and fetchUntil(250) asks for 150 more with Skip 100. The anchor is kept, so an
    // anchored list stays anchored.
    const int had = m_rows.size();
    read();
    fetchUntil(had);
    m_current = m_rows.isEmpty() ? -1 : 0;
    // If the code is gone, or nothing was selected, the selection stays on row 0, or -1 when the
    // list is empty.
    for (int i = 0; !code.isEmpty() && i < m_rows.size(); ++i)
        if (m_rows.value(i, m_desc.codeColumn).toString() == code) {
            m_current = i;
            break;
        }
}

QString RecordListLogic::listStatement() const
{
    const QString sql = baseStatement();
    if (m_anchor.isEmpty())
        return sql;
    const QString column = m_byCode ? m_desc.codeColumn : m_desc.nameColumn;
    const qsizetype order = orderByAt(sql);
    // For example, "Select * From T Order By N" with an anchor becomes "Select * From T Where N >=
    // :cAncora Order By N". The list then starts at the first row that sorts at or after the
    // search text.
    return restricted(sql, column + QStringLiteral(" >= :cAncora")) + (order < 0 ? QString() : sql.mid(order));
}

QString RecordListLogic::baseStatement() const
{
    const QString sql = m_desc.statement(m_byCode, m_filter);
    if (m_only.isEmpty())
        return sql;
    QStringList names;
    for (int i = 0; i < m_only.size(); ++i)
        names << QStringLiteral(":cSomente%1").arg(i);
    const qsizetype order = orderByAt(sql);
    return restricted(sql, m_desc.codeColumn + QStringLiteral(" In (") + names.join(QStringLiteral(", ")) + u')') +
           (order < 0 ? QString() : sql.mid(order));
}

Params RecordListLogic::withOnly(Params params) const
{
    for (int i = 0; i < m_only.size(); ++i)
        params.set(QStringLiteral("cSomente%1").arg(i), m_only[i]);
    return params;
}

ResultSet RecordListLogic::page(int skip, int rows)
{
    // nFirst, nSkip and cAncora are passed on every call, whether or not the statement was
    // anchored.
    return m_ctx.db.select(paged(listStatement()), withOnly({{QStringLiteral("nFirst"), rows},
                                                             {QStringLiteral("nSkip"), skip},
                                                             {QStringLiteral("cAncora"), m_anchor}}));
}

void RecordListLogic::read()
{
    // Set before the query, so that after a failure the empty list is marked complete and
    // fetchMore does not query again.
    m_complete = true;
    try {
        m_rows = page(0, kPageRows);
        // A first page shorter than kPageRows means the list ended. With exactly 100 rows the next
        // fetch is needed to find out, and it may add 0 rows.
        m_complete = m_rows.size() < kPageRows;
    } catch (const DbError &e) {
        m_rows = ResultSet();
        m_ctx.messages.warning(e.message());
    }
}

int RecordListLogic::fetchMore()
{
    if (m_complete)
        return 0;
    const int before = m_rows.size();
    // Asks for one more page beyond what is loaded; the return value is the count actually added.
    fetchUntil(before + kPageRows);
    return m_rows.size() - before;
}

void RecordListLogic::fetchUntil(int count)
{
    if (m_complete || m_rows.size() >= count)
        return;
    try {
        const int wanted = count - m_rows.size();
        // The offset is the count already held, so pages follow each other without gaps, provided
        // the data did not change in between.
        const ResultSet more = page(m_rows.size(), wanted);
        const int columns = int(more.columns().size());
        // The rows are copied value by value into m_rows, so the grid's existing rows keep their
        // positions.
        for (int r = 0; r < more.size(); ++r) {
            std::vector<SqlValue> values;
            values.reserve(size_t(columns));
            for (int c = 0; c < columns; ++c)
                values.push_back(more.value(r, c));
            m_rows.appendRow(std::move(values));
        }
        // Fewer rows than asked means the end was reached; a failure also stops further fetching.
        m_complete = more.size() < wanted;
    } catch (const DbError &e) {
        m_complete = true;
        m_ctx.messages.warning(e.message());
    }
}


void RecordListLogic::leaveSearch()
{
    // Only code searches are normalised; a name search keeps the typed text as it is.
    if (m_byCode && m_desc.normaliseAt == ListDescription::NormaliseAt::LeavingField)
        m_searchText = m_desc.normaliseCode(m_searchText);
}

bool RecordListLogic::search()
{
    QString prefix = m_searchText;
    if (m_byCode && m_desc.normaliseAt == ListDescription::NormaliseAt::Search) {
        prefix = m_desc.normaliseCode(prefix);
        // Written back, so the search field shows the code in its stored form.
        m_searchText = prefix;
    }
    const QString column = m_byCode ? m_desc.codeColumn : m_desc.nameColumn;
    // The rows are in the column's order: read from the first row, the list
    // holds the first match if it holds any; otherwise the database finds it.
    if (m_anchor.isEmpty()) {
        // Only an unanchored list is searched in memory. Once anchored, the loaded rows start at
        // an earlier search, so a new prefix could sort before them. An empty prefix matches row 0
        // here.
        const int at = findPrefix(m_rows, column, prefix);
        if (at >= 0) {
            m_current = at;
            return true;
        }
        // Every row is loaded and none matched, so no database query is needed.
        if (m_complete)
            return false;
    }
    if (prefix.isEmpty()) {
        // Every row matches: the list starts at its first row again.
        m_anchor.clear();
        // Also reached when the list is anchored and the text was cleared; this drops the anchor
        // and returns to the list's start.
        read();
        m_current = m_rows.isEmpty() ? -1 : 0;
        return !m_rows.isEmpty();
    }
    return searchDatabase(column, prefix);
}

bool RecordListLogic::searchDatabase(const QString &column, const QString &prefix)
{
    // STARTING WITH on the ordered column runs on its index; the list then
    // goes on from the first match instead of reading every row before it.
    const QString sql = baseStatement();
    try {
        const QString match = restricted(sql, column + QStringLiteral(" Starting With :cPrefixo"));
        // Only checks that a match exists. When none does, the list and the selection are left
        // exactly as they were.
        if (m_ctx.db.select(selecting(match, QStringLiteral("First 1 ") + column), withOnly({{QStringLiteral("cPrefixo"), prefix}}))
                .isEmpty())
            return false;
    } catch (const DbError &e) {
        m_ctx.messages.warning(e.message());
        return false;
    }
    // The anchor is the prefix itself: the first row >= prefix in the ordered column is the first
    // row starting with it, so row 0 is the match.
    m_anchor = prefix;
    read();
    m_current = m_rows.isEmpty() ? -1 : 0;
    return !m_rows.isEmpty();
}

void RecordListLogic::setCurrent(int row)
{
    // Out-of-range rows fall back to the first row, or to -1 on an empty list, so current() is
    // always a valid row or -1.
    m_current = row >= 0 && row < m_rows.size() ? row : (m_rows.isEmpty() ? -1 : 0);
}

QString RecordListLogic::currentCode() const
{
    if (m_current < 0 || m_current >= m_rows.size())
        return {};
    return m_rows.value(m_current, m_desc.codeColumn).toString();
}

bool RecordListLogic::gate(Button button)
{
    const int i = int(button);
    // Buttons past the end of gateCodes are always allowed. Lookups have no gate codes, so every
    // button passes.
    if (i >= m_desc.gateCodes.size())
        return true;
    return Funcoes::permissionGate(m_ctx, m_desc.gateCodes[i]);
}

int findPrefix(const ResultSet &rows, const QString &column, const QString &prefix)
{
    // A column the result does not have yields -1, not an error.
    const int col = rows.columnIndex(column);
    if (col < 0)
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.value(i, col).toString().startsWith(prefix, Qt::CaseSensitive))
            return i;
    return -1;
}
