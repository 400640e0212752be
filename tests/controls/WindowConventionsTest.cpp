/*
 * Checks the WindowConventions helpers on a QDialog holding one control of each common kind. The
 * helpers cover Enter moving the focus on, Tab leaving memos and grids, Enter choosing in a lookup
 * grid, Esc and F5 bound to given actions, highlighting the focused control, removing title-bar
 * buttons, and striped rows. Each test applies a helper to the window or to one control, shows it
 * with showActive, then sends keys through QTest and reads back the focus owner, click counters
 * and palette colours. save is the dialog's default button and counts its clicks, so an Enter that
 * slipped through to the default-button handling shows up in clicks.
 */
#include "controls/ui/FocusColours.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/TMemoV.h"
#include "controls/ui/WindowConventions.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A data window with one control of each kind, in tab order, and a default
// button that counts its clicks.
class WindowConventionsTest : public ::testing::Test
{
protected:
    // The layout order sets the tab order: name, memo, combo, date, plain, save, last. The
    // starting texts let tests show that Enter and Tab changed no content.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{name, memo, combo, date, plain, save, last})
            layout->addWidget(w);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
        save->setDefault(true);
        // Counts every click of save, including one from the dialog's default-button handling.
        QObject::connect(save, &QPushButton::clicked, [this] { ++clicks; });
        name->setText(QStringLiteral("Maria"));
        memo->setPlainText(QStringLiteral("Portão azul"));
    }

    QColor baseOf(const QWidget *w) const { return w->palette().color(QPalette::Base); }

    QDialog window;
    TEditV *name = new TEditV;
    TMemoV *memo = new TMemoV;
    QComboBox *combo = new QComboBox;
    QDateEdit *date = new QDateEdit(QDate(2024, 5, 10));
    QLineEdit *plain = new QLineEdit;
    QPushButton *save = new QPushButton(QStringLiteral("Gravar"));
    QLineEdit *last = new QLineEdit;
    int clicks = 0;
};

