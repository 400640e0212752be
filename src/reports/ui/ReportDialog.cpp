/*
 * Builds a report's parameter dialog and keeps its widgets and ReportDialogLogic in step. Every
 * action follows the same order: pull copies the dates and the code into the logic, the logic
 * decides, push writes the dates, code and name back, and focusOn moves focus where the logic
 * says. Showing the dialog resets it through the logic. Imprimir reads the report through the
 * output chooser and closes the dialog unless the run asks it to stay.
 */
#include "reports/ui/ReportDialog.h"

#include "controls/ui/ControlFonts.h"
#include "controls/ui/DatePicker.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/TLabelV.h"
#include "controls/ui/WindowConventions.h"
#include "controls/ui/FocusWatch.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/LookupWindow.h"
#include "reports/ui/TfTela_Impressora.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {} // namespace

ReportDialog::ReportDialog(AppContext &ctx, const ReportDialogDescription &description, LookupWindow *lookup,
                           TfTela_Impressora &chooser, QWidget *parent)
    : QDialog(parent)
    , m_logic(ctx, description.kind)
    , m_chooser(chooser)
{
    setObjectName(description.name);
    setWindowTitle(description.caption);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(description.heading, this);
    heading->setFont(ControlFonts::bold(12));
    layout->addWidget(heading);

    auto *grid = new QGridLayout;
    int row = 0;
    // The code row, its search button and the read-only name exist only when the logic has a code;
    // otherwise they stay null, and every later use checks m_code first.
    if (m_logic.hasCode()) {
        m_code = new TEditV(this, description.codeRightAligned ? Qt::AlignRight : Qt::AlignLeft);
        m_code->setObjectName(description.codeField);
        m_code->setMaxLength(description.codeWidth);
        m_search = new QToolButton(this);
        m_search->setObjectName(QStringLiteral("btBusca"));
        m_search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        // The search button and the name take no focus, so Tab skips them.
        m_search->setFocusPolicy(Qt::NoFocus);
        m_name = new TEditV(this);
        m_name->setObjectName(QStringLiteral("edNome"));
        m_name->setReadOnly(true);
        m_name->setFocusPolicy(Qt::NoFocus);
        m_name->setMinimumWidth(260);
        auto *codeRow = new QHBoxLayout;
        codeRow->addWidget(m_code);
        codeRow->addWidget(m_search);
        codeRow->addStretch();
        grid->addWidget(new TLabelV(QStringLiteral("Código"), this), row, 0);
        grid->addLayout(codeRow, row++, 1);
        grid->addWidget(new TLabelV(description.nameLabel, this), row, 0);
        grid->addWidget(m_name, row++, 1);
    }
    m_dataInicial = DatePicker::make(this, QStringLiteral("dtInicial"));
    m_dataFinal = DatePicker::make(this, QStringLiteral("dtFinal"));
    grid->addWidget(new TLabelV(QStringLiteral("Data Inicial:"), this), row, 0);
    grid->addWidget(m_dataInicial, row++, 1, Qt::AlignLeft);
    grid->addWidget(new TLabelV(QStringLiteral("Data Final:"), this), row, 0);
    grid->addWidget(m_dataFinal, row++, 1, Qt::AlignLeft);
    layout->addLayout(grid);

    m_imprimir = new TBitBtnV(QStringLiteral("Imprimir"), this);
    m_fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {m_imprimir, m_fechar}) {
        b->setAutoDefault(false); // Enter never presses "Imprimir"
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    // When there is a code field, it comes first in the Tab order.
    if (m_code)
        setTabOrder(m_code, m_dataInicial);
    setTabOrder(m_dataInicial, m_dataFinal);
    setTabOrder(m_dataFinal, m_imprimir);
    setTabOrder(m_imprimir, m_fechar);

    WindowConventions::noTitleBarButtons(this);
    WindowConventions::focusHighlight(this);
    if (description.enterMovesOn)
        WindowConventions::enterMovesOn(this);

    if (m_code) {
        // Entering the code field lets the logic note the code, going through pull and push like
        // every other action.
        FocusWatch::onEnter(m_code, [this] {
            pull();
            m_logic.enterCode();
            push();
        });
        LookupCodeField::attach({.field = m_code,
                                 .button = m_search,
                                 .origem = description.origem,
                                 .lookup = [lookup]() -> LookupWindow & { return *lookup; },
                                 .leave = [this]() -> QWidget * {
                                     // While Imprimir runs, leaving the field is not checked;
                                     // returning null lets focus go anywhere.
                                     if (m_running)
                                         return nullptr;
                                     pull();
                                     const bool ok = m_logic.leaveCode();
                                     push();
                                     // A rejected code keeps focus in the code field; an accepted
                                     // one lets focus move on.
                                     return ok ? nullptr : m_code;
                                 }});
    }
    connect(m_imprimir, &QPushButton::clicked, this, &ReportDialog::imprimir);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportDialog::showEvent(QShowEvent *event)
{
    // Only a show the application asks for resets the dialog and sets focus; a spontaneous show
    // from the window system keeps what has been typed.
    if (!event->spontaneous()) {
        const ReportDialogLogic::Focus focus = m_logic.show();
        push();
        focusOn(focus);
    }
    QDialog::showEvent(event);
}

void ReportDialog::imprimir()
{
    // Ignores a second press while a report is still being read.
    if (m_running)
        return;
    m_running = true;
    pull();
    // Close remains the outcome when the key is not in the catalogue, so in that case the dialog
    // simply closes.
    ReportProduced produced{.next = ReportProduced::Next::Close}; // an unknown key
    if (!m_logic.readyToRead()) {
        // Parameters the logic does not accept keep the dialog open.
        produced.next = ReportProduced::Next::Stay;
    } else if (const Report::CatalogueEntry *entry = Report::findReport(m_logic.key())) {
        produced = m_chooser.askThenRead(
            entry->outputKey,
            [this](const Report::ReportProgress &progress, const Report::FirstPageReady &firstPage) {
                // The chooser calls this to read the report, passing in its progress and
                // first-page callbacks.
                return m_logic.read(progress, firstPage);
            },
            this);
    }
    // Writes back to the widgets whatever the read left in the logic.
    push();
    m_running = false;
    if (produced.next == ReportProduced::Next::Stay) {
        focusOn(m_logic.focusAfterImprimir());
        return;
    }
    accept();
}

void ReportDialog::focusOn(ReportDialogLogic::Focus focus)
{
    // Code focuses the code field, which is null when there is no code row, and then nothing gets
    // focus; any other value also focuses nothing.
    QWidget *w = focus == ReportDialogLogic::Focus::Code          ? static_cast<QWidget *>(m_code)
                 : focus == ReportDialogLogic::Focus::InitialDate ? m_dataInicial
                                                                  : nullptr;
    if (w)
        w->setFocus();
}

void ReportDialog::pull()
{
    m_logic.dataInicial = m_dataInicial->date();
    m_logic.dataFinal = m_dataFinal->date();
    if (m_code)
        m_logic.code = m_code->text();
}

void ReportDialog::push()
{
    m_dataInicial->setDate(m_logic.dataInicial);
    m_dataFinal->setDate(m_logic.dataFinal);
    if (m_code) {
        m_code->setText(m_logic.code);
        m_name->setText(m_logic.name);
    }
}
