/*
 * Keeps the registered actions by id and applies the entry's permission gate before running one,
 * showing anything the action throws through ShowFailure.
 */
#include "app/MenuDispatch.h"

#include "context/AppContext.h"
#include "access/Funcoes.h"
#include "app/ShowFailure.h"

void MenuDispatch::setAction(const QString &actionId, std::function<void()> action)
{
    m_actions.insert(actionId, std::move(action));
}

bool MenuDispatch::hasAction(const QString &actionId) const
{
    const auto it = m_actions.constFind(actionId);
    // A registered but empty function counts as absent.
    return it != m_actions.constEnd() && bool(*it);
}

bool MenuDispatch::gate(const MenuEntry &entry)
{
    // An empty code passes without asking Funcoes, so entries that lean on their parent title's
    // gate never warn.
    return entry.code.isEmpty() || Funcoes::permissionGate(m_ctx, entry.code) == Funcoes::Gate::Allowed;
}

void MenuDispatch::topLevelOpened(const MenuEntry &entry) { gate(entry); }

bool MenuDispatch::submenuOpened(const MenuEntry &entry) { return gate(entry); }

bool MenuDispatch::itemChosen(const MenuEntry &entry)
{
    // Checked before the gate, so an item with no usable action never shows a permission warning.
    if (!hasAction(entry.actionId))
        return false;
    if (!gate(entry))
        return false;
    // A copy: the action may register or replace actions while it runs.
    const std::function<void()> action = m_actions.value(entry.actionId);
    return ShowFailure::run(m_ctx.messages, action);
}
