#include "forms/RecordListLogic.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"

#include <algorithm>

namespace {

// The list statements are the program's own text ("Select * From T [Where
// ...] Order By C"); paging and the search are built around them, with every
// value passed as a parameter.
qsizetype orderByAt(const QString &sql)
{
    return sql.lastIndexOf(QStringLiteral(" Order By "), -1, Qt::CaseInsensitive);
}

QString withoutOrder(const QString &sql)
{
    const qsizetype at = orderByAt(sql);
    return at < 0 ? sql : sql.left(at);
}

// Adds a condition to the statement's own (or a new) Where.
QString restricted(const QString &sql, const QString &condition)
{
    const QString base = withoutOrder(sql);
    const bool hasWhere = base.contains(QStringLiteral(" Where "), Qt::CaseInsensitive);
    return base + (hasWhere ? QStringLiteral(" And ") : QStringLiteral(" Where ")) + condition;
}

// The same statement giving other columns: "Select <columns> From ...".
QString selecting(const QString &sql, const QString &columns)
{
    return QStringLiteral("Select ") + columns + sql.mid(sql.indexOf(QStringLiteral(" From "), 0, Qt::CaseInsensitive));
}

QString paged(const QString &sql)
{
    // "Select * ..." -> "Select First :nFirst Skip :nSkip * ..."
    return QStringLiteral("Select First :nFirst Skip :nSkip") + sql.mid(int(qstrlen("Select")));
}

} // namespace

RecordListLogic::RecordListLogic(AppContext &ctx, ListDescription description)
    : m_ctx(ctx)
    , m_desc(std::move(description))
    , m_orders(m_desc.orders)
{
    if (m_orders.empty())
        m_orders = {{m_desc.codeOrderLabel, m_desc.codeColumn, m_desc.searchLabelCode},
                    {m_desc.nameOrderLabel, m_desc.nameColumn, m_desc.searchLabelName}};
    m_order = std::clamp(m_desc.orderOnShow, 0, int(m_orders.size()) - 1);
    m_searchLabel = m_desc.searchLabelOnShow;
}

void RecordListLogic::show()
{
    m_order = std::clamp(m_desc.orderOnShow, 0, int(m_orders.size()) - 1);
    m_filter = 0;
    m_searchLabel = m_desc.searchLabelOnShow;
    if (m_desc.clearSearch != ListDescription::ClearSearch::Never)
        m_searchText.clear();
    read();
}

void RecordListLogic::chooseOrderAt(int index)
{
    if (index < 0 || index >= int(m_orders.size()))
        return;
    m_order = index;
    m_searchLabel = m_orders[index].searchLabel;
    if (m_desc.clearSearch == ListDescription::ClearSearch::OnShowAndOrder)
        m_searchText.clear();
    if (m_desc.orderKeepsRow)
        reload();
    else
        read();
}

void RecordListLogic::chooseOrder(bool byCode)
{
    const QString column = byCode ? m_desc.codeColumn : m_desc.nameColumn;
    for (int i = 0; i < int(m_orders.size()); ++i)
        if (m_orders[i].column == column)
            return chooseOrderAt(i);
}

void RecordListLogic::chooseFilter(int filter)
{
    m_filter = filter;
    read();
}

void RecordListLogic::reload()
{
    const QString code = currentCode();
    read();
    if (code.isEmpty())
        return;
    try {
        if (!locate(code))
            setCurrent(0);
    } catch (const DbError &e) {
        m_ctx.messages.warning(e.message());
    }
}

ResultSet RecordListLogic::page(int skip, int rows)
{
    return m_ctx.db.select(paged(baseStatement()),
                           withOnly({{QStringLiteral("nFirst"), rows}, {QStringLiteral("nSkip"), skip}}));
}

