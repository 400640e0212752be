/*
 * Builds the security windows as one set and hooks each Utilitários > Usuários menu item to run
 * its window modally. plugInto builds nothing itself. Every action shares one holder, and the
 * first action chosen builds the whole set, which later actions reuse.
 */
#include "security/ui/SecurityWindows.h"

#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "security/ui/SwitchWindow.h"
#include "security/ui/TfConsulta_Log.h"
#include "security/ui/TfDaRetiraPermissoes.h"
#include "security/ui/TfDados_Usuarios.h"
#include "security/ui/TfManut_Usuarios.h"

// The maintenance window takes the data window, so m_dadosUsuarios must stay declared before
// m_manutUsuarios, because members are built in declaration order.
SecurityWindows::SecurityWindows(AppContext &ctx, QWidget *parent)
    : m_dadosUsuarios(std::make_unique<TfDados_Usuarios>(ctx, parent))
    , m_manutUsuarios(std::make_unique<TfManut_Usuarios>(ctx, *m_dadosUsuarios, parent))
    , m_configLogin(std::make_unique<TfConfig_Login>(ctx, parent))
    , m_configLog(std::make_unique<TfConfig_Log>(ctx, parent))
    , m_permissao(std::make_unique<TfPermissao_Usuarios>(ctx, parent))
    , m_consultaLog(std::make_unique<TfConsulta_Log>(ctx, parent))
    , m_daRetira(std::make_unique<TfDaRetiraPermissoes>(ctx, parent))
{}

// The destructor is defined here, where the window classes are complete, because unique_ptr needs
// the complete type to delete them.
SecurityWindows::~SecurityWindows() = default;

void SecurityWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    // Every copy of the windows lambda shares this holder, so all six menu actions see the same
    // set once it exists.
    auto made = std::make_shared<std::unique_ptr<SecurityWindows>>();
    auto windows = [made, main = menu.windowParent(), context = &ctx]() -> SecurityWindows & {
        if (!*made)
            *made = std::make_unique<SecurityWindows>(*context, main);
        return **made;
    };
    menu.setAction(MenuAction::ManutUsuarios, [windows] { Modal::run(windows().manutUsuarios()); });
    menu.setAction(MenuAction::ConfigLogin, [windows] { Modal::run(windows().configLogin()); });
    menu.setAction(MenuAction::ConfigLog, [windows] { Modal::run(windows().configLog()); });
    menu.setAction(MenuAction::PermissaoUsuarios, [windows] { Modal::run(windows().permissaoUsuarios()); });
    menu.setAction(MenuAction::ConsultaLog, [windows] { Modal::run(windows().consultaLog()); });
    menu.setAction(MenuAction::DaRetiraPermissoes, [windows] { Modal::run(windows().daRetiraPermissoes()); });
}
