#pragma once

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Shows a window and makes it the active one, so focus changes behave as
// they do on a desktop (also under the offscreen platform).
inline bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    const bool active = QTest::qWaitForWindowActive(&window);
    QApplication::processEvents();
    return active;
}

// Makes a shown window the active one again.
inline void activate(QWidget &window)
{
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Moves the focus as the operator would, and lets queued focus hand-backs run.
inline void focusBy(QWidget &w, Qt::FocusReason reason = Qt::TabFocusReason)
{
    w.setFocus(reason);
    QApplication::processEvents();
    QApplication::processEvents();
}

// Every enabled menu item under `actions`, named by its path ("Cadastros > Clientes").
inline void menuLeaves(const QList<QAction *> &actions, const QString &path, QList<std::pair<QString, QAction *>> &out)
{
    for (QAction *a : actions) {
        const QString name = path + a->text().remove(QLatin1Char('&'));
        if (QMenu *m = a->menu())
            menuLeaves(m->actions(), name + QStringLiteral(" > "), out);
        else if (!a->isSeparator() && a->isEnabled())
            out.append({name, a});
    }
}
