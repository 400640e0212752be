#pragma once

#include "controls/MenuAction.h"

#include <QString>
#include <functional>

struct CompanyHeader;
class QWidget;

// The main window as a subsystem's window table sees it: the menu it plugs
// its windows into, by the ids in MenuAction. The main window implements it,
// so the window tables need nothing from the application shell.
class MenuActions
{
public:
    virtual ~MenuActions() = default;

    // Registers the action of a menu item and enables it; choosing the item
    // passes the permission gate with its module code before the action runs.
    virtual void setAction(const QString &actionId, std::function<void()> action) = 0;
    // Chooses an item as the person would: its gate, then its action.
    virtual void chooseItem(const QString &actionId) = 0;
    // The parent of the windows the items open; they live with it.
    virtual QWidget *windowParent() = 0;
    // The company header shown on the main window.
    virtual void setCompanyHeader(const CompanyHeader &header) = 0;
};
