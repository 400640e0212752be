/*
 * Drives the order windows with key presses alone and checks, after each key, which widget holds
 * the focus. It then checks the rows that the walk left in the database. The modal runner
 * installed on the order-entry window shows each dialog and picks a script from `scripts` by the
 * dialog's object name or class name. It runs that script, hides the dialog and reactivates the
 * window that was active before. Nested whenModal handlers run the order list and the order-entry
 * window while openOrders shows them. Every key goes to the current focus widget, so each step
 * relies on the focus the step before left behind.
 */
#include "OrderFixtures.h"

#include "support/WidgetTestSupport.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/TMemoV.h"
#include "orders/ui/OrderWindows.h"
#include "orders/ui/TfBusca_Produtos.h"
#include "orders/ui/TfDadosEntrega.h"
#include "orders/ui/TfDadosIPed.h"
#include "orders/ui/TfDadosPed.h"
#include "orders/ui/TfManutPed.h"
#include "orders/ui/TfObsPed.h"
#include "support/WhenModal.h"

#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <map>

// An operator with a telephone in one hand takes a whole order with the
// other hand on the keyboard: not one click and no call into a window.
namespace {

// Three passes of the event loop let the focus moves and posted slots that a key caused finish
// before the next check reads the focus.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool hasFocus(const QWidget *w)
{
    const QWidget *f = QApplication::focusWidget();
    // Counts a focused child as focus on `w`, so an editor inside a composite control passes; with
    // no focus widget at all it is false.
    return f && (f == w || w->isAncestorOf(f));
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Aims at whatever holds the focus, never at a named widget, so a script only works if the
    // focus really moved where a user's keys would find it.
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    settle();
}

void typeText(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    settle();
}

// Tab until `target` has the focus; false when Tab never gets there.
bool tabTo(const QWidget *target)
{
    // Gives up after 60 presses, or at once when nothing holds the focus, so a Tab cycle that
    // skips the target ends as false instead of looping forever.
    for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
        if (hasFocus(target))
            return true;
        key(Qt::Key_Tab);
    }
    // Checks the widget that the last press reached.
    return hasFocus(target);
}

class KeyboardOrderTest : public OrderTest
{
protected:
    // Order 00000001 is the code the walk expects the new order to get.
    QString status() { return order(QStringLiteral("00000001")).text("PED_SITU"); }
    // Dialogs are keyed by object name or, failing that, by class name; a dialog without a script
    // fails the test, and a script may be replaced mid-test.
    std::map<QString, std::function<void(QDialog &)>> scripts;
};

