/*
 * Checks that the customer, product, delivery-person and region registers describe their list
 * grids with the expected column names, titles, alignment and sample formatting. It also checks
 * that each list turns a typed code into its stored form. The helper `shown` flattens every
 * GridColumn into a comparable Shown, so one EXPECT_EQ compares a whole column set in order. The
 * product test also checks that gridColumns(true) is the list's columns plus one observations
 * column.
 */
#include "registers/CustomerRegister.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/ProductRegister.h"
#include "registers/RegionRegister.h"

#include <gtest/gtest.h>

namespace {

// One grid column as the person sees it: its title, its alignment and how a
// sample value of its kind is shown ("" for a column shown as stored).
struct Shown {
    QString column;
    QString title;
    bool alignRight;
    // Stays empty when the column has no format function, so "" in an expected row asserts that
    // the column has no formatter.
    QString sample;
    // Defaulted memberwise equality is what lets EXPECT_EQ compare whole vectors of Shown.
    bool operator==(const Shown &) const = default;
};

// Lets gtest print each column in a failure message as name, quoted title, "right" when
// right-aligned, then the sample.
std::ostream &operator<<(std::ostream &os, const Shown &s)
{
    return os << s.column.toStdString() << " \"" << s.title.toStdString() << "\" " << (s.alignRight ? "right " : "")
              << s.sample.toStdString();
}

// Formats one fixed sample per formatted column, so the expected strings show each formatter's
// rounding. Decimal(123456, 2) is 1234,56: PRO_MIN shows "1.235", PRO_QUANT shows "1.234,560" and
// the prices show "R$ 1.234,56".
std::vector<Shown> shown(const std::vector<GridColumn> &columns)
{
    std::vector<Shown> out;
    for (const GridColumn &c : columns) {
        QString sample;
        // The date-or-decimal choice goes only by the column name's suffix, so a date column
        // ending in anything other than DCAD or UCOMP would be handed a decimal.
        if (c.format)
            sample = c.column.endsWith(QLatin1String("DCAD")) || c.column.endsWith(QLatin1String("UCOMP"))
                         ? c.format(SqlValue(QDate(2026, 12, 13)))
                         : c.format(SqlValue(Decimal(123456, 2)));
        out.push_back({c.column, c.title, c.alignRight, sample});
    }
    return out;
}

// The lists take their columns from the fields; titles, order, alignment and
// figures are the ones the lists always had.
TEST(RegisterListColumns, CustomerListShowsEveryFieldAsBefore)
{
    const std::vector<Shown> expected = {
        {"CLI_CODIGO", "Código", false, ""},
        {"CLI_NOME", "Nome do Cliente", false, ""},
        {"CLI_ENDER", "Endereço", false, ""},
        {"CLI_NUMERO", "Nro.", false, ""},
        {"CLI_COMPLE", "Complemento", false, ""},
        {"CLI_BAIRRO", "Bairro", false, ""},
        {"CLI_CID", "Cidade", false, ""},
        {"CLI_UF", "UF", false, ""},
        {"CLI_CEP", "CEP", false, ""},
        {"CLI_FONE", "Telefone 1", false, ""},
        {"CLI_FONE2", "Telefone 2", false, ""},
        {"CLI_FONE3", "Telefone 3", false, ""},
        {"CLI_CELULAR", "Celular", false, ""},
        {"CLI_CONTATO", "Contato", false, ""},
        {"CLI_EMAIL", "Email", false, ""},
        {"CLI_DCAD", "D.Cadastramento", false, "13/12/2026"},
        {"CLI_EREFER", "Referência", false, ""},
    };
    EXPECT_EQ(shown(CustomerRegister::list().columns), expected);
}

TEST(RegisterListColumns, ProductListAndLookupShowTheirFiguresAsBefore)
{
    // Not const, because the lookup expectation is built from it below.
    std::vector<Shown> expected = {
        {"PRO_CODIGO", "Código", true, ""},
        {"PRO_DESCRICAO", "Descrição", false, ""},
        {"PRO_UNID", "Unidade", false, ""},
        {"PRO_PF", "Prod.Próprio/Prod. de Fora", false, ""},
        {"PRO_QUANT", "Quantidade", true, "1.234,560"},
        {"PRO_MIN", "Est.Mínimo", true, "1.235"},
        {"PRO_PCUSTO", "P.Custo", true, "R$ 1.234,56"},
        {"PRO_UCOMP", "U.Compra", false, "13/12/2026"},
        {"PRO_DCAD", "D.Cadastramento", false, "13/12/2026"},
        {"PRO_EMAX", "E.Max", true, "1.235"},
        {"PRO_PVENDA", "P.Venda", true, "R$ 1.234,56"},
        {"PRO_MARGEM", "Margem", true, "1.234,56"},
        {"PRO_FEITOHORA", "Feito na Hora", false, ""},
        {"PRO_ATIVO", "Ativo", false, ""},
    };
    EXPECT_EQ(shown(ProductRegister::list().columns), expected);
    // Index 9 is just after PRO_DCAD, where the lookup alone shows the observations.
    expected.insert(expected.begin() + 9, {"PRO_OBS", "Observações", false, ""});
    EXPECT_EQ(shown(ProductRegister::gridColumns(true)), expected);
}

TEST(RegisterListColumns, DeliveryPersonAndRegionListsAsBefore)
{
    const std::vector<Shown> persons = {
        {"ENT_CODIGO", "Código", false, ""},
        {"ENT_NOME", "Nome", false, ""},
        {"ENT_ENDER", "Endereço", false, ""},
        {"ENT_NUMERO", "Número", false, ""},
        {"ENT_COMPLE", "Complemento", false, ""},
        {"ENT_BAIRRO", "Bairro", false, ""},
        {"ENT_CID", "Cidade", false, ""},
        {"ENT_UF", "UF", false, ""},
        {"ENT_CEP", "CEP", false, ""},
        {"ENT_FONE", "Telefone", false, ""},
        {"ENT_CELULAR", "Celular", false, ""},
        {"ENT_DCAD", "D.Cadastramento", false, "13/12/2026"},
        {"ENT_COMISSAO", "Comissão(%)", true, "1.234,560"},
    };
    EXPECT_EQ(shown(DeliveryPersonRegister::list().columns), persons);
    const std::vector<Shown> regions = {
        {"REG_CODIGO", "Código", false, ""},
        {"REG_DESC", "Descrição", false, ""},
        {"REG_VALOR", "Preço", true, "R$ 1.234,56"},
        {"REG_OBS", "Observações", false, ""},
    };
    EXPECT_EQ(shown(RegionRegister::list().columns), regions);
}

// The lists a register's data side gives: its table by code or name, the
// code searched in its stored form.
TEST(RegisterListColumns, ListsSearchTheirCodesInTheStoredForm)
{
    struct Case {
        const char *name;
        ListDescription list;
        QString codeColumn, nameColumn, typed, stored;
    };
    // Customers zero-pad to ten characters after trimming " 42", products right-align in ten with
    // spaces after trimming "42 ", and delivery persons and regions zero-pad to six.
    const Case cases[] = {
        {"customers", CustomerRegister::list(), "CLI_CODIGO", "CLI_NOME", " 42", "0000000042"},
        {"products", ProductRegister::list(), "PRO_CODIGO", "PRO_DESCRICAO", "42 ", "        42"},
        {"delivery persons", DeliveryPersonRegister::list(), "ENT_CODIGO", "ENT_NOME", "42", "000042"},
        {"regions", RegionRegister::list(), "REG_CODIGO", "REG_DESC", "42", "000042"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list.codeColumn, c.codeColumn);
        EXPECT_EQ(c.list.nameColumn, c.nameColumn);
        EXPECT_EQ(c.list.normaliseCode(c.typed), c.stored);
    }
}

} // namespace
