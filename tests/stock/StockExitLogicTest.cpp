/*
 * Tests the stock exit logic against the fixture's fresh database. Each test types a code, and
 * leaveCode must succeed before save has a product to use. It then sets the quantity, price,
 * document and date, calls save, and reads back the movements, cash entries, stock and audit
 * lines. A saved exit books an "SS" movement and a "C" cash credit of the same value. The
 * product's stock drops only when it is marked "N". A refusal is checked through the one message
 * shown, the field focusAfterSave returns and unchanged row counts.
 */
#include "access/Funcoes.h"
#include "stock/StockExitLogic.h"
#include "stock/StockFixture.h"
#include "stock/StockMessages.h"

namespace {

using Kind = MessageService::Kind;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class StockExitLogicTest : public StockFixture
{
};

// Saved exits: the "SS" movement of sale price × quantity, the stock drop only
// for a product that keeps stock (checked against what the database holds),
// the cash credit and the audit line; refused exits write nothing.
TEST_F(StockExitLogicTest, ExitsAsATable)
{
    // One exit per row; feitoHora goes into the product's PRO_FeitoHora, and "S" spares the exit
    // both the stock check and the stock drop.
    struct Case {
        const char *name;
        const char *feitoHora;
        const char *stockBefore;
        const char *quantity;
        const char *price;
        // Expected; empty refusal: saved.
        QString refusal;
        // Stock as the database returns it (dot, three decimals), checked whether the exit is
        // saved or refused.
        const char *stockAfter;
        // Value at two decimals, read only for saved rows; refused rows leave it empty.
        const char *value;
    };
    // Worked rows: 3 × 4,00 gives 12.00 and stock 5 − 3 = 2.000; 0,5 × 0,99 = 0,495 rounds to
    // 0.50; an "S" product sends out 6 of 5 and keeps 5.000.
    const Case cases[] = {
        {"three of five at 4,00", "N", "5", "3", "R$ 4,00", {}, "2.000", "12.00"},
        {"exactly the stock", "N", "5", "5,000", "R$ 1,10", {}, "0.000", "5.50"},
        {"zero", "N", "5", "0", "R$ 4,00", {}, "5.000", "0.00"},
        {"made on the spot, more than the stock", "S", "5", "6", "R$ 2,50", {}, "5.000", "15.00"},
        {"fraction rounds half away from zero", "N", "1", "0,5", "R$ 0,99", {}, "0.500", "0.50"},
        {"more than the stock", "N", "5", "6", "R$ 4,00", StockMessages::kQuantidadeMaiorQueEstoque, "5.000", ""},
        {"below zero", "N", "5", "-1", "R$ 4,00", StockMessages::kQuantidadeNegativa, "5.000", ""},
    };
    // Audit lines are checked below, so confLog is set to "S" before any save.
    session.confLog = QStringLiteral("S");
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Each row gets its own typed code (1, 2, …) and product, so stock and flags never carry
        // over between rows.
        const QByteArray typed = QByteArray::number(++n);
        const QString stored = code(typed);
        addProduct(stored, c.stockBefore, c.feitoHora, "1", "9");
        // Earlier rows have already written movements, so a refusal is compared with the count
        // before this save rather than with zero.
        const int movementsBefore = count("Mov_Estq");
        StockExitLogic logic(ctx);
        logic.code = QString::fromLatin1(typed);
        ASSERT_TRUE(logic.leaveCode());
        // The loaded price reflects the product's sale price of 9 before the row's own price
        // replaces it.
        EXPECT_EQ(logic.price, QStringLiteral("R$ 9,00"));
        logic.quantity = QString::fromLatin1(c.quantity);
        logic.price = QString::fromLatin1(c.price);
        logic.document = QStringLiteral("R%1").arg(n);
        logic.date = QDate(2026, 12, 9);
        const bool saved = logic.save();
        EXPECT_EQ(stock(stored), QString::fromLatin1(c.stockAfter));
        if (!c.refusal.isEmpty()) {
            EXPECT_FALSE(saved);
            EXPECT_TRUE(messages.showedOnly(Kind::Error, c.refusal)) << messages.shown().value(0).text.toStdString();
            // A quantity refusal sends focus back to the quantity field, not the code.
            EXPECT_EQ(logic.focusAfterSave(), StockExitLogic::Focus::Quantity);
            EXPECT_EQ(count("Mov_Estq"), movementsBefore);
            continue;
        }
        ASSERT_TRUE(saved) << messages.shown().value(0).text.toStdString();
        // The expected quantity is the typed figure parsed and set to three decimals: "5,000"
        // gives 5.000 and "0,5" gives 0.500.
        const QString quant = Decimal::parse(QString::fromLatin1(c.quantity))->withScale(3).toString();
        EXPECT_EQ(movements().last(), QStringLiteral("SS|%1|%2|R%3|2026-12-09").arg(quant, c.value).arg(n));
        // The description ends with the stored, space-padded code, not the typed one.
        EXPECT_EQ(cash().last(), QStringLiteral("C|Saída de Produto:%1|%2|R%3|2026-12-09").arg(stored, c.value).arg(n));
        EXPECT_EQ(auditLines().last(), AuditEvent::SaidaEstoque + stored);
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

// A product never marked as made on the spot or not keeps no count: any
// quantity goes out and its stock stays as it is.
TEST_F(StockExitLogicTest, AProductNeverMarkedEitherWayIsNeverShort)
{
    addProduct(code("1"), "5", "N", "1", "2");
    // Setting the flag to Null after insertion leaves the product marked neither way; 8 going out
    // of 5 is still saved and the stock stays 5.000.
    db.execute(QStringLiteral("Update Produtos Set PRO_FeitoHora=Null Where PRO_Codigo=:c"), {{"c", code("1")}});
    StockExitLogic logic(ctx);
    logic.code = QStringLiteral("1");
    ASSERT_TRUE(logic.leaveCode());
    logic.quantity = QStringLiteral("8");
    logic.date = QDate(2026, 12, 9);
    ASSERT_TRUE(logic.save()) << messages.shown().value(0).text.toStdString();
    EXPECT_EQ(stock(code("1")), QStringLiteral("5.000"));
    EXPECT_EQ(count("Mov_Estq"), 1);
}

// The check reads the stock inside the transaction, not the figure loaded.
TEST_F(StockExitLogicTest, ChecksTheStockTheDatabaseHoldsNow)
{
    addProduct(code("1"), "5", "N", "1", "2");
    StockExitLogic logic(ctx);
    logic.code = QStringLiteral("1");
    ASSERT_TRUE(logic.leaveCode());
    EXPECT_EQ(logic.currentStock, QStringLiteral("5,000"));
    // Another write drops the stored stock to 2 while the logic still shows 5,000.
    db.execute(QStringLiteral("Update Produtos Set PRO_Quant=PRO_Quant - 3 Where PRO_Codigo=:c"), {{"c", code("1")}});
    logic.quantity = QStringLiteral("3");
    // 3 fits the loaded 5 but not the stored 2, so the refusal proves the check reads the
    // database.
    EXPECT_FALSE(logic.save());
    EXPECT_TRUE(messages.showedOnly(Kind::Error, StockMessages::kQuantidadeMaiorQueEstoque));
    logic.quantity = QStringLiteral("2");
    messages.clear();
    EXPECT_TRUE(logic.save());
    // 2 − 2 leaves exactly zero.
    EXPECT_EQ(stock(code("1")), QStringLiteral("0.000"));
}

TEST_F(StockExitLogicTest, RefusesWithoutAProduct)
{
    addProduct(code("1"), "5");
    StockExitLogic logic(ctx);
    logic.code = QStringLiteral("8");
    EXPECT_FALSE(logic.leaveCode());
    // Unlike the entry logic, an unknown code is told as Information.
    EXPECT_TRUE(messages.showedOnly(Kind::Information, StockMessages::kProdutoNaoEncontrado));
    messages.clear();
    logic.quantity = QStringLiteral("1");
    EXPECT_FALSE(logic.save());
    EXPECT_TRUE(messages.showedOnly(Kind::Information, StockMessages::kProdutoNaoEncontrado));
    // Saving with no product loaded shows the same message and sends focus to the code.
    EXPECT_EQ(logic.focusAfterSave(), StockExitLogic::Focus::Code);
    EXPECT_EQ(count("Mov_Estq"), 0);
    EXPECT_EQ(count("Caixa"), 0);
}

// Bad figures are refused with a message, before anything is written; none
// escapes the logic.
TEST_F(StockExitLogicTest, BadFiguresAreRefused)
{
    struct Case {
        const char *name;
        const char *quantity;
        const char *price;
        QString message;
    };
    // The last row's quantity and price each parse, but their product exceeds what a figure holds
    // and is refused as out of range.
    const Case cases[] = {
        {"negative price", "1", "-R$ 4,00", StockMessages::kPrecoNegativo},
        {"17-digit quantity", "12345678901234567", "R$ 4,00",
         QStringLiteral("'12345678901234567' não é um número válido")},
        {"17-digit price", "1", "12345678901234567", QStringLiteral("'12345678901234567' não é um número válido")},
        {"product too large", "999999999999999", "R$ 999.999.999.999.999,99",
         QStringLiteral("Valor numérico fora do limite permitido")},
    };
    // Marked "S", so no stock check can refuse a row before its figures are read.
    addProduct(code("1"), "5", "S", "1", "9");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        StockExitLogic logic(ctx);
        logic.code = QStringLiteral("1");
        ASSERT_TRUE(logic.leaveCode());
        logic.quantity = QString::fromLatin1(c.quantity);
        logic.price = QString::fromLatin1(c.price);
        EXPECT_FALSE(logic.save());
        EXPECT_TRUE(messages.showedOnly(Kind::Error, c.message)) << messages.shown().value(0).text.toStdString();
        EXPECT_EQ(count("Mov_Estq"), 0);
        EXPECT_EQ(count("Caixa"), 0);
    }
}

// A document of up to 20 characters fits the movement; its cash entry holds
// the first 10, as the movement maintenance writes it.
TEST_F(StockExitLogicTest, LongDocumentIsCutForTheCashEntry)
{
    addProduct(code("1"), "5", "N", "1", "9");
    StockExitLogic logic(ctx);
    logic.code = QStringLiteral("1");
    ASSERT_TRUE(logic.leaveCode());
    logic.quantity = QStringLiteral("1");
    // 16 characters, within the movement's 20.
    logic.document = QStringLiteral("NF-2026-000123-A");
    logic.date = QDate(2026, 12, 9);
    ASSERT_TRUE(logic.save()) << messages.shown().value(0).text.toStdString();
    // The value 9.00 is 1 × the loaded sale price, since no price was typed.
    EXPECT_EQ(movements().last(), QStringLiteral("SS|1.000|9.00|NF-2026-000123-A|2026-12-09"));
    EXPECT_EQ(cash().last(), QStringLiteral("C|Saída de Produto:%1|9.00|NF-2026-00|2026-12-09").arg(code("1")));
}

} // namespace
