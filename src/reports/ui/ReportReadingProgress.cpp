/*
 * Shows how far a report's reading has come, but only once it has lasted kShowAfterMs. Each row
 * count reaches step through the callback. The first step after that mark creates the progress
 * dialog, and every step updates its label and runs pending events so "Cancelar" can answer.
 * moveInto moves a dialog that already exists onto the preview and makes it non-modal, and a
 * dialog created later starts that way too.
 */
#include "reports/ui/ReportReadingProgress.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProgressDialog>

ReportReadingProgress::ReportReadingProgress(QWidget *parent)
    : m_parent(parent)
{
    m_clock.start();
}

ReportReadingProgress::~ReportReadingProgress() = default;

Report::ReportProgress ReportReadingProgress::callback()
{
    // Captures this, so the callback must not be called after this object is destroyed.
    return [this](qint64 rows) { return step(rows); };
}

bool ReportReadingProgress::step(qint64 rows)
{
    if (!m_dialog) {
        if (m_clock.elapsed() < kShowAfterMs)
            return true;
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        m_dialog->setObjectName(QStringLiteral("ReportReadingProgress"));
        m_dialog->setWindowTitle(QStringLiteral("Relatório"));
        m_dialog->setCancelButtonText(QStringLiteral("Cancelar"));
        m_dialog->setWindowModality(m_modality);
        m_dialog->setRange(0, 0); // how many rows will come is not known
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->show();
    }
    m_dialog->setLabelText(QStringLiteral("Lendo os registros do relatório...\n%1 linhas lidas")
                               .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(rows)));
    // Lets the dialog paint and the "Cancelar" click be handled; without it, wasCanceled could not
    // turn true while the reading runs.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void ReportReadingProgress::moveInto(QWidget *window)
{
    m_parent = window;
    m_modality = Qt::NonModal;
    if (!m_dialog)
        return;
    m_dialog->hide();
    m_dialog->setParent(window, m_dialog->windowFlags());
    m_dialog->setWindowModality(m_modality);
    m_dialog->show();
}
