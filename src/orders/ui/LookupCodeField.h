#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class LookupWindow;
class QAbstractButton;
class QDialog;
class QLineEdit;
class QWidget;

// How a code field meets its lookup. Only what differs between the openers
// is said here; the field does the rest the same way for all of them.
struct LookupCodeFieldSetup {
    QLineEdit *field = nullptr;
    // The search button beside the field; none: only the key opens it.
    QAbstractButton *button = nullptr;
    // The opener's caller tag: the lookup hands the chosen code back under it.
    QString origem{};
    // The lookup, made on first use wherever the opener keeps it.
    std::function<LookupWindow &()> lookup{};
    // How the lookup is shown; default exec (tests drive it their own way).
    std::function<void(QDialog &)> runModal{};
    // False: F5 and the button do nothing (a window only showing its record).
    std::function<bool()> mayOpen{};
    // False: the lookup opens to be looked at, but the chosen code does not
    // land (a window whose code may not change in its mode).
    std::function<bool()> mayHandBack{};
    // F5 in the field opens the lookup; off where the window binds F5 for
    // itself (anywhere in the window).
    bool f5InField = true;
    // Leaving the field: the opener's own step, which pads and looks up the
    // code. Gives what takes the focus next: the field itself after a refusal,
    // nullptr to leave the focus where it went.
    std::function<QWidget *()> leave{};
};

// A code field with its lookup: F5 in the field and the search button open
// the lookup under the opener's `Origem`; "Seleciona" writes the chosen code
// into the field and gives it the focus; leaving the field runs the opener's
// step. Owned by the field; attach once, when the window is built.
class LookupCodeField final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LookupCodeField)
public:
    static LookupCodeField *attach(LookupCodeFieldSetup setup);

    QLineEdit *field() const { return m_setup.field; }
    // Opens the lookup (what F5 and the button do).
    void open();

private:
    explicit LookupCodeField(LookupCodeFieldSetup setup);

    LookupCodeFieldSetup m_setup;
};
