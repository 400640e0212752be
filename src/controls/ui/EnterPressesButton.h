#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// Enter (or Return) on a focused push button presses it, in every window of
// the application, whatever the window does with Enter elsewhere: an operator
// who walks the fields with Enter saves with Enter on "Gravar". Check boxes
// and radio buttons keep their own keys.
class EnterPressesButton final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnterPressesButton)

public:
    // Installs the one filter of the application (again a no-op).
    static void install();

    // The push button Enter presses when `focused` has the focus, or nullptr.
    static QAbstractButton *pressable(QWidget *focused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
