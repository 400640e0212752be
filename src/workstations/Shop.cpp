/*
 * Builds the small shop a run works on, and reads it back. fill adds customers, delivery persons,
 * regions and products through the same logic objects the register windows use. It then books an
 * opening stock entry for each stocked product, stopping at the first refusal with a reason left
 * in failure. The codes fill puts into the Shop lists are its loop numbers, not values read back
 * from the tables. read rebuilds the lists from the tables ordered by code, so another process can
 * learn what fill made.
 */
#include "workstations/Shop.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "forms/RecordDataLogic.h"
#include "registers/CustomerLogic.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/ProductLogic.h"
#include "registers/RegionRegister.h"
#include "stock/StockEntryLogic.h"

namespace {

constexpr int kCustomers = 6;
constexpr int kDeliveryPersons = 3;
constexpr int kRegions = 4;
constexpr int kProducts = 20;
// With 20 products, products 1 to 16 keep stock and 17 to 20 are made on the spot.
constexpr int kMadeOnTheSpot = 4; // the last products are made on the spot

// The pairs are typed in list order. A refusal names the record by the second pair, which in every
// call here is the name or description. QList::value gives an empty text if there is no second
// pair.
bool saveRecord(RecordDataLogic &logic, const QList<std::pair<QString, QString>> &typed, QString &failure)
{
    for (const auto &[column, text] : typed)
        logic.setTyped(column, text);
    if (logic.save().saved)
        return true;
    failure = QStringLiteral("cadastro recusado: ") + typed.value(1).second;
    return false;
}

// A record added as the data window does: the proposed code, then the fields.
bool addRecord(RecordDataLogic &logic, const QList<std::pair<QString, QString>> &typed, QString &failure)
{
    // The order of calls follows the window: open in include mode, prepare, propose the code, then
    // accept it before any field is typed.
    logic.open(Modo::Inclui, {});
    logic.prepare();
    logic.enterCode();
    if (!logic.leaveCode()) {
        failure = QStringLiteral("código recusado");
        return false;
    }
    return saveRecord(logic, typed, failure);
}

} // namespace

