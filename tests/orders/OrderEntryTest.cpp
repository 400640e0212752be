/*
 * Tests order entry through OrderEntryLogic with its item and notes helpers, against the fixture's
 * database. Each check looks at what a call returns and at what it leaves in Pedidos, IPedidos,
 * MOV_ESTQ and product stock. Every test opens the entry in a mode (Inclui, Altera or Consulta)
 * before it uses item, number, discount, note or finish calls, and those calls then act on that
 * open order. Replies to questions are scripted ahead with answerNext, and shown() records each
 * box displayed, so tests assert both the outcome and the exact error or warning.
 */
#include "OrderFixtures.h"

#include "values/BrFormat.h"
#include "orders/OrderItemLogic.h"
#include "orders/OrderNotesLogic.h"

namespace {

class OrderEntryTest : public OrderTest
{
protected:
    // Members are built in declaration order, so entry exists before item is bound to it; swapping
    // these two lines would hand item an unbuilt entry.
    OrderEntryLogic entry{ctx};
    OrderItemLogic item{entry};

    // Saves at whatever price the item currently holds, formatted as money, so it relies on an
    // earlier leaveCode having loaded the product; after leaveCode("1") the price is 5,50 and
    // sell("1", "2,500") books 13,75.
    bool sell(const char *code, const char *quantity, const QString &note = {})
    {
        return item.save(QString::fromLatin1(code), QString::fromLatin1(quantity), BrFormat::money(item.price()), note)
            .saved;
    }
    // Loads the product first, ignoring the result, then saves at the price typed rather than the
    // product's own.
    bool sellAt(const char *code, const char *quantity, const char *price)
    {
        item.leaveCode(QString::fromLatin1(code));
        return item.save(QString::fromLatin1(code), QString::fromLatin1(quantity), QString::fromLatin1(price), {})
            .saved;
    }
};

// A new order takes a number at open and leaves a provisional row behind: situation F, no date and
// a zero total.
TEST_F(OrderEntryTest, NewOrderNumbersAndTheProvisionalRow)
{
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    EXPECT_EQ(entry.code(), QStringLiteral("00000001"));
    EXPECT_EQ(entry.statusText(), QStringLiteral("Fazendo Pedido"));
    EXPECT_EQ(entry.caption(), QStringLiteral("Inclusão de Pedido"));
    const Row row = order(QStringLiteral("00000001"));
    EXPECT_EQ(row.text("PED_SITU"), QStringLiteral("F"));
    EXPECT_TRUE(row["PED_DATA"].isNull());
    EXPECT_EQ(row["PED_TOTAL"].toDecimal(), Decimal(0, 0));

    // With 00000001 and 00000041 present, the next number is 00000042. Numbering follows the
    // highest code, not the count of rows.
    db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total) Values ('00000041', 'A', 0)"));
    OrderEntryLogic second(ctx);
    ASSERT_TRUE(second.open(OrderMode::Inclui));
    EXPECT_EQ(second.code(), QStringLiteral("00000042"));
}

