/*
 * Builds the order grid's list in two levels. readCodes fills m_codes with the sorted order codes
 * of the period and the ticked statuses, or with the one order shown alone. value then reads the
 * full rows with kSelect, a page of 50 codes at a time, the first time the grid asks for a cell on
 * that page. In the date ordering, codes are read in growing runs of days until 500 are held, and
 * fetchRest or indexOf reads the remainder. Public operations run their reads through guarded, and
 * reread resets the selection and calls the registered callback.
 */
#include "orders/OrderListLogic.h"

#include "values/BrFormat.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "forms/ColumnFormats.h"
#include "security/ModuleCodes.h"

namespace {

// Left joins keep orders that have no customer, deliverer or region, with those columns null.
// PED_ValorEntrega is the delivery value times the delivery quantity. The text ends in a space
// because callers append their own Where clause.
const QString kSelect = QStringLiteral(
    "Select p.*, c.CLI_Nome, c.CLI_Fone, e.ENT_Nome, r.REG_Desc, p.PED_VEnt*p.PED_QEnt as PED_ValorEntrega\n"
    "From PEDIDOS p Left Join Clientes c on (c.CLI_CODIGO=p.PED_CODCLI) Left join Entregadores e  on "
    "(p.PED_CodEnt=e.ENT_Codigo)\n"
    "Left Join Regioes r on (r.REG_CODIGO=p.PED_CODREG) ");

GridColumn timeColumn(const QString &column, const QString &title)
{
    return {column, title, [](const SqlValue &v) { return BrFormat::time(v.toTime()); }, false};
}

} // namespace

const QList<OrderStatus::Status> &OrderListLogic::allStatuses()
{
    using S = OrderStatus::Status;
    // Built once. The order here is that of the status check boxes, not that of the enum.
    static const QList<S> list{S::Aberto, S::Cancelado, S::EmAndamento, S::SaiuEntrega, S::Fechado};
    return list;
}

const std::vector<GridColumn> &OrderListLogic::gridColumns()
{
    using namespace ColumnFormats;
    static const std::vector<GridColumn> columns{
        text(QStringLiteral("PED_CODIGO"), QStringLiteral("Código")),
        text(QStringLiteral("PED_CODCLI"), QStringLiteral("Cód.Cliente")),
        money(QStringLiteral("PED_TOTAL"), QStringLiteral("Valor Total")),
        money(QStringLiteral("PED_VDESC"), QStringLiteral("V.Desconto")),
        text(QStringLiteral("PED_SITU"), QStringLiteral("Situação")),
        text(QStringLiteral("PED_OBS"), QStringLiteral("Observações")),
        date(QStringLiteral("PED_DATA"), QStringLiteral("Data")),
        text(QStringLiteral("PED_CODENT"), QStringLiteral("Cod.Entregador")),
        text(QStringLiteral("PED_CODREG"), QStringLiteral("Cód.Região")),
        number(QStringLiteral("PED_VENT"), QStringLiteral("V.Entrega"), 2),
        number(QStringLiteral("PED_QENT"), QStringLiteral("Q.Entrega"), 3),
        timeColumn(QStringLiteral("PED_HORAS"), QStringLiteral("Hora Saída")),
        timeColumn(QStringLiteral("PED_HORAT"), QStringLiteral("Hora da Entrega")),
        timeColumn(QStringLiteral("PED_HORA"), QStringLiteral("Hora do Pedido")),
        date(QStringLiteral("PED_DATAS"), QStringLiteral("Data da Saída")),
        date(QStringLiteral("PED_DATAT"), QStringLiteral("Data da Entrega")),
        text(QStringLiteral("CLI_NOME"), QStringLiteral("Nome do Cliente")),
        text(QStringLiteral("ENT_NOME"), QStringLiteral("Entregador")),
        text(QStringLiteral("REG_DESC"), QStringLiteral("Região")),
        money(QStringLiteral("PED_VALORENTREGA"), QStringLiteral("Valor da Entrega")),
        money(QStringLiteral("PED_TROCO"), QStringLiteral("Troco")),
        money(QStringLiteral("PED_VPAGO"), QStringLiteral("Valor Pago")),
        text(QStringLiteral("CLI_FONE"), QStringLiteral("Telefone")),
    };
    return columns;
}

OrderListLogic::OrderListLogic(AppContext &ctx)
    : m_ctx(ctx)
{}

