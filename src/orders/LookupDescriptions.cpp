/*
 * Builds the four ListDescription values used by the lookup dialogs. Each one sets captions, order
 * and search labels, the query for each order and how a typed code is normalised before searching.
 * It also names the code and name columns and lists the grid columns. The region and
 * delivery-person lookups reuse their register lists' statement and columns, so they stay in step
 * with those registers.
 */
#include "orders/LookupDescriptions.h"

#include "access/Funcoes.h"
#include "forms/ColumnFormats.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/RegionRegister.h"
#include "registers/ProductRegister.h"

using namespace ColumnFormats;

namespace LookupDescriptions {

namespace {

// Turns two fixed statements into the statement callback. The bool picks the code-ordered query
// (true) or the name-ordered one, and the int argument is ignored, so the query never changes with
// it.
std::function<QString(bool, int)> statements(const QString &byName, const QString &byCode)
{
    return [byName, byCode](bool byCodeOrder, int) { return byCodeOrder ? byCode : byName; };
}

// Shared normaliser for six-wide codes; unlike the client normaliser, it trims before padding.
QString trimmedZeros6(const QString &text) { return Funcoes::completaZeros(text.trimmed(), 6); }

} // namespace

ListDescription clientes()
{
    ListDescription d;
    // caption and heading get the same text, as do the search label shown on open and the one for
    // name order.
    d.caption = d.heading = QStringLiteral("Busca de Clientes");
    d.nameOrderLabel = QStringLiteral("Nome");
    d.searchLabelOnShow = d.searchLabelName = QStringLiteral("Nome:");
    d.searchLabelCode = QStringLiteral("Código:");
    d.clearSearch = ListDescription::ClearSearch::OnShowAndOrder;
    d.statement = statements(QStringLiteral("Select * From Clientes Order By CLI_Nome"),
                             QStringLiteral("Select * From Clientes Order By CLI_Codigo"));
    // Client codes are padded with zeros to 10 characters, with no trimming.
    d.normaliseCode = [](const QString &t) { return Funcoes::completaZeros(t, 10); };
    d.codeColumn = QStringLiteral("CLI_CODIGO");
    d.nameColumn = QStringLiteral("CLI_NOME");
    d.columns = {
        text(QStringLiteral("CLI_CODIGO"), QStringLiteral("Código")),
        text(QStringLiteral("CLI_NOME"), QStringLiteral("Nome do Cliente")),
        text(QStringLiteral("CLI_ENDER"), QStringLiteral("Endereço")),
        text(QStringLiteral("CLI_CID"), QStringLiteral("Cidade")),
        text(QStringLiteral("CLI_UF"), QStringLiteral("UF")),
        text(QStringLiteral("CLI_CEP"), QStringLiteral("CEP")),
        text(QStringLiteral("CLI_FONE"), QStringLiteral("Telefone 1")),
        text(QStringLiteral("CLI_FONE2"), QStringLiteral("Telefone 2")),
        text(QStringLiteral("CLI_FONE3"), QStringLiteral("Telefone 3")),
        text(QStringLiteral("CLI_CONTATO"), QStringLiteral("Contato")),
        text(QStringLiteral("CLI_COMPLE"), QStringLiteral("Complemento")),
        text(QStringLiteral("CLI_BAIRRO"), QStringLiteral("Bairro")),
        text(QStringLiteral("CLI_EMAIL"), QStringLiteral("Email")),
        text(QStringLiteral("CLI_CELULAR"), QStringLiteral("Celular")),
        text(QStringLiteral("CLI_EREFER"), QStringLiteral("Referência")),
        date(QStringLiteral("CLI_DCAD"), QStringLiteral("D.Cadastramento")),
        text(QStringLiteral("CLI_NUMERO"), QStringLiteral("Nro.")),
    };
    d.striped = false;
    return d;
}

ListDescription produtos()
{
    ListDescription d;
    d.caption = QStringLiteral("Busca de Produtos");
    d.heading = QStringLiteral("Consulta de Produtos");
    d.nameOrderLabel = QStringLiteral("Descrição");
    d.searchLabelOnShow = QStringLiteral("Descriçao:");
    d.searchLabelCode = QStringLiteral("Codigo:");
    d.searchLabelName = QStringLiteral("Descrição:");
    d.clearSearch = ListDescription::ClearSearch::Never;
    // Both orders list only rows with PRO_Ativo='S', so inactive products never appear in this
    // lookup.
    d.statement = statements(QStringLiteral("Select * From Produtos Where PRO_Ativo='S' Order By PRO_Descricao"),
                             QStringLiteral("Select * From Produtos Where PRO_Ativo='S' Order By PRO_Codigo"));
    // Product codes are right-aligned with spaces to 10 characters instead of zero-padded, so a
    // typed code is searched in that space-padded form.
    d.normaliseCode = [](const QString &t) { return Funcoes::completaEspacos(t, 10, Funcoes::Align::Right); };
    d.codeColumn = QStringLiteral("PRO_CODIGO");
    d.nameColumn = QStringLiteral("PRO_DESCRICAO");
    d.columns = ProductRegister::gridColumns(true);
    return d;
}

ListDescription entregadores()
{
    ListDescription d;
    d.caption = d.heading = QStringLiteral("Busca de Entregadores");
    d.nameOrderLabel = QStringLiteral("Nome");
    d.searchLabelOnShow = d.searchLabelName = QStringLiteral("Nome:");
    d.searchLabelCode = QStringLiteral("Código:");
    d.clearSearch = ListDescription::ClearSearch::OnShow;
    // Each call to list() builds a whole register description, and only its statement is kept
    // here.
    d.statement = DeliveryPersonRegister::list().statement;
    d.normaliseCode = trimmedZeros6;
    d.codeColumn = QStringLiteral("ENT_CODIGO");
    d.nameColumn = QStringLiteral("ENT_NOME");
    // The register's columns but the commission.
    d.columns = DeliveryPersonRegister::list().columns;
    // pop_back drops whichever column is last, so this relies on the commission staying the last
    // column of the register's list.
    d.columns.pop_back();
    d.titleBarButtons = true;
    return d;
}

ListDescription regioes()
{
    ListDescription d;
    d.caption = d.heading = QStringLiteral("Busca de Regiões");
    d.nameOrderLabel = QStringLiteral("Descrição");
    d.searchLabelOnShow = d.searchLabelName = QStringLiteral("Descrição:");
    d.searchLabelCode = QStringLiteral("Código:");
    d.clearSearch = ListDescription::ClearSearch::OnShowAndOrder;
    // The region lookup takes the register's statement and columns unchanged, so a change to the
    // register list changes this lookup too.
    d.statement = RegionRegister::list().statement;
    d.normaliseCode = trimmedZeros6;
    d.codeColumn = QStringLiteral("REG_CODIGO");
    d.nameColumn = QStringLiteral("REG_DESC");
    d.columns = RegionRegister::list().columns;
    return d;
}

} // namespace LookupDescriptions
