/*
 * Tests the save path shared by the customer, product, delivery-person and region registers, and
 * the company data, against a test database. Each register is described once by a Register entry:
 * how to build its logic, its table and columns, and how a typed code is stored. The same
 * scenarios then run over every entry: a full add, change and delete with their audit lines, a row
 * deleted before the write, an unreadable figure, a failing insert, code proposal and padding, and
 * exact decimal round trips. The fixture's add helper drives the logic in the order a user would.
 * Shown messages are read back from the fixture's messages object and cleared between steps.
 */
#include "db/Database.h"
#include "forms/RecordDataLogic.h"
#include "forms/RecordSave.h"
#include "registers/CompanyLogic.h"
#include "registers/CustomerLogic.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/ProductLogic.h"
#include "registers/RegionRegister.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <memory>

namespace {

using Kind = MessageService::Kind;

// One register as the save path sees it.
struct Register {
    // Label passed to SCOPED_TRACE so a failure names the register it happened in.
    const char *name;
    // Builds the logic under test over the fixture's context; each call gives a fresh object owned
    // through the unique_ptr.
    std::function<std::unique_ptr<RecordDataLogic>(AppContext &)> make;
    QString table;
    QString codeColumn;
    // The text column the tests fill with "Primeiro" when adding and overwrite when changing; its
    // stored value shows whether a write reached the table.
    QString requiredColumn;
    QString typedCode;   // what the user types as a new code
    QString storedCode;  // how it is stored
    QString auditPrefix; // of the insert; the change and delete prefixes follow the same pattern
};

// The order is fixed because AFigureThatCannotBeReadWritesNothing indexes into it (1 products, 2
// delivery persons, 3 regions), so new entries belong at the end.
std::vector<Register> registers()
{
    // Makes a factory for the registers that have no logic class of their own, building a plain
    // RecordDataLogic over the description. The inner lambda captures d by reference, so the
    // description passed in must outlive every call of the factory.
    auto plain = [](const RecordDescription &d) {
        return [&d](AppContext &ctx) { return std::make_unique<RecordDataLogic>(ctx, d); };
    };
    // The same typed code "7" shows each register's stored form: customers pad it with zeros to
    // ten characters, products right-align it in ten with spaces, and delivery persons and regions
    // pad it with zeros to six.
    return {
        {"customers", [](AppContext &ctx) { return std::make_unique<CustomerLogic>(ctx); }, "Clientes", "CLI_CODIGO",
         "CLI_NOME", "7", "0000000007", "Cadastro de Cliente:"},
        {"products", [](AppContext &ctx) { return std::make_unique<ProductLogic>(ctx); }, "Produtos", "PRO_CODIGO",
         "PRO_DESCRICAO", "7", "         7", "Cadastro de Produto:"},
        {"delivery persons", plain(DeliveryPersonRegister::data()), "Entregadores", "ENT_CODIGO", "ENT_NOME", "7",
         "000007", "Cadastro de Entregador:"},
        {"regions", plain(RegionRegister::data()), "Regioes", "REG_CODIGO", "REG_DESC", "7", "000007",
         "Cadastro de Região:"},
    };
}

class RecordSaveTest : public DatabaseTest
{
protected:
    // Every test starts with confLog set to "S" and the six-character user code "000001";
    // AFailingInsertWritesNothingAndKeepsWhatWasTyped replaces the code with a longer one.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        session.confLog = QStringLiteral("S");
        session.codUsuario = QStringLiteral("000001");
    }
    // Runs a count query and reads the first column of the first row as an int.
    int count(const QString &sql, const Params &params = {}) { return int(db.select(sql, params).value(0, 0).toInt()); }
    // Counts the rows of r's table holding code in its code column; the code is bound as a
    // parameter, while the table and column names go in through arg because names cannot be bound.
    int rowsWithCode(const Register &r, const QString &code)
    {
        return count(QStringLiteral("Select count(*) From %1 Where %2=:c").arg(r.table, r.codeColumn),
                     {{QStringLiteral("c"), code}});
    }
    // Adds a record through the logic as the user would.
    bool add(const Register &r, RecordDataLogic &logic)
    {
        logic.open(Modo::Inclui, {});
        logic.prepare();
        logic.setField(r.codeColumn, r.typedCode);
        // Leaving the code runs between typing it and filling the other field, as leaving the code
        // field would, so the typed "7" becomes the stored code before the save; only the save's
        // saved flag is returned.
        logic.leaveCode();
        logic.setField(r.requiredColumn, QStringLiteral("Primeiro"));
        return logic.save().saved;
    }
};

