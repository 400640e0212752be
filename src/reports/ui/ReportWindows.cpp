/*
 * Builds, once per instance, the lookups and the output chooser that the four parameter dialogs
 * share, and sends each "Relatórios" item to the right one. plug binds every catalogue entry to a
 * closure that fetches a ReportWindows and opens the entry. The static plugInto waits to build it
 * until the first item is chosen, while the member plugInto uses this instance. open either runs
 * the entry's dialog modally with its key or, when the entry has none, goes straight to the
 * chooser and reads a product list.
 */
#include "reports/ui/ReportWindows.h"

#include "context/AppContext.h"
#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "orders/ui/TfBuscaCli.h"
#include "orders/ui/TfBuscaEnt.h"
#include "orders/ui/TfBusca_Produtos.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportDialogLogic.h"
#include "reports/ui/ReportDialogs.h"
#include "reports/ui/TfTela_Impressora.h"

#include <functional>

// The dialogs take references to the chooser and the lookups. Members are initialised in
// declaration order, which puts those first, so reordering the fields in the header would hand the
// dialogs references to objects not yet built.
ReportWindows::ReportWindows(AppContext &ctx, QWidget *parent)
    : m_ctx(ctx)
    , m_parent(parent)
    , m_clientes(std::make_unique<TfBuscaCli>(ctx, parent))
    , m_entregadores(std::make_unique<TfBuscaEnt>(ctx, parent))
    , m_produtos(std::make_unique<TfBusca_Produtos>(ctx, parent))
    , m_chooser(std::make_unique<TfTela_Impressora>(ctx.messages, parent))
    , m_datas(std::make_unique<TfDatas>(ctx, *m_chooser, parent))
    , m_datasCli(std::make_unique<TfDatasCli>(ctx, *m_clientes, *m_chooser, parent))
    , m_datasEnt(std::make_unique<TfDatasEnt>(ctx, *m_entregadores, *m_chooser, parent))
    , m_datasProduto(std::make_unique<TfDatas_Produto>(ctx, *m_produtos, *m_chooser, parent))
{}

ReportWindows::~ReportWindows() = default;

namespace {

void plug(MenuActions &menu, const std::function<ReportWindows &()> &windows)
{
    for (const Report::CatalogueEntry &entry : Report::catalogue()) {
        const Report::CatalogueEntry *e = &entry; // the table lives for the whole run
        menu.setAction(entry.key, [windows, e] { windows().open(*e); });
    }
}

} // namespace

void ReportWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    // Shared by the closure of every entry, so all items reuse the one instance, made the first
    // time any of them is chosen.
    auto made = std::make_shared<std::unique_ptr<ReportWindows>>();
    plug(menu, [made, main = menu.windowParent(), context = &ctx]() -> ReportWindows & {
        if (!*made)
            *made = std::make_unique<ReportWindows>(*context, main);
        return **made;
    });
}

void ReportWindows::plugInto(MenuActions &menu)
{
    plug(menu, [this]() -> ReportWindows & { return *this; });
}

ReportDialog *ReportWindows::dialogFor(const Report::CatalogueEntry &entry)
{
    using Report::DialogKind;
    switch (entry.dialog) {
    case DialogKind::Period:
        return m_datas.get();
    case DialogKind::Customer:
        return m_datasCli.get();
    case DialogKind::DeliveryPerson:
        return m_datasEnt.get();
    case DialogKind::Product:
        return m_datasProduto.get();
    case DialogKind::None:
        break;
    }
    return nullptr;
}

void ReportWindows::open(const Report::CatalogueEntry &entry)
{
    if (ReportDialog *dialog = dialogFor(entry)) {
        dialog->setKey(entry.key);
        Modal::run(*dialog);
        return;
    }
    m_chooser->askThenRead(
        entry.outputKey,
        [this, key = entry.key](const Report::ReportProgress &progress, const Report::FirstPageReady &firstPage) {
            return ReportDialogLogic::productList(m_ctx, key, progress, firstPage);
        },
        m_parent);
}
