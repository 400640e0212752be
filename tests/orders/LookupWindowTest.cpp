/*
 * Tests the client lookup window through its widgets. A code search followed by "Seleciona" puts
 * the padded code into the field registered under the origem and hides the window. choose() runs
 * the window modally and returns the chosen code, or nullopt after "Fechar".
 */
#include "db/Database.h"
#include "orders/ui/TfBuscaCli.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

class LookupWindowTest : public DatabaseTest
{
};

TEST_F(LookupWindowTest, CodeSearchAndSelecionaFillTheOpenersField)
{
    db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('0000000012', 'Maria')"));
    db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('0000000003', 'Ana')"));
    TfBuscaCli window(ctx);
    QLineEdit opener;
    window.registry().add(QStringLiteral("Pedidos"), [&](const QString &code) { opener.setText(code); });
    window.setOrigem(QStringLiteral("Pedidos"));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Busca de Clientes"));
    EXPECT_TRUE(window.nameOrderButton()->isChecked());
    QTest::mouseClick(window.codeOrderButton(), Qt::LeftButton);
    EXPECT_TRUE(window.codeOrderButton()->isChecked());
    EXPECT_EQ(window.searchLabel()->text(), QStringLiteral("Código:"));
    QTest::keyClicks(window.searchField(), QStringLiteral("12"));
    QTest::mouseClick(window.searchButton(), Qt::LeftButton);
    EXPECT_EQ(window.searchField()->text(), QStringLiteral("0000000012"));
    // By code, 0000000003 comes first, so 0000000012 is row 1.
    EXPECT_EQ(window.grid()->currentIndex().row(), 1);
    QTest::mouseClick(window.selecionaButton(), Qt::LeftButton);
    EXPECT_EQ(opener.text(), QStringLiteral("0000000012"));
    EXPECT_FALSE(window.isVisible());
}

// The opener gets the chosen code as choose()'s value; "Fechar" gives none.
TEST_F(LookupWindowTest, ChooseReturnsTheSelectedCode)
{
    db.execute(QStringLiteral("Insert Into Clientes (CLI_Codigo, CLI_Nome) Values ('0000000007', 'Bia')"));
    TfBuscaCli window(ctx);
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick);
        // Queued with delay zero, so it runs inside choose()'s modal loop, once the window is
        // showing.
        QTimer::singleShot(0, &window, [&window, pick] {
            window.grid()->selectRow(0);
            if (pick)
                window.selecionaButton()->click();
            else
                window.reject();
        });
        const std::optional<QString> code = window.choose();
        EXPECT_EQ(code, pick ? std::optional<QString>(QStringLiteral("0000000007")) : std::nullopt);
    }
}

} // namespace
