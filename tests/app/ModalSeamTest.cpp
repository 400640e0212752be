#include "controls/ui/ModalRunner.h"
#include "support/ScopedModalRunner.h"
#include "support/EveryWindow.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestSupport.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

namespace {

class ModalSeamTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        plugEveryWindow(principal, ctx);
        for (int i = 0; i < 200; ++i)
            messages.answerNext(false);
    }

    TfPrincipal principal{ctx};
};

TEST(ModalRunnerTest, RunGivesTheResultTheRunnerLeftAndTheGuardRestoresThePrevious)
{
    QDialog dialog;
    {
        ScopedModalRunner accepting([](QDialog &d) { d.accept(); });
        EXPECT_EQ(Modal::run(dialog), QDialog::Accepted);
        {
            ScopedModalRunner leaving([](QDialog &) {});
            // What an earlier showing left does not count: exec starts rejected.
            EXPECT_EQ(Modal::run(dialog), QDialog::Rejected);
        }
        EXPECT_EQ(Modal::run(dialog), QDialog::Accepted);
    }
    EXPECT_FALSE(Modal::setRunner({})); // back to exec
}

// With a runner of the test's own in place, no menu item blocks: every window
// an item opens modally comes through the seam. One opened around it (a bare
// exec) is closed by the watcher and named.
TEST_F(ModalSeamTest, EveryMenuWindowOpensThroughTheSeam)
{
    principal.show();
    QList<std::pair<QString, QAction *>> items;
    menuLeaves(principal.menuBar()->actions(), {}, items);
    ASSERT_GT(items.size(), 30);
    QString current;
    bool triggering = false;
    QStringList opened;
    ScopedModalRunner runner([&](QDialog &d) {
        opened << current + QStringLiteral(": ") + QString::fromLatin1(d.metaObject()->className());
    });
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (triggering && w) { // a loop of its own inside the item: a bare exec
            ADD_FAILURE() << current.toStdString() << " opened " << w->metaObject()->className() << " around the seam";
            w->close();
        }
    });
    watcher.start();
    for (const auto &[name, action] : items) {
        if (name == QStringLiteral("Saída"))
            continue;
        current = name;
        triggering = true;
        action->trigger();
        triggering = false;
        QCoreApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets()) // what opened without waiting ("Sobre")
            if (w != &principal && w->isVisible())
                w->close();
    }
    watcher.stop();
    EXPECT_GT(opened.size(), 25) << opened.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
