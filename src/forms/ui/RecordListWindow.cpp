/*
 * A dialog that shows a RecordListLogic's rows in a grid, through a RowSourceModel that reads the
 * logic itself as its row source. Order radios, optional filter radios and a search box pass the
 * user's choices to the logic. refresh then resets the model, restores the current row, syncs the
 * radios and the search text, and schedules settling. Each opening that is not spontaneous tells
 * the logic, refreshes with fitted columns and widens the window to them. Extra buttons come from
 * addButton.
 */
#include "forms/ui/RecordListWindow.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TRadioButtonV.h"
#include "controls/ui/WindowConventions.h"

#include "forms/RowSourceModel.h"
#include "controls/ui/FocusWatch.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Own controls use the TRadioButtonV and TBitBtnV classes; otherwise plain Qt buttons are made.
bool ownControls(const ListDescription &d) { return d.controls == ListDescription::Controls::Own; }

QRadioButton *radioButton(const ListDescription &d, const QString &caption, QWidget *parent)
{
    return ownControls(d) ? new TRadioButtonV(caption, parent) : new QRadioButton(caption, parent);
}

QPushButton *pushButton(const ListDescription &d, const QString &caption, QWidget *parent)
{
    return ownControls(d) ? new TBitBtnV(caption, parent) : new QPushButton(caption, parent);
}

} // namespace

RecordListWindow::RecordListWindow(RecordListLogic &logic, QWidget *parent)
    : QDialog(parent)
    , m_logic(logic)
    , m_model(new RowSourceModel(logic, logic.description().columns, this))
{
    // A failed read is reported through the logic.
    m_model->setFailureReport([&logic](const QString &text) { logic.reportFailure(text); });
    const ListDescription &d = logic.description();
    setWindowTitle(d.caption);
    // Esc closes a list (its "Fechar" does nothing more), so only the
    // title-bar buttons go here.
    if (!d.titleBarButtons)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    if (!d.heading.isEmpty())
        layout->addWidget(new QLabel(d.heading, this));

    auto *top = new QHBoxLayout;
    auto *orderBox = new QGroupBox(QStringLiteral("Ordenado por:"), this);
    auto *orderLayout = new QHBoxLayout(orderBox);
    // Order buttons are stored by the logic's order index, which refresh uses to check one. They
    // are exclusive because they share orderBox as their parent.
    for (int i = 0; i < int(logic.orders().size()); ++i) {
        auto *b = radioButton(d, logic.orders()[i].label, orderBox);
        m_orders.push_back(b);
        orderLayout->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, i] {
            m_logic.chooseOrderAt(i);
            refresh();
        });
    }
    top->addWidget(orderBox);

    if (!d.filterLabels.isEmpty()) {
        auto *filterBox = new QGroupBox(QStringLiteral("Filtro:"), this);
        auto *filterLayout = new QHBoxLayout(filterBox);
        m_filters = new QButtonGroup(this);
        for (int i = 0; i < d.filterLabels.size(); ++i) {
            auto *b = radioButton(d, d.filterLabels[i], filterBox);
            // The button id is the filter's index, which is what chooseFilter receives.
            m_filters->addButton(b, i);
            filterLayout->addWidget(b);
        }
        connect(m_filters, &QButtonGroup::idClicked, this, [this](int id) {
            m_logic.chooseFilter(id);
            refresh();
        });
        top->addWidget(filterBox);
    }

    QString searchTitle = d.searchGroupTitle;
    if (searchTitle.isEmpty())
        searchTitle = d.filterLabels.isEmpty() ? QStringLiteral("Busca") : QStringLiteral("Busca:");
    auto *searchBox = new QGroupBox(searchTitle, this);
    auto *searchLayout = new QHBoxLayout(searchBox);
    m_searchLabel = new QLabel(searchBox);
    m_search = new QLineEdit(searchBox);
    m_busca = pushButton(d, QStringLiteral("Busca"), searchBox);
    searchLayout->addWidget(m_searchLabel);
    searchLayout->addWidget(m_search);
    searchLayout->addWidget(m_busca);
    top->addWidget(searchBox);
    layout->addLayout(top);
    // textEdited fires only on user edits, so refresh's setText does not feed back into the logic.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &t) { m_logic.setSearchText(t); });
    // The logic may rewrite the text on leaving, so the box shows its version.
    FocusWatch::onLeave(m_search, [this] {
        m_logic.setSearchText(m_search->text());
        m_logic.leaveSearch();
        m_search->setText(m_logic.searchText());
    });
    connect(m_busca, &QPushButton::clicked, this, [this] {
        m_logic.setSearchText(m_search->text());
        // The search may have read the list again from its row.
        if (m_logic.search())
            refresh(Columns::Keep);
        m_search->setText(m_logic.searchText());
    });

    WindowConventions::enterPresses(m_search, m_busca);
    if (d.selectSearchOnEntry)
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            // Queued, so selectAll runs after the focus change has finished instead of during it.
            if (now == m_search)
                QMetaObject::invokeMethod(m_search, &QLineEdit::selectAll, Qt::QueuedConnection);
        });

    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per record, columns as wide as what they show (measured on the
    // first rows only, so a long list opens as fast as a short one).
    m_grid->setWordWrap(false);
    // Fixed rows at the font height plus 6 pixels, so no row is measured.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // resizeColumnsToContents measures only the first 100 rows.
    m_grid->horizontalHeader()->setResizeContentsPrecision(100);
    WindowConventions::listGrid(m_grid);
    if (d.striped)
        WindowConventions::stripedRows(m_grid);
    layout->addWidget(m_grid, 1);
    // The grid's current row becomes the logic's current row.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &index) { m_logic.setCurrent(index.row()); });

    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    layout->addLayout(m_buttons);
    // A starting size; fitColumns only ever widens it.
    resize(900, 500);
    WindowConventions::focusHighlight(this);
}

