/*
 * Turns one order into a printed ticket. It first checks the permission and requires a printer
 * type from 1 to 5, then loads the order. Type 3 hands a page report to the page printer; every
 * other type builds the 80- or 40-column text, encodes it and streams it through a sink built from
 * the configured port setting. The sink factory is injected, so the constructor's caller decides
 * how a port setting becomes a device or a queue. Failures on the text path are reported through
 * the context's message service before false is returned.
 */
#include "orders/TicketPrinting.h"

#include "context/AppContext.h"
#include "context/Clock.h"
#include "access/Funcoes.h"
#include "context/MessageService.h"
#include "context/PrinterIni.h"
#include "context/Session.h"
#include "context/WorkingFiles.h"
#include "orders/TicketData.h"
#include "orders/TicketReport.h"
#include "orders/TicketText.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPrinter.h"

#include <QDir>

namespace {

// A file that cannot be read gives the first two parallel ports.
PrinterIni::Ports configuredPorts()
{
    // An empty search result falls back to the settings file's bare name.
    const QString found = WorkingFiles::find(QDir::currentPath(), WorkingFiles::kPrinter);
    return PrinterIni(found.isEmpty() ? WorkingFiles::kPrinter : found).readPorts().contents;
}

} // namespace

TicketPrinting::TicketPrinting(AppContext &ctx, ReportPrinter &pagePrinter, SinkFactory sinks)
    : m_ctx(ctx)
    , m_pagePrinter(pagePrinter)
    , m_sinks(std::move(sinks))
{}

bool TicketPrinting::print(const QString &codPed)
{
    if (Funcoes::permissionGate(m_ctx, kModulo) != Funcoes::Gate::Allowed)
        return false;
    // After trimming, the type must be one character from "1" to "5": " 3 " passes, while "0", "6"
    // or "12" return false with no message.
    const QString tipo = m_ctx.session.tipoI.trimmed();
    if (tipo.size() != 1 || tipo < QStringLiteral("1") || tipo > QStringLiteral("5"))
        return false;

    // When the order cannot be loaded, no value comes back and this method adds no message of its
    // own.
    std::optional<TicketData> ticket = TicketLoader::loadShowing(m_ctx, codPed);
    if (!ticket)
        return false;
    const bool obs = m_ctx.session.obs == QStringLiteral("S");
    const QDateTime now = m_ctx.clock.now();

    // The page ticket is chosen before the empty-items test, so an order with no items still
    // prints on the page printer.
    if (tipo == QStringLiteral("3"))
        return m_pagePrinter.print(*TicketReport::document(*ticket, obs, now));
    if (ticket->items.empty())
        return false;

    // Types 1 and 2 take the 80-column layout and 4 and 5 the 40-column one. Types 1 and 4 use the
    // LPT1 setting and 2 and 5 use LPT2.
    const bool wide = tipo == QStringLiteral("1") || tipo == QStringLiteral("2");
    const TicketText::Options options{.obs = obs, .nroLin = TicketText::nroLin(m_ctx.session.nroLin)};
    const QStringList lines =
        wide ? TicketText::lines80(*ticket, options, now) : TicketText::lines40(*ticket, options, now);
    const PrinterIni::Ports ports = configuredPorts();
    const QString port = (tipo == QStringLiteral("1") || tipo == QStringLiteral("4")) ? ports.lpt1 : ports.lpt2;
    // Encoding happens before any sink exists, so a character outside Windows-1252 never reaches
    // the printer. The message names the port setting.
    const Win1252::Encoded text = TicketText::encoded(lines);
    if (!text.ok()) {
        m_ctx.messages.warning(kErroImpressao + port + QStringLiteral(" !\rErro:  ") + text.error);
        return false;
    }
    return printText(text.bytes, port);
}

bool TicketPrinting::printText(const QByteArray &bytes, const QString &port)
{
    // A fresh sink is built for each ticket. Open, writes and close run in that order, and the
    // first failure skips the rest.
    std::unique_ptr<TicketSink> sink = m_sinks(port);
    bool ok = sink->open();
    // Line by line, so what a failing printer took stays printed.
    for (qsizetype at = 0; ok && at < bytes.size();) {
        // Every encoded line ends in CR LF, so end lands just past the next one. For "AB\r\nC\r\n"
        // starting at 0, the first chunk is the four bytes "AB\r\n" and at becomes 4.
        const qsizetype end = bytes.indexOf("\r\n", at) + 2;
        ok = sink->write(bytes.mid(at, end - at));
        at = end;
    }
    // close runs only after every write succeeded; for a CUPS sink, close is when the job is
    // actually sent.
    ok = ok && sink->close();
    // The sink's name, such as "cups:QUEUE" or a device path, comes first, then the reason kept in
    // errorText.
    if (!ok)
        m_ctx.messages.warning(kErroImpressao + sink->name() + QStringLiteral(" !\rErro:  ") + sink->errorText());
    return ok;
}
