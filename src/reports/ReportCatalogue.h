#pragma once

#include "reports/ReportLayouts.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

namespace Report {

// Which parameter dialog a menu item opens.
enum class DialogKind {
    None,           // product lists: straight to the output chooser
    Period,         // TfDatas
    Customer,       // TfDatasCli
    DeliveryPerson, // TfDatasEnt
    Product,        // TfDatas_Produto
};

// One item of the Relatórios menu.
struct CatalogueEntry {
    QString key{};        // report key; for a product list its output key
    QString submenu{};    // "Pedidos"
    QString menuText{};   // "Pedidos Fechados (por Data)"
    QString moduleCode{}; // permission module of the submenu ("6.4")
    DialogKind dialog = DialogKind::Period;
    QString statement{}; // named parameters :dIni, :dFim, :cCodigo, :cOper
    QString oper{};      // "EE" / "SS" for the entries-or-exits lists
    Layout layout = Layout::PriceList;
    LayoutTexts texts{};
    QString outputKey{};
};

// The 22 items, in menu order.
const std::vector<CatalogueEntry> &catalogue();
// By report key (or a product list's output key), compared exactly; nullptr when unknown.
const CatalogueEntry *findReport(const QString &key);

// A code as the dialogs pad it: customers to 10 and delivery persons to 6
// characters with leading "0", products to 10 with leading spaces; trimmed
// first. Empty stays empty.
QString padCode(DialogKind dialog, const QString &typed);

// The customer, delivery person or product a dialog names, looked up by its
// padded code: the code and name (description), or nothing when not registered.
struct Party {
    QString code;
    QString name;
};
std::optional<Party> findParty(Database &db, DialogKind dialog, const QString &typed);

// The dialogs' messages for a code that is not registered and for none chosen.
QString notFoundMessage(DialogKind dialog);
QString missingMessage(DialogKind dialog);

} // namespace Report
