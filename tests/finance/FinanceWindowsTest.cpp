/*
 * Drives the finance windows through the main window's menu, as a user would. Each test first
 * registers a whenModal handler for the dialog type it expects, then triggers the menu item with
 * choose. The handler inspects and operates the dialog while it runs modally, and closes it with
 * reject. What the handler gathers is checked only after choose returns. SetUp plugs the finance
 * menus into principal once the base fixture has run.
 */
#include "app/ui/TfPrincipal.h"
#include "finance/ui/FinanceWindows.h"
#include "finance/ui/LedgerGrid.h"
#include "finance/ui/TfDados_Caixa.h"
#include "finance/ui/TfManutCCE.h"
#include "finance/ui/TfManutCaixa.h"
#include "support/WidgetTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// Fixture whose principal window carries the finance menu items that the tests open through
// choose.
class FinanceWindowsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Runs after the base SetUp, and on the same principal window that choose later searches
        // for menu items.
        FinanceWindows::plugInto(principal, ctx);
    }
    // Finds the menu action by its visible text and triggers it. The ASSERTs stop the test when
    // the item is missing or disabled, rather than silently triggering nothing. In these tests the
    // dialog runs modally, so this returns only after the whenModal handler has closed it.
    void choose(const QString &item)
    {
        QAction *a = principal.menuAction({item});
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }

    TfPrincipal principal{ctx};
};

// Creation order is tab order: the filter fields come first, in the order they
// stand on screen, and Enter moves on through them.
TEST_F(FinanceWindowsTest, CommissionFilterTabOrder)
{
    QStringList chain;
    QWidget *afterDataFinal = nullptr;
    whenModal<TfManutCCE>([&](TfManutCCE &w) {
        activate(w);
        QWidget *from = w.findChild<QWidget *>(QStringLiteral("DataInicial"));
        // Walks the focus chain from DataInicial up to and including the Filtrar button, stopping
        // at the widget that follows Filtrar.
        for (QWidget *x = from; x && x != w.filtrarButton()->nextInFocusChain(); x = x->nextInFocusChain()) {
            if (x->parentWidget() != from->parentWidget() || qobject_cast<QLabel *>(x))
                continue; // the filter's own fields, not their parts or captions
            // A widget with no object name is recorded by its class name. That is how the unnamed
            // search button appears as QToolButton in the expected list.
            chain << (x == w.filtrarButton()      ? QStringLiteral("Filtrar")
                      : x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className())
                                                  : x->objectName());
        }
        // The focus change and the key press are each followed by processEvents, so Enter reaches
        // DataFinal and the focus move it causes has happened before focusWidget is read.
        w.findChild<QWidget *>(QStringLiteral("DataFinal"))->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        afterDataFinal = QApplication::focusWidget();
        EXPECT_EQ(afterDataFinal, w.codeField());
        w.reject();
    });
    choose(QStringLiteral("Comissão Entregadores"));
    EXPECT_EQ(chain,
              (QStringList{QStringLiteral("DataInicial"), QStringLiteral("DataFinal"), QStringLiteral("CCE_CODENT"),
                           QStringLiteral("ENT_NOME"), QStringLiteral("QToolButton"), QStringLiteral("Filtrar")}));
    // Non-null also proves the handler ran, because choose would otherwise have left it at
    // nullptr.
    EXPECT_NE(afterDataFinal, nullptr);
}

// The filter's rows line up: "Entregador:" under "Data Inicial:", its code
// field under the first date.
TEST_F(FinanceWindowsTest, CommissionFilterRowsLineUp)
{
    std::map<QString, QRect> at;
    whenModal<TfManutCCE>([&](TfManutCCE &w) {
        activate(w);
        // Maps each widget's origin into dialog coordinates, so that widgets sitting in different
        // nested layouts can be compared by position.
        const auto place = [&w](QWidget *x) { return QRect(x->mapTo(&w, QPoint(0, 0)), x->size()); };
        // Labels are keyed by their text, so a repeated caption keeps only the position of the
        // last label found.
        for (QLabel *label : w.findChildren<QLabel *>())
            at[label->text()] = place(label);
        at[QStringLiteral("DataInicial")] = place(w.findChild<QWidget *>(QStringLiteral("DataInicial")));
        at[QStringLiteral("code")] = place(w.codeField());
        w.reject();
    });
    choose(QStringLiteral("Comissão Entregadores"));
    // Checked first because std::map::operator[] below would silently insert an empty QRect for a
    // missing caption.
    ASSERT_TRUE(at.count(QStringLiteral("Entregador:")) && at.count(QStringLiteral("Data Inicial:")));
    EXPECT_EQ(at[QStringLiteral("Entregador:")].left(), at[QStringLiteral("Data Inicial:")].left());
    EXPECT_EQ(at[QStringLiteral("code")].left(), at[QStringLiteral("DataInicial")].left());
    // The code field must sit on a lower row: its top lies below the date field's bottom edge.
    EXPECT_GT(at[QStringLiteral("code")].top(), at[QStringLiteral("DataInicial")].bottom());
}

