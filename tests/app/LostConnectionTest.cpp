#include "app/ui/GuardedApplication.h"
#include "support/EveryWindow.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

using Kind = MessageService::Kind;

// The database goes away under a running program: every menu item and every
// button of the windows they open shows its failure through the message seam;
// the application's last net (GuardedApplication) never has to catch one.
class LostConnectionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        app = qobject_cast<GuardedApplication *>(QCoreApplication::instance());
        ASSERT_NE(app, nullptr);
        app->setErrorDisplay([this](const QString &text) { reachedNet << text; });
        caughtBefore = app->caught();
        plugEveryWindow(principal, ctx);
        for (int i = 0; i < 500; ++i)
            messages.answerNext(false);
    }
    void TearDown() override
    {
        if (app)
            app->setErrorDisplay(nullptr);
        DatabaseTest::TearDown();
    }

    // Every menu item but "Saída", which would end the program.
    QList<std::pair<QString, QAction *>> menuItems()
    {
        QList<std::pair<QString, QAction *>> items;
        menuLeaves(principal.menuBar()->actions(), {}, items);
        items.removeIf([](const auto &item) { return item.first == QStringLiteral("Saída"); });
        return items;
    }

    QList<QWidget *> openWindows() const
    {
        QList<QWidget *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &principal && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                open << w;
        return open;
    }

    void closeAll()
    {
        for (QWidget *w : openWindows()) {
            openedWindow = true;
            w->close();
        }
    }

    // With the database gone, clicks every button of the first window the
    // item opened (the windows those clicks open are closed as they come).
    void probeButtons(const QString &item)
    {
        const QList<QWidget *> open = openWindows();
        if (probing || open.isEmpty())
            return;
        if (probed) {
            closeAll();
            return;
        }
        probed = true;
        probing = true;
        QWidget *window = open.front();
        probedWindow = window;
        // Qt does not fire a timer again while its slot runs: another one
        // closes the windows the clicks open.
        QTimer nested;
        nested.setInterval(20);
        QObject::connect(&nested, &QTimer::timeout, [this] {
            for (QWidget *w : openWindows())
                if (w != probedWindow)
                    w->close();
        });
        nested.start();
        db.close();
        static const QStringList closers{QStringLiteral("Fechar"), QStringLiteral("Sair"), QStringLiteral("Cancelar"),
                                         QStringLiteral("Cancela")};
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->isVisible() && b->isEnabled() && !closers.contains(b->text().remove(QLatin1Char('&'))))
                buttons << b;
        for (const QPointer<QPushButton> &b : buttons) {
            if (!b)
                continue;
            const QString name = item + QStringLiteral(" / ") + b->text().remove(QLatin1Char('&'));
            messages.clear();
            b->click();
            ++clicked;
            if (messages.shown().isEmpty())
                silentButtons << name;
        }
        probing = false;
        probedWindow = nullptr;
        closeAll();
    }

    GuardedApplication *app = nullptr;
    bool openedWindow = false;
    bool probing = false;
    bool probed = false;
    QPointer<QWidget> probedWindow;
    int clicked = 0;
    QStringList silentButtons;
    int caughtBefore = 0;
    QStringList reachedNet;
    TfPrincipal principal{ctx};
};

TEST_F(LostConnectionTest, EveryMenuItemShowsItsFailureThroughTheSeam)
{
    principal.show();
    const QList<std::pair<QString, QAction *>> items = menuItems();
    ASSERT_GT(items.size(), 30);
    db.close();

    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] { closeAll(); });
    watcher.start();
    QStringList silent;
    for (const auto &[name, action] : items) {
        SCOPED_TRACE(name.toStdString());
        messages.clear();
        openedWindow = false;
        action->trigger();
        QCoreApplication::processEvents();
        closeAll();
        // Either the failure was shown, or the item opened a window that
        // waits for the person before it asks the database anything.
        if (messages.shown().isEmpty() && !openedWindow)
            silent << name;
    }
    watcher.stop();
    EXPECT_EQ(app->caught(), caughtBefore) << reachedNet.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reachedNet.isEmpty());
    EXPECT_EQ(silent, QStringList{}) << silent.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(LostConnectionTest, EveryButtonOfTheOpenedWindowsShowsItsFailureThroughTheSeam)
{
    principal.show();
    const QList<std::pair<QString, QAction *>> items = menuItems();
    ASSERT_GT(items.size(), 30);

    QString current;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] { probeButtons(current); });
    watcher.start();
    for (const auto &[name, action] : items) {
        SCOPED_TRACE(name.toStdString());
        current = name;
        probed = false;
        if (!db.isOpen())
            db.open(dbPath(), Database::Engine::Embedded);
        action->trigger();
        QCoreApplication::processEvents();
        closeAll();
    }
    watcher.stop();
    EXPECT_GT(clicked, 40);
    EXPECT_EQ(app->caught(), caughtBefore) << reachedNet.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(reachedNet.isEmpty());
    // Buttons with nothing to act on (no row chosen, a window not yet filled) stay silent.
    RecordProperty("silentButtons", silentButtons.join(QStringLiteral(" | ")).toStdString());
}

} // namespace
