#pragma once

#include "controls/MenuAction.h"

#include <QString>
#include <QStringList>
#include <vector>

// One entry of the main menu. The tree is given in menu order; an entry whose
// path has one element is on the menu bar. An entry is a menu (or submenu)
// title when later entries lie under its path, otherwise an item.
struct MenuEntry {
    QStringList path;
    QString code;     // module code for the permission gate; empty: no gate of its own
    QString actionId; // empty for a menu title
    // Report items: the dialog they open and, for the product reports, the
    // statement loaded into the product list first.
    QString dialog;
    QString statement;
    bool hidden = false;

    QString caption() const { return path.last(); }
    bool isTopLevel() const { return path.size() == 1; }
};

namespace MenuDefinition {

// The whole menu, in menu order.
const std::vector<MenuEntry> &entries();

// True when some entry lies under `entry` (it is a menu title).
bool hasChildren(const MenuEntry &entry);

// The entry with the action id; nullptr when none.
const MenuEntry *findAction(const QString &actionId);

} // namespace MenuDefinition