TEST_F(KeyboardOrderTest, FromNovoToFechadoWithKeysAlone)
{
    OrderWindows windows(ctx, nullptr);
    TfDadosPed &entry = windows.orderEntry();
    // The customer opener returns an empty outcome, so no customer window opens during the walk.
    entry.setCustomerOpener([](const CustomerRequest &) { return CustomerDataOutcome{}; });
    entry.setModalRunner([&](QDialog &d) {
        // Taken before the dialog is shown, so the focus can be handed back to the window that
        // opened it.
        QWidget *opener = QApplication::activeWindow();
        showActive(d);
        settle();
        const QString name =
            d.objectName().isEmpty() ? QString::fromLatin1(d.metaObject()->className()) : d.objectName();
        if (const auto it = scripts.find(name); it != scripts.end())
            it->second(d);
        else
            ADD_FAILURE() << "no script for " << name.toStdString();
        // The dialog is only hidden; the opener is reactivated only while it is still visible.
        d.hide();
        if (opener && opener->isVisible())
            showActive(*opener);
        settle();
    });
    // F5 in the code opens the product lookup: the search box finds the
    // product, Tab reaches the grid, Enter chooses.
    scripts[QStringLiteral("TfBusca_Produtos")] = [](QDialog &) {
        // Return in the search box runs the search; two Tabs then reach the grid, and Return there
        // chooses the found row.
        typeText(QStringLiteral("Refri"));
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        EXPECT_TRUE(qobject_cast<QTableView *>(QApplication::focusWidget()));
        key(Qt::Key_Return);
    };
    scripts[QStringLiteral("TfDadosIPed")] = [&entry](QDialog &d) {
        auto &items = static_cast<TfDadosIPed &>(d);
        EXPECT_TRUE(hasFocus(items.codeField()));
        // F5 opens the product lookup, which runs the TfBusca_Produtos script; the chosen code
        // comes back padded, hence the trim.
        key(Qt::Key_F5);
        EXPECT_EQ(items.codeField()->text().trimmed(), QStringLiteral("1"));
        key(Qt::Key_Return); // leaving the code loads the product
        EXPECT_TRUE(hasFocus(items.quantityField()));
        typeText(QStringLiteral("2"));
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(items.priceField()));
        // Return leaves the price as loaded.
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(items.noteField()));
        typeText(QStringLiteral("gelado"));
        // Tab, not Return, leaves the note, because Return in a memo adds a line, as the TfObsPed
        // script shows.
        key(Qt::Key_Tab);
        EXPECT_EQ(items.noteField()->toPlainText(), QStringLiteral("gelado"));
        EXPECT_TRUE(hasFocus(items.saveButton()));
        key(Qt::Key_Return); // "Gravar"
        // After saving, the focus returns to the code, ready for the next item.
        EXPECT_TRUE(hasFocus(items.codeField()));
        // The order window behind shows the item and its figures already.
        EXPECT_EQ(entry.findChild<QTableView *>()->model()->rowCount(), 1);
        EXPECT_EQ(entry.itemsTotalField()->text(), QStringLiteral("R$ 11,00"));
        EXPECT_TRUE(tabTo(items.closeButton()));
        key(Qt::Key_Return);
    };
    scripts[QStringLiteral("TfDadosEntrega")] = [](QDialog &d) {
        auto &w = static_cast<TfDadosEntrega &>(d);
        EXPECT_TRUE(hasFocus(w.regionField()));
        typeText(QStringLiteral("000003"));
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(w.quantityField()));
        typeText(QStringLiteral("1"));
        key(Qt::Key_Return);
        // The second Return passes a field whose focus is not checked.
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(w.paidField()));
        typeText(QStringLiteral("20"));
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(w.changeField())); // the change may be typed over
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(w.deliveryPersonField()));
        typeText(QStringLiteral("1"));
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(w.saveButton()));
        key(Qt::Key_Return); // "Gravar"
    };
    scripts[QStringLiteral("TfObsPed")] = [](QDialog &d) {
        auto &w = static_cast<TfObsPed &>(d);
        EXPECT_TRUE(hasFocus(w.textField()));
        typeText(QStringLiteral("Portao azul"));
        key(Qt::Key_Return); // a new line in the notes
        typeText(QStringLiteral("2o andar"));
        // Tab leaves the memo, since Return there only added a line.
        key(Qt::Key_Tab);
        EXPECT_TRUE(hasFocus(w.saveButton()));
        key(Qt::Key_Return);
    };

    // Set only at the end of the list handler, so the check after openOrders fails if the handler
    // never ran or an ASSERT stopped it early.
    bool walked = false;
    whenModal<TfManutPed>([&](TfManutPed &list) {
        showActive(list);
        // Registered before "Novo" is pressed, so it is waiting when the order-entry window opens.
        whenModal<TfDadosPed>([&](TfDadosPed &w) {
            showActive(w);
            settle();
            EXPECT_TRUE(hasFocus(w.telephoneField()));
            typeText(QStringLiteral("3333 3333")); // stored as "3333-3333"
            key(Qt::Key_Tab);
            // Leaving the telephone looks up the customer, whose name then appears.
            EXPECT_EQ(w.customerNameField()->text(), QStringLiteral("Ana"));
            EXPECT_TRUE(hasFocus(w.addItemButton()));
            key(Qt::Key_Return); // "Cad.Item"
            // F4 opens the delivery dialog, which runs the TfDadosEntrega script.
            key(Qt::Key_F4);     // "Dados Entrega"
            EXPECT_TRUE(tabTo(w.notesButton()));
            key(Qt::Key_Return);
            EXPECT_TRUE(tabTo(w.finishButton()));
            key(Qt::Key_Return);
        });
        EXPECT_TRUE(tabTo(list.button(QStringLiteral("Novo"))));
        key(Qt::Key_Return);
        showActive(list); // the window manager's part when order entry closes
        // An ASSERT here returns from the handler, so `walked` stays false and the outer check
        // fails too.
        ASSERT_EQ(status(), QStringLiteral("A"));
        EXPECT_EQ(list.list().currentCode(), QStringLiteral("00000001"));

        for (const char *move : {"Em Andamento", "Saiu p/ Entrega", "Fechado"}) {
            SCOPED_TRACE(move);
            // Each move opens the delivery dialog again; this script only saves, so the
            // field-by-field checks of the first visit do not repeat.
            scripts[QStringLiteral("TfDadosEntrega")] = [](QDialog &d) {
                EXPECT_TRUE(tabTo(static_cast<TfDadosEntrega &>(d).saveButton()));
                key(Qt::Key_Return);
            };
            EXPECT_TRUE(tabTo(list.button(QString::fromUtf8(move))));
            key(Qt::Key_Return);
        }
        // Esc closes the list, and openOrders returns.
        key(Qt::Key_Escape);
        EXPECT_FALSE(list.isVisible());
        walked = true;
    });
    windows.openOrders();
    ASSERT_TRUE(walked);

    const Row placed = order(QStringLiteral("00000001"));
    EXPECT_EQ(placed.text("PED_SITU"), QStringLiteral("F"));
    EXPECT_EQ(placed.text("PED_CODCLI"), QStringLiteral("0000000001"));
    EXPECT_EQ(placed.text("PED_OBS"), QStringLiteral("Portao azul\n2o andar"));
    EXPECT_EQ(placed.text("PED_CODENT"), QStringLiteral("000001"));
    EXPECT_EQ(placed["PED_TOTAL"].toDecimal(), dec("15,50"));
    // Exactly one item row must exist, holding the quantity and the note typed in the item dialog.
    const ResultSet items = db.select(QStringLiteral("Select IPD_CodPro, IPD_Quant, IPD_Obs From IPedidos"));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.value(0, 1).toDecimal(), dec("2"));
    EXPECT_EQ(items.value(0, 2).toString(), QStringLiteral("gelado"));
    // Stock of product 1 after the two units were ordered.
    EXPECT_EQ(stock("1"), dec("8"));
}

