/*
 * Builds the layout that the ledger windows share into a dialog. It holds an optional heading, a
 * filter box with the two dates, the window's own fields and "Filtrar", and an optional box beside
 * the filter. Below these come the grid over the shape's rows and a bottom line of fields and
 * buttons that ends in "Fechar". The shape's hooks run in screen order, and the returned frame
 * hands the window the widgets it wires up.
 */
#include "finance/ui/LedgerWindowFrame.h"

#include "context/MessageService.h"
#include "controls/ui/ControlFonts.h"
#include "controls/ui/DatePicker.h"
#include "controls/ui/WindowConventions.h"
#include "finance/ui/LedgerGrid.h"

#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void LedgerFilter::onDatesRow(QWidget *widget, bool stretches)
{
    // This places widgets on row 0 only; datesRowEnd counts up from 0, so the first call lands in
    // column 0.
    grid->addWidget(widget, 0, datesRowEnd);
    if (stretches)
        grid->setColumnStretch(datesRowEnd, 1);
    ++datesRowEnd;
}

int LedgerFilter::addRow(const QString &caption)
{
    // QGridLayout reports at least one row, so once the dates' row is filled the first added row
    // is 1.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, box), row, 0);
    return row;
}

LedgerWindowFrame LedgerWindowFrame::build(QDialog *window, MessageService &messages, const LedgerWindowShape &shape)
{
    LedgerWindowFrame frame;
    window->setWindowTitle(shape.title);
    WindowConventions::noTitleBarButtons(window);
    auto *layout = new QVBoxLayout(window);
    if (!shape.heading.isEmpty()) {
        auto *heading = new QLabel(shape.heading, window);
        heading->setFont(ControlFonts::bold(12));
        layout->addWidget(heading);
    }

    auto *filtro = new QGroupBox(shape.filterCaption, window);
    // The dates and their captions take columns 0 to 3 of row 0 in creation order, which is also
    // their tab order.
    LedgerFilter filter{.box = filtro, .grid = new QGridLayout(filtro)};
    frame.dataInicial = DatePicker::make(filtro, QStringLiteral("DataInicial"));
    frame.dataFinal = DatePicker::make(filtro, QStringLiteral("DataFinal"));
    filter.onDatesRow(new QLabel(QStringLiteral("Data Inicial:"), filtro));
    filter.onDatesRow(frame.dataInicial);
    filter.onDatesRow(new QLabel(QStringLiteral("Data Final:"), filtro));
    filter.onDatesRow(frame.dataFinal);
    if (shape.filterFields)
        shape.filterFields(filter);
    // Made after filterFields, so it sits after the window's own fields on row 0 and in the tab
    // order.
    frame.filtrar = new QPushButton(QStringLiteral("Filtrar"), filtro);
    frame.filtrar->setAutoDefault(false);
    filter.onDatesRow(frame.filtrar);
    // Without a stretching field the fields keep their width and the room
    // left over goes after the last column.
    const QGridLayout *grid = filter.grid;
    bool stretches = false;
    for (int c = 0; c < grid->columnCount(); ++c)
        stretches = stretches || grid->columnStretch(c) > 0;
    if (!stretches) {
        const int spare = grid->columnCount();
        filter.grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, spare);
        filter.grid->setColumnStretch(spare, 1);
    }
    if (shape.besideFilter) {
        auto *top = new QHBoxLayout;
        top->addWidget(filtro, 1);
        top->addWidget(shape.besideFilter());
        layout->addLayout(top);
    } else {
        layout->addWidget(filtro);
    }

    // shape.rows must point at a live row source, because the model reads its rows through it.
    auto *model = new RowSourceModel(*shape.rows, shape.columns, window);
    // messages is captured by reference, so it has to outlive the window's model.
    model->setFailureReport([&messages](const QString &text) { messages.error(text); });
    frame.grid = new LedgerGrid(model, window);
    layout->addWidget(frame.grid, 1);

    auto *bottom = new QHBoxLayout;
    if (shape.bottomFields)
        shape.bottomFields(bottom);
    bottom->addStretch();
    for (const QString &caption : shape.buttons)
        frame.buttons.push_back(new QPushButton(caption, window));
    // "Fechar" always comes last on the bottom line, after the shape's buttons.
    frame.fechar = new QPushButton(QStringLiteral("Fechar"), window);
    const auto place = [bottom](QPushButton *b) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    };
    for (QPushButton *b : frame.buttons)
        place(b);
    place(frame.fechar);
    layout->addLayout(bottom);
    window->resize(shape.size);
    if (shape.enterMovesOn)
        WindowConventions::enterMovesOn(window);
    WindowConventions::focusHighlight(window);
    // Esc presses "Fechar", which rejects the dialog.
    WindowConventions::escPresses(window, frame.fechar);
    QObject::connect(frame.fechar, &QPushButton::clicked, window, &QDialog::reject);
    return frame;
}