// Adds, changes and deletes one record per register, expecting one audit line for each write under
// the same stored code, and no message at all.
TEST_F(RecordSaveTest, EachWriteCommitsTheRowWithItsAuditLine)
{
    for (const Register &r : registers()) {
        SCOPED_TRACE(r.name);
        // Emptying Log for each register keeps the comparison below to this register's three
        // lines.
        db.execute(QStringLiteral("Delete From Log"));
        auto logic = r.make(ctx);
        ASSERT_TRUE(add(r, *logic));
        EXPECT_EQ(rowsWithCode(r, r.storedCode), 1);

        // Reopens by the stored code, not the typed one, because the row is kept under the padded
        // form.
        logic->open(Modo::Altera, r.storedCode);
        logic->prepare();
        EXPECT_EQ(logic->field(r.requiredColumn), QStringLiteral("Primeiro"));
        logic->setField(r.requiredColumn, QStringLiteral("Segundo"));
        const RecordSaveResult changed = logic->save();
        // A successful change asks for the window to close and the list to reload.
        EXPECT_TRUE(changed.saved && changed.closeWindow && changed.reloadList);
        // No Where is needed: the table holds only this row, so the first value is the changed
        // one.
        EXPECT_EQ(db.select(QStringLiteral("Select %1 From %2").arg(r.requiredColumn, r.table)).value(0, 0).toString(),
                  QStringLiteral("Segundo"));

        logic->open(Modo::Exclui, r.storedCode);
        logic->prepare();
        EXPECT_TRUE(logic->remove().saved);
        EXPECT_EQ(rowsWithCode(r, r.storedCode), 0);

        const QString prefix = r.auditPrefix.section(u' ', 1); // "de Cliente:"
        // For customers this gives "Cadastro de Cliente:0000000007", "Alteração de
        // Cliente:0000000007" and "Exclusão de Cliente:0000000007".
        QStringList expected{r.auditPrefix + r.storedCode, QStringLiteral("Alteração ") + prefix + r.storedCode,
                             QStringLiteral("Exclusão ") + prefix + r.storedCode};
        QStringList lines = auditLines(); // the table keeps no order of its own
        lines.sort();
        expected.sort();
        EXPECT_EQ(lines, expected);
        // The streamed text is built only when the expectation fails, so first() runs only when a
        // message was shown.
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().first().text.toStdString();
    }
}

// Another workstation deleted the row between the opening and the save (or
// the list was empty): the change and the delete fail, and say so.
TEST_F(RecordSaveTest, ARowDeletedMeanwhileIsAFailureNotASuccess)
{
    for (const Register &r : registers()) {
        SCOPED_TRACE(r.name);
        auto logic = r.make(ctx);
        // Each mode starts with its own add; the previous round emptied the table, so the same
        // code can be added again.
        for (const Modo modo : {Modo::Altera, Modo::Exclui}) {
            ASSERT_TRUE(add(r, *logic));
            logic->open(modo, r.storedCode);
            logic->prepare();
            // Deleting the whole table after the row was read stands for the other workstation;
            // Log is emptied too, so the count below sees only what the failed write might add.
            db.execute(QStringLiteral("Delete From %1").arg(r.table));
            db.execute(QStringLiteral("Delete From Log"));
            // Cleared so the single expected warning is the write's own.
            messages.clear();
            const RecordSaveResult result = modo == Modo::Altera ? logic->save() : logic->remove();
            EXPECT_FALSE(result.saved);
            EXPECT_FALSE(result.closeWindow);
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, Kind::Warning);
            // The text is the mode's failure prefix followed by RecordSave::vanishedText().
            EXPECT_EQ(messages.shown()[0].text,
                      (modo == Modo::Altera ? QStringLiteral("Não Consegui Alterar, Tente Novamente !\rErro:  ")
                                            : QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  ")) +
                          RecordSave::vanishedText());
            EXPECT_EQ(count(QStringLiteral("Select count(*) From Log")), 0)
                << "no audit line for a write that did not happen";
        }
    }
}

