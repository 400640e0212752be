/*
 * Drives the stock entry, exit and movement maintenance windows from the main window's menu, as an
 * operator would, then checks stock, movements, cash lines and message boxes. Each test queues its
 * step with whenModal before choosing the menu item, because triggering the action opens the
 * window modally and the step must run inside that window's exec(). The step has to close the
 * window, or choose never returns. The helpers act on line edits by object name and report which
 * control holds the focus.
 */
#include "controls/ui/TEditV.h"
#include "app/ui/TfPrincipal.h"
#include "finance/ui/LedgerGrid.h"
#include "orders/ui/TfBusca_Produtos.h"
#include "stock/StockMessages.h"
#include "stock/ui/StockWindows.h"
#include "stock/ui/TfEntrada_Estq.h"
#include "stock/ui/TfManutMovEstq.h"
#include "stock/ui/TfSaida_Estq.h"
#include "stock/StockFixture.h"
#include "support/WidgetTestSupport.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Selecting all first makes the typed text replace what the field holds. The final Tab leaves the
// field so its on-exit handling runs. An ASSERT here returns only from this helper, not from the
// test.
void typeInto(QWidget &window, const char *field, const QString &text)
{
    auto *edit = window.findChild<QLineEdit *>(QString::fromLatin1(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setFocus();
    QCoreApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

QString textOf(QWidget &window, const char *field)
{
    // Returns the text as the field shows it, so formatted values come back formatted, for example
    // "R$ 4,00".
    return window.findChild<QLineEdit *>(QString::fromLatin1(field))->text();
}

// The control of `window` that holds the focus (a picker for its inner edit), by name.
QString focusedField(QWidget &window)
{
    // Climbs until the direct child of `window`, so a composite control reports its own name
    // rather than its inner edit's. With no focus widget the result is an empty string.
    QWidget *w = QApplication::focusWidget();
    while (w && w->parentWidget() && w->parentWidget() != &window)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Presses `key` on the focused control and says where the focus went.
QString press(QWidget &window, Qt::Key key)
{
    // The second pass lets a focus hand-back that was posted during the first pass take effect
    // before the focus is read.
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return focusedField(window);
}

class StockWindowsTest : public StockFixture
{
protected:
    void SetUp() override
    {
        // The base runs first so that the context is ready before the stock menu items are added
        // to `principal`.
        StockFixture::SetUp();
        StockWindows::plugInto(principal, ctx);
    }
    void choose(const QStringList &path)
    {
        // Triggering runs synchronously and returns only after the modal window it opened has been
        // closed.
        QAction *a = principal.menuAction(path);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }

    TfPrincipal principal{ctx};
};

// From the menu: an entry found through the product lookup, an exit, then the
// entry reverted in the movement maintenance.
TEST_F(StockWindowsTest, EntryExitAndRevertFromTheMenu)
{
    addProduct(code("7"), "5", "N", "2", "4");
    QString description, price;
    // The product was stocked at 5 and priced at 4, the numbers the later checks build on.
    whenModal<TfEntrada_Estq>([&](TfEntrada_Estq &w) {
        activate(w);
        // Queued before clicking the lookup button, since that click opens the lookup modally.
        whenModal<TfBusca_Produtos>(
            [&](TfBusca_Produtos &lookup) { QTest::mouseClick(lookup.selecionaButton(), Qt::LeftButton); });
        QTest::mouseClick(w.lookupButton(), Qt::LeftButton);
        // The lookup has closed, so the entry window is made active again before the focus is
        // moved inside it.
        activate(w);
        EXPECT_EQ(w.codeField()->text(), code("7"));
        w.codeField()->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(w.codeField(), Qt::Key_Tab); // leaving the code loads the product
        description = textOf(w, "PRO_DESCRICAO");
        typeInto(w, "MOV_QUANT", QStringLiteral("10"));
        typeInto(w, "PRO_PCUSTO", QStringLiteral("2,5"));
        price = textOf(w, "PRO_PVENDA");
        QTest::mouseClick(w.gravarButton(), Qt::LeftButton);
        // After a successful save the form clears the code, ready for the next entry.
        EXPECT_TRUE(w.codeField()->text().isEmpty());
        QTest::mouseClick(w.fecharButton(), Qt::LeftButton);
    });
    choose({QStringLiteral("Movimentação de Estoque"), QStringLiteral("Entrada")});
    EXPECT_EQ(description, QStringLiteral("Produto"));
    EXPECT_EQ(price, QStringLiteral("R$ 4,00"));
    // 5 in stock plus 10 entered gives 15.
    EXPECT_EQ(stock(code("7")), QStringLiteral("15.000"));
    // The entry debits its cost, 10 × 2,5 = 25.00.
    EXPECT_EQ(cash(), QStringList{QStringLiteral("D|Entrada de Produto:%1|25.00||2026-12-10").arg(code("7"))});

    whenModal<TfSaida_Estq>([&](TfSaida_Estq &w) {
        activate(w);
        typeInto(w, "PRO_CODIGO", QStringLiteral("7"));
        typeInto(w, "MOV_QUANT", QStringLiteral("3"));
        QTest::mouseClick(w.gravarButton(), Qt::LeftButton);
        QTest::mouseClick(w.fecharButton(), Qt::LeftButton);
    });
    choose({QStringLiteral("Movimentação de Estoque"), QStringLiteral("Saída")});
    // 15 − 3 = 12, and the exit credits 3 × 4 = 12.00 at the selling price.
    EXPECT_EQ(stock(code("7")), QStringLiteral("12.000"));
    EXPECT_EQ(cash().last(), QStringLiteral("C|Saída de Produto:%1|12.00||2026-12-10").arg(code("7")));

    int rowsShown = -1;
    whenModal<TfManutMovEstq>([&](TfManutMovEstq &w) {
        activate(w);
        rowsShown = w.grid()->model()->rowCount();
        // The revert asks for confirmation, so the answer is queued before the click.
        messages.answerNext(true);
        QTest::mouseClick(w.excluirReverterButton(), Qt::LeftButton); // the first row: the entry
        w.reject();
    });
    choose({QStringLiteral("Utilitários"), QStringLiteral("Manutenção de Movimentação de Estoque")});
    // Two rows are shown: the entry and the exit.
    EXPECT_EQ(rowsShown, 2);
    // Reverting the entry takes its 10 back out, 12 − 10 = 2, leaving only the exit's movement.
    EXPECT_EQ(stock(code("7")), QStringLiteral("2.000"));
    EXPECT_EQ(movements().size(), 1);
    EXPECT_EQ(cash().last(), QStringLiteral("C|Exclui/Reverte Mov. Prod.:%1|25.00||2026-12-10").arg(code("7")));
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Confirmation, StockMessages::kConfirmaExcluirReverter))
        << messages.shown().value(0).text.toStdString();
}

// The operator types the code, walks every field with Enter in the order of
// the form and saves with Enter on "Gravar"; Esc does not close the window.
TEST_F(StockWindowsTest, EntryWalkedWithEnterAlone)
{
    addProduct(code("7"), "5", "N", "2", "4");
    std::vector<QString> walk;
    whenModal<TfEntrada_Estq>([&](TfEntrada_Estq &w) {
        activate(w);
        QCoreApplication::processEvents();
        // The window opens with the focus on the code.
        walk.push_back(focusedField(w));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        walk.push_back(press(w, Qt::Key_Return));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        // The first Return landed on the quantity. These eight go from the quantity through to
        // "Gravar", with the cost and price left as loaded.
        for (int i = 0; i < 8; ++i)
            walk.push_back(press(w, Qt::Key_Return));
        walk.push_back(press(w, Qt::Key_Return)); // on "Gravar": saves, back to the code
        walk.push_back(press(w, Qt::Key_Escape));
        EXPECT_TRUE(w.isVisible());
        // Esc left the window open, so it is closed here for choose to return.
        w.reject();
    });
    choose({QStringLiteral("Movimentação de Estoque"), QStringLiteral("Entrada")});
    const std::vector<QString> expected{"PRO_CODIGO", "MOV_QUANT", "MOV_DATA", "MOV_DOC", "PRO_PCUSTO", "PRO_MARGEM",
                                        "PRO_PVENDA", "PRO_MIN",   "PRO_EMAX", "Gravar",  "PRO_CODIGO", "PRO_CODIGO"};
    EXPECT_EQ(walk, expected);
    EXPECT_EQ(stock(code("7")), QStringLiteral("15.000"));
    // Not even a confirmation box was shown.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().value(0).text.toStdString();
}

// The exit walked with Enter: its description and unit may be typed over, the
// current stock is skipped; a quantity above the stock is refused, nothing is
// written and the focus goes back to the quantity.
TEST_F(StockWindowsTest, ExitWalkedWithEnterAndRefusedBackOnTheQuantity)
{
    addProduct(code("7"), "5", "N", "2", "4");
    std::vector<QString> walk;
    QString current;
    whenModal<TfSaida_Estq>([&](TfSaida_Estq &w) {
        activate(w);
        QCoreApplication::processEvents();
        walk.push_back(focusedField(w));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        // Three Returns reach the quantity by way of the description and the unit, passing over
        // the current stock field.
        for (int i = 0; i < 3; ++i)
            walk.push_back(press(w, Qt::Key_Return));
        // Read while the focus sits on the quantity. The field shows the stock with a decimal
        // comma.
        current = textOf(w, "PRO_QUANT");
        // 6 is above the 5 in stock.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
        // These go date, price, document, then "Gravar".
        for (int i = 0; i < 4; ++i)
            walk.push_back(press(w, Qt::Key_Return));
        walk.push_back(press(w, Qt::Key_Return)); // on "Gravar": refused
        w.reject();
    });
    choose({QStringLiteral("Movimentação de Estoque"), QStringLiteral("Saída")});
    const std::vector<QString> expected{"PRO_CODIGO", "PRO_DESCRICAO", "PRO_UNID", "MOV_QUANT", "MOV_DATA",
                                        "PRO_PVENDA", "MOV_DOC",       "Gravar",   "MOV_QUANT"};
    EXPECT_EQ(walk, expected);
    EXPECT_EQ(current, QStringLiteral("5,000"));
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Error, StockMessages::kQuantidadeMaiorQueEstoque))
        << messages.shown().value(0).text.toStdString();
    // The refused exit leaves the stock at 5 and writes no movement.
    EXPECT_EQ(stock(code("7")), QStringLiteral("5.000"));
    EXPECT_TRUE(movements().isEmpty());
}

} // namespace
