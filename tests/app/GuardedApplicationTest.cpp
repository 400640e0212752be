/*
 * Checks that GuardedApplication, the running application of this test program, catches exceptions
 * thrown from slot handlers and passes their text to the display set with setErrorDisplay instead
 * of ending the program. A DbError of the Connection category is shown as
 * ConnectionMessages::lostConnection of its text, and a std::runtime_error as its own text. Later
 * clicks still reach their handlers.
 */
#include "db/ConnectionMessages.h"
#include "db/DbError.h"
#include "app/ui/GuardedApplication.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A click whose handler meets a database error shows the error and leaves the
// window and what was typed in it as they were; the program goes on.
TEST(GuardedApplication, UncaughtErrorOfAHandlerIsShownAndTheProgramGoesOn)
{
    auto *app = qobject_cast<GuardedApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QStringList shown;
    // Collects the texts instead of showing them; it is reset to nullptr after the clicks so later
    // code does not write into this local list.
    app->setErrorDisplay([&](const QString &text) { shown << text; });

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *name = new QLineEdit(QStringLiteral("Maria"));
    auto *save = new QPushButton(QStringLiteral("Gravar"));
    auto *other = new QPushButton(QStringLiteral("Outro"));
    layout->addWidget(name);
    layout->addWidget(save);
    layout->addWidget(other);
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&] {
        ++saves;
        throw DbError(DbError::Category::Connection, QStringLiteral("Unable to complete network request to host"));
    });
    QObject::connect(other, &QPushButton::clicked, [] { throw std::runtime_error("falha"); });
    window.show();

    QTest::mouseClick(save, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    app->setErrorDisplay(nullptr);

    // Two saves prove that the second click still ran after the first one threw.
    EXPECT_EQ(saves, 2);
    const QString lost =
        ConnectionMessages::lostConnection(QStringLiteral("Unable to complete network request to host"));
    EXPECT_TRUE(lost.startsWith(QStringLiteral("A Conexão com o Banco de Dados foi Perdida.")));
    EXPECT_EQ(shown, (QStringList{lost, QStringLiteral("falha"), lost}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("Maria"));
}

} // namespace
