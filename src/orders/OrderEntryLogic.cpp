/*
 * Holds one order being entered, changed or viewed. open resets the state and takes one of three
 * paths: openNew allocates a number and inserts a placeholder row marked provisional,
 * openProvisional claims a provisional order left behind, and openExisting reads the row, the
 * customer and the figures. The items are loaded after that. The leave methods check typed number,
 * telephone, customer code and discount, and keep the in-memory customer and totals current.
 * removeItem, deleteEmptyOrder, leaveNumber and finish write in transactions whose conditions
 * match nothing once another station has changed the row; the provisional mark is released when
 * the order is finished, deleted or renumbered.
 */
#include "orders/OrderEntryLogic.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "values/Win1252.h"
#include "orders/OrderFigures.h"
#include "orders/OrderStatus.h"
#include "orders/OrderStore.h"
#include "orders/ProvisionalOrders.h"
#include "registers/TelephoneDigits.h"
#include "stock/StockService.h"

#include <optional>

namespace {

// Shared tail of the failure messages; the database error text is appended after it.
const QString kErro = QStringLiteral(" Tente Novamente !\rErro:  ");
const QString kNaoIncluir = QStringLiteral("Não Consegui Incluir,") + kErro;
const QString kNaoExcluir = QStringLiteral("Não Consegui Excluir,") + kErro;
const QString kNaoGravar = QStringLiteral("Não Consegui Gravar,") + kErro;
const QString kPedidoCadastrado = QStringLiteral("Pedido já Cadastrado, tente outro !");
const QString kSoDigitos = QStringLiteral("O Número do Pedido deve ter somente dígitos (no máximo 8) !");
const QString kMudouOutraEstacao = QStringLiteral("o pedido foi alterado ou excluído em outra estação.");
const QString kDescontoInvalido = QStringLiteral("Desconto inválido, digite somente o valor em R$ !");
const QString kFoneInvalido = QStringLiteral("O Telefone contém caracteres que não podem ser gravados !");

// A letter that is not a known status gives an empty caption.
QString statusCaption(const QString &situ)
{
    const std::optional<OrderStatus::Status> status = OrderStatus::fromLetter(situ);
    return status ? OrderStatus::caption(*status) : QString();
}

// Only the ASCII digits 0–9 pass, and empty text does not.
bool allDigits(const QString &t)
{
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return !t.isEmpty();
}

const Decimal kZero(0, OrderFigures::kMoneyScale);

} // namespace

OrderEntryLogic::OrderEntryLogic(AppContext &ctx)
    : m_ctx(ctx)
{}

QString OrderEntryLogic::caption() const
{
    // Every mode other than Inclui and Altera gets the view caption.
    switch (m_mode) {
    case OrderMode::Inclui:
        return QStringLiteral("Inclusão de Pedido");
    case OrderMode::Altera:
        return QStringLiteral("Alteração de Pedido");
    default:
        return QStringLiteral("Consulta de Pedido");
    }
}

bool OrderEntryLogic::open(OrderMode mode, const QString &code)
{
    // All state is reset before opening, so a failed open shows nothing of the previous order.
    m_mode = mode;
    m_code.clear();
    m_statusText.clear();
    m_numberFrozen = false;
    clearCustomer();
    m_date = m_ctx.clock.today();
    m_time = m_ctx.clock.time();
    m_itemsTotal = m_deliveryValue = m_discount = m_total = kZero;
    m_items = ResultSet();
    // Inclui with an empty code starts a new order, and Inclui with a code finishes a provisional
    // one. Any other mode opens an existing order by its code.
    const bool ok = mode != OrderMode::Inclui ? openExisting(code) : code.isEmpty() ? openNew() : openProvisional(code);
    if (ok) {
        try {
            // The items are read only after a successful open; if this read fails, the order stays
            // open with no items shown and open still returns true.
            m_items = OrderStore::items(m_ctx.db, m_code);
        } catch (const DbError &e) {
            m_ctx.messages.warning(QStringLiteral("Erro,") + kErro + e.message());
        }
    }
    return ok;
}