QString RecordListLogic::baseStatement() const
{
    QString sql;
    if (m_desc.statement) {
        sql = m_desc.statement(byCode(), m_filter);
    } else {
        const QStringList &conditions = m_desc.filterConditions;
        const QString condition = conditions.value(m_filter >= 0 && m_filter < conditions.size() ? m_filter : 0);
        sql = m_desc.select + (condition.isEmpty() ? QString() : QStringLiteral(" Where ") + condition) +
              QStringLiteral(" Order By ") + orderColumn();
    }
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

int RecordListLogic::count(const QString &sql, const Params &params)
{
    return int(m_ctx.db.select(selecting(withoutOrder(sql), QStringLiteral("Count(*)")), withOnly(params))
                   .value(0, 0)
                   .toInt());
}

void RecordListLogic::keep(const ResultSet &rows, int firstPosition)
{
    for (int r = 0; r < rows.size(); ++r)
        m_rows.try_emplace(firstPosition + r, rows.row(r));
}

void RecordListLogic::read()
{
    m_rows.clear();
    m_pagesRead.clear();
    m_pendingPrefix = QString();
    m_countPending = false;
    m_size = 0;
    m_total = -1;
    m_current = -1;
    try {
        const ResultSet first = page(0, kPageRows);
        m_pagesRead.insert(0);
        keep(first, 0);
        m_size = first.size();
        // A full page may have more behind it: counted once the first screen is shown.
        m_countPending = m_size == kPageRows;
        m_total = m_countPending ? -1 : m_size;
    } catch (const DbError &e) {
        m_ctx.messages.warning(e.message());
    }
    m_current = m_size > 0 ? 0 : -1;
}

void RecordListLogic::readPage(int page)
{
    m_pagesRead.insert(page);
    keep(this->page(page * kPageRows, kPageRows), page * kPageRows);
}

SqlValue RecordListLogic::value(int row, const QString &column)
{
    if (row < 0 || row >= m_size)
        return {};
    auto found = m_rows.find(row);
    // Before settle() after a search the positions count from its row: only
    // the rows read from it are known.
    if (found == m_rows.end() && m_pendingPrefix.isNull() && !m_pagesRead.contains(row / kPageRows)) {
        readPage(row / kPageRows);
        found = m_rows.find(row);
    }
    if (found == m_rows.end()) // removed since the list was counted
        return {};
    return found->second.value(column);
}

bool RecordListLogic::settle()
{
    if (settled())
        return false;
    const QString sql = baseStatement();
    try {
        if (!m_pendingPrefix.isNull()) {
            // The search's row goes to its place in the whole list.
            const int before = count(restricted(sql, orderColumn() + QStringLiteral(" < :cPrefixo")),
                                     {{QStringLiteral("cPrefixo"), m_pendingPrefix}});
            std::unordered_map<int, Row> moved;
            for (auto &[position, row] : m_rows)
                moved.try_emplace(position + before, row);
            m_rows = std::move(moved);
            m_current += before;
            m_pendingPrefix = QString();
            if (m_total >= 0)
                m_size = m_total; // counted when the list was read
            else
                m_countPending = true;
        }
        if (m_countPending) {
            m_countPending = false;
            m_total = m_size = std::max(count(sql, {}), m_size);
        }
    } catch (const DbError &e) {
        if (!m_pendingPrefix.isNull()) {
            // Not placed: the rows are read again by position, from the top.
            m_rows.clear();
            m_pagesRead.clear();
        }
        m_pendingPrefix = QString();
        m_countPending = false;
        m_ctx.messages.warning(e.message());
    }
    return true;
}

bool RecordListLogic::locate(const QString &code)
{
    // Where the code's row is now: after the rows ordered before its value,
    // among those with the same value.
    const QString sql = baseStatement();
    const QString column = orderColumn();
    const ResultSet row =
        m_ctx.db.select(selecting(restricted(sql, m_desc.codeColumn + QStringLiteral(" = :cCodigo")), column),
                        withOnly({{QStringLiteral("cCodigo"), code}}));
    if (row.isEmpty())
        return false;
    const SqlValue ordered = row.value(0, 0);
    int from = 0;
    if (!ordered.isNull())
        from = count(restricted(sql, column + QStringLiteral(" < :cValor")), {{QStringLiteral("cValor"), ordered}});
    m_countPending = false;
    m_total = m_size = count(sql, {});
    for (int page = from / kPageRows; page * kPageRows < m_size; ++page) {
        if (!m_pagesRead.contains(page))
            readPage(page);
        for (int i = std::max(from, page * kPageRows); i < std::min(m_size, (page + 1) * kPageRows); ++i) {
            const auto found = m_rows.find(i);
            if (found == m_rows.end())
                continue;
            if (found->second.value(m_desc.codeColumn).toString() == code) {
                m_current = i;
                return true;
            }
            if (found->second.value(column).toString() != ordered.toString())
                return false;
        }
    }
    return false;
}

void RecordListLogic::leaveSearch()
{
    if (byCode() && m_desc.normaliseAt == ListDescription::NormaliseAt::LeavingField)
        m_searchText = m_desc.normaliseCode(m_searchText);
}

bool RecordListLogic::search()
{
    QString prefix = m_searchText;
    if (byCode() && m_desc.normaliseAt == ListDescription::NormaliseAt::Search) {
        prefix = m_desc.normaliseCode(prefix);
        m_searchText = prefix;
    }
    const QString column = orderColumn();
    if (prefix.isEmpty()) {
        // Every row matches: the first row of the list.
        if (!m_pendingPrefix.isNull())
            read();
        setCurrent(0);
        return m_size > 0;
    }
    // The rows are in the column's order: the rows read from the first one
    // on hold the first match if they hold any; otherwise the database finds it.
    if (m_pendingPrefix.isNull()) {
        int i = 0;
        for (auto found = m_rows.find(0); found != m_rows.end(); found = m_rows.find(++i))
            if (found->second.value(column).toString().startsWith(prefix, Qt::CaseSensitive)) {
                m_current = i;
                return true;
            }
        if (i == m_size && !m_countPending)
            return false; // every row was read
    }
    return searchDatabase(column, prefix);
}

bool RecordListLogic::searchDatabase(const QString &column, const QString &prefix)
{
    // STARTING WITH on the ordered column runs on its index, and so does the
    // page read from the first match on; the rows before it are counted by
    // settle(), once the match is shown.
    const QString sql = baseStatement();
    const qsizetype order = orderByAt(sql);
    try {
        const QString match = restricted(sql, column + QStringLiteral(" Starting With :cPrefixo"));
        if (m_ctx.db
                .select(selecting(match, QStringLiteral("First 1 ") + column),
                        withOnly({{QStringLiteral("cPrefixo"), prefix}}))
                .isEmpty())
            return false;
        const QString fromMatch =
            restricted(sql, column + QStringLiteral(" >= :cPrefixo")) + (order < 0 ? QString() : sql.mid(order));
        const ResultSet rows = m_ctx.db.select(paged(fromMatch), withOnly({{QStringLiteral("nFirst"), kPageRows},
                                                                           {QStringLiteral("nSkip"), 0},
                                                                           {QStringLiteral("cPrefixo"), prefix}}));
        m_rows.clear();
        m_pagesRead.clear();
        keep(rows, 0);
        m_size = rows.size();
        m_pendingPrefix = prefix;
        m_countPending = false;
        m_current = m_size > 0 ? 0 : -1;
    } catch (const DbError &e) {
        m_ctx.messages.warning(e.message());
        return false;
    }
    return m_current >= 0;
}

void RecordListLogic::setCurrent(int row)
{
    m_current = row >= 0 && row < m_size ? row : (m_size > 0 ? 0 : -1);
    if (m_current < 0)
        return;
    try {
        value(m_current, m_desc.codeColumn); // the selected row is always read
    } catch (const DbError &) {
    }
}

QString RecordListLogic::currentCode() const
{
    const auto found = m_rows.find(m_current);
    if (found == m_rows.end())
        return {};
    return found->second.value(m_desc.codeColumn).toString();
}

bool RecordListLogic::gate(Button button)
{
    const int i = int(button);
    if (i >= m_desc.gateCodes.size())
        return true;
    return Funcoes::permissionGate(m_ctx, m_desc.gateCodes[i]) == Funcoes::Gate::Allowed;
}

bool RecordListLogic::mayOpen(Button button)
{
    const int i = int(button) - 1; // "Novo" needs no row
    if (i < 0 || i >= m_desc.emptyListMessages.size() || m_size > 0)
        return true;
    m_ctx.messages.information(m_desc.emptyListMessages[i]);
    return false;
}

void RecordListLogic::reportFailure(const QString &text) { m_ctx.messages.error(text); }
