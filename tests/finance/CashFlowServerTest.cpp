#include "access/Funcoes.h"
#include "finance/CashFlowEntry.h"
#include "support/TestServer.h"

// Two workstations sharing one cash ledger through the real server (run
// through scripts/with-firebird-server.sh, which sets VELMORA_TEST_SERVER).
namespace {

class CashFlowServerTest : public TwoWorkstationsTest
{
protected:
    int count(Workstation &w, const char *table)
    {
        return int(
            w.db.select(QStringLiteral("Select Count(*) From %1").arg(QLatin1String(table))).first().value(0).toInt());
    }
};

// The entry shown on one workstation is deleted at another before "Excluir":
// the delete finds no row, says so, writes no audit line and leaves the
// connection free for the next save.
TEST_F(CashFlowServerTest, AnEntryDeletedAtAnotherWorkstationIsReportedAndNothingWritten)
{
    for (int n : {1, 2})
        a.db.execute(QStringLiteral("Insert Into Caixa (CAI_CodInt, CAI_Data, CAI_DC, CAI_Desc, CAI_Valor, CAI_Doc) "
                                    "Values (:n, :d, 'D', 'x', 7.5, :doc)"),
                     {{"n", n}, {"d", a.clock.today()}, {"doc", QStringLiteral("DOC%1").arg(n)}});
    a.session.confLog = QStringLiteral("S");
    CashFlowEntry entry(a.ctx);
    entry.setModo(QStringLiteral("Exclui"));
    entry.setSelectedCode(1);
    entry.prepare();
    ASSERT_EQ(entry.documento, QStringLiteral("DOC1"));

    b.db.execute(QStringLiteral("Delete From Caixa Where CAI_CodInt=1"));
    EXPECT_FALSE(entry.excluir());
    EXPECT_TRUE(a.messages.showedOnly(
        MessageService::Kind::Warning,
        QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  Lançamento de Caixa não Encontrado")))
        << a.messages.shown().value(0).text.toStdString();
    EXPECT_EQ(count(b, "LOG"), 0);
    EXPECT_EQ(count(b, "Caixa"), 1);

    // Nothing of the refused delete is left pending on this connection.
    a.messages.clear();
    entry.setModo(QStringLiteral("Inclui"));
    entry.prepare();
    entry.valor = QStringLiteral("3,00");
    entry.documento = QStringLiteral("DOC3");
    ASSERT_TRUE(entry.gravar()) << a.messages.shown().value(0).text.toStdString();
    EXPECT_EQ(count(b, "Caixa"), 2);
    EXPECT_EQ(b.db.select(QStringLiteral("Select LOG_Descricao From LOG")).first().value(0).toString(),
              AuditEvent::LancamentoCaixa + QStringLiteral("DOC3"));
}

} // namespace