bool OrderEntryLogic::openNew()
{
    m_statusText = QStringLiteral("Fazendo Pedido");
    QString failure;
    // At most kAllocationAttempts tries. Only a constraint violation, meaning the number was taken
    // first, leads to another try; any other error stops at once.
    for (int attempt = 1; attempt <= OrderStore::kAllocationAttempts; ++attempt) {
        QString marked;
        try {
            Transaction tx(m_ctx.db);
            const QString code = OrderStore::nextOrderCode(tx);
            // Marked before the row is seen: a provisional order nobody marks is a dead workstation's.
            marked = code;
            ProvisionalOrders::mark(tx, code);
            // The placeholder row is inserted without PED_Data. writeFinished's new-order update
            // and deleteEmptyOrder both require that date to be null.
            m_ctx.db.execute(tx,
                             QStringLiteral("Insert into Pedidos (PED_Codigo, PED_Situ, PED_Total)\n"
                                            "Values (:cCodigo, :cSitu, 0)"),
                             {{"cCodigo", code}, {"cSitu", OrderStatus::letter(OrderStatus::Status::Fechado)}});
            tx.commit();
            m_code = code;
            return true;
        } catch (const DbError &e) {
            // If the failure came after mark, the mark is undone through the connection, outside
            // the failed transaction.
            if (!marked.isEmpty())
                ProvisionalOrders::unmark(m_ctx.db, marked);
            // Another workstation took the number between our maximum and our insert.
            failure = e.message();
            if (e.category() != DbError::Category::ConstraintViolation)
                break;
        }
    }
    m_ctx.messages.warning(kNaoIncluir + failure);
    return false;
}

bool OrderEntryLogic::openProvisional(const QString &code)
{
    // A dead workstation's order: finished here as a new one, keeping its
    // number and items; its date and time are those of finishing.
    ProvisionalOrders::Logic provisional(m_ctx);
    // If the claim fails, nothing was opened, so there is nothing to release.
    if (!provisional.claim(code))
        return false;
    if (!openExisting(code)) {
        // If the claimed order cannot be read, the mark is dropped so it is not left held.
        ProvisionalOrders::unmark(m_ctx.db, code);
        return false;
    }
    m_statusText = QStringLiteral("Fazendo Pedido");
    // These overwrite the date and time that openExisting just read from the row.
    m_date = m_ctx.clock.today();
    m_time = m_ctx.clock.time();
    return true;
}

bool OrderEntryLogic::openExisting(const QString &code)
{
    try {
        const ResultSet rows =
            m_ctx.db.select(QStringLiteral("Select * From Pedidos Where PED_Codigo=:cCodigo"), {{"cCodigo", code}});
        if (rows.isEmpty()) {
            m_ctx.messages.error(QStringLiteral("Pedido não encontrado: ") + code);
            return false;
        }
        const Row order = rows.first();
        m_code = order.text("PED_CODIGO");
        // An existing order's number is frozen from the start.
        m_numberFrozen = true;
        // When the date or time is null, the clock values set by open are kept.
        if (!order["PED_DATA"].isNull())
            m_date = order["PED_DATA"].toDate();
        if (!order["PED_HORA"].isNull())
            m_time = order["PED_HORA"].toTime();
        m_statusText = statusCaption(order.text("PED_SITU"));
        m_customer.code = order.text("PED_CODCLI");
        // keepTelephone false shows the customer's CLI_FONE. If the customer row is gone, only the
        // code is kept.
        if (!m_customer.code.isEmpty()) {
            const ResultSet cli = m_ctx.db.select(QStringLiteral("Select * From Clientes Where CLI_Codigo=:cCodCli"),
                                                  {{"cCodCli", m_customer.code}});
            if (!cli.isEmpty())
                fillCustomer(cli.first(), false);
        }
        m_itemsTotal = OrderStore::itemsTotal(m_ctx.db, m_code);
        // The delivery value is rebuilt from the stored quantity and fee, but the total is taken
        // as stored and not recomputed.
        m_deliveryValue = OrderFigures::deliveryTotal(order["PED_QENT"].toDecimal(), order["PED_VENT"].toDecimal());
        m_discount = OrderFigures::money(order["PED_DESCONTO"].toDecimal());
        m_total = OrderFigures::money(order["PED_TOTAL"].toDecimal());
        return true;
    } catch (const DbError &e) {
        m_ctx.messages.warning(QStringLiteral("Erro,") + kErro + e.message());
        return false;
    }
}

