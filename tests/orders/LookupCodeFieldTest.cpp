#include "support/WidgetTestSupport.h"
#include "db/Database.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/TfBuscaCli.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Two openers share one lookup, each under its own caller tag, as the report
// dialogs and the order windows do; the lookup is driven by a runner that
// picks a row and presses "Seleciona" (or "Fechar").
class LookupCodeFieldTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('0000000007', 'Bia')"));
        db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('0000000012', 'Ana')"));
        lookup = std::make_unique<TfBuscaCli>(ctx);
        auto *layout = new QVBoxLayout(&window);
        for (Opener &o : openers) {
            o.field = new QLineEdit(&window);
            o.button = new QToolButton(&window);
            o.next = new QLineEdit(&window);
            layout->addWidget(o.field);
            layout->addWidget(o.button);
            layout->addWidget(o.next);
        }
        elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        attach(openers[0], QStringLiteral("Datas Cliente"));
        attach(openers[1], QStringLiteral("Pedidos"));
        ASSERT_TRUE(showActive(window));
    }
    struct Opener {
        QLineEdit *field = nullptr;
        QToolButton *button = nullptr;
        QLineEdit *next = nullptr;
        bool mayOpen = true;
        QStringList left; // the texts the leaving step saw
    };
    void attach(Opener &o, const QString &origem)
    {
        LookupCodeField::attach({.field = o.field,
                                 .button = o.button,
                                 .origem = origem,
                                 .lookup = [this]() -> LookupWindow & { return *lookup; },
                                 .runModal = [this](QDialog &d) { runLookup(d); },
                                 .mayOpen = [&o] { return o.mayOpen; },
                                 .leave = [&o]() -> QWidget * {
                                     o.left << o.field->text();
                                     // "refused" sends the focus back; anything else goes on
                                     return o.field->text() == QStringLiteral("refused") ? o.field : o.next;
                                 }});
    }
    void runLookup(QDialog &d)
    {
        ++opened;
        d.show();
        if (pickRow >= 0) {
            lookup->grid()->selectRow(pickRow);
            lookup->selecionaButton()->click();
        } else {
            d.reject();
        }
        showActive(window);
    }

    QDialog window;
    std::unique_ptr<TfBuscaCli> lookup;
    Opener openers[2];
    QLineEdit *elsewhere = nullptr;
    int opened = 0;
    int pickRow = 0; // -1: "Fechar"
};

// The chosen code lands in the field of whichever opener opened the lookup,
// by F5 or by its button, and that field gets the focus; "Fechar" changes nothing.
TEST_F(LookupCodeFieldTest, TheChosenCodeGoesBackToTheOpenersField)
{
    struct Case {
        const char *name;
        int opener;
        bool byF5;
        int pickRow; // the lookup opens ordered by name: Ana, Bia
        QString expected;
    };
    const Case cases[] = {
        {"F5 in the first", 0, true, 1, QStringLiteral("0000000007")},
        {"button of the second", 1, false, 0, QStringLiteral("0000000012")},
        {"button of the first", 0, false, 0, QStringLiteral("0000000012")},
        {"Fechar", 1, true, -1, QStringLiteral("typed")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Opener &o = openers[c.opener];
        Opener &other = openers[1 - c.opener];
        o.field->setText(QStringLiteral("typed"));
        other.field->setText(QStringLiteral("other"));
        focusBy(*o.field);
        pickRow = c.pickRow;
        const int before = opened;
        if (c.byF5)
            QTest::keyClick(o.field, Qt::Key_F5);
        else
            QTest::mouseClick(o.button, Qt::LeftButton);
        EXPECT_EQ(opened, before + 1);
        EXPECT_EQ(o.field->text(), c.expected);
        EXPECT_EQ(other.field->text(), QStringLiteral("other"));
        if (c.pickRow >= 0) {
            EXPECT_TRUE(o.field->hasFocus());
        }
    }
}

TEST_F(LookupCodeFieldTest, AWindowOnlyShowingItsRecordOpensNoLookup)
{
    openers[0].mayOpen = false;
    focusBy(*openers[0].field);
    QTest::keyClick(openers[0].field, Qt::Key_F5);
    QTest::mouseClick(openers[0].button, Qt::LeftButton);
    EXPECT_EQ(opened, 0);
}

// Leaving runs the opener's step once; the focus goes where the step says,
// back into the field after a refusal. Opening the lookup is not leaving.
TEST_F(LookupCodeFieldTest, LeavingRunsTheOpenersStep)
{
    Opener &o = openers[0];
    for (const QString &typed : {QStringLiteral("7"), QStringLiteral("refused")}) {
        SCOPED_TRACE(typed.toStdString());
        o.left.clear();
        o.field->setText(typed);
        focusBy(*o.field);
        focusBy(*elsewhere);
        EXPECT_EQ(o.left, QStringList{typed});
        EXPECT_TRUE((typed == QStringLiteral("refused") ? o.field : o.next)->hasFocus());
    }
    o.left.clear();
    pickRow = -1;
    focusBy(*o.field);
    QTest::keyClick(o.field, Qt::Key_F5);
    EXPECT_TRUE(o.left.isEmpty());
}

} // namespace