TEST_F(FinanceWindowsTest, CommissionPaidFromTheMenu)
{
    // One delivery person with two open entries (situation A) of 0,50 each, dated today. The open
    // total therefore starts at R$ 1,00.
    db.execute(QStringLiteral("Insert Into Entregadores (ENT_Codigo, ENT_Nome) Values ('000001', 'Ana')"));
    for (int n : {1, 2})
        db.execute(QStringLiteral("Insert Into CCE (CCE_CodInt, CCE_CodEnt, CCE_Data, CCE_Valor, CCE_Op, CCE_Situ, "
                                  "CCE_Doc) Values (:n, '000001', :d, 0.5, 'P', 'A', :doc)"),
                   {{"n", n}, {"d", clock.today()}, {"doc", QStringLiteral("0000000%1").arg(n)}});
    QString before, after, paid, name;
    whenModal<TfManutCCE>([&](TfManutCCE &w) {
        activate(w);
        before = w.totalField(0)->text();
        // Pagar moves one entry from open to paid. The open total drops from 1,00 to 0,50, and the
        // paid total rises to 0,50.
        QTest::mouseClick(w.pagarButton(), Qt::LeftButton);
        after = w.totalField(0)->text();
        paid = w.totalField(1)->text();
        w.codeField()->setFocus();
        QCoreApplication::processEvents();
        // The short code 1 finds the person stored as 000001. Leaving the field with Tab fills
        // ENT_NOME with that person's name.
        QTest::keyClicks(w.codeField(), QStringLiteral("1"));
        QTest::keyClick(w.codeField(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        name = w.findChild<QLineEdit *>(QStringLiteral("ENT_NOME"))->text();
        w.reject();
    });
    choose(QStringLiteral("Comissão Entregadores"));
    EXPECT_EQ(before, QStringLiteral("R$ 1,00"));
    EXPECT_EQ(after, QStringLiteral("R$ 0,50"));
    EXPECT_EQ(paid, QStringLiteral("R$ 0,50"));
    EXPECT_EQ(name, QStringLiteral("Ana"));
    // The first entry by internal code is the one that was paid.
    EXPECT_EQ(db.select(QStringLiteral("Select CCE_Situ From CCE Order By CCE_CodInt")).first().text("CCE_SITU"),
              QStringLiteral("P"));
    // No message box was shown; on failure the first message's text is printed.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().value(0).text.toStdString();
}

TEST_F(FinanceWindowsTest, CashEntryAddedAndDeletedFromTheMenu)
{
    int rowsAfterAdding = -1, rowsAfterDeleting = -1;
    QString balance;
    // The entry dialog is opened from inside the list dialog, so its handler is nested and
    // registered before the click that opens it.
    whenModal<TfManutCaixa>([&](TfManutCaixa &list) {
        activate(list);
        whenModal<TfDados_Caixa>([&](TfDados_Caixa &entry) {
            activate(entry);
            auto *valor = entry.findChild<QLineEdit *>(QStringLiteral("CAI_VALOR"));
            valor->setFocus();
            // selectAll makes the typed text replace whatever the field already held instead of
            // appending to it.
            valor->selectAll();
            QTest::keyClicks(valor, QStringLiteral("12,5"));
            QTest::keyClick(valor, Qt::Key_Tab);
            entry.findChild<QLineEdit *>(QStringLiteral("CAI_DOC"))->setText(QStringLiteral("D1"));
            QTest::mouseClick(entry.gravarButton(), Qt::LeftButton);
            EXPECT_TRUE(entry.isVisible()); // stays open for the next entry
            entry.reject();
        });
        // Novo opens the entry dialog handled above. After that dialog closes, the list holds the
        // one saved entry.
        QTest::mouseClick(list.novoButton(), Qt::LeftButton);
        rowsAfterAdding = list.grid()->model()->rowCount();
        balance = list.saldoField()->text();
        // Excluir opens the same dialog type in deletion mode, showing the selected entry, and its
        // own Excluir button removes it.
        whenModal<TfDados_Caixa>([&](TfDados_Caixa &entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("Exclusão de Caixa"));
            EXPECT_EQ(entry.findChild<QLineEdit *>(QStringLiteral("CAI_DOC"))->text(), QStringLiteral("D1"));
            QTest::mouseClick(entry.excluirButton(), Qt::LeftButton);
        });
        QTest::mouseClick(list.excluirButton(), Qt::LeftButton);
        rowsAfterDeleting = list.grid()->model()->rowCount();
        // With nothing selected "Excluir" does nothing.
        QTest::mouseClick(list.excluirButton(), Qt::LeftButton);
        list.reject();
    });
    choose(QStringLiteral("Fluxo de Caixa"));
    EXPECT_EQ(rowsAfterAdding, 1);
    // The 12,50 entry counts against the balance, which is therefore shown as negative.
    EXPECT_EQ(balance, QStringLiteral("-R$ 12,50"));
    EXPECT_EQ(rowsAfterDeleting, 0);
    // Deleting through the dialog removed the row from Caixa, not only from the grid.
    EXPECT_TRUE(db.select(QStringLiteral("Select * From Caixa")).isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().value(0).text.toStdString();
}

} // namespace
