/*
 * Windows call these helpers to take on the shared keyboard and colour conventions. Each helper
 * attaches filter objects parented to the widget they act on, so they are destroyed with it.
 * enterMovesOn, focusHighlight and noTitleBarButtons first look for an existing direct-child
 * filter, so calling them twice adds nothing. escPresses replaces the window's Esc filter.
 * f5OpensLookup, listGrid and enterPresses add new filters on each call.
 */
#include "controls/ui/WindowConventions.h"

#include "controls/ui/EnterMovesOnFilter.h"
#include "controls/ui/EnterPressesButton.h"
#include "controls/ui/FocusColours.h"
#include "controls/ui/FocusHighlighter.h"
#include "controls/ui/KeyActionFilter.h"
#include "controls/ui/ReadableWindows.h"

#include <QAbstractButton>
#include <QTableView>
#include <QWidget>

namespace {

KeyActionFilter *escFilter(QWidget *window)
{
    // Only direct children are searched, so an Esc filter on an inner field is not mistaken for
    // the window's own.
    const auto filters = window->findChildren<KeyActionFilter *>(QString(), Qt::FindDirectChildrenOnly);
    for (KeyActionFilter *f : filters)
        if (f->key() == Qt::Key_Escape)
            return f;
    return nullptr;
}

} // namespace

namespace WindowConventions {

void enterMovesOn(QWidget *window)
{
    if (window->findChild<EnterMovesOnFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new EnterMovesOnFilter(window);
}

void focusHighlight(QWidget *window)
{
    // Both application-wide filters are installed here, once for the whole program.
    EnterPressesButton::install();
    ReadableWindows::install();
    if (window->findChild<FocusHighlighter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new FocusHighlighter(window);
}

void f5OpensLookup(QWidget *field, std::function<void()> open)
{
    new KeyActionFilter(field, Qt::Key_F5, std::move(open));
}

void listGrid(QTableView *view, std::function<void()> enter)
{
    view->setTabKeyNavigation(false);
    if (!enter)
        return;
    // Return and Enter get one filter each. enter is copied into the first and only then moved
    // into the second, so the order of these two lines matters.
    new KeyActionFilter(view, Qt::Key_Return, enter);
    new KeyActionFilter(view, Qt::Key_Enter, std::move(enter));
}

void enterPresses(QWidget *field, QAbstractButton *button)
{
    // A disabled button is not clicked, but the key is still swallowed.
    const auto press = [button] {
        if (button->isEnabled())
            button->click();
    };
    new KeyActionFilter(field, Qt::Key_Return, press);
    new KeyActionFilter(field, Qt::Key_Enter, press);
}

void escPresses(QWidget *window, QAbstractButton *fechar)
{
    // Takes the place of noTitleBarButtons' Esc that does nothing, called before or after it.
    delete escFilter(window);
    new KeyActionFilter(window, Qt::Key_Escape, [fechar] { fechar->click(); });
}

void stripedRows(QTableView *view)
{
    QPalette pal = view->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Base takes the focus colour and AlternateBase the normal one, so the rows alternate
        // between the two. The Disabled group is set too, so a disabled grid keeps its stripes.
        pal.setColor(group, QPalette::Base, FocusColours::focusColour());
        pal.setColor(group, QPalette::AlternateBase, FocusColours::normalColour());
    }
    view->setPalette(pal);
    view->setAlternatingRowColors(true);
}

void noTitleBarButtons(QWidget *dialog)
{
    const bool visible = dialog->isVisible();
    // Changing the window flags hides a visible widget, so a dialog that was showing is shown
    // again.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (visible)
        dialog->show();
    // An Esc filter with no action swallows Esc so that the dialog does not close on it. An Esc
    // filter already put in place by escPresses is kept.
    if (!escFilter(dialog))
        new KeyActionFilter(dialog, Qt::Key_Escape, {});
}

} // namespace WindowConventions
