#include "controls/ui/FocusColours.h"
#include "controls/ui/WindowSwitch.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace FocusColours {

QColor focusColour() { return QApplication::palette().color(QPalette::Active, QPalette::ToolTipBase); }

// The system's window background in the desktop sense: the white ground of
// entry fields and lists, not the grey face of the dialog around them.
QColor normalColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

void paint(QWidget *control, bool focused)
{
    const QPalette app = QApplication::palette();
    QColor base = focused ? focusColour() : normalColour();
    QColor button = focused ? focusColour() : app.color(QPalette::Active, QPalette::Button);
    QColor buttonText = app.color(QPalette::Active, QPalette::ButtonText);
    // The pale focus colour hardly shows on a button's face: a focused push
    // button is drawn in the selection colours instead.
    if (focused && isPushButton(control)) {
        button = app.color(QPalette::Active, QPalette::Highlight);
        buttonText = app.color(QPalette::Active, QPalette::HighlightedText);
    }
    QPalette pal = control->palette();
    if (pal.color(QPalette::Base) == base && pal.color(QPalette::Button) == button &&
        pal.color(QPalette::ButtonText) == buttonText)
        return;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, base);
        pal.setColor(group, QPalette::Button, button);
        pal.setColor(group, QPalette::ButtonText, buttonText);
    }
    control->setPalette(pal);
}

bool isPushButton(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w);
}

namespace {

class FocusFollower final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn) {
            paint(control, true);
        } else if (event->type() == QEvent::FocusOut) {
            if (!isWindowSwitch(static_cast<QFocusEvent *>(event)))
                paint(control, false);
        }
        return false;
    }
};

} // namespace

void followFocus(QWidget *control)
{
    paint(control, control->hasFocus());
    control->installEventFilter(new FocusFollower(control));
}

} // namespace FocusColours
