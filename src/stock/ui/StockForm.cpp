/*
 * Builds a stock dialog from the logic's field list and carries values between its controls and
 * the logic's members. The constructor makes one editor per field, the code and its lookup button
 * first. It keeps m_editors in the same order as fields(), so one index names both a field and its
 * control. pull() copies what was typed into the logic before each step, push() shows the result,
 * and focusOn() then places the cursor. Each show made from code resets the logic to its defaults.
 */
#include "stock/ui/StockForm.h"

#include "controls/ui/ControlFonts.h"
#include "controls/ui/DatePicker.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/WindowConventions.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/LookupWindow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

StockForm::StockForm(const Shape &shape, std::unique_ptr<StockFormLogic> logic, LookupWindow &lookup, QWidget *parent)
    : QDialog(parent)
    , m_logic(std::move(logic))
{
    setWindowTitle(shape.caption);
    WindowConventions::noTitleBarButtons(this);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(shape.title, this);
    heading->setFont(ControlFonts::bold(12));
    layout->addWidget(heading);
    m_form = new QFormLayout;
    layout->addLayout(m_form);

    // fields() must hold at least the code field, because front() is read without a check.
    const std::vector<StockField> &fields = m_logic->fields();
    const FieldDescription &codeField = fields.front().description;
    m_code = new TEditV(this, Qt::AlignRight);
    m_code->setObjectName(codeField.column);
    m_code->setMaxLength(codeField.width);
    m_lookup = new QToolButton(this);
    m_lookup->setObjectName(QStringLiteral("BuscaProduto"));
    m_lookup->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_lookup->setFocusPolicy(Qt::NoFocus);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(m_code);
    codeRow->addWidget(m_lookup);
    codeRow->addStretch();
    m_form->addRow(codeField.label, codeRow);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(text);
        // Not auto-default, so Enter in a field is not turned into a press of a button that became
        // the dialog's default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_gravar = button(QStringLiteral("Gravar"));
    m_limpa = button(QStringLiteral("Limpa"));
    m_fechar = button(QStringLiteral("Fechar"));
    layout->addLayout(buttons);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
    WindowConventions::enterMovesOn(this);

    // The code sits at index 0 and every other field is appended in turn, which keeps m_editors
    // aligned with fields(). The tab chain and the steps are wired only once every editor exists.
    m_editors.push_back(m_code);
    for (auto f = fields.begin() + 1; f != fields.end(); ++f)
        m_editors.push_back(addField(f->description, shape.plainFigures));
    chainTabOrder();
    // A product's description and the field labels read whole.
    setMinimumWidth(560);
    WindowConventions::focusHighlight(this);
    connectSteps(lookup, shape.origem);
}

// Picks the editor by kind: a date picker, a multi-line memo, or a line edit. Unless plainFigures
// is set, a number line edit is formatted as money, percentage, quantity or whole number and
// right-aligned. A width of 0 or less keeps the default length.
QWidget *StockForm::addField(const FieldDescription &f, bool plainFigures)
{
    using Kind = FieldDescription::Kind;
    QWidget *editor = nullptr;
    if (f.kind == Kind::Date) {
        editor = DatePicker::make(this, f.column);
    } else if (f.kind == Kind::Memo) {
        auto *memo = new QPlainTextEdit(this);
        memo->setReadOnly(f.shownOnly);
        editor = memo;
    } else {
        auto *line = new TEditV(this);
        if (f.isNumber() && !plainFigures) {
            if (f.kind == Kind::Money)
                line->makeMoney();
            else if (f.kind == Kind::Percentage)
                line->makePercentage();
            else if (f.kind == Kind::Quantity)
                line->makeQuantity();
            else
                line->makeWhole();
            line->setAlignment(Qt::AlignRight);
        }
        if (f.width > 0)
            line->setMaxLength(f.width);
        line->setReadOnly(f.shownOnly);
        editor = line;
    }
    editor->setObjectName(f.column);
    // Shown only: skipped by Tab and Enter.
    if (f.shownOnly)
        editor->setFocusPolicy(Qt::NoFocus);
    m_form->addRow(f.label, editor);
    return editor;
}