bool OrderEntryLogic::leaveNumber(const QString &typed)
{
    // When the number cannot be edited, or the field is empty, focus moves on with nothing
    // changed.
    if (!numberEditable())
        return true;
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return true;
    if (!allDigits(t) || t.size() > OrderStore::kCodeWidth) {
        m_ctx.messages.error(kSoDigitos);
        return false;
    }
    // The typed digits are padded with zeros to kCodeWidth before comparing, so "123" and its
    // zero-padded form are the same number.
    const QString wanted = Funcoes::completaZeros(t, OrderStore::kCodeWidth);
    if (wanted == m_code)
        return true;

    std::optional<QString> failure;
    bool taken = false;
    try {
        Transaction tx(m_ctx.db);
        // The wanted number is marked inside the transaction, so it is provisional as soon as the
        // row takes it.
        ProvisionalOrders::mark(tx, wanted);
        // The rename only matches a placeholder with no PED_Data and no items, so an order that
        // already has items keeps its number.
        const qint64 n =
            m_ctx.db.execute(tx,
                             QStringLiteral("Update Pedidos SET PED_Codigo=:cNovo Where PED_Codigo=:cCodigo "
                                            "And PED_Situ='F' And PED_Data Is Null "
                                            "And Not Exists (Select 1 From IPedidos Where IPD_CodPed=:cCodigo)"),
                             {{"cNovo", wanted}, {"cCodigo", m_code}});
        // On success, the old number's mark is released and the items are re-read under the new
        // code.
        if (n == 1) {
            tx.commit();
            ProvisionalOrders::unmark(m_ctx.db, m_code);
            m_code = wanted;
            reloadItems();
            return true;
        }
        // An update of zero rows means the placeholder changed at another station.
        failure = kMudouOutraEstacao;
    } catch (const DbError &e) {
        // A constraint violation means another order already holds the wanted number, which gets
        // its own message.
        if (e.category() == DbError::Category::ConstraintViolation)
            taken = true;
        else
            failure = e.message();
    }
    // On every failure path, the wanted number's mark is released.
    ProvisionalOrders::unmark(m_ctx.db, wanted);
    if (taken)
        m_ctx.messages.error(kPedidoCadastrado);
    else
        m_ctx.messages.warning(kNaoIncluir + *failure);
    return false;
}

void OrderEntryLogic::clearCustomer() { m_customer = Customer{}; }

void OrderEntryLogic::fillCustomer(const Row &row, bool keepTelephone)
{
    // The telephone is saved before the overwrite, so keepTelephone can keep the number the
    // operator typed, which may have matched a second phone or the mobile instead of CLI_FONE.
    const QString fone = m_customer.fone;
    m_customer.code = row.text("CLI_CODIGO");
    m_customer.fone = keepTelephone ? fone : row.text("CLI_FONE");
    m_customer.nome = row.text("CLI_NOME");
    m_customer.ender = row.text("CLI_ENDER");
    m_customer.numero = row.text("CLI_NUMERO");
    m_customer.comple = row.text("CLI_COMPLE");
    m_customer.bairro = row.text("CLI_BAIRRO");
    m_customer.cid = row.text("CLI_CID");
    m_customer.uf = row.text("CLI_UF");
}

