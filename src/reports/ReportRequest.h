#pragma once

#include "context/CompanyHeader.h"
#include "reports/ListReport.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class Database;

namespace Report {

// What the parameter dialog hands over: the period and, by dialog, the code
// and the name (description) as it shows them.
struct ReportParameters {
    QDate from{};
    QDate to{};
    QString code{};
    QString name{};
};

struct ReportResult {
    enum class Outcome { Done, Cancelled, Failed, UnknownKey };
    Outcome outcome = Outcome::Failed;
    QString error{};                            // Failed: the database's own text, or the column missing
    std::shared_ptr<const ListReport> report{}; // Done only

    bool done() const { return outcome == Outcome::Done; }
};

// Told how many rows came so far, every `ReportRequest::kProgressRows` rows
// and once at the end; returning false cancels the report (nothing of it is
// kept).
using ReportProgress = std::function<bool(qint64 rowsFetched)>;

// Told once, as soon as the first page is laid out, while the rest of the
// rows still arrive: the report as it is so far, its document growing page
// by page (finished when the run comes back Done). What it is handed must
// not be kept when the run is cancelled or fails.
using FirstPageReady = std::function<void(const std::shared_ptr<const ListReport> &report)>;

// Runs a report of the Relatórios menu: the key's statement with the
// parameters, the rows kept in a compact table as they are fetched and laid
// out into pages as they come, the heading filled. No widget; the windows and the
// command-line tool share it.
class ReportRequest
{
public:
    static constexpr qint64 kProgressRows = 5000;

    // `company` gives the header's name and telephone (the main window's
    // values); `printedAt` the "Data/Hora:" of the footer.
    ReportRequest(Database &db, CompanyHeader company);

    ReportResult run(const QString &key, const ReportParameters &parameters, const QDateTime &printedAt,
                     const ReportProgress &progress = {}, const FirstPageReady &firstPage = {}) const;

private:
    Database &m_db;
    CompanyHeader m_company;
};

} // namespace Report
