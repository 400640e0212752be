/*
 * An application-wide event filter turns Enter or Return on a focused push button into a click.
 * install makes one instance, parented to the application, and hooks it on the application object
 * so that it sees the key events sent to every widget. eventFilter narrows these to unmodified
 * Enter keys and asks pressable whether the widget receiving them is a button to press.
 */
#include "controls/ui/EnterPressesButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

void EnterPressesButton::install()
{
    // The static guard makes a repeated install return early; the QPointer clears itself if the
    // filter is destroyed, so a later call installs a new one.
    static QPointer<EnterPressesButton> installed;
    if (installed)
        return;
    installed = new EnterPressesButton(qApp);
    qApp->installEventFilter(installed);
}

QAbstractButton *EnterPressesButton::pressable(QWidget *focused)
{
    auto *button = qobject_cast<QAbstractButton *>(focused);
    if (!button || !button->isEnabled() || !button->isVisible())
        return nullptr;
    // A check box or radio button is checkable; a push button may be too
    // (a toggle), which only the check boxes' own classes rule out.
    if (button->inherits("QCheckBox") || button->inherits("QRadioButton"))
        return nullptr;
    return button;
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries KeypadModifier, which is masked out so that it counts as unmodified;
    // Shift+Enter or Ctrl+Enter are left to the widget.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !watched->isWidgetType())
        return false;
    QAbstractButton *button = pressable(static_cast<QWidget *>(watched));
    if (!button)
        return false;
    // Only the first press clicks. Auto-repeats and the release are still swallowed, so holding
    // Enter presses once and the button never sees the key.
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        button->click();
    return true;
}
