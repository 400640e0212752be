/*
 * Shows and edits the notes of the order open in order entry, through an OrderNotesLogic built
 * from that order. The constructor builds the memo and the buttons and wires them. prepareShowing
 * must run before each showing: it loads the stored text and, when the logic says the order is not
 * editable, hides saving and clearing. The dialog leaves only through "Gravar" after a successful
 * save or through "Fechar", since reject does nothing.
 */
#include "orders/ui/TfObsPed.h"

#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TMemoV.h"
#include "controls/ui/WindowConventions.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TfObsPed::TfObsPed(OrderEntryLogic &order, QWidget *parent)
    : QDialog(parent)
    , m_logic(order)
{
    setObjectName(QStringLiteral("TfObsPed"));
    setWindowTitle(QStringLiteral("Observações do Pedido"));
    m_text = new TMemoV(this);
    m_text->setMinimumHeight(120);
    m_gravar = new TBitBtnV(QStringLiteral("Gravar"), this);
    m_limpar = new TBitBtnV(QStringLiteral("Limpar"), this);
    m_fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {m_gravar, m_limpar, m_fechar})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    WindowConventions::focusHighlight(this);
    WindowConventions::noTitleBarButtons(this);

    // PED_OBS holds 300 characters; the field takes no more.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_text->toPlainText();
        // Cutting with setPlainText raises textChanged once more; that second pass finds the text
        // within kWidth and stops, so the guard cannot loop.
        if (text.size() > OrderNotesLogic::kWidth)
            m_text->setPlainText(text.left(OrderNotesLogic::kWidth));
    });
    connect(m_gravar, &QPushButton::clicked, this, [this] {
        // A failed save keeps the dialog open with the typed text still in the field.
        if (m_logic.save(m_text->toPlainText()))
            accept();
    });
    connect(m_limpar, &QPushButton::clicked, m_text, &QPlainTextEdit::clear);
    // "Fechar" accepts without saving, so the dialog's result does not tell a caller whether
    // anything was saved.
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);
}

void TfObsPed::prepareShowing()
{
    // Read-only keeps the text readable; with both buttons hidden, "Fechar" is the only action
    // left.
    const bool editable = m_logic.editable();
    m_text->setReadOnly(!editable);
    m_gravar->setVisible(editable);
    m_limpar->setVisible(editable);
    // The stored text also passes through the length guard when it is loaded.
    m_text->setPlainText(m_logic.load());
}

void TfObsPed::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_text->setFocus();
}

// Escape ends here and does nothing, so a key press cannot drop typed notes.
void TfObsPed::reject()
{
    // Left through "Fechar".
}