OrderEntryLogic::CustomerSearch OrderEntryLogic::notFound(const QString &question, CustomerSearch onYes)
{
    // On yes, the caller's next step (such as Register) is returned; on no, the customer is
    // cleared.
    if (m_ctx.messages.confirm(question))
        return onYes;
    clearCustomer();
    return CustomerSearch::Cleared;
}

OrderEntryLogic::CustomerSearch OrderEntryLogic::leaveTelephone(const QString &fone)
{
    if (!customerEditable() || fone.trimmed().isEmpty())
        return CustomerSearch::Nothing;
    // Text that cannot be written is refused before any query runs.
    if (Win1252::firstUnencodable(fone)) {
        m_ctx.messages.error(kFoneInvalido);
        return CustomerSearch::Refused;
    }
    // The typed number is kept even when no customer matches, so a registration started from here
    // can use it.
    m_customer.fone = fone;
    ResultSet rows;
    try {
        rows = m_ctx.db.select(QStringLiteral("Select * From Clientes Where CLI_Fone=:cFone or CLI_Fone2=:cFone "
                                              "or CLI_Fone3=:cFone or CLI_Celular=:cFone"),
                               {{"cFone", fone}});
    } catch (const DbError &e) {
        m_ctx.messages.warning(QStringLiteral("Erro,") + kErro + e.message());
        return CustomerSearch::Refused;
    }
    // The list of matches is filled only when several customers match; in every other case it
    // stays empty.
    m_telephoneMatches.clear();
    if (rows.isEmpty()) {
        try {
            rows = byTelephoneDigits(fone);
        } catch (const DbError &e) {
            m_ctx.messages.warning(QStringLiteral("Erro,") + kErro + e.message());
            return CustomerSearch::Refused;
        }
    }
    // With no match on either the exact text or the digits, the operator is offered a
    // registration.
    if (rows.isEmpty())
        return notFound(QStringLiteral("Cliente não Cadastrado, deseja Cadastrar ?"), CustomerSearch::Register);
    // The match codes are kept in row order, so the caller can let the operator choose one.
    if (rows.size() > 1) {
        for (int i = 0; i < rows.size(); ++i)
            m_telephoneMatches << rows.value(i, QStringLiteral("CLI_CODIGO")).toString();
        return CustomerSearch::Several;
    }
    fillCustomer(rows.first(), true);
    return CustomerSearch::Found;
}

ResultSet OrderEntryLogic::byTelephoneDigits(const QString &fone) const
{
    // The exact text missed: the same number typed another way (separators,
    // area code, a leading 9) still meets the stored one through its digits.
    const QString key = TelephoneDigits::key(fone);
    // Text with no digit key returns empty without querying, which the caller treats as not found.
    if (key.isEmpty())
        return {};
    QStringList any;
    // One equality per telephone column, joined with "or", all bound to the same key parameter.
    for (const char *column : TelephoneDigits::kColumns)
        any << TelephoneDigits::sqlKey(QString::fromLatin1(column)) + QStringLiteral(" = :cDigitos");
    return m_ctx.db.select(QStringLiteral("Select * From Clientes Where ") + any.join(QStringLiteral(" or ")) +
                               QStringLiteral(" Order By CLI_Nome"),
                           {{"cDigitos", key}});
}

OrderEntryLogic::CustomerSearch OrderEntryLogic::leaveCustomerCode(const QString &typed)
{
    const QString t = typed.trimmed();
    if (!customerEditable() || t.isEmpty())
        return CustomerSearch::Nothing;
    // Codes are padded with zeros to 10 characters. A code Win1252 cannot encode skips the query
    // and is handled as not found.
    const QString code = Funcoes::completaZeros(t, 10);
    ResultSet rows;
    if (!Win1252::firstUnencodable(code)) {
        try {
            rows = m_ctx.db.select(QStringLiteral("Select * From Clientes Where CLI_Codigo=:cCodCli"),
                                   {{"cCodCli", code}});
        } catch (const DbError &e) {
            m_ctx.messages.warning(QStringLiteral("Erro,") + kErro + e.message());
            return CustomerSearch::Refused;
        }
    }
    if (rows.isEmpty())
        return notFound(QStringLiteral("Cliente não Cadastrado, deseja Cadastrar um novo Cliente ?"),
                        CustomerSearch::Register);
    fillCustomer(rows.first(), false);
    return CustomerSearch::Found;
}

