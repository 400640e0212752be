#pragma once

#include "reports/ReportCatalogue.h"
#include "reports/ReportRequest.h"

#include <QDate>
#include <QString>
#include <memory>

struct AppContext;

// What "Imprimir" (or a product list's menu item) came to: a report to hand
// to the output chooser, nothing with the dialog left open (a refused code,
// a database error, a cancelled reading), or nothing with the dialog closed
// (a report key nobody knows).
struct ReportProduced {
    enum class Next { Choose, Stay, Close };
    Next next = Next::Stay;
    std::shared_ptr<const Report::ListReport> report{};
    QString outputKey{};
};

// The parameter dialogs' logic (period; customer, delivery person or
// product with the period): the code padded and looked up on leaving and
// again at "Imprimir", the dialog's messages, and the report run.
class ReportDialogLogic
{
public:
    enum class Focus { None, Code, InitialDate };

    ReportDialogLogic(AppContext &ctx, Report::DialogKind kind);

    Report::DialogKind kind() const { return m_kind; }
    bool hasCode() const;
    // Set by every opener before showing the dialog (it keeps its last value).
    void setKey(const QString &key) { m_key = key; }
    const QString &key() const { return m_key; }

    QDate dataInicial;
    QDate dataFinal;
    QString code;
    QString name; // the customer's or delivery person's name, the product's description

    // Showing: both dates today, code and name cleared; where the focus starts.
    Focus show();
    // Entering the product code trims it.
    void enterCode();
    // Leaving the code: an empty code is left alone; otherwise it is padded
    // and looked up. False, after the message, when it is not registered (or
    // the database failed): the focus goes back to the code.
    bool leaveCode();
    // "Imprimir": the code checked and looked up again, then the report read
    // (`progress` may cancel it); where the focus goes when it stays.
    ReportProduced imprimir(const Report::ReportProgress &progress = {});
    // The two halves of "Imprimir", so the output can be chosen in between:
    // the code checked (false: the message was shown, the dialog stays) ...
    bool readyToRead();
    // ... then the report read; `firstPage` is told as soon as page 1 exists.
    ReportProduced read(const Report::ReportProgress &progress, const Report::FirstPageReady &firstPage = {});
    Focus focusAfterImprimir() const { return m_focus; }

    // A product list of the menu: no dialog, straight to the chooser.
    static ReportProduced productList(AppContext &ctx, const QString &outputKey,
                                      const Report::ReportProgress &progress = {},
                                      const Report::FirstPageReady &firstPage = {});

private:
    AppContext &m_ctx;
    Report::DialogKind m_kind;
    QString m_key;
    Focus m_focus = Focus::None;
};

// Reads a report and says what comes next; a database error is shown with
// its own text.
ReportProduced produceReport(AppContext &ctx, const QString &key, const Report::ReportParameters &parameters,
                             const Report::ReportProgress &progress, const Report::FirstPageReady &firstPage = {});
