/*
 * Adds customer rules to RecordDataLogic. Every opening goes through setRequest, which records who
 * asked and clears the previous hand-back. prepared fills telephone 1 for openings from order
 * entry, and leaveName copies the name into the contact. saved records what goes back to order
 * entry and decides whether the list reloads or the window closes.
 */
#include "registers/CustomerLogic.h"

#include "registers/CustomerRegister.h"

namespace {

const QString kNome = QStringLiteral("CLI_NOME");
const QString kContato = QStringLiteral("CLI_CONTATO");
const QString kFone = QStringLiteral("CLI_FONE");

} // namespace

CustomerLogic::CustomerLogic(AppContext &ctx)
    : RecordDataLogic(ctx, CustomerRegister::data())
{
    clear();
}

void CustomerLogic::setRequest(const CustomerRequest &request)
{
    m_request = request;
    // Clearing the hand-back here means handedBack after a showing reports only that showing's
    // insert.
    m_handBack.reset();
    RecordDataLogic::open(request.modo, request.code);
}

void CustomerLogic::prepared()
{
    // The telephone the customer calls from becomes telephone 1.
    if (m_request.caller == Caller::OrderEntry)
        setField(kFone, m_request.orderTelephone);
}

void CustomerLogic::leaveName()
{
    // In any mode other than add or change, the contact stays as it is.
    if (modo() != Modo::Inclui && modo() != Modo::Altera)
        return;
    const QString nome = field(kNome);
    if (!nome.trimmed().isEmpty())
        setField(kContato, nome.left(20));
}

RecordSaveResult CustomerLogic::saved(RecordSave::Write write, const RecordSave::Outcome &outcome)
{
    const bool fromOrders = m_request.caller == Caller::OrderEntry;
    // Only an insert from order entry hands something back: the saved telephone when order entry
    // asked through its telephone field, the new code otherwise.
    if (write == RecordSave::Write::Insert && fromOrders)
        m_handBack = HandBack{m_request.field, m_request.field == OrderField::Telephone ? field(kFone) : outcome.code};
    RecordSaveResult result = RecordDataLogic::saved(write, outcome);
    // Saves from order entry never reload the list. Only an insert decides closing, closing when
    // it came from order entry; a change keeps the base result's choice.
    result.reloadList = !fromOrders;
    if (write == RecordSave::Write::Insert)
        result.closeWindow = fromOrders;
    return result;
}
