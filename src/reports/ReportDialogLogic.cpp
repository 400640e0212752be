/*
 * Drives the report parameter dialogs without widgets. show() resets the dates and the code and
 * says where focus starts, and leaveCode() looks the typed code up and replaces it with the
 * register's code and name. imprimir() checks the fields again before read() hands them to
 * produceReport(), which runs the report request and turns its outcome into what the dialog does
 * next.
 */
#include "reports/ReportDialogLogic.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "context/Session.h"

using Report::DialogKind;

ReportDialogLogic::ReportDialogLogic(AppContext &ctx, DialogKind kind)
    : m_ctx(ctx)
    , m_kind(kind)
{}

bool ReportDialogLogic::hasCode() const
{
    return m_kind == DialogKind::Customer || m_kind == DialogKind::DeliveryPerson || m_kind == DialogKind::Product;
}

ReportDialogLogic::Focus ReportDialogLogic::show()
{
    dataInicial = dataFinal = m_ctx.clock.today();
    code.clear();
    name.clear();
    return hasCode() ? Focus::Code : Focus::InitialDate;
}

// Product codes are stored padded with leading spaces; trimming here makes the field show the bare
// code while it is edited.
void ReportDialogLogic::enterCode()
{
    if (m_kind == DialogKind::Product)
        code = code.trimmed();
}

// Returning false keeps focus in the code field. A database error is shown and leaves the code and
// name as they were.
bool ReportDialogLogic::leaveCode()
{
    if (!hasCode() || code.trimmed().isEmpty())
        return true;
    std::optional<Report::Party> party;
    try {
        party = Report::findParty(m_ctx.db, m_kind, code);
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
        return false;
    }
    if (!party) {
        if (m_kind == DialogKind::Product) {
            // The code stays as typed; the previous product's description goes.
            m_ctx.messages.information(Report::notFoundMessage(m_kind));
            name.clear();
        } else {
            m_ctx.messages.error(Report::notFoundMessage(m_kind));
            code.clear();
            name.clear();
        }
        return false;
    }
    code = party->code;
    name = party->name;
    return true;
}

ReportProduced ReportDialogLogic::imprimir(const Report::ReportProgress &progress)
{
    if (!readyToRead())
        return {};
    return read(progress);
}

// m_focus is cleared first, so it names the code field only when this check fails.
bool ReportDialogLogic::readyToRead()
{
    m_focus = Focus::None;
    const bool empty = code.trimmed().isEmpty();
    // Customer and delivery-person reports require a code; a product report may run without one.
    if (empty && (m_kind == DialogKind::Customer || m_kind == DialogKind::DeliveryPerson)) {
        m_ctx.messages.error(Report::missingMessage(m_kind));
        m_focus = Focus::Code;
        return false;
    }
    // The field may still hold what was typed: padded and looked up again.
    if (empty) {
        name.clear(); // a product report of no product: no lines, zero totals
    } else if (!leaveCode()) {
        m_focus = Focus::Code;
        return false;
    }
    return true;
}

ReportProduced ReportDialogLogic::read(const Report::ReportProgress &progress, const Report::FirstPageReady &firstPage)
{
    // A blank field is sent as a null QString rather than as spaces, so the report receives no
    // code at all.
    const QString sent = code.trimmed().isEmpty() ? QString() : code;
    return produceReport(m_ctx, m_key, {.from = dataInicial, .to = dataFinal, .code = sent, .name = name}, progress,
                         firstPage);
}

ReportProduced ReportDialogLogic::productList(AppContext &ctx, const QString &outputKey,
                                              const Report::ReportProgress &progress,
                                              const Report::FirstPageReady &firstPage)
{
    return produceReport(ctx, outputKey, {}, progress, firstPage);
}

// The company name and phone come from the session for the report heading. Done passes the report
// to the output chooser with the item's output key, which for a product list equals the key given
// here. Failed shows the error, Cancelled returns quietly, and an unknown key closes the dialog.
ReportProduced produceReport(AppContext &ctx, const QString &key, const Report::ReportParameters &parameters,
                             const Report::ReportProgress &progress, const Report::FirstPageReady &firstPage)
{
    using Outcome = Report::ReportResult::Outcome;
    CompanyHeader company;
    company.nome = ctx.session.empNome;
    company.fone = ctx.session.empFone;
    const Report::ReportRequest request(ctx.db, company);
    const Report::ReportResult result = request.run(key, parameters, ctx.clock.now(), progress, firstPage);
    switch (result.outcome) {
    case Outcome::Done:
        return {.next = ReportProduced::Next::Choose,
                .report = result.report,
                .outputKey = Report::findReport(key)->outputKey};
    case Outcome::Failed:
        ctx.messages.error(result.error);
        return {};
    case Outcome::Cancelled:
        return {};
    case Outcome::UnknownKey:
        break;
    }
    return {.next = ReportProduced::Next::Close};
}
