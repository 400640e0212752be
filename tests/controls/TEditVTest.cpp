/*
 * Drives TEditV through real key and focus events in a shown window. It checks the keys each kind
 * of field accepts, the bare figure shown on entering, the formatted figure shown on leaving, the
 * zero text for a figure that can't be read, and the focus colours. The fixture places field
 * between start and next, so focusBy on field or next is always a real change of focus. Each make
 * call switches field's kind in place, so one field serves every table case in turn.
 */
#include "controls/ui/FocusColours.h"
#include "controls/ui/TEditV.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestSupport.h"

#include <QClipboard>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with a plain line edit holding the focus at first, the field under
// test and a text field after it.
class TEditVTest : public ::testing::Test
{
protected:
    // start must hold the focus once the window is shown, so the first focus on field is a real
    // entry. The ASSERTs stop the test if the window can't be made active.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(start);
        layout->addWidget(field);
        layout->addWidget(next);
        ASSERT_TRUE(showActive(window));
        ASSERT_TRUE(start->hasFocus());
    }

    // Focus comes first because entering rewrites the text to the bare figure. Clearing afterwards
    // makes the typed keys the whole content.
    void typeInto(TEditV *edit, const QString &keys)
    {
        focusBy(*edit);
        edit->clear();
        QTest::keyClicks(edit, keys);
    }

    QColor baseOf(const QWidget *w) const { return w->palette().color(QPalette::Base); }

    QWidget window;
    // The fields are created without a parent. SetUp's addWidget reparents them into window, which
    // then owns and deletes them. field is right-aligned and next keeps the default text kind.
    QLineEdit *start = new QLineEdit;
    TEditV *field = new TEditV(nullptr, Qt::AlignRight);
    TEditV *next = new TEditV;
};

TEST_F(TEditVTest, KeystrokeFilterPerKindOfField)
{
    struct Case {
        const char *name;
        // A pointer to member function. The loop calls it on field to set the kind before each
        // case.
        void (TEditV::*kind)();
        const char *keys;
        const char *text;
    };
    // Money turns '.' into its decimal ','. A whole number drops both separators, so "1,5.0"
    // becomes "150". The number kinds shown drop letters, the minus sign, spaces and symbols.
    const Case cases[] = {
        {"money turns '.' into ','", &TEditV::makeMoney, "12.5", "12,5"},
        {"money keeps ','", &TEditV::makeMoney, "12,5", "12,5"},
        {"letters dropped in a number", &TEditV::makeQuantity, "1a2b", "12"},
        {"no minus in a number", &TEditV::makePercentage, "-5", "5"},
        {"no separator in a whole number", &TEditV::makeWhole, "1,5.0", "150"},
        {"no spaces or symbols", &TEditV::makeMoney, "R$ 1 2", "12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        (field->*c.kind)();
        typeInto(field, QString::fromUtf8(c.keys));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
    }
    // A text field takes everything; a number field still takes backspace and navigation.
    typeInto(next, QStringLiteral("Rua -5, nº 1.2"));
    EXPECT_EQ(next->text(), QStringLiteral("Rua -5, nº 1.2"));
    field->makeMoney();
    typeInto(field, QStringLiteral("123"));
    // "123" loses its 3 to Backspace, Home goes to the start, and 9 goes in front, giving "912".
    // The filter lets editing keys through.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, QStringLiteral("9"));
    EXPECT_EQ(field->text(), QStringLiteral("912"));
}

TEST_F(TEditVTest, PastedTextIsCleanedAsTheWindowsReadIt)
{
    field->makeMoney();
    focusBy(*field);
    field->clear();
    // The currency sign, the space and the thousands dot are dropped on paste, leaving the bare
    // "1234,56".
    QApplication::clipboard()->setText(QStringLiteral("R$ 1.234,56"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("1234,56"));
    // Leaving formats the figure as money again: "R$ " prefix, thousands dot, two decimals.
    focusBy(*next);
    EXPECT_EQ(field->text(), QStringLiteral("R$ 1.234,56"));
}

TEST_F(TEditVTest, EnteringShowsTheBareFigureAllSelected)
{
    field->makeMoney();
    // setText stores the formatted form. Entering strips it to the bare figure and selects it all,
    // so the first key typed replaces it.
    field->setText(QStringLiteral("R$ 1.234,56"));
    focusBy(*field);
    EXPECT_EQ(field->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("1234,56"));

    next->makePercentage();
    next->setText(QStringLiteral("30,00%"));
    // A mouse click gives the same stripping and selection as Tab.
    focusBy(*next, Qt::MouseFocusReason);
    EXPECT_EQ(next->text(), QStringLiteral("30,00"));
    EXPECT_EQ(next->selectedText(), QStringLiteral("30,00"));
}

TEST_F(TEditVTest, LeavingFormatsTheFigure)
{
    struct Case {
        const char *name;
        void (TEditV::*kind)();
        const char *typed;
        const char *shown;
    };
    // Quantity gets three decimals, money two decimals with "R$ ", percentage two decimals with
    // '%', and a whole number none. All use '.' for thousands, so 1234 shows as 1.234 while 12
    // stays 12.
    const Case cases[] = {
        {"quantity", &TEditV::makeQuantity, "1234,5", "1.234,500"},
        {"money", &TEditV::makeMoney, "1234,5", "R$ 1.234,50"},
        {"percentage", &TEditV::makePercentage, "30", "30,00%"},
        {"whole 12", &TEditV::makeWhole, "12", "12"},
        {"whole 1234", &TEditV::makeWhole, "1234", "1.234"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        (field->*c.kind)();
        typeInto(field, QString::fromUtf8(c.typed));
        focusBy(*next);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(next->hasFocus());
    }
}

TEST_F(TEditVTest, UnreadableFigureGetsZeroTextAndKeepsTheFocus)
{
    struct Case {
        void (TEditV::*kind)();
        const char *typed;
        const char *zero;
    };
    // An empty field or a lone ',' can't be read as a number. Leaving writes that kind's zero text
    // instead.
    const Case cases[] = {
        {&TEditV::makeMoney, "", "0,00"},
        {&TEditV::makePercentage, "", "0,00%"},
        {&TEditV::makeQuantity, ",", "0,000"},
        {&TEditV::makeWhole, "", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zero);
        (field->*c.kind)();
        typeInto(field, QString::fromUtf8(c.typed));
        // The zero text is expected at once. The focus is expected back in field only after
        // processEvents, so its return is checked after pending events run.
        next->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.zero));
        QApplication::processEvents();
        EXPECT_TRUE(field->hasFocus());
    }
    // The zero text reads back, so the field can be left the next time.
    focusBy(*next);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("0"));
}