bool OrderEntryLogic::canChangeCustomer() const
{
    // A customer counts as selected when its code is not blank; the next two checks use the same
    // rule with their own messages.
    if (!m_customer.code.trimmed().isEmpty())
        return true;
    m_ctx.messages.error(
        QStringLiteral("Para alterar os dados de um cliente é necessário primeiro selecionar um cliente no pedido."));
    return false;
}

bool OrderEntryLogic::canViewCustomer() const
{
    if (!m_customer.code.trimmed().isEmpty())
        return true;
    m_ctx.messages.error(QStringLiteral(
        "Para consultar os demais dados de um cliente é necessário primeiro selecionar um cliente no pedido."));
    return false;
}

bool OrderEntryLogic::canOpenDelivery() const
{
    if (!m_customer.code.trimmed().isEmpty())
        return true;
    m_ctx.messages.error(QStringLiteral("Para Preencher os Dados de Entrega, é preciso preencher os dados do Cliente"));
    return false;
}

void OrderEntryLogic::recomputeTotal()
{
    // The order total always comes from the three in-memory figures, so each of them must be
    // current before this runs.
    m_total = OrderFigures::orderTotal(m_itemsTotal, m_deliveryValue, m_discount);
}

bool OrderEntryLogic::leaveDiscount(const QString &typed)
{
    const auto value = OrderFigures::readTyped(typed);
    // Negative discounts are refused; the discount is not compared with the items total here.
    if (!value || value->isNegative()) {
        m_ctx.messages.error(kDescontoInvalido);
        return false;
    }
    m_discount = OrderFigures::money(*value);
    recomputeTotal();
    return true;
}

void OrderEntryLogic::setDeliveryValue(const Decimal &value)
{
    // DeliveryLogic calls this after a save so that the total shown here includes the new delivery
    // value.
    m_deliveryValue = OrderFigures::money(value);
    recomputeTotal();
}

void OrderEntryLogic::reloadItems()
{
    // If either read fails, the previous items and items total stay, and the total is recomputed
    // from them.
    try {
        m_items = OrderStore::items(m_ctx.db, m_code);
        m_itemsTotal = OrderStore::itemsTotal(m_ctx.db, m_code);
    } catch (const DbError &e) {
        m_ctx.messages.warning(QStringLiteral("Erro,") + kErro + e.message());
    }
    recomputeTotal();
}

bool OrderEntryLogic::startAddingItems()
{
    if (!OrderModeText::writesItems(m_mode)) {
        m_ctx.messages.error(QStringLiteral("Cadastrar Novo Itens somente na Inclusão ou Alteração"));
        return false;
    }
    // Once items may be added, the number is frozen.
    m_numberFrozen = true;
    return true;
}

