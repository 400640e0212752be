#include "registers/CustomerRegister.h"
#include "registers/ProductRegister.h"

#include <gtest/gtest.h>

namespace {

// One grid column as the person sees it: its title, its alignment and how a
// sample value of its kind is shown ("" for a column shown as stored).
struct Shown {
    QString column;
    QString title;
    bool alignRight;
    QString sample;
    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Shown &s)
{
    return os << s.column.toStdString() << " \"" << s.title.toStdString() << "\" " << (s.alignRight ? "right " : "")
              << s.sample.toStdString();
}

std::vector<Shown> shown(const std::vector<GridColumn> &columns)
{
    std::vector<Shown> out;
    for (const GridColumn &c : columns) {
        QString sample;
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
    expected.insert(expected.begin() + 9, {"PRO_OBS", "Observações", false, ""});
    EXPECT_EQ(shown(ProductRegister::gridColumns(true)), expected);
}

} // namespace
