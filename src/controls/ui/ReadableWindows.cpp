#include "controls/ui/ReadableWindows.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// Icon, minimise, maximise and close, and the frame's margins, as the usual
// window managers draw them at the default size.
constexpr int kTitleBarRoom = 160;
// The narrowest screen the program is used on.
constexpr int kScreenWidth = 1366;
constexpr const char *kDoneProperty = "velmoraReadable";

bool cutLabel(const QLabel *label)
{
    return label->isVisible() && !label->wordWrap() && !label->text().isEmpty()
        && label->width() < label->sizeHint().width();
}

} // namespace

void ReadableWindows::install()
{
    static QPointer<ReadableWindows> installed;
    if (installed)
        return;
    installed = new ReadableWindows(qApp);
    qApp->installEventFilter(installed);
}

int ReadableWindows::titleWidth(const QWidget *window)
{
    if (window->windowTitle().isEmpty())
        return 0;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarRoom;
}

void ReadableWindows::makeReadable(QWidget *window)
{
    int width = std::min(kScreenWidth, titleWidth(window));
    // A label placed by hand (outside a layout) grows to its text, and the
    // window to the label's right edge.
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!cutLabel(label) || label->window() != window)
            continue;
        QWidget *parent = label->parentWidget();
        if (parent && parent->layout() && parent->layout()->indexOf(label) >= 0)
            continue;
        label->resize(label->sizeHint().width(), label->height());
        const int right = label->mapTo(window, QPoint(label->width(), 0)).x();
        width = std::max(width, std::min(kScreenWidth, right + 8));
    }
    if (window->width() >= width)
        return;
    if (window->maximumWidth() < width)
        window->setMaximumWidth(width);
    window->setMinimumWidth(width);
    window->resize(width, window->height());
    // Labels inside layouts take their share of the wider window now.
    if (QLayout *layout = window->layout())
        layout->activate();
}

bool ReadableWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip
        || window->property(kDoneProperty).toBool())
        return false;
    window->setProperty(kDoneProperty, true);
    makeReadable(window);
    return false;
}