bool OrderEntryLogic::removeItem(int row)
{
    if (!OrderModeText::writesItems(m_mode)) {
        m_ctx.messages.error(QStringLiteral("Excluir Itens somente na Inclusão ou Alteração"));
        return false;
    }
    // The item is the row the operator selected, as the grid shows it: the
    // items are not read again before, another workstation's change would
    // shift the rows under the selection.
    if (m_items.isEmpty() || row < 0 || row >= m_items.size()) {
        m_ctx.messages.error(QStringLiteral("Nenhum Item para Excluir !"));
        return false;
    }
    // The item's internal code is read before asking for confirmation, so the row chosen is the
    // one the grid showed.
    const std::int64_t codInt = m_items.value(row, "IPD_CODINT").toInt();
    if (!m_ctx.messages.confirm(QStringLiteral("Tem certeza que deseja Excluir esse Item ?")))
        return false;

    // Outcome starts as Failed, so an exception anywhere in the transaction ends as Failed with
    // its message.
    enum class Outcome { Removed, Refused, AlreadyGone, Failed } outcome = Outcome::Failed;
    QString failure;
    try {
        Transaction tx(m_ctx.db);
        // If the order cannot be locked for an item change, the attempt is Refused and nothing is
        // deleted.
        if (!OrderStore::lockForItemChange(tx, m_code)) {
            outcome = Outcome::Refused;
        } else {
            const ResultSet item = m_ctx.db.select(
                tx,
                QStringLiteral(
                    "Select IPD_CodPro, IPD_Quant From IPedidos Where IPD_CodInt=:nCodInt And IPD_CodPed=:cCodPed"),
                {{"nCodInt", codInt}, {"cCodPed", m_code}});
            // The item is read first, so its product and quantity are known for the stock return.
            // A missing item gives zero deleted, which is reported as already removed elsewhere.
            const qint64 deleted =
                item.isEmpty()
                    ? 0
                    : m_ctx.db.execute(
                          tx, QStringLiteral("Delete From IPedidos Where IPD_CodInt=:nCodInt And IPD_CodPed=:cCodPed"),
                          {{"nCodInt", codInt}, {"cCodPed", m_code}});
            if (deleted == 0) {
                outcome = Outcome::AlreadyGone;
            } else {
                // Stock comes back only with the movement that really went.
                if (StockService::deleteMovement(tx, codInt, m_code, StockService::kExit))
                    StockService::changeStockIfStocked(tx, item.value(0, "IPD_CODPRO").toString(),
                                                       item.value(0, "IPD_QUANT").toDecimal());
                tx.commit();
                outcome = Outcome::Removed;
            }
        }
    } catch (const DbError &e) {
        failure = e.message();
    }
    // The items are re-read after every outcome, so the grid matches the database even after a
    // refusal.
    reloadItems();
    switch (outcome) {
    case Outcome::Removed:
        return true;
    case Outcome::Refused:
        m_ctx.messages.error(OrderStore::itemChangeRefusal());
        break;
    case Outcome::AlreadyGone:
        m_ctx.messages.error(QStringLiteral("Este item já foi excluído em outra estação."));
        break;
    case Outcome::Failed:
        m_ctx.messages.warning(kNaoExcluir + failure);
        break;
    }
    return false;
}

bool OrderEntryLogic::deleteEmptyOrder()
{
    // Default failure text, used when the guarded delete matches no row.
    QString failure = kMudouOutraEstacao;
    try {
        Transaction tx(m_ctx.db);
        // Only a placeholder with no date, or an order in the status that writeFinished sets, is
        // deleted, and only while it has no items.
        const qint64 n =
            m_ctx.db.execute(tx,
                             QStringLiteral("Delete From Pedidos Where PED_Codigo=:cCodigo "
                                            "And ((PED_Situ='F' And PED_Data Is Null) Or PED_Situ='A') "
                                            "And Not Exists (Select 1 From IPedidos Where IPD_CodPed=:cCodigo)"),
                             {{"cCodigo", m_code}});
        if (n == 1) {
            tx.commit();
            ProvisionalOrders::unmark(m_ctx.db, m_code);
            return true;
        }
    } catch (const DbError &e) {
        failure = e.message();
    }
    m_ctx.messages.warning(kNaoExcluir + failure);
    return false;
}