// A figure that could not be read stops the write before the statement runs:
// the failure is said like the database's, nothing is written, the text typed stays.
TEST_F(RecordSaveTest, AFigureThatCannotBeReadWritesNothing)
{
    // Pairs a register with one of its numeric columns; customers are not among the cases.
    struct Case {
        const char *name;
        Register r;
        QString figure;
    };
    const std::vector<Register> all = registers();
    const Case cases[] = {{"products", all[1], "PRO_PCUSTO"},
                          {"delivery persons", all[2], "ENT_COMISSAO"},
                          {"regions", all[3], "REG_VALOR"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto logic = c.r.make(ctx);
        // One record with 'Primeiro' is added once and shared by both modes; Log is then emptied
        // so only the failed writes could add to it.
        ASSERT_TRUE(add(c.r, *logic));
        db.execute(QStringLiteral("Delete From Log"));
        for (const Modo modo : {Modo::Inclui, Modo::Altera}) {
            SCOPED_TRACE(modo == Modo::Inclui ? "adding" : "changing");
            logic->open(modo, modo == Modo::Inclui ? QString() : c.r.storedCode);
            logic->prepare();
            if (modo == Modo::Inclui)
                logic->setField(c.r.codeColumn, QStringLiteral("8"));
            logic->setField(c.r.requiredColumn, QStringLiteral("Outro"));
            // setTyped puts the text into the figure as typed; "1,2,3" is expected to be refused
            // as a number.
            logic->setTyped(c.figure, QStringLiteral("1,2,3"));
            messages.clear();
            EXPECT_FALSE(logic->save().saved);
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, Kind::Warning);
            EXPECT_EQ(messages.shown()[0].text,
                      (modo == Modo::Inclui ? QStringLiteral("Não Consegui Incluir, Tente Novamente !\rErro:  ")
                                            : QStringLiteral("Não Consegui Alterar, Tente Novamente !\rErro:  ")) +
                          QStringLiteral("'1,2,3' não é um número válido"));
            EXPECT_EQ(logic->shown(c.figure), QStringLiteral("1,2,3"));
            // The table still holds one row with 'Primeiro': neither the insert of "8" nor the
            // change to 'Outro' ran.
            EXPECT_EQ(count(QStringLiteral("Select count(*) From %1").arg(c.r.table)), 1);
            EXPECT_EQ(
                count(QStringLiteral("Select count(*) From %1 Where %2='Primeiro'").arg(c.r.table, c.r.requiredColumn)),
                1);
            EXPECT_EQ(count(QStringLiteral("Select count(*) From Log")), 0);
        }
    }
}

TEST_F(RecordSaveTest, AFailingInsertWritesNothingAndKeepsWhatWasTyped)
{
    session.codUsuario = QStringLiteral("0000001"); // too long for the audit line: it fails after the insert
    // With the longer user code, every register's save is expected to fail and the insert that ran
    // first to be undone, leaving both the table and Log empty.
    for (const Register &r : registers()) {
        SCOPED_TRACE(r.name);
        messages.clear();
        auto logic = r.make(ctx);
        EXPECT_FALSE(add(r, *logic));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(
            messages.shown()[0].text.startsWith(QStringLiteral("Não Consegui Incluir, Tente Novamente !\rErro:  ")));
        EXPECT_EQ(count(QStringLiteral("Select count(*) From %1").arg(r.table)), 0);
        EXPECT_EQ(count(QStringLiteral("Select count(*) From Log")), 0);
        // The logic keeps the typed field and the already padded code, so the same entry can be
        // saved again.
        EXPECT_EQ(logic->field(r.requiredColumn), QStringLiteral("Primeiro"));
        EXPECT_EQ(logic->code(), r.storedCode);
    }
}

