/*
 * Drives the cash ledger screens against a test database: CashFlow filters a period and reports
 * its balance, and CashFlowEntry books or deletes single entries. Each test seeds Caixa rows
 * directly through add, then sets the screen fields, calls filtrar, prepare, gravar or excluir,
 * and checks the stored rows, the LOG audit lines and the messages shown. setModo comes before
 * prepare in every test. When deleting, setSelectedCode also comes before prepare.
 */
#include "access/Funcoes.h"
#include "finance/CashFlow.h"
#include "finance/CashFlowEntry.h"
#include "support/TestEnvironment.h"

namespace {

using Kind = MessageService::Kind;

class CashFlowTest : public DatabaseTest
{
protected:
    // Inserts one ledger row straight into Caixa, without the screens. dc is 'C' for a credit or
    // 'D' for a debit, and valor uses a comma for decimals, as in '7,50'.
    void add(int codInt, const QDate &date, const char *dc, const char *valor, const char *doc = "")
    {
        db.execute(QStringLiteral("Insert Into Caixa (CAI_CodInt, CAI_Data, CAI_DC, CAI_Desc, CAI_Valor, CAI_Doc) "
                                  "Values (:n, :d, :dc, 'x', :v, :doc)"),
                   {{"n", codInt},
                    {"d", date},
                    {"dc", QString::fromLatin1(dc)},
                    {"v", *Decimal::parse(QString::fromLatin1(valor))},
                    {"doc", QString::fromLatin1(doc)}});
    }
    // Counts every Caixa row, to prove that a refused save or delete wrote nothing.
    int count() { return int(db.select(QStringLiteral("Select Count(*) From Caixa")).first().value(0).toInt()); }
};

// Credits minus debits of the period, or of everything up to its final date;
// entries after the final date never count.
TEST_F(CashFlowTest, BalanceWithAndWithoutThePreviousBalance)
{
    // Only entries 2 to 4 fall in May: 100,00 - 30,00 - 0,01 = 69,99. With the previous balance,
    // entries 1 (+50,00) and 6 (-0,10) join, giving 119,89. Entry 5 is after every final date.
    add(1, QDate(2026, 4, 30), "C", "50,00");
    add(2, QDate(2026, 5, 1), "C", "100,00");
    add(3, QDate(2026, 5, 15), "D", "30,00");
    add(4, QDate(2026, 5, 31), "D", "0,01");
    add(5, QDate(2026, 6, 1), "C", "999,99");
    add(6, QDate(2026, 3, 1), "D", "0,10");
    struct Case {
        const char *name;
        QDate from, to;
        bool previous;
        const char *saldo;
    };
    const Case cases[] = {
        {"May", {2026, 5, 1}, {2026, 5, 31}, false, "R$ 69,99"},
        {"May with the previous balance", {2026, 5, 1}, {2026, 5, 31}, true, "R$ 119,89"},
        {"a day without entries", {2026, 5, 2}, {2026, 5, 2}, false, "R$ 0,00"},
        {"before everything, with the previous balance", {2026, 1, 1}, {2026, 2, 1}, true, "R$ 0,00"},
        {"a debit only", {2026, 5, 15}, {2026, 5, 15}, false, "-R$ 30,00"},
    };
    // One CashFlow serves every case, so each filtrar must recompute from the current fields
    // rather than carry the last case's balance.
    CashFlow flow(ctx);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        flow.dataInicial = c.from;
        flow.dataFinal = c.to;
        flow.saldoAnterior = c.previous;
        flow.filtrar();
        EXPECT_EQ(flow.saldoText(), QString::fromLatin1(c.saldo));
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CashFlowTest, OpensOnTodaysEntriesAndListsThePeriodInOrder)
{
    // The wide filter lists all three entries. show then resets the period to today, leaving
    // entries 1 and 3 and a balance of 1,00 - 0,50 = 0,50.
    add(1, clock.today(), "C", "1,00", "hoje");
    add(2, clock.today().addDays(-1), "C", "2,00", "ontem");
    add(3, clock.today(), "D", "0,50", "hoje2");
    CashFlow flow(ctx);
    flow.dataInicial = QDate(2000, 1, 1);
    flow.dataFinal = clock.today();
    flow.filtrar();
    EXPECT_EQ(flow.rows().size(), 3);
    flow.show();
    EXPECT_EQ(flow.dataInicial, clock.today());
    ASSERT_EQ(flow.rows().size(), 2);
    EXPECT_EQ(flow.rows().rows().value(0, QStringLiteral("CAI_DOC")).toString(), QStringLiteral("hoje"));
    EXPECT_EQ(flow.saldoText(), QStringLiteral("R$ 0,50"));
    // codeAt maps a listed row to its CAI_CodInt. Row 1 is entry 3, and row 2 lies past the two
    // listed rows, so it gives no code.
    EXPECT_EQ(flow.codeAt(1), 3);
    EXPECT_FALSE(flow.codeAt(2));
}

TEST_F(CashFlowTest, AnEntryByHandIsBookedAndTheWindowCleared)
{
    // confLog 'S' turns audit lines on, so a successful save must also write one LOG line.
    session.confLog = QStringLiteral("S");
    CashFlowEntry entry(ctx);
    entry.setModo(QStringLiteral("Inclui"));
    entry.prepare();
    EXPECT_EQ(entry.title(), QStringLiteral("Inclusão de Caixa"));
    EXPECT_TRUE(entry.debito);
    EXPECT_EQ(entry.valor, QStringLiteral("R$ 0,00"));
    entry.debito = false;
    entry.data = QDate(2026, 5, 5);
    // The figure reads with a dot for thousands and a comma for decimals, so 'R$ 1.234,56' is
    // stored as 1234.56. This first entry gets internal code 1.
    entry.valor = QStringLiteral("R$ 1.234,56");
    entry.documento = QStringLiteral("REC1");
    entry.descricao = QStringLiteral("Venda avulsa");
    ASSERT_TRUE(entry.gravar());
    const Row r = db.select(QStringLiteral("Select * From Caixa")).first();
    EXPECT_EQ(r.text("CAI_CODINT"), QStringLiteral("1"));
    EXPECT_EQ(r.text("CAI_DC"), QStringLiteral("C"));
    EXPECT_EQ(r.text("CAI_VALOR"), QStringLiteral("1234.56"));
    EXPECT_EQ(r.value("CAI_DATA").toDate(), QDate(2026, 5, 5));
    EXPECT_EQ(r.text("CAI_DESC"), QStringLiteral("Venda avulsa"));
    EXPECT_EQ(db.select(QStringLiteral("Select LOG_Descricao From LOG")).first().value(0).toString(),
              AuditEvent::LancamentoCaixa + QStringLiteral("REC1"));
    // After a successful save the window returns to its fresh state: a debit with an empty
    // document and a zero value.
    EXPECT_TRUE(entry.debito);
    EXPECT_TRUE(entry.documento.isEmpty());
    EXPECT_EQ(entry.valor, QStringLiteral("R$ 0,00"));

    // An unreadable value or a text longer than its column fails the insert.
    for (const auto &[valor, doc] : {std::pair{"abc", "ok"}, std::pair{"1,00", "12345678901"}}) {
        SCOPED_TRACE(valor);
        messages.clear();
        // 'abc' does not read as a figure, and '12345678901' is too long for the document column.
        // Each failure shows exactly one warning and keeps the typed document for correcting.
        entry.valor = QString::fromLatin1(valor);
        entry.documento = QString::fromLatin1(doc);
        EXPECT_FALSE(entry.gravar());
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, Kind::Warning);
        EXPECT_TRUE(
            messages.shown()[0].text.startsWith(QStringLiteral("Não Consegui Incluir, Tente Novamente !\rErro:  ")));
        EXPECT_EQ(entry.documento, QString::fromLatin1(doc));
    }
    EXPECT_EQ(count(), 1);
}