// Another workstation typed the number 99999999 for its order: "Novo" keeps
// giving numbers, from the highest one that still has a free successor.
TEST_F(OrderEntryTest, ATypedLastNumberDoesNotStopNewOrders)
{
    db.execute(QStringLiteral(
        "Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total, PED_Data) Values ('00000005', 'A', 0, '2026-01-01')"));
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    ASSERT_EQ(entry.code(), QStringLiteral("00000006"));
    // A separate connection writes the typed numbers, as another workstation would. It is closed
    // before the next orders are opened.
    Database other;
    other.open(dbPath(), Database::Engine::Embedded);
    for (const char *typed : {"99999999", "99999998"})
        other.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total, PED_Data) "
                                     "Values (:c, 'A', 0, '2026-01-01')"),
                      {{"c", QString::fromLatin1(typed)}});
    other.close();

    // Plain highest-plus-one would fail past 99999999. Instead 00000007 and then 00000008 are
    // given, so the row of 00000007 still counts after its entry goes out of scope.
    for (const char *expected : {"00000007", "00000008"}) {
        OrderEntryLogic next(ctx);
        ASSERT_TRUE(next.open(OrderMode::Inclui))
            << (messages.shown().isEmpty() ? "" : messages.shown().last().text.toStdString());
        EXPECT_EQ(next.code(), QString::fromLatin1(expected));
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The number of a new order: digits only; a free one renames the row with
// what was saved on it; a taken one is refused and the order keeps its own.
TEST_F(OrderEntryTest, ChangingTheNumberOfANewOrder)
{
    db.execute(QStringLiteral(
        "Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total, PED_Data) Values ('00000007', 'A', 0, '2026-01-01')"));
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    ASSERT_EQ(entry.code(), QStringLiteral("00000008"));
    // The note is saved before the renumbering so that the check on 00000012 proves the rename
    // carries the row's saved data along.
    OrderNotesLogic notes(entry);
    ASSERT_TRUE(notes.save(QStringLiteral("Sem cebola")));

    struct Case {
        const char *typed;
        bool moves;
        const char *code;
        std::optional<ScriptedMessages::Shown> box;
    };
    // 7 is taken by the existing order, 1a has a letter and 123456789 has nine digits: each is
    // refused and the order keeps 00000008. " 8 " is trimmed to its own number and accepted
    // silently, and 12 is padded to 00000012.
    const Case cases[] = {
        {"7", false, "00000008",
         ScriptedMessages::Shown{Kind::Error, QStringLiteral("Pedido já Cadastrado, tente outro !")}},
        {"1a", false, "00000008",
         ScriptedMessages::Shown{Kind::Error,
                                 QStringLiteral("O Número do Pedido deve ter somente dígitos (no máximo 8) !")}},
        {"123456789", false, "00000008",
         ScriptedMessages::Shown{Kind::Error,
                                 QStringLiteral("O Número do Pedido deve ter somente dígitos (no máximo 8) !")}},
        {" 8 ", true, "00000008", std::nullopt},
        {"12", true, "00000012", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        EXPECT_EQ(entry.leaveNumber(QString::fromLatin1(c.typed)), c.moves);
        EXPECT_EQ(entry.code(), QString::fromLatin1(c.code));
        if (c.box)
            EXPECT_EQ(messages.shown(), QList<ScriptedMessages::Shown>{*c.box});
        else
            EXPECT_TRUE(messages.shown().isEmpty());
    }
    // Only the fixed 00000007 and the renamed row remain, so the rename left no row under
    // 00000008.
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From Pedidos")), 2);
    EXPECT_EQ(order(QStringLiteral("00000012")).text("PED_OBS"), QStringLiteral("Sem cebola"));

    // The first item freezes the number.
    ASSERT_TRUE(entry.startAddingItems());
    // Once items may be added, leaveNumber still returns true but ignores the typed 30 and shows
    // no message.
    EXPECT_FALSE(entry.numberEditable());
    EXPECT_TRUE(entry.leaveNumber(QStringLiteral("30")));
    EXPECT_EQ(entry.code(), QStringLiteral("00000012"));
}

// The fixture's customer 0000000001 is found by any of its four telephones, and the number typed
// becomes customer().fone. Blank input searches nothing, and a code is trimmed before lookup.
TEST_F(OrderEntryTest, CustomerFoundByAnyTelephoneOrCode)
{
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    using S = OrderEntryLogic::CustomerSearch;
    for (const char *fone : {"1111-1111", "2222-2222", "3333-3333", "99999-0001"}) {
        SCOPED_TRACE(fone);
        EXPECT_EQ(entry.leaveTelephone(QString::fromLatin1(fone)), S::Found);
        EXPECT_EQ(entry.customer().code, QStringLiteral("0000000001"));
        EXPECT_EQ(entry.customer().fone, QString::fromLatin1(fone));
        EXPECT_EQ(entry.customer().ender, QStringLiteral("Rua A"));
    }
    EXPECT_EQ(entry.leaveTelephone(QStringLiteral("   ")), S::Nothing);
    EXPECT_EQ(entry.leaveCustomerCode(QStringLiteral(" 2 ")), S::Found);
    EXPECT_EQ(entry.customer().fone, QStringLiteral("4444-4444"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // For an unknown number the reply to the registration question decides the result: no clears
    // the customer (Cleared), yes returns Register.
    messages.answerNext(false);
    EXPECT_EQ(entry.leaveTelephone(QStringLiteral("5555")), S::Cleared);
    EXPECT_TRUE(entry.customer().code.isEmpty());
    messages.answerNext(true);
    EXPECT_EQ(entry.leaveTelephone(QStringLiteral("5555")), S::Register);
    messages.answerNext(true);
    EXPECT_EQ(entry.leaveCustomerCode(QStringLiteral("77")), S::Register);
    EXPECT_EQ(messages.shown().last().text,
              QStringLiteral("Cliente não Cadastrado, deseja Cadastrar um novo Cliente ?"));

    messages.clear();
    // Non-Latin characters are refused with a single error and no question.
    EXPECT_EQ(entry.leaveTelephone(QStringLiteral("1111\u20AC\u4E2D")), S::Refused);
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, Kind::Error);

    // View mode searches nothing.
    db.execute(QStringLiteral("Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total, PED_Data, PED_CodCli) "
                              "Values ('00000050', 'F', 10, '2026-01-01', '0000000002')"));
    // Consulta shows the stored customer, and typing a telephone neither searches nor replaces it.
    OrderEntryLogic view(ctx);
    ASSERT_TRUE(view.open(OrderMode::Consulta, QStringLiteral("00000050")));
    EXPECT_EQ(view.customer().nome, QStringLiteral("Bruno"));
    EXPECT_EQ(view.leaveTelephone(QStringLiteral("1111-1111")), S::Nothing);
    EXPECT_EQ(view.customer().code, QStringLiteral("0000000002"));
}

// Each item writes the item, its "SS" movement under the same internal code
// and (for a stocked product) the lower stock; removing gives it back once.
TEST_F(OrderEntryTest, ItemsMoveStockAndRemovingGivesItBack)
{
    // Product 1 is stocked (10 less 2,5 leaves 7,5) and product 2 is not (stock stays 0). Each
    // item gets an SS movement whose internal code matches the item's, numbered 0 and 1 here.
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    ASSERT_TRUE(entry.startAddingItems());
    ASSERT_TRUE(item.leaveCode(QStringLiteral("1")));
    EXPECT_EQ(item.code(), QStringLiteral("         1"));
    EXPECT_EQ(item.price(), dec("5,50"));
    ASSERT_TRUE(sell("1", "2,500"));
    ASSERT_TRUE(item.leaveCode(QStringLiteral("2")));
    ASSERT_TRUE(sell("2", "1"));
    // After a save the product is cleared and the quantity is reset to 1,000 for the next line.
    EXPECT_EQ(item.code(), QString()); // cleared for the next product
    EXPECT_EQ(item.quantity(), dec("1,000"));

    EXPECT_EQ(stock("1"), dec("7,5"));
    EXPECT_EQ(stock("2"), dec("0"));
    const ResultSet movements = db.select(
        QStringLiteral("Select m.MOV_CodInt, m.MOV_Oper, m.MOV_Doc, m.MOV_Valor, i.IPD_Sequen From MOV_ESTQ m "
                       "Join IPedidos i On i.IPD_CodInt=m.MOV_CodInt Order By m.MOV_CodInt"));
    ASSERT_EQ(movements.size(), 2);
    EXPECT_EQ(movements.value(0, 0).toInt(), 0);
    EXPECT_EQ(movements.value(1, 0).toInt(), 1);
    EXPECT_EQ(movements.value(0, 1).toString(), QStringLiteral("SS"));
    EXPECT_EQ(movements.value(0, 2).toString(), entry.code());
    // 2,5 × 5,50 = 13,75. The items total of 43,75 is that plus product 2 at 30,00.
    EXPECT_EQ(movements.value(0, 3).toDecimal(), dec("13,75"));
    EXPECT_EQ(movements.value(1, 4).toInt(), 2);
    EXPECT_EQ(entry.itemsTotal(), dec("43,75"));
    EXPECT_EQ(entry.total(), dec("43,75"));

    // A discount typed with the currency sign is accepted, and the total becomes 43,75 − 3,75 =
    // 40,00.
    ASSERT_TRUE(entry.leaveDiscount(QStringLiteral("R$ 3,75")));
    EXPECT_EQ(entry.total(), dec("40,00"));

    struct Case {
        int row;
        const char *product;
        const char *stockAfter;
        const char *itemsTotal;
        const char *total;
    };
    // Both removals use row 0 because removing product 1 shifts product 2 up. The discount stays
    // in place, so the total reaches −3,75 once no items are left.
    const Case removals[] = {
        {0, "1", "10", "30,00", "26,25"}, // stocked: stock comes back
        {0, "2", "0", "0,00", "-3,75"},   // made on the spot: stock untouched
    };
    for (const Case &c : removals) {
        SCOPED_TRACE(c.product);
        messages.answerNext(true);
        ASSERT_TRUE(entry.removeItem(c.row));
        EXPECT_EQ(stock(c.product), dec(c.stockAfter));
        EXPECT_EQ(entry.itemsTotal(), dec(c.itemsTotal));
        EXPECT_EQ(entry.total(), dec(c.total));
    }
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From MOV_ESTQ")), 0);
    messages.clear();
    // With no items left, the removal shows only an error and asks nothing.
    EXPECT_FALSE(entry.removeItem(0));
    EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Nenhum Item para Excluir !")));
}

TEST_F(OrderEntryTest, BadItemInputShowsAMessageAndWritesNothing)
{
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    struct Case {
        const char *code;
        const char *quantity;
        const char *price;
        QString note;
        const char *message;
    };
    // Product 3 exists (its stock of 4 is checked below) yet gets the same refusal as the unknown
    // 99. The 81-character note is one over the limit, and the CJK note cannot be stored.
    const Case cases[] = {
        {"", "1", "5,50", {}, "O Campo do Código do Produto precisa ser preenchido"},
        {"99", "1", "5,50", {}, "Produto não Cadastrado ou Inativo, tente outro"},
        {"3", "1", "5,50", {}, "Produto não Cadastrado ou Inativo, tente outro"},
        {"1", "0", "5,50", {}, "A Quantidade deve ser maior que 0 !"},
        {"1", "-2", "5,50", {}, "A Quantidade deve ser maior que 0 !"},
        {"1", "2x", "5,50", {}, "Quantidade inválida, digite somente números !"},
        {"1", "1", "5,5a", {}, "Valor Unitário inválido, digite somente números !"},
        {"1", "1", "5,50", QString(81, u'x'), "A Observação do item pode ter no máximo 80 caracteres !"},
        {"1", "1", "5,50", QStringLiteral("\u4E2D"),
         "A Observação do item contém caracteres que não podem ser gravados !"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        // The item is cleared and no leaveCode is called, so each save must validate the code
        // itself and no state carries over between cases.
        item.clear();
        EXPECT_FALSE(item.save(QString::fromLatin1(c.code), QString::fromLatin1(c.quantity),
                               QString::fromLatin1(c.price), c.note)
                         .saved);
        EXPECT_TRUE(messages.showedOnly(Kind::Error, QString::fromUtf8(c.message)));
    }
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From IPedidos")), 0);
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From MOV_ESTQ")), 0);
    EXPECT_EQ(stock("1"), dec("10"));
    EXPECT_EQ(stock("3"), dec("4"));

    // An 80-character note is fine; the price typed is the one stored.
    ASSERT_TRUE(item.leaveCode(QStringLiteral("1")));
    // The typed R$ 4,99 is stored on the item while the product's own sale price stays 5,50.
    ASSERT_TRUE(
        item.save(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("R$ 4,99"), QString(80, u'x')).saved);
    EXPECT_EQ(db.select(QStringLiteral("Select IPD_Valor From IPedidos")).value(0, 0).toDecimal(), dec("4,99"));
    EXPECT_EQ(db.select(QStringLiteral("Select PRO_PVenda From Produtos Where PRO_Codigo='         1'"))
                  .value(0, 0)
                  .toDecimal(),
              dec("5,50"));

    // After removing position 2 of three items, the next item gets position 4.
    ASSERT_TRUE(sellAt("2", "1", "30,00"));
    // Items sit at positions 1, 2 and 3. Removing row 1 frees position 2, yet the next item takes
    // 4, after the highest, and does not fill the gap.
    ASSERT_TRUE(sellAt("2", "1", "30,00"));
    messages.answerNext(true);
    ASSERT_TRUE(entry.removeItem(1));
    ASSERT_TRUE(sellAt("1", "1", "5,50"));
    QList<qint64> positions;
    for (int i = 0; i < entry.items().size(); ++i)
        positions << entry.items().value(i, "IPD_SEQUEN").toInt();
    EXPECT_EQ(positions, (QList<qint64>{1, 3, 4}));
}

// A product never marked active or inactive passes the code check; "Gravar"
// treats it the same way.
TEST_F(OrderEntryTest, AProductWithoutTheActiveMarkIsSold)
{
    // PRO_Ativo is left unset. The sale goes through and stock drops from 6 to 4.
    db.execute(QStringLiteral("Insert Into Produtos (PRO_Codigo, PRO_Descricao, PRO_PVenda, PRO_Quant, PRO_FeitoHora) "
                              "Values ('         4', 'Sem marca', 2, 6, 'N')"));
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    ASSERT_TRUE(item.leaveCode(QStringLiteral("4")));
    EXPECT_TRUE(item.save(QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("2,00"), {}).saved)
        << (messages.shown().isEmpty() ? "" : messages.shown().last().text.toStdString());
    EXPECT_EQ(stock("4"), dec("4"));
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From IPedidos")), 1);
}

// Finishing an empty order asks a question. No closes the window but keeps the provisional row (F,
// no date) and asks for no reload. Yes deletes the row and asks for a reload.
TEST_F(OrderEntryTest, FinishingWithoutItemsAnsweredNoAndYes)
{
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    messages.answerNext(false);
    auto result = entry.finish();
    EXPECT_TRUE(result.close);
    EXPECT_FALSE(result.reloadList);
    const Row row = order(entry.code());
    EXPECT_EQ(row.text("PED_SITU"), QStringLiteral("F"));
    EXPECT_TRUE(row["PED_DATA"].isNull());

    messages.answerNext(true);
    result = entry.finish();
    EXPECT_TRUE(result.close);
    EXPECT_TRUE(result.reloadList);
    EXPECT_EQ(count(QStringLiteral("Select Count(*) From Pedidos")), 0);
}

// "Finalizar" stores the items total the database holds (a second window may
// have added items), the delivery value, the discount, even when the total
// goes below zero, date, time and the audit line.
TEST_F(OrderEntryTest, FinishingStoresTheFiguresOfTheDatabase)
{
    // confLog "S" turns on the audit line, and the fixed clock makes the stored date and time
    // checkable.
    session.confLog = QStringLiteral("S");
    session.codUsuario = QStringLiteral("000001");
    clock.set(QDateTime(QDate(2026, 12, 10), QTime(19, 45, 10)));
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    entry.leaveTelephone(QStringLiteral("2222-2222"));
    ASSERT_TRUE(sellAt("1", "1", "5,50"));

    // A second entry on the same order acts as another window. Its 30,00 item and the delivery
    // fields written straight to the row are unknown to the first entry.
    OrderEntryLogic sameOrder(ctx);
    ASSERT_TRUE(sameOrder.open(OrderMode::Altera, entry.code()));
    OrderItemLogic otherWindow(sameOrder);
    otherWindow.leaveCode(QStringLiteral("2"));
    ASSERT_TRUE(otherWindow.save(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("30,00"), {}).saved);
    db.execute(QStringLiteral("Update Pedidos Set PED_QEnt=2, PED_VEnt=4.5, PED_VPago=50, PED_Troco=14.50 "
                              "Where PED_Codigo=:c"),
               {{"c", entry.code()}});

    ASSERT_TRUE(entry.leaveDiscount(QStringLiteral("100,00")));
    const auto result = entry.finish();
    EXPECT_TRUE(result.close);
    EXPECT_TRUE(result.reloadList);
    const Row row = order(entry.code());
    EXPECT_EQ(row.text("PED_SITU"), QStringLiteral("A"));
    EXPECT_EQ(row.text("PED_CODCLI"), QStringLiteral("0000000001"));
    // The first entry only saw the 5,50 item. Finishing reads the items total from the database,
    // so the other window's item counts and the stored total may go below zero.
    EXPECT_EQ(row["PED_TOTAL"].toDecimal(), dec("-55,50")); // 35,50 + 9,00 - 100,00
    EXPECT_EQ(row["PED_DESCONTO"].toDecimal(), dec("100"));
    EXPECT_EQ(row["PED_VDESC"].toDecimal(), dec("100"));
    EXPECT_EQ(row.text("PED_DESCPR"), QStringLiteral("R"));
    // the change stays as the delivery window stored it
    EXPECT_EQ(row["PED_TROCO"].toDecimal(), dec("14,50"));
    EXPECT_EQ(row["PED_DATA"].toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(row["PED_HORA"].toTime(), QTime(19, 45, 10));
    EXPECT_EQ(entry.total(), dec("-55,50"));
    EXPECT_EQ(db.select(QStringLiteral("Select LOG_Descricao From LOG")).value(0, 0).toString(),
              QStringLiteral("Novo Pedido:") + entry.code());

    // Changing it later writes neither date nor time.
    OrderEntryLogic change(ctx);
    // The clock moves a day ahead. An Altera finish must keep the original date.
    clock.set(QDateTime(QDate(2026, 12, 11), QTime(8, 0)));
    ASSERT_TRUE(change.open(OrderMode::Altera, entry.code()));
    EXPECT_EQ(change.total(), dec("-55,50"));
    ASSERT_TRUE(change.leaveDiscount(QStringLiteral("0")));
    change.finish();
    // With the discount at 0 the total is 35,50 + 9,00 = 44,50.
    EXPECT_EQ(order(entry.code())["PED_TOTAL"].toDecimal(), dec("44,50"));
    EXPECT_EQ(order(entry.code())["PED_DATA"].toDate(), QDate(2026, 12, 10));
    // The second audit line, in LOG_Data order, records the change under the same order code.
    EXPECT_EQ(db.select(QStringLiteral("Select LOG_Descricao From LOG Order By LOG_Data")).value(1, 0).toString(),
              QStringLiteral("Alteração de Pedido:") + entry.code());
}

TEST_F(OrderEntryTest, ModesThatDoNotWrite)
{
    db.execute(QStringLiteral(
        "Insert Into Pedidos (PED_Codigo, PED_Situ, PED_Total, PED_Data) Values ('00000005', 'F', 12, '2026-01-01')"));
    // In Consulta, adding and removing are each refused with one error. Finishing closes without a
    // reload and leaves the stored total of 12, and notes can neither be edited nor saved.
    ASSERT_TRUE(entry.open(OrderMode::Consulta, QStringLiteral("00000005")));
    EXPECT_EQ(entry.statusText(), QStringLiteral("Fechado"));
    EXPECT_FALSE(entry.startAddingItems());
    EXPECT_FALSE(entry.removeItem(0));
    EXPECT_EQ(messages.shown(),
              (QList<ScriptedMessages::Shown>{
                  {Kind::Error, QStringLiteral("Cadastrar Novo Itens somente na Inclusão ou Alteração")},
                  {Kind::Error, QStringLiteral("Excluir Itens somente na Inclusão ou Alteração")}}));
    const auto result = entry.finish();
    EXPECT_TRUE(result.close);
    EXPECT_FALSE(result.reloadList);
    EXPECT_EQ(order(QStringLiteral("00000005"))["PED_TOTAL"].toDecimal(), dec("12"));
    OrderNotesLogic notes(entry);
    EXPECT_FALSE(notes.editable());
    EXPECT_FALSE(notes.save(QStringLiteral("x")));
}

TEST_F(OrderEntryTest, NotesAreSavedAtOnceAndCheckedForLength)
{
    ASSERT_TRUE(entry.open(OrderMode::Inclui));
    // Notes are written to the order row on each save, with no finish step. A 301-character note
    // is refused and the old text stays, while an empty note clears it.
    OrderNotesLogic notes(entry);
    EXPECT_EQ(notes.load(), QString());
    ASSERT_TRUE(notes.save(QStringLiteral("Portão azul")));
    EXPECT_EQ(notes.load(), QStringLiteral("Portão azul"));
    EXPECT_FALSE(notes.save(QString(301, u'a')));
    EXPECT_EQ(notes.load(), QStringLiteral("Portão azul"));
    ASSERT_TRUE(notes.save(QString()));
    EXPECT_EQ(notes.load(), QString());

    // With the order row deleted underneath, a save fails and shows one warning rather than an
    // error.
    db.execute(QStringLiteral("Delete From Pedidos"));
    messages.clear();
    EXPECT_FALSE(notes.save(QStringLiteral("x")));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, Kind::Warning);
}

} // namespace