// Delivery persons and regions: six digits, proposed as highest + 1, typed
// codes padded, anything but digits refused, re-tested at saving.
TEST_F(RecordSaveTest, DeliveryPersonAndRegionCodes)
{
    struct Case {
        const char *name;
        // A reference member, so each Case refers to the description that data() returned.
        const RecordDescription &d;
        QString table;
        QString column;
        // The duplicate-code message, which differs between the two registers by the " !" in the
        // regions text.
        QString taken;
    };
    const Case cases[] = {
        {"delivery persons", DeliveryPersonRegister::data(), "Entregadores", "ENT_CODIGO",
         "Código já Cadastrado, tente outro"},
        {"regions", RegionRegister::data(), "Regioes", "REG_CODIGO", "Código já Cadastrado !, tente outro"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        RecordDataLogic logic(ctx, c.d);
        logic.open(Modo::Inclui, {});
        logic.prepare();
        // With an empty table the proposal is 000001; after 000009 is inserted directly it becomes
        // 000010, the highest code plus one rather than the row count plus one.
        EXPECT_EQ(logic.enterCode(), QStringLiteral("000001"));
        auto insert = [&](const char *code) {
            db.execute(QStringLiteral("Insert Into %1 (%2) Values ('%3')").arg(c.table, c.column, QLatin1String(code)));
        };
        insert("000009");
        logic.clear();
        EXPECT_EQ(logic.enterCode(), QStringLiteral("000010"));

        // " 3 " is trimmed and padded to "000003"; "9" pads to 000009, which exists, so leaving
        // fails, shows the taken message and empties the code.
        logic.setField(c.column, QStringLiteral(" 3 "));
        EXPECT_TRUE(logic.leaveCode());
        EXPECT_EQ(logic.code(), QStringLiteral("000003"));
        logic.setField(c.column, QStringLiteral("9"));
        EXPECT_FALSE(logic.leaveCode());
        EXPECT_TRUE(messages.showedOnly(Kind::Error, c.taken));
        EXPECT_EQ(logic.code(), QString());

        messages.clear();
        logic.setField(c.column, QStringLiteral("A1"));
        EXPECT_FALSE(logic.leaveCode());
        EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("O Código deve ter somente números")));
        // The letters are set again because the refused leave emptied the code; the save checks
        // the code again and writes nothing, leaving only 000009.
        logic.setField(c.column, QStringLiteral("A1"));
        logic.setField(c.d.requiredColumn, QStringLiteral("X"));
        messages.clear();
        EXPECT_FALSE(logic.save().saved) << "a letter never reaches the table";
        EXPECT_EQ(count(QStringLiteral("Select count(*) From %1").arg(c.table)), 1);

        // Taken by another workstation between the proposal and the save.
        logic.clear();
        ASSERT_EQ(logic.enterCode(), QStringLiteral("000010"));
        logic.setField(c.d.requiredColumn, QStringLiteral("Novo"));
        // The proposed 000010 is inserted behind the logic before saving; the save still succeeds
        // under 000011 and says so.
        insert("000010");
        messages.clear();
        EXPECT_TRUE(logic.save().saved);
        EXPECT_TRUE(messages.showedOnly(Kind::Information, QStringLiteral("Novo Código:000011")));
    }
}