TEST_F(TEditVTest, TextFieldIsLeftAsTyped)
{
    typeInto(field, QStringLiteral("abc"));
    focusBy(*next);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

TEST_F(TEditVTest, FocusColourOnEnteringAndNormalColourOnLeaving)
{
    EXPECT_EQ(baseOf(field), FocusColours::normalColour());
    focusBy(*field);
    EXPECT_EQ(baseOf(field), FocusColours::focusColour());
    focusBy(*next);
    EXPECT_EQ(baseOf(field), FocusColours::normalColour());
    // next takes the focus colour as field gives it up.
    EXPECT_EQ(baseOf(next), FocusColours::focusColour());
}

TEST_F(TEditVTest, ClosingTheWindowStillFormatsTheFocusedField)
{
    field->makeMoney();
    typeInto(field, QStringLiteral("7,5"));
    // Hiding the window takes the focus without handing it to another field. "7,5" is still
    // formatted to "R$ 7,50" and the colour is reset.
    window.hide();
    EXPECT_EQ(field->text(), QStringLiteral("R$ 7,50"));
    EXPECT_EQ(baseOf(field), FocusColours::normalColour());
}

TEST(TEditVDefaults, CreatedAsAPlainLeftAlignedTextField)
{
    TEditV edit;
    EXPECT_FALSE(edit.numero());
    EXPECT_EQ(edit.casaDecimal(), 0);
    EXPECT_TRUE(edit.text().isEmpty());
    // A default TEditV is a text field with no decimals, a height of 25, left alignment and a
    // fixed-pitch font.
    EXPECT_EQ(edit.height(), 25);
    EXPECT_TRUE(edit.alignment() & Qt::AlignLeft);
    EXPECT_TRUE(QFontInfo(edit.font()).fixedPitch());
    // The constructor's alignment argument replaces the default. Masking keeps only the horizontal
    // bits, since vertical flags may also be set.
    EXPECT_EQ(TEditV(nullptr, Qt::AlignRight).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

} // namespace
