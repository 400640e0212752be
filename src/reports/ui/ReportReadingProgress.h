#pragma once

#include "reports/ReportRequest.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QProgressDialog;
class QWidget;

// While a report's rows are read: after about a second a modal progress
// dialog tells how many came so far and offers "Cancelar"; between steps the
// event loop runs, so the window keeps painting and the button answers.
// Before that second nothing is shown and no input is taken.
class ReportReadingProgress
{
public:
    static constexpr int kShowAfterMs = 1000;

    explicit ReportReadingProgress(QWidget *parent);
    ~ReportReadingProgress();
    ReportReadingProgress(const ReportReadingProgress &) = delete;
    ReportReadingProgress &operator=(const ReportReadingProgress &) = delete;

    // For ReportRequest::run; valid while this object lives.
    Report::ReportProgress callback();
    bool shown() const { return m_dialog != nullptr; }
    // The preview opened while reading: the dialog goes with it and leaves
    // it usable (pages can be turned while the rest arrives).
    void moveInto(QWidget *window);

private:
    bool step(qint64 rows);

    QPointer<QWidget> m_parent;
    Qt::WindowModality m_modality = Qt::ApplicationModal;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};