bool OrderEntryLogic::writeFinished(QString &error)
{
    // A new order is finished from its placeholder, and a changed order is updated in place.
    const bool isNew = m_mode == OrderMode::Inclui;
    try {
        Transaction tx(m_ctx.db);
        // The figures come from the database: another window may have added
        // items or saved delivery data since this one last looked.
        const Decimal items = OrderStore::itemsTotal(tx, m_code);
        const ResultSet delivery =
            m_ctx.db.select(tx, QStringLiteral("Select PED_QEnt, PED_VEnt From Pedidos Where PED_Codigo=:cCodigo"),
                            {{"cCodigo", m_code}});
        const Decimal deliveryValue =
            delivery.isEmpty()
                ? kZero
                : OrderFigures::deliveryTotal(delivery.value(0, 0).toDecimal(), delivery.value(0, 1).toDecimal());
        // The stored items and delivery are combined with the in-memory discount.
        const Decimal total = OrderFigures::orderTotal(items, deliveryValue, m_discount);

        // The discount goes to both PED_Desconto and PED_VDesc.
        const QString set = QStringLiteral(
            "Update PEDIDOS SET PED_Situ='A', PED_CodCli=:cCodCli, PED_Total=:nTotal, PED_Desconto=:nDesconto, "
            "PED_VDesc=:nDesconto, PED_DescPR='R'");
        Params params{{"cCodCli", m_customer.code}, {"nTotal", total}, {"nDesconto", m_discount}, {"cCodigo", m_code}};
        QString sql;
        // A new order writes its date and time and needs PED_Data still null, so finishing it
        // twice, or after another station did, matches nothing. A changed order must still have
        // the status that this update sets.
        if (isNew) {
            sql = set + QStringLiteral(", PED_Data=:dData, PED_Hora=:tHora Where PED_Codigo=:cCodigo "
                                       "And PED_Situ='F' And PED_Data Is Null");
            params.set("dData", m_date).set("tHora", m_time);
        } else {
            sql = set + QStringLiteral(" Where PED_Codigo=:cCodigo And PED_Situ='A'");
        }
        // Anything but exactly one row leaves the transaction uncommitted and reports the change
        // made elsewhere.
        if (m_ctx.db.execute(tx, sql, params) != 1) {
            error = kMudouOutraEstacao;
            return false;
        }
        // The audit entry is written in the same transaction, so it exists only if the update
        // commits.
        Funcoes::gravaLog(m_ctx, tx, (isNew ? AuditEvent::NovoPedido : AuditEvent::AlteracaoPedido) + m_code);
        tx.commit();
        // The provisional mark is released only after the commit, so a failed finish keeps the
        // number reserved.
        if (isNew)
            ProvisionalOrders::unmark(m_ctx.db, m_code);
        // The in-memory figures take the values just written.
        m_itemsTotal = items;
        m_deliveryValue = deliveryValue;
        m_total = total;
        return true;
    } catch (const DbError &e) {
        error = e.message();
        return false;
    }
}

OrderEntryLogic::FinishResult OrderEntryLogic::finish()
{
    FinishResult result;
    // In modes that do not write items, the result is returned untouched.
    if (!OrderModeText::writesItems(m_mode))
        return result;
    bool hasItems = true;
    try {
        hasItems = !m_ctx.db
                        .select(QStringLiteral("Select First 1 IPD_CodPed From IPedidos Where IPD_CodPed=:cCodigo"),
                                {{"cCodigo", m_code}})
                        .isEmpty();
    } catch (const DbError &e) {
        m_ctx.messages.warning(kNaoGravar + e.message());
        return result;
    }
    // If an order has no items, the operator may delete it; declining leaves it as it is, and
    // nothing is written.
    if (!hasItems) {
        if (m_ctx.messages.confirm(QStringLiteral("Nenhum Produto Incluido nesse pedido, deseja excluir o Pedido ?")))
            result.reloadList = deleteEmptyOrder();
        return result;
    }
    QString error;
    // The list is reloaded only after a successful write; on failure, the error text follows the
    // save-failure prefix.
    if (writeFinished(error))
        result.reloadList = true;
    else
        m_ctx.messages.warning(kNaoGravar + error);
    return result;
}
