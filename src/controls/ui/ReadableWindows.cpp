#include "controls/ui/ReadableWindows.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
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
    return label->isVisible() && !label->wordWrap() && !label->text().isEmpty() &&
           label->width() < label->sizeHint().width();
}

// A field holds its longest content (its maximum length in digits, up to
// this many) whole: codes and numbers are read in full, never scrolled.
constexpr int kLongestWholeField = 40;

int fieldWidth(const QLineEdit *field)
{
    const int chars = std::min(field->maxLength(), kLongestWholeField);
    const QMargins margins = field->textMargins();
    // The frame and the text's inner margins, as QLineEdit's own size hint counts them.
    return field->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + margins.left() + margins.right() +
           14;
}

// Fields of a spin box, date edit or combo box are sized by their owner.
bool ownField(const QLineEdit *field)
{
    const QWidget *parent = field->parentWidget();
    return !parent || !(parent->inherits("QAbstractSpinBox") || parent->inherits("QComboBox"));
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
    bool widened = false;
    const auto fields = window->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        if (field->maxLength() >= 32767 || !ownField(field) || field->window() != window)
            continue;
        const int needed = fieldWidth(field);
        if (field->minimumWidth() < needed && field->maximumWidth() >= needed) {
            field->setMinimumWidth(needed);
            widened = true;
        }
    }
    if (widened) {
        // The inner layouts first, so that each outer one sees their new
        // minimum at once (the window is about to show, before any posted
        // layout request is handled).
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
            if (QLayout *layout = (*it)->layout()) {
                layout->invalidate();
                layout->activate();
            }
        }
    }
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
    if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
        window->property(kDoneProperty).toBool())
        return false;
    window->setProperty(kDoneProperty, true);
    makeReadable(window);
    return false;
}
