#pragma once

#include <QObject>

class QWidget;

// Every window of the application opens readable on a 1366x768 screen: at
// least as wide as its title needs beside the title-bar buttons, and with no
// label narrower than its text. One filter on the application looks at each
// window the first time it shows, so no window has to remember it.
class ReadableWindows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadableWindows)

public:
    // Installs the one filter of the application (again a no-op).
    static void install();

    // The width a window needs for its title: the text in the title-bar font
    // plus the icon and the buttons the window manager draws beside it.
    static int titleWidth(const QWidget *window);

    // Widens `window` (and any label cut short) so that everything reads.
    static void makeReadable(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