// A figure that does not read is refused before anything is written: the
// warning names the figure as the field now holds it, no entry and no audit
// line are written, and what was typed stays for correcting.
TEST_F(CashFlowTest, AFigureThatDoesNotReadWritesNothing)
{
    session.confLog = QStringLiteral("S");
    CashFlowEntry entry(ctx);
    entry.setModo(QStringLiteral("Inclui"));
    entry.prepare();
    struct Case {
        const char *typed;
        const char *shown; // the figure as the warning names it
    };
    // The warning names the field after gravar has stripped it: 'abc' leaves nothing, 'R$ 5-'
    // loses its currency prefix, and '1,2,3' stays as typed. The field keeps that stripped text.
    for (const Case &c : {Case{"abc", ""}, Case{"1,2,3", "1,2,3"}, Case{"R$ 5-", "5-"}}) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        entry.valor = QString::fromLatin1(c.typed);
        entry.documento = QStringLiteral("DOC9");
        entry.descricao = QStringLiteral("Troco");
        EXPECT_FALSE(entry.gravar());
        EXPECT_TRUE(messages.showedOnly(Kind::Warning,
                                        QStringLiteral("Não Consegui Incluir, Tente Novamente !\rErro:  '%1' não é "
                                                       "um número válido")
                                            .arg(QString::fromUtf8(c.shown))))
            << messages.shown().value(0).text.toStdString();
        EXPECT_EQ(entry.valor, QString::fromUtf8(c.shown));
        EXPECT_EQ(entry.documento, QStringLiteral("DOC9"));
        EXPECT_EQ(entry.descricao, QStringLiteral("Troco"));
    }
    // None of the refused figures leaves a Caixa row or a LOG line.
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(db.select(QStringLiteral("Select * From LOG")).isEmpty());
}