// Typed "12,5" is stored as Decimal(1250, 2), that is 12.50, and reopens as "12,50%"; typed "4,5"
// is stored as "4.50" and reopens as "R$ 4,50".
TEST_F(RecordSaveTest, RateAndFeeRoundTripExactly)
{
    RecordDataLogic ent(ctx, DeliveryPersonRegister::data());
    ent.open(Modo::Inclui, {});
    ent.prepare();
    EXPECT_EQ(ent.shown(QStringLiteral("ENT_COMISSAO")), QStringLiteral("0,00%"));
    ent.enterCode();
    ent.setField(QStringLiteral("ENT_NOME"), QStringLiteral("Rui"));
    ent.setTyped(QStringLiteral("ENT_COMISSAO"), QStringLiteral("12,5"));
    // The empty CEP mask is written as it stands and read back unchanged.
    ent.setField(QStringLiteral("ENT_CEP"), QStringLiteral("  .   -   "));
    ASSERT_TRUE(ent.save().saved);
    EXPECT_EQ(db.select(QStringLiteral("Select ENT_Comissao From Entregadores")).value(0, 0).toDecimal(),
              Decimal(1250, 2));
    ent.open(Modo::Consulta, QStringLiteral("000001"));
    ent.prepare();
    EXPECT_EQ(ent.shown(QStringLiteral("ENT_COMISSAO")), QStringLiteral("12,50%"));
    EXPECT_EQ(ent.field(QStringLiteral("ENT_CEP")), QStringLiteral("  .   -   "));
    // The registration date is compared with the fixture's clock.
    EXPECT_EQ(ent.values().date(QStringLiteral("ENT_DCAD")), clock.today());

    RecordDataLogic reg(ctx, RegionRegister::data());
    reg.open(Modo::Inclui, {});
    reg.prepare();
    EXPECT_EQ(reg.shown(QStringLiteral("REG_VALOR")), QStringLiteral("R$ 0,00"));
    reg.enterCode();
    reg.setField(QStringLiteral("REG_DESC"), QStringLiteral("Centro"));
    reg.setTyped(QStringLiteral("REG_VALOR"), QStringLiteral("4,5"));
    ASSERT_TRUE(reg.save().saved);
    EXPECT_EQ(db.select(QStringLiteral("Select REG_Valor From Regioes")).value(0, 0).toString(),
              QStringLiteral("4.50"));
    reg.open(Modo::Altera, QStringLiteral("000001"));
    reg.prepare();
    EXPECT_EQ(reg.shown(QStringLiteral("REG_VALOR")), QStringLiteral("R$ 4,50"));
}

TEST_F(RecordSaveTest, CompanySaveFollowsTheSessionAndFailsWhenNoRowChanges)
{
    // The stored name is set first, so the field read after prepare is known to come from the
    // table.
    db.execute(QStringLiteral("Update Empresa Set EMP_Nome='Velha'"));
    CompanyLogic logic(ctx);
    // The company logic is never opened with a mode: prepare alone loads its row.
    logic.prepare();
    EXPECT_EQ(logic.field(QStringLiteral("EMP_NOME")), QStringLiteral("Velha"));
    logic.setField(QStringLiteral("EMP_NOME"), QStringLiteral("Pizzaria Nova"));
    logic.setField(QStringLiteral("EMP_FONE"), QStringLiteral("3232-0000"));
    const RecordSaveResult result = logic.save();
    EXPECT_TRUE(result.saved);
    EXPECT_FALSE(result.closeWindow) << "the window stays open";
    EXPECT_TRUE(messages.showedOnly(Kind::Information, QStringLiteral("Dados Gravados com Sucesso !")));
    EXPECT_EQ(session.empNome, QStringLiteral("Pizzaria Nova"));
    EXPECT_EQ(session.empFone, QStringLiteral("3232-0000"));
    EXPECT_EQ(logic.header().nome, QStringLiteral("Pizzaria Nova"));
    EXPECT_EQ(count(QStringLiteral("Select count(*) From Log")), 0) << "no audit line for the company";

    // The one row lost its code: nothing changes, that is a failure, and the
    // message names the missing row (no workstation deletes it).
    db.execute(QStringLiteral("Update Empresa Set EMP_Codigo='002'"));
    messages.clear();
    logic.prepare();
    logic.setField(QStringLiteral("EMP_NOME"), QStringLiteral("Outra"));
    EXPECT_FALSE(logic.save().saved);
    ASSERT_EQ(messages.shown().size(), 1);
    // This failure is shown with the Information kind, unlike the Warning of the register failures
    // above.
    EXPECT_EQ(messages.shown()[0].kind, Kind::Information);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Ocorreu um Erro, tente novamente !\rErro:  ") +
                  QStringLiteral("Os Dados da Empresa (código 001) não existem no Banco de Dados."));
    EXPECT_EQ(session.empNome, QStringLiteral("Pizzaria Nova"));
}

} // namespace
