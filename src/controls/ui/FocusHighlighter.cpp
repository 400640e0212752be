/*
 * This file repaints one window's controls through FocusColours, following the application's focus
 * changes. The constructor connects to QApplication::focusChanged and paints each existing control
 * that is its own highlight target. After that, focusChanged unpaints the target held in m_current
 * and paints the new one, for any control under the window, including controls added later.
 * highlightTarget maps an inner focus widget to the control that is painted.
 */
#include "controls/ui/FocusHighlighter.h"

#include "controls/ui/FocusColours.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

FocusHighlighter::FocusHighlighter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusHighlighter::focusChanged);
    // Only widgets that are their own target are painted, so a combo box's inner line edit is
    // skipped and the combo box is painted once.
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        if (highlightTarget(w) == w)
            FocusColours::paint(w, w->hasFocus());
}

QWidget *FocusHighlighter::highlightTarget(QWidget *focused)
{
    // The walk finds the nearest combo box or spin box (date edits are spin boxes) but stops at
    // the window, so it never climbs into a parent window.
    for (QWidget *w = focused; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            return w;
        if (w->isWindow())
            break;
    }
    if (FocusColours::isPushButton(focused))
        return focused;
    if (qobject_cast<QLineEdit *>(focused) || qobject_cast<QPlainTextEdit *>(focused) ||
        qobject_cast<QTextEdit *>(focused))
        return focused;
    // The text area of a memo.
    QWidget *parent = focused ? focused->parentWidget() : nullptr;
    if (parent && (qobject_cast<QPlainTextEdit *>(parent) || qobject_cast<QTextEdit *>(parent)))
        return parent;
    return nullptr;
}

bool FocusHighlighter::belongs(const QWidget *w) const
{
    // Once the window is destroyed, nothing belongs and focus changes are ignored.
    return w && m_window && (w == m_window || m_window->isAncestorOf(w));
}

void FocusHighlighter::focusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(old);
    // Focus gone to another window (a message box, a popup list) keeps the
    // field marked until the focus comes back to some control of this window.
    if (!belongs(now))
        return;
    QWidget *entered = highlightTarget(now);
    // Focus moving inside the same combo box keeps its colour. Focus moving to a widget with no
    // target unpaints the old one and clears m_current.
    if (m_current && m_current != entered)
        FocusColours::paint(m_current, false);
    m_current = entered;
    if (entered)
        FocusColours::paint(entered, true);
}