// Deleting the entry shown checks that one row went: one deleted meanwhile by
// another workstation is reported, and no audit line is written for it.
TEST_F(CashFlowTest, DeletingChecksThatTheRowWent)
{
    session.confLog = QStringLiteral("S");
    // Entry 1 is a debit of 7,50. Preparing a delete fills the window from it, and the deletion
    // logs its document DOC1.
    add(1, QDate(2026, 5, 5), "D", "7,50", "DOC1");
    add(2, QDate(2026, 5, 5), "C", "1,00", "DOC2");
    CashFlowEntry entry(ctx);
    entry.setModo(QStringLiteral("Exclui"));
    entry.setSelectedCode(1);
    entry.prepare();
    EXPECT_EQ(entry.title(), QStringLiteral("Exclusão de Caixa"));
    EXPECT_EQ(entry.valor, QStringLiteral("R$ 7,50"));
    EXPECT_TRUE(entry.debito);
    EXPECT_EQ(entry.documento, QStringLiteral("DOC1"));
    ASSERT_TRUE(entry.excluir());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(db.select(QStringLiteral("Select LOG_Descricao From LOG")).first().value(0).toString(),
              AuditEvent::ExclusaoLancCaixa + QStringLiteral("DOC1"));

    // Entry 2 is loaded, then removed behind the window, as another workstation would remove it.
    // excluir must notice that no row went.
    entry.setSelectedCode(2);
    entry.prepare();
    EXPECT_FALSE(entry.debito);
    db.execute(QStringLiteral("Delete From Caixa Where CAI_CodInt=2"));
    EXPECT_FALSE(entry.excluir());
    EXPECT_TRUE(messages.showedOnly(
        Kind::Warning,
        QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  Lançamento de Caixa não Encontrado")));
    // Only the line from the first deletion is in LOG.
    EXPECT_EQ(db.select(QStringLiteral("Select * From LOG")).size(), 1);
}

} // namespace