bool Shop::fill(AppContext &ctx, Shop &shop, QString &failure)
{
    CustomerLogic customer(ctx);
    for (int i = 1; i <= kCustomers; ++i) {
        // The phones are distinct per customer: i = 1 gives "3001-1001" and i = 6 gives
        // "3006-1006". Stations later look customers up by these numbers.
        const QString fone = QStringLiteral("3%1-%2").arg(i, 3, 10, QLatin1Char('0')).arg(1000 + i);
        // Customers start from a CustomerRequest instead of open, then follow the same prepare,
        // propose and accept steps.
        customer.setRequest(CustomerRequest::fromList(Modo::Inclui, {}));
        customer.prepare();
        customer.enterCode();
        if (!customer.leaveCode() || !saveRecord(customer,
                                                 {{QStringLiteral("CLI_FONE"), fone},
                                                  {QStringLiteral("CLI_NOME"), QStringLiteral("Cliente %1").arg(i)},
                                                  {QStringLiteral("CLI_ENDER"), QStringLiteral("Rua %1").arg(i)}},
                                                 failure))
            return false;
        shop.telephones << fone;
    }
    RecordDataLogic person(ctx, DeliveryPersonRegister::data());
    for (int i = 1; i <= kDeliveryPersons; ++i) {
        // Commissions run from "6,50" for the first person to "8,50" for the third.
        if (!addRecord(person,
                       {{QStringLiteral("ENT_COMISSAO"), QStringLiteral("%1,50").arg(5 + i)},
                        {QStringLiteral("ENT_NOME"), QStringLiteral("Entregador %1").arg(i)}},
                       failure))
            return false;
        // The code kept is the loop number i, not one read from the saved record.
        shop.deliveryPersons << QString::number(i);
    }
    RecordDataLogic region(ctx, RegionRegister::data());
    for (int i = 1; i <= kRegions; ++i) {
        // Region values run from "3,25" for the first region to "6,25" for the fourth.
        if (!addRecord(region,
                       {{QStringLiteral("REG_VALOR"), QStringLiteral("%1,25").arg(2 + i)},
                        {QStringLiteral("REG_DESC"), QStringLiteral("Região %1").arg(i)}},
                       failure))
            return false;
        shop.regions << QString::number(i);
    }
    ProductLogic product(ctx);
    for (int i = 1; i <= kProducts; ++i) {
        const bool stocked = i <= kProducts - kMadeOnTheSpot;
        product.open(Modo::Inclui, {});
        product.prepare();
        // The product code is typed as i, not proposed through enterCode, and must still be
        // accepted by leaveCode.
        product.setTyped(QStringLiteral("PRO_CODIGO"), QString::number(i));
        if (!product.leaveCode()) {
            failure = QStringLiteral("código de produto recusado");
            return false;
        }
        // Costs run from "R$ 3,40" for the first product to "R$ 22,40" for the last, all with a
        // 50,00% margin. leaveMargin runs only after both fields are typed.
        product.setTyped(QStringLiteral("PRO_PCUSTO"), QStringLiteral("R$ %1,40").arg(2 + i));
        product.setTyped(QStringLiteral("PRO_MARGEM"), QStringLiteral("50,00%"));
        product.leaveMargin();
        product.values().setYes(QStringLiteral("PRO_PF"), !stocked);
        product.leaveOwnProduct();
        // PRO_FEITOHORA is set after leaveOwnProduct, so it ends as !stocked whatever that step
        // changed.
        product.values().setYes(QStringLiteral("PRO_FEITOHORA"), !stocked);
        if (!saveRecord(product,
                        {{QStringLiteral("PRO_UNID"), QStringLiteral("UN")},
                         {QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Produto %1").arg(i)}},
                        failure))
            return false;
        shop.products << QString::number(i);
        if (stocked)
            shop.stockedProducts << QString::number(i);
    }
    // Each stocked product gets 5000 units under document "ABERTURA". These are the EE movements
    // the stock invariant later adds up.
    StockEntryLogic entry(ctx);
    for (const QString &code : shop.stockedProducts) {
        entry.clear();
        entry.code = code;
        if (!entry.leaveCode()) {
            failure = QStringLiteral("produto sem entrada: ") + code;
            return false;
        }
        entry.quantity = QStringLiteral("5000");
        entry.document = QStringLiteral("ABERTURA");
        if (!entry.save()) {
            failure = QStringLiteral("entrada de abertura recusada: ") + code;
            return false;
        }
    }
    return true;
}

Shop Shop::read(AppContext &ctx)
{
    Shop shop;
    // Every list is read ordered by code, so it lines up with what fill stored.
    const ResultSet customers = ctx.db.select(QStringLiteral("Select CLI_Fone From Clientes Order By CLI_Codigo"));
    for (int i = 0; i < customers.size(); ++i)
        shop.telephones << customers.value(i, 0).toString();
    const ResultSet persons = ctx.db.select(QStringLiteral("Select ENT_Codigo From Entregadores Order By ENT_Codigo"));
    for (int i = 0; i < persons.size(); ++i)
        shop.deliveryPersons << persons.value(i, 0).toString();
    const ResultSet regions = ctx.db.select(QStringLiteral("Select REG_Codigo From Regioes Order By REG_Codigo"));
    for (int i = 0; i < regions.size(); ++i)
        shop.regions << regions.value(i, 0).toString();
    const ResultSet products =
        ctx.db.select(QStringLiteral("Select PRO_Codigo, PRO_FeitoHora From Produtos Order By PRO_Codigo"));
    for (int i = 0; i < products.size(); ++i) {
        // The product code is trimmed before it is kept.
        const QString code = products.value(i, 0).toString().trimmed();
        shop.products << code;
        // A product counts as stocked when PRO_FeitoHora is "N", the same flag the stock invariant
        // filters on.
        if (products.value(i, 1).toString() == u"N")
            shop.stockedProducts << code;
    }
    return shop;
}