TEST_F(WindowConventionsTest, EnterMovesToTheNextControlAndIsSwallowed)
{
    WindowConventions::enterMovesOn(&window);
    // If the second call installed another handler, one Enter would skip two controls and the
    // order check below would fail.
    WindowConventions::enterMovesOn(&window); // a second call adds nothing
    ASSERT_TRUE(showActive(window));
    focusBy(*name);
    const std::vector<QWidget *> order{name, memo, combo, date, plain, save};
    // The walk stops on save, so Enter is never sent to the button here. Even steps send Return
    // and odd steps keypad Enter.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        SCOPED_TRACE(i);
        QWidget *now = QApplication::focusWidget();
        // An editable combo box and a date edit give the focus to an inner child, so a descendant
        // of the expected control also counts.
        ASSERT_TRUE(now == order[i] || order[i]->isAncestorOf(now));
        QTest::keyClick(now, i % 2 ? Qt::Key_Enter : Qt::Key_Return);
        QApplication::processEvents();
        QWidget *after = QApplication::focusWidget();
        EXPECT_TRUE(after == order[i + 1] || order[i + 1]->isAncestorOf(after));
    }
    // Enter inserted no newline in the memo, added no combo item, left the date alone, did not
    // press the default button and did not close the dialog.
    EXPECT_EQ(name->text(), QStringLiteral("Maria"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Portão azul"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(date->date(), QDate(2024, 5, 10));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(window.isVisible());
}

// The keys an operator uses without the mouse, each from one control: where
// the focus ends and whether the button was pressed.
TEST_F(WindowConventionsTest, KeyboardTraps)
{
    QTableView *grid = new QTableView;
    QStandardItemModel model(3, 3);
    grid->setModel(&model);
    window.layout()->addWidget(grid);
    // Row 1 is current, so the Down key at the end must reach row 2.
    grid->setCurrentIndex(model.index(1, 1));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    window.layout()->addWidget(fechar);
    int chosen = 0;
    int closed = 0;
    QObject::connect(fechar, &QPushButton::clicked, [&] { ++closed; });
    // Appends grid and fechar after last in the tab order, giving each case a known neighbour on
    // both sides.
    QWidget::setTabOrder(last, grid);
    QWidget::setTabOrder(grid, fechar);
    WindowConventions::enterMovesOn(&window);
    WindowConventions::listGrid(grid, [&] { ++chosen; });
    WindowConventions::escPresses(&window, fechar);
    WindowConventions::noTitleBarButtons(&window);
    ASSERT_TRUE(showActive(window));
    // The tab order: name, memo, combo, date, plain, save, last, grid, fechar.
    struct Case {
        const char *what;
        QWidget *from;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        QWidget *focusEnds;
        int clicks, chosen, closed;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Enter on a button clicks it once and keeps the focus there. Tab and Shift+Tab leave a memo
    // or grid instead of typing a tab or moving cells. Enter in a listGrid calls its callback. Esc
    // clicks fechar, the button given to escPresses.
    const std::vector<Case> cases{
        {"Enter on a button presses it", save, {{Qt::Key_Return, none}}, save, 1, 0, 0},
        {"keypad Enter on a button presses it", save, {{Qt::Key_Enter, Qt::KeypadModifier}}, save, 1, 0, 0},
        {"Tab leaves a memo", memo, {{Qt::Key_Tab, none}}, combo, 0, 0, 0},
        {"Shift+Tab leaves a memo", memo, {{Qt::Key_Backtab, Qt::ShiftModifier}}, name, 0, 0, 0},
        {"Tab leaves a grid", grid, {{Qt::Key_Tab, none}}, fechar, 0, 0, 0},
        {"Shift+Tab leaves a grid", grid, {{Qt::Key_Backtab, Qt::ShiftModifier}}, last, 0, 0, 0},
        {"Enter in a lookup grid chooses", grid, {{Qt::Key_Return, none}}, grid, 0, 1, 0},
        {"Esc presses Fechar", plain, {{Qt::Key_Escape, none}}, plain, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Counters and memo text are reset for each case. A Tab typed into the memo would change
        // its text, which the check below catches.
        clicks = chosen = closed = 0;
        memo->setPlainText(QStringLiteral("Portão azul"));
        focusBy(*c.from);
        for (const auto &[key, mods] : c.keys) {
            // Sent to whatever holds the focus, which may be an inner child of c.from.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
            QApplication::processEvents();
        }
        // On failure, the class name tells which widget ended up with the focus.
        EXPECT_EQ(QApplication::focusWidget(), c.focusEnds) << QApplication::focusWidget()->metaObject()->className();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Portão azul"));
    }
    // The arrow keys still move the grid's row.
    focusBy(*grid);
    QTest::keyClick(grid, Qt::Key_Down);
    // The grid still handles arrow keys itself: row 1 moves to 2.
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

TEST_F(WindowConventionsTest, EnterInASearchBoxPressesItsButton)
{
    int searched = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++searched; });
    // Both searched and the fixture's clicks count clicks of save. Their values show whether
    // Return in plain clicked the button once or twice.
    WindowConventions::enterPresses(plain, save);
    ASSERT_TRUE(showActive(window));
    focusBy(*plain);
    QTest::keyClick(plain, Qt::Key_Return);
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(clicks, 1); // save is the default button: pressed once, not twice
    EXPECT_TRUE(plain->hasFocus());
}

TEST_F(WindowConventionsTest, FocusedButtonIsDrawnInTheSelectionColours)
{
    WindowConventions::focusHighlight(&window);
    ASSERT_TRUE(showActive(window));
    focusBy(*save);
    // The focused button takes the application's Highlight colour as its Button colour. Leaving
    // restores the application's Button colour.
    EXPECT_EQ(save->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Highlight));
    focusBy(*last);
    EXPECT_EQ(save->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
}

TEST_F(WindowConventionsTest, EnterStaysOrdinaryInOtherWindows)
{
    WindowConventions::enterMovesOn(&window);
    ASSERT_TRUE(showActive(window));
    QWidget other;
    auto *edit = new QLineEdit(&other);
    int returns = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++returns; });
    ASSERT_TRUE(showActive(other));
    focusBy(*edit);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(WindowConventionsTest, FocusedControlOfAnyKindIsHighlighted)
{
    WindowConventions::focusHighlight(&window);
    ASSERT_TRUE(showActive(window));
    // later is added after focusHighlight was called, so the highlight also reaches controls added
    // afterwards.
    QLineEdit *later = new QLineEdit;
    window.layout()->addWidget(later);
    later->show();
    const std::vector<QWidget *> fields{plain, combo, date, memo, later};
    for (QWidget *w : fields) {
        SCOPED_TRACE(w->metaObject()->className());
        focusBy(*w);
        EXPECT_EQ(baseOf(w), FocusColours::focusColour());
        // Moving to last resets w to the normal colour and gives last the focus colour.
        focusBy(*last);
        EXPECT_EQ(baseOf(w), FocusColours::normalColour());
        EXPECT_EQ(baseOf(last), FocusColours::focusColour());
    }
}

TEST_F(WindowConventionsTest, HighlightStaysWhileAnotherWindowHasTheFocus)
{
    WindowConventions::focusHighlight(&window);
    ASSERT_TRUE(showActive(window));
    focusBy(*plain);
    QWidget box;
    auto *ok = new QPushButton(QStringLiteral("OK"), &box);
    // While another top-level window holds the focus, plain keeps its highlight. It loses it only
    // when the focus moves on inside window.
    ASSERT_TRUE(showActive(box));
    focusBy(*ok);
    EXPECT_EQ(baseOf(plain), FocusColours::focusColour());
    box.hide();
    ASSERT_TRUE(showActive(window));
    focusBy(*last);
    EXPECT_EQ(baseOf(plain), FocusColours::normalColour());
}

TEST_F(WindowConventionsTest, F5InACodeFieldOpensItsLookup)
{
    int opened = 0;
    WindowConventions::f5OpensLookup(plain, [&] { ++opened; });
    // A window shortcut on F5 does not take the key away from the field.
    int refreshed = 0;
    auto *refresh = new QAction(&window);
    // A window-wide F5 shortcut would normally take the key first. With the field focused,
    // refreshed must stay 0.
    refresh->setShortcut(Qt::Key_F5);
    window.addAction(refresh);
    QObject::connect(refresh, &QAction::triggered, [&] { ++refreshed; });
    ASSERT_TRUE(showActive(window));
    focusBy(*plain);
    QTest::keyClick(plain, Qt::Key_F5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(refreshed, 0);
    focusBy(*last);
    // F5 in a field without a lookup does not open plain's lookup.
    QTest::keyClick(last, Qt::Key_F5);
    EXPECT_EQ(opened, 1);
}

TEST_F(WindowConventionsTest, DialogWithoutTitleBarButtonsClosesOnlyThroughItsButton)
{
    WindowConventions::noTitleBarButtons(&window);
    const Qt::WindowFlags flags = window.windowFlags();
    // The close, minimize and maximize hints are removed but the title stays, so the dialog can't
    // be closed from its frame.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    ASSERT_TRUE(showActive(window));
    focusBy(*plain);
    // QDialog normally closes on Esc. Here it must stay visible.
    QTest::keyClick(plain, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QObject::connect(save, &QPushButton::clicked, &window, &QDialog::accept);
    // Clicking save, now connected to accept, is the only way to close the dialog.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(StripedRows, OddRowsInFocusColourEvenRowsInWindowColour)
{
    QTableView view;
    QStandardItemModel model(4, 2);
    view.setModel(&model);
    // The rows alternate between the focus colour and the normal colour.
    WindowConventions::stripedRows(&view);
    EXPECT_TRUE(view.alternatingRowColors());
    // The first row is painted with Base, the second with AlternateBase.
    EXPECT_EQ(view.palette().color(QPalette::Base), FocusColours::focusColour());
    EXPECT_EQ(view.palette().color(QPalette::AlternateBase), FocusColours::normalColour());
    // The inactive Base colour is also set, so the stripes stay the same when the view loses
    // focus.
    EXPECT_EQ(view.palette().color(QPalette::Inactive, QPalette::Base), FocusColours::focusColour());
    // The two colours differ, so the stripes can be seen.
    EXPECT_NE(FocusColours::focusColour(), FocusColours::normalColour());
}

} // namespace