// The traps of the order list, each from one control: where the focus ends
// and what happened.
TEST_F(KeyboardOrderTest, OrderListTraps)
{
    // Two open orders for two customers, dated by the test clock's today through :dData so the
    // list of the day shows both.
    for (const char *row : {"'00000010', '0000000001', '10:00:00'", "'00000011', '0000000002', '11:00:00'"})
        db.execute(
            QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_CodCli, PED_Hora, PED_Situ, PED_Total, PED_Data) "
                           "Values (") +
                QString::fromLatin1(row) + QStringLiteral(", 'A', 10, :dData)"),
            {{"dData", clock.today()}});
    OrderWindows windows(ctx, nullptr);
    bool walked = false;
    whenModal<TfManutPed>([&](TfManutPed &list) {
        showActive(list);
        ASSERT_EQ(list.grid()->model()->rowCount(), 2);
        // Tab leaves the grid for "Novo"; Shift+Tab goes back to it.
        EXPECT_TRUE(tabTo(list.grid()));
        key(Qt::Key_Tab);
        EXPECT_TRUE(hasFocus(list.button(QStringLiteral("Novo"))));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(hasFocus(list.grid()));
        // Enter in the search box searches: the row of the caller, the focus kept.
        EXPECT_TRUE(tabTo(list.searchField()));
        // Searching by a telephone number must select the order of that number's customer while
        // the focus stays in the box.
        typeText(QStringLiteral("4444-4444"));
        key(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(list.searchField()));
        EXPECT_EQ(list.list().currentCode(), QStringLiteral("00000011"));
        // Esc closes the list.
        key(Qt::Key_Escape);
        EXPECT_FALSE(list.isVisible());
        walked = true;
    });
    windows.openOrders();
    EXPECT_TRUE(walked);
}

} // namespace
