/*
 * Builds the ListDescription for the customer list: its captions, search labels, the two
 * orderings, how a typed code is normalised, the grid columns and the permission codes. The first
 * fifteen columns take their column names from the first fifteen fields of
 * CustomerLogic::description(), paired by position, so the titles must stay in that field order.
 * The registration date and the reference are added after them.
 */
#include "registers/CustomerListDescription.h"

#include "app/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "registers/CustomerLogic.h"
#include "security/ModuleCodes.h"

ListDescription customerListDescription()
{
    ListDescription d;
    d.caption = QStringLiteral("Manutenção de Clientes");
    d.nameOrderLabel = QStringLiteral("Nome");
    // The chained assignment gives the label shown at opening and the name-search label the same
    // text.
    d.searchLabelOnShow = d.searchLabelName = QStringLiteral("Nome:");
    d.searchLabelCode = QStringLiteral("Código:");
    d.clearSearch = ListDescription::ClearSearch::OnShow;
    d.normaliseAt = ListDescription::NormaliseAt::LeavingField;
    // The second argument is ignored: byCode picks ordering by code, otherwise the list is ordered
    // by name.
    d.statement = [](bool byCode, int) {
        return byCode ? QStringLiteral("Select * From Clientes Order By CLI_Codigo")
                      : QStringLiteral("Select * From Clientes Order By CLI_Nome");
    };
    // A typed code is trimmed and passed to completaZeros with kCodeWidth when the person leaves
    // the search field.
    d.normaliseCode = [](const QString &t) { return Funcoes::completaZeros(t.trimmed(), CustomerLogic::kCodeWidth); };
    d.codeColumn = QStringLiteral("CLI_CODIGO");
    d.nameColumn = QStringLiteral("CLI_NOME");
    const QStringList titles = {QStringLiteral("Código"),      QStringLiteral("Nome do Cliente"),
                                QStringLiteral("Endereço"),    QStringLiteral("Nro."),
                                QStringLiteral("Complemento"), QStringLiteral("Bairro"),
                                QStringLiteral("Cidade"),      QStringLiteral("UF"),
                                QStringLiteral("CEP"),         QStringLiteral("Telefone 1"),
                                QStringLiteral("Telefone 2"),  QStringLiteral("Telefone 3"),
                                QStringLiteral("Celular"),     QStringLiteral("Contato"),
                                QStringLiteral("Email")};
    const auto &fields = CustomerLogic::description().fields;
    // The description must have at least fifteen fields, because fields[i] is read for i from 0 to
    // 14.
    for (int i = 0; i < titles.size(); ++i)
        d.columns.push_back(ColumnFormats::text(fields[size_t(i)].column, titles[i]));
    d.columns.push_back(ColumnFormats::date(QStringLiteral("CLI_DCAD"), QStringLiteral("D.Cadastramento")));
    d.columns.push_back(ColumnFormats::text(QStringLiteral("CLI_EREFER"), QStringLiteral("Referência")));
    // The four codes come in the order add, change, delete, view.
    d.gateCodes = {Modulo::ClientesNovo, Modulo::ClientesAltera, Modulo::ClientesExclui, Modulo::ClientesConsulta};
    return d;
}
