/*
 * Checks that the Imprimir button of the order management list prints the selected order. With
 * printer type 5 and the second port pointing at a file, one click must leave in that file exactly
 * the 40-column ticket text of order 00000042, with notes on and four lines, and no message may be
 * shown.
 */
#include "TicketFixture.h"

#include "context/PrinterIni.h"
#include "orders/TicketData.h"
#include "orders/TicketText.h"
#include "orders/ui/OrderWindows.h"
#include "orders/ui/TfManutPed.h"

#include <QPushButton>
#include <QTest>

namespace {

class TicketImprimirTest : public TicketFixture
{
};

TEST_F(TicketImprimirTest, ImprimirInOrderManagementPrintsTheSelectedOrdersTicket)
{
    addItem(QStringLiteral("101"), QStringLiteral("Pizza Calabresa Grande"), "1", "45.90");
    // The second port is set to a plain file, so the printed bytes can be read back.
    const QString lpt2 = workDir() + QStringLiteral("/lpt2.out");
    // The output file is created empty beforehand, so readFile reads only what the click wrote.
    QFile(lpt2).open(QIODevice::WriteOnly);
    // ASSERT_FALSE expects write to report no error; the first port goes to /dev/null and the
    // second port to the file.
    ASSERT_FALSE(PrinterIni(workDir() + QStringLiteral("/vd.ini")).write({}, {QStringLiteral("/dev/null"), lpt2}));
    session.tipoI = QStringLiteral("5");

    OrderWindows windows(ctx, nullptr);
    TfManutPed &list = windows.orders();
    list.show();
    QPushButton *imprimir = list.button(QStringLiteral("Imprimir"));
    ASSERT_TRUE(imprimir->isEnabled());
    QTest::mouseClick(imprimir, Qt::LeftButton);

    std::optional<TicketData> t = TicketLoader::load(db, QStringLiteral("00000042"));
    ASSERT_TRUE(t);
    t->empresa = session.empNome;
    // The expected bytes are built from the same order, with the session's company name and the
    // fixture's clock.
    EXPECT_EQ(readFile(lpt2), TicketText::bytes(TicketText::lines40(*t, {.obs = true, .nroLin = 4}, clock.now())));
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