QPushButton *RecordListWindow::addButton(const QString &caption)
{
    auto *b = pushButton(m_logic.description(), caption, this);
    b->setAutoDefault(false);
    m_buttons->addWidget(b);
    return b;
}

void RecordListWindow::showEvent(QShowEvent *event)
{
    // Restoring a minimised list keeps its order, filter, search and row.
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    m_logic.show();
    refresh();
    fitColumns();
    if (!ownControls(m_logic.description()))
        m_search->setFocus();
    QDialog::showEvent(event);
}

void RecordListWindow::fitColumns()
{
    // Wide enough for every column, up to the screen's width.
    int columns = m_grid->verticalHeader()->sizeHint().width() + 2 * m_grid->frameWidth() +
                  m_grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_model->columnCount(); ++c)
        columns += m_grid->columnWidth(c);
    const QMargins margins = layout()->contentsMargins();
    int wanted = columns + margins.left() + margins.right();
    if (const QScreen *s = screen())
        wanted = std::min(wanted, s->availableGeometry().width());
    // The window is only widened, never narrowed.
    if (wanted > width())
        resize(wanted, height());
}

void RecordListWindow::refresh(Columns columns)
{
    // The current row is read before the reset and set again after it, so a reset does not lose
    // it.
    const int keep = m_logic.current();
    m_model->reset();
    // Fit remeasures the columns; Keep leaves the widths as they were.
    if (columns == Columns::Fit)
        m_grid->resizeColumnsToContents();
    m_logic.setCurrent(keep);
    m_orders.at(m_logic.order())->setChecked(true);
    if (m_filters)
        if (auto *b = m_filters->button(m_logic.filter()))
            b->setChecked(true);
    m_searchLabel->setText(m_logic.searchLabel());
    m_search->setText(m_logic.searchText());
    // The grid selects the current row and scrolls to it, then settling is scheduled.
    selectCurrent();
    settleLater();
}

QRadioButton *RecordListWindow::orderButtonOf(const QString &column) const
{
    for (int i = 0; i < int(m_orders.size()); ++i)
        if (m_logic.orders()[i].column == column)
            return m_orders[i];
    return nullptr;
}

void RecordListWindow::settleLater()
{
    // Nothing is scheduled when the logic reports it is already settled.
    if (m_logic.settled())
        return;
    // Once the rows just read are on the screen, the grid grows to the whole
    // list (and a search's row moves to its place in it).
    QTimer::singleShot(0, this, [this] {
        // Skipped when the window has closed meanwhile, or when settle reports nothing changed.
        if (!isVisible() || !m_logic.settle())
            return;
        const int keep = m_logic.current();
        m_model->reset();
        m_logic.setCurrent(keep);
        // At the top of the grid: the rows below it were read with it; the
        // rows above are read when scrolled to.
        selectCurrent(QAbstractItemView::PositionAtTop);
    });
}

void RecordListWindow::selectCurrent(QAbstractItemView::ScrollHint hint)
{
    // A negative current row means none, and the selection is left as it is.
    if (m_logic.current() < 0)
        return;
    const QModelIndex index = m_model->index(m_logic.current(), 0);
    // The current index moves and its whole row becomes the only selection.
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(index, hint);
}