// For example, code, a shown-only description, quantity and date give the order code, quantity,
// date, Gravar, Limpa, Fechar.
void StockForm::chainTabOrder()
{
    // Only the fields a person types in are chained: ordering a shown-only
    // field (no focus) after the code made Enter leap from the code to "Gravar".
    QWidget *previous = m_code;
    for (QWidget *w : m_editors) {
        if (w == m_code || w->focusPolicy() == Qt::NoFocus)
            continue;
        setTabOrder(previous, w);
        previous = w;
    }
    for (QWidget *b :
         {static_cast<QWidget *>(m_gravar), static_cast<QWidget *>(m_limpa), static_cast<QWidget *>(m_fechar)}) {
        setTabOrder(previous, b);
        previous = b;
    }
}

// Compares columns without regard to case and returns the editor at the same index, or null when
// no field has that column.
QWidget *StockForm::field(const QString &column) const
{
    const std::vector<StockField> &fields = m_logic->fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].description.column.compare(column, Qt::CaseInsensitive) == 0)
            return m_editors[i];
    return nullptr;
}

// Shown-only fields are skipped, so the controls never overwrite what the logic loaded into them.
// Text is read only from line editors.
void StockForm::pull()
{
    const std::vector<StockField> &fields = m_logic->fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const StockField &f = fields[i];
        if (f.description.shownOnly)
            continue;
        if (f.date)
            *f.date = static_cast<QDateEdit *>(m_editors[i])->date();
        else if (auto *line = qobject_cast<QLineEdit *>(m_editors[i]))
            *f.text = line->text();
    }
}

// Writes every field, shown-only ones included, because those are how the logic shows a loaded
// product.
void StockForm::push()
{
    const std::vector<StockField> &fields = m_logic->fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const StockField &f = fields[i];
        if (f.date)
            static_cast<QDateEdit *>(m_editors[i])->setDate(*f.date);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(m_editors[i]))
            memo->setPlainText(*f.text);
        else if (auto *line = qobject_cast<QLineEdit *>(m_editors[i]))
            line->setText(*f.text);
    }
}

void StockForm::connectSteps(LookupWindow &lookup, const QString &origem)
{
    // The product lookup (F5 or its button) hands its code back under `origem`.
    LookupCodeField::attach({.field = m_code,
                             .button = m_lookup,
                             .origem = origem,
                             .lookup = [&lookup]() -> LookupWindow & { return lookup; },
                             .leave = [this]() -> QWidget * {
                                 // The logic gets the typed code before checking it, and push()
                                 // then shows what it loaded or cleared. Returning the code field
                                 // sends the focus back after a refusal; null lets it move on.
                                 pull();
                                 const bool ok = m_logic->leaveCode();
                                 push();
                                 return ok ? nullptr : m_code;
                             }});
    connect(m_gravar, &QPushButton::clicked, this, [this] {
        pull();
        const bool saved = m_logic->save();
        push();
        // After a commit the cursor returns to the code for the next movement; otherwise the logic
        // decides where it goes.
        focusOn(saved ? StockFocus::Code : m_logic->focusAfterSave());
    });
    connect(m_limpa, &QPushButton::clicked, this, [this] {
        // Nothing is pulled first, since the reset discards whatever was typed.
        m_logic->clear();
        push();
        focusOn(StockFocus::Code);
    });
}

void StockForm::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, such as restoring a minimized window, and
    // keeps what was typed; a show made from code starts at the defaults.
    if (!event->spontaneous()) {
        m_logic->clear();
        push();
        focusOn(StockFocus::Code);
    }
    QDialog::showEvent(event);
}

void StockForm::focusOn(StockFocus focus)
{
    // Quantity needs a field whose column matches kQuantity; any other focus value leaves the
    // focus where it is.
    if (focus == StockFocus::Code)
        m_code->setFocus();
    else if (focus == StockFocus::Quantity)
        field(StockFields::kQuantity)->setFocus();
}
