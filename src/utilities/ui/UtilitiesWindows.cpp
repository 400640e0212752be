/*
 * Creates the backup and restore logic objects with their dialogs and wires them to the menu
 * lazily. Members are built in declaration order, so each logic exists before the dialog that
 * keeps a reference to it, and is destroyed after it.
 */
#include "utilities/ui/UtilitiesWindows.h"

#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "utilities/BackupLogic.h"
#include "utilities/RestoreLogic.h"
#include "utilities/ui/TfBackup.h"
#include "utilities/ui/TfRestaura_Backup.h"

#include <QDir>

UtilitiesWindows::UtilitiesWindows(AppContext &ctx, QString workDir, QWidget *parent)
    : m_backupLogic(std::make_unique<BackupLogic>(ctx, workDir))
    , m_restoreLogic(std::make_unique<RestoreLogic>(ctx, workDir))
    , m_backup(std::make_unique<TfBackup>(*m_backupLogic, parent))
    , m_restore(std::make_unique<TfRestaura_Backup>(*m_restoreLogic, parent))
{}

UtilitiesWindows::~UtilitiesWindows() = default;

void UtilitiesWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    // Shared by both menu lambdas so they build and reuse one UtilitiesWindows; the working
    // directory is read at that first choice, not when plugging in.
    auto made = std::make_shared<std::unique_ptr<UtilitiesWindows>>();
    auto windows = [made, main = menu.windowParent(), context = &ctx]() -> UtilitiesWindows & {
        if (!*made)
            *made = std::make_unique<UtilitiesWindows>(*context, QDir::currentPath(), main);
        return **made;
    };
    menu.setAction(MenuAction::Backup, [windows] { windows().openBackup(); });
    menu.setAction(MenuAction::RestauraBackup, [windows, menu = &menu] {
        if (windows().openRestore())
            menu->chooseItem(MenuAction::Saida);
    });
}

void UtilitiesWindows::openBackup() { Modal::run(*m_backup); }

bool UtilitiesWindows::openRestore()
{
    Modal::run(*m_restore);
    return m_restore->restored();
}
