#include "controls/ui/ReadableWindows.h"
#include "db/ServerWaiting.h"
#include "db/ui/ServerWaitingDialog.h"
#include "app/ui/TfSobre.h"
#include "orders/ui/TfDadosPed.h"
#include "reports/ui/TfTela_Impressora.h"
#include "security/ui/TfLogin.h"
#include "support/EveryWindow.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Every window a menu item opens, as it opens: at least as wide as its title
// needs and with no label cut short. The windows are looked at while the item
// runs (modal ones included) and closed again.
class ReadableWindowsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ReadableWindows::install();
        plugEveryWindow(principal, ctx);
        for (int i = 0; i < 200; ++i)
            messages.answerNext(false);
    }

    // Checks and closes every window open beside the main one.
    void lookAndClose(const QString &item)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w == &principal || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            // One look per window class and title: the report dialogs share both.
            const QString title = w->windowTitle();
            const QString key = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + title;
            if (!seen.contains(key)) {
                seen.insert(key);
                SCOPED_TRACE(::testing::Message() << item.toStdString() << ": \"" << title.toStdString() << '"');
                expectReadable(w);
            }
            w->close();
        }
    }

public:
    static void expectReadable(const QWidget *w)
    {
        EXPECT_GE(w->width(), ReadableWindows::titleWidth(w));
        for (const QLabel *label : w->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        }
        // A field with a maximum length shows that many digits whole (up to 40).
        for (const QLineEdit *field : w->findChildren<QLineEdit *>()) {
            if (field->isVisible() && field->maxLength() < 32767) {
                const int chars = std::min(field->maxLength(), 40);
                EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))))
                    << field->objectName().toStdString() << " holds " << chars;
            }
        }
    }

protected:
    TfPrincipal principal{ctx};
    QSet<QString> seen;
};

TEST_F(ReadableWindowsTest, EveryMenuWindowOpensWithItsTitleAndLabelsWhole)
{
    principal.resize(1366, 768);
    principal.show();
    QList<std::pair<QString, QAction *>> items;
    menuLeaves(principal.menuBar()->actions(), {}, items);
    ASSERT_GT(items.size(), 30);
    QString current;
    QTimer watcher;
    watcher.setInterval(30);
    QObject::connect(&watcher, &QTimer::timeout, [&] { lookAndClose(current); });
    watcher.start();
    for (const auto &[name, action] : items) {
        if (name == QStringLiteral("Saída"))
            continue;
        current = name;
        action->trigger();
        QCoreApplication::processEvents();
        lookAndClose(current);
    }
    watcher.stop();
    EXPECT_GT(seen.size(), 25) << QStringList(seen.values()).join(QStringLiteral(" | ")).toStdString();
}

// The small dialogs no menu item opens by itself.
TEST_F(ReadableWindowsTest, SmallDialogsOpenWithTheirTitleAndLabelsWhole)
{
    PendingCall call({}, 60000);
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {"printer chooser", [&] { return std::make_unique<TfTela_Impressora>(messages); }},
        {"login", [&] { return std::make_unique<TfLogin>(ctx); }},
        {"about", [] { return std::make_unique<TfSobre>(); }},
        {"server waiting", [&] { return std::make_unique<ServerWaitingDialog>(call); }},
        {"order entry", [&] { return std::make_unique<TfDadosPed>(ctx); }},
    };
    for (const auto &[name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        QCoreApplication::processEvents();
        expectReadable(dialog.get());
    }
}

} // namespace
