#pragma once

#include <memory>

struct AppContext;
class MenuActions;
class QWidget;
class ReportDialog;
class TfBuscaCli;
class TfBuscaEnt;
class TfBusca_Produtos;
class TfDatas;
class TfDatasCli;
class TfDatasEnt;
class TfDatas_Produto;
class TfTela_Impressora;

namespace Report {
struct CatalogueEntry;
}

// The parameter dialogs and the output chooser of the Relatórios menu, with
// the lookups their code fields open; made once and reused for the run.
class ReportWindows
{
public:
    ReportWindows(AppContext &ctx, QWidget *parent);
    ~ReportWindows();
    ReportWindows(const ReportWindows &) = delete;
    ReportWindows &operator=(const ReportWindows &) = delete;

    // Enables every item under "Relatórios"; the windows are made the first
    // time one is chosen. The submenu titles keep their permission gates.
    static void plugInto(MenuActions &menu, AppContext &ctx);
    // The same with these windows.
    void plugInto(MenuActions &menu);

    // What a menu item does: its dialog with its report key, or, for a
    // product list, the report read and the chooser straight away.
    void open(const Report::CatalogueEntry &entry);

    TfDatas &datas() { return *m_datas; }
    TfDatasCli &datasCli() { return *m_datasCli; }
    TfDatasEnt &datasEnt() { return *m_datasEnt; }
    TfDatas_Produto &datasProduto() { return *m_datasProduto; }
    TfTela_Impressora &chooser() { return *m_chooser; }

private:
    ReportDialog *dialogFor(const Report::CatalogueEntry &entry);

    AppContext &m_ctx;
    QWidget *m_parent;
    std::unique_ptr<TfBuscaCli> m_clientes;
    std::unique_ptr<TfBuscaEnt> m_entregadores;
    std::unique_ptr<TfBusca_Produtos> m_produtos;
    std::unique_ptr<TfTela_Impressora> m_chooser;
    std::unique_ptr<TfDatas> m_datas;
    std::unique_ptr<TfDatasCli> m_datasCli;
    std::unique_ptr<TfDatasEnt> m_datasEnt;
    std::unique_ptr<TfDatas_Produto> m_datasProduto;
};