bool OrderListLogic::guarded(const std::function<void()> &read)
{
    // A DbError shows its own message, and any other standard exception shows its what() text in
    // the local 8-bit encoding. In both cases the lists keep whatever the read had filled before
    // it threw.
    try {
        read();
        return true;
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
    } catch (const std::exception &e) {
        m_ctx.messages.error(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool OrderListLogic::show(const QList<OrderStatus::Status> &statuses)
{
    // Each showing starts over: the period is today to today, the ordering is by date, no order is
    // shown alone, and row 0 is selected because no code is kept.
    m_inicial = m_final = m_ctx.clock.today();
    m_ordering = Ordering::DataHora;
    m_statuses = statuses;
    m_alone.clear();
    return guarded([this] { reread(QString()); });
}

bool OrderListLogic::setPeriod(const QDate &inicial, const QDate &final)
{
    m_inicial = inicial;
    m_final = final;
    m_alone.clear();
    return guarded([this] { reread(QString()); });
}

bool OrderListLogic::chooseOrdering(Ordering ordering)
{
    // m_alone is not cleared here, so an order shown alone stays the only row in the new ordering.
    m_ordering = ordering;
    return reload();
}

bool OrderListLogic::setStatuses(const QList<OrderStatus::Status> &statuses)
{
    m_statuses = statuses;
    m_alone.clear();
    return reload();
}

bool OrderListLogic::reloadKeeping(const QString &code)
{
    return guarded([&] { reread(code); });
}

void OrderListLogic::reread(const QString &keep)
{
    // To find `keep`, indexOf may read the rest of a long period, and it calls the callback itself
    // when it does. The callback runs again after the selection is set.
    readCodes();
    const int at = keep.isEmpty() ? -1 : indexOf(keep);
    setCurrent(at >= 0 ? at : 0);
    if (m_onReread)
        m_onReread();
}

QString OrderListLogic::orderingClause() const
{
    switch (m_ordering) {
    case Ordering::Cliente:
        return QStringLiteral("c.CLI_NOme, p.PED_Codigo");
    case Ordering::Situacao:
        return QStringLiteral("p.PED_SITU, p.PED_Codigo");
    case Ordering::DataHora:
        break;
    }
    // Date ascending, and within one date the latest order first.
    return QStringLiteral("p.PED_DATA, p.PED_Hora Descending, p.PED_Codigo");
}

// Binds one parameter per status and returns the In list. Example: Aberto and Fechado set cSitu0
// to "A" and cSitu1 to "F", giving "p.PED_SITU In (:cSitu0,:cSitu1)". An empty status list never
// gets here: readCodes returns before calling it, and searchRows stops on an empty m_codes.
QString OrderListLogic::statusCondition(Params &params) const
{
    QStringList names;
    for (int i = 0; i < m_statuses.size(); ++i) {
        const QString name = QStringLiteral("cSitu%1").arg(i);
        params.set(name, OrderStatus::letter(m_statuses.at(i)));
        names << u':' + name;
    }
    return QStringLiteral("p.PED_SITU In (") + names.join(u',') + u')';
}

void OrderListLogic::readCodes()
{
    m_codes.clear();
    m_index.clear();
    m_rows.clear();
    m_pagesRead.clear();
    m_complete = true;
    // An order shown alone is read whole in one select, so it needs no page read. asList makes it
    // the only code, and the list is left empty when the order has since lost its date or gone.
    if (!m_alone.isEmpty()) {
        keep(m_ctx.db.select(kSelect + QStringLiteral("Where p.PED_Codigo=:cCodigo And p.PED_Data Is Not Null"),
                             {{QStringLiteral("cCodigo"), m_alone}}),
             true);
        return;
    }
    if (m_statuses.isEmpty() || m_inicial > m_final)
        return;
    if (m_ordering != Ordering::DataHora) {
        appendCodes(m_inicial, m_final);
        return;
    }
    // Date first: the first days of the period give the first screen without
    // sorting the rest, which is read when the grid scrolls that far.
    QDate from = m_inicial;
    // The runs grow fourfold: day 1, days 2–5, 6–21, 22–85, 86–341, and so on, each clipped to
    // m_final. The loop stops after the run that brings the count to 500. Because this ordering
    // sorts by date first, runs appended one after another keep the whole list sorted.
    for (qint64 span = 1; from <= m_final && size() < kFirstRead; span *= 4) {
        const QDate to = std::min(from.addDays(span - 1), m_final);
        appendCodes(from, to);
        from = to.addDays(1);
    }
    // m_restFrom is the first day that no run reached. The list is complete once the runs have
    // passed m_final.
    m_restFrom = from;
    m_complete = from > m_final;
}

void OrderListLogic::appendCodes(const QDate &from, const QDate &to)
{
    Params params{{QStringLiteral("dDataIni"), from}, {QStringLiteral("dDataFim"), to}};
    const QString join = m_ordering == Ordering::Cliente
                             ? QStringLiteral(" Left Join Clientes c on (c.CLI_CODIGO=p.PED_CODCLI)")
                             : QString();
    const ResultSet codes =
        m_ctx.db.select(QStringLiteral("Select p.PED_Codigo From PEDIDOS p") + join +
                            QStringLiteral(" Where p.PED_Data between :dDataIni and :dDataFim And ") +
                            statusCondition(params) + QStringLiteral(" Order By ") + orderingClause(),
                        params);
    // indexOf builds the index only when it is empty. Clearing it here makes the next lookup see
    // the appended codes.
    m_index.clear();
    m_codes.reserve(m_codes.size() + size_t(codes.size()));
    for (int i = 0; i < codes.size(); ++i)
        m_codes.push_back(codes.value(i, 0).toString());
}

bool OrderListLogic::fetchRest()
{
    if (m_complete)
        return false;
    appendCodes(m_restFrom, m_final);
    m_complete = true;
    return true;
}

void OrderListLogic::keep(const ResultSet &rows, bool asList)
{
    const int codeColumn = rows.columnIndex(QStringLiteral("PED_CODIGO"));
    for (int r = 0; r < rows.size(); ++r) {
        const QString code = rows.value(r, codeColumn).toString();
        m_rows.insert(code, rows.row(r));
        if (asList)
            m_codes.push_back(code);
    }
}

void OrderListLogic::readPage(int page)
{
    // The page is marked before the select, so each page is queried at most once per list read,
    // even when some of its orders no longer exist.
    m_pagesRead.insert(page);
    // Page n covers rows n*50 to n*50+49, clipped to the list. Example: with 120 codes, page 2 is
    // rows 100–119, bound as :c0 to :c19.
    const int first = page * kPageSize;
    const int last = std::min(size(), first + kPageSize);
    Params params;
    QStringList names;
    for (int i = first; i < last; ++i) {
        const QString name = QStringLiteral("c%1").arg(i - first);
        params.set(name, m_codes[size_t(i)]);
        names << u':' + name;
    }
    keep(m_ctx.db.select(kSelect + QStringLiteral("Where p.PED_Codigo In (") + names.join(u',') + u')', params), false);
}

SqlValue OrderListLogic::value(int row, const QString &column)
{
    if (row < 0 || row >= size())
        return {};
    const QString &code = m_codes[size_t(row)];
    auto found = m_rows.constFind(code);
    // A row that is not cached triggers a read of its page only if that page has not been read
    // yet. This way, rows gone from the database cost no query per cell.
    if (found == m_rows.constEnd() && !m_pagesRead.contains(row / kPageSize)) {
        readPage(row / kPageSize);
        found = m_rows.constFind(code);
    }
    if (found == m_rows.constEnd()) // deleted since the codes were read
        return {};
    return found->value(column);
}

void OrderListLogic::setCurrent(int row) { m_current = row >= 0 && row < size() ? row : (m_codes.empty() ? -1 : 0); }

QString OrderListLogic::codeAt(int row) const { return row >= 0 && row < size() ? m_codes[size_t(row)] : QString(); }

int OrderListLogic::indexOf(const QString &code)
{
    const auto build = [this] {
        if (m_index.isEmpty())
            for (int i = 0; i < size(); ++i)
                m_index.insert(m_codes[size_t(i)], i);
    };
    build();
    // A code not among those held makes a long period read its rest. The index is then rebuilt and
    // the grid told that its rows changed. The result is -1 when the code is still absent.
    if (!m_index.contains(code) && fetchRest()) {
        build();
        if (m_onReread)
            m_onReread();
    }
    return m_index.value(code, -1);
}

bool OrderListLogic::search(SearchKind kind, QString &text)
{
    bool found = false;
    guarded([&] { found = searchRows(kind, text); });
    return found;
}

bool OrderListLogic::searchRows(SearchKind kind, QString &text)
{
    if (kind == SearchKind::CodigoPedido) {
        text = Funcoes::completaZeros(text.trimmed(), 8);
        const bool exists = !m_ctx
                                 .db
                                 // an order still being taken has no date yet and is never listed
                                 .select(QStringLiteral("Select PED_Codigo From Pedidos Where PED_Codigo=:cCodigo "
                                                        "And PED_Data Is Not Null"),
                                         {{QStringLiteral("cCodigo"), text}})
                                 .isEmpty();
        if (!exists)
            return false;
        // An order still outside the list, after any rest has been read, becomes the only row:
        // m_alone makes readCodes read just that order.
        if (indexOf(text) < 0) {
            m_alone = text;
            reread(text);
        }
        setCurrent(indexOf(text));
        return true;
    }
    if (m_codes.empty())
        return false;
    // The matching orders of the list, whichever comes first in it.
    Params params{{QStringLiteral("dDataIni"), m_inicial},
                  {QStringLiteral("dDataFim"), m_final},
                  {QStringLiteral("cBusca"), text}};
    const QString column =
        kind == SearchKind::NomeCliente ? QStringLiteral("c.CLI_Nome") : QStringLiteral("c.CLI_Fone");
    QString where;
    if (!m_alone.isEmpty()) {
        where = QStringLiteral("p.PED_Codigo=:cCodigo");
        params.set(QStringLiteral("cCodigo"), m_alone);
    } else {
        where = QStringLiteral("p.PED_Data between :dDataIni and :dDataFim And ") + statusCondition(params);
    }
    // Repeats the list's own filter, or the lone order's code. The plain Join means orders without
    // a customer never match.
    const ResultSet rows = m_ctx.db.select(
        QStringLiteral("Select p.PED_Codigo From PEDIDOS p Join Clientes c on (c.CLI_CODIGO=p.PED_CODCLI) Where ") +
            where + QStringLiteral(" And ") + column + QStringLiteral(" Starting With :cBusca"),
        params);
    // Of several matches, the one listed first wins. Example: matches at rows 40 and 12 select row
    // 12.
    int best = -1;
    for (int i = 0; i < rows.size(); ++i) {
        // indexOf may read the rest of a long period, so a match beyond the first runs is still
        // found.
        const int at = indexOf(rows.value(i, 0).toString());
        if (at >= 0 && (best < 0 || at < best))
            best = at;
    }
    if (best < 0)
        return false;
    setCurrent(best);
    return true;
}

QString OrderListLogic::entryMode(EntryButton button)
{
    switch (button) {
    case EntryButton::Novo:
        return QStringLiteral("Inclui");
    case EntryButton::Altera:
        return QStringLiteral("Altera");
    case EntryButton::Consulta:
        break;
    }
    return QStringLiteral("Consulta");
}

bool OrderListLogic::mayOpenEntry(EntryButton button)
{
    bool may = false;
    guarded([&] { may = entryAllowed(button); });
    return may;
}

bool OrderListLogic::entryAllowed(EntryButton button)
{
    // Indexed by the enum's value, so the array must keep the order Novo, Altera, Consulta.
    static const QString gates[] = {Modulo::PedidosNovo, Modulo::PedidosAltera, Modulo::PedidosConsulta};
    if (Funcoes::permissionGate(m_ctx, gates[int(button)]) != Funcoes::Gate::Allowed)
        return false;
    if (button == EntryButton::Novo)
        return true;
    const QString code = currentCode();
    if (code.isEmpty())
        return false;
    if (button == EntryButton::Altera) {
        // The status is read again from the database rather than from the cached row, so a change
        // made elsewhere is seen. A deleted order gets the same refusal as an order that is not
        // open.
        const ResultSet rows = m_ctx.db.select(QStringLiteral("Select PED_SITU From Pedidos Where PED_Codigo=:cCodigo"),
                                               {{QStringLiteral("cCodigo"), code}});
        if (rows.isEmpty() ||
            OrderStatus::fromLetter(rows.first().text(QStringLiteral("PED_SITU"))) != OrderStatus::Status::Aberto) {
            m_ctx.messages.error(QStringLiteral("Somente Pedidos em Aberto que podem ser Alterados"));
            return false;
        }
    }
    return true;
}
