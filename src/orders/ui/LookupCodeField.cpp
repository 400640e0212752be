/*
 * Wires a line edit to a shared lookup window. F5 in the field or an optional button opens the
 * lookup, which writes the chosen code back into the field and focuses it. Leaving the field can
 * move focus to a widget the setup picks.
 */
#include "orders/ui/LookupCodeField.h"

#include "controls/ui/WindowConventions.h"
#include "controls/ui/FocusWatch.h"
#include "controls/ui/ModalRunner.h"
#include "orders/ui/LookupWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

// The field becomes the parent, so the object lives as long as the field and needs no other owner.
LookupCodeField *LookupCodeField::attach(LookupCodeFieldSetup setup) { return new LookupCodeField(std::move(setup)); }

LookupCodeField::LookupCodeField(LookupCodeFieldSetup setup)
    : QObject(setup.field)
    , m_setup(std::move(setup))
{
    QLineEdit *field = m_setup.field;
    if (m_setup.f5InField)
        WindowConventions::f5OpensLookup(field, [this] { open(); });
    if (m_setup.button)
        connect(m_setup.button, &QAbstractButton::clicked, this, [this] { open(); });
    if (m_setup.leave) {
        FocusWatch::onLeave(field, [this] {
            // Later, once the focus has landed where it was going.
            if (QWidget *next = m_setup.leave())
                QTimer::singleShot(0, next, [next] { next->setFocus(); });
        });
    }
}

void LookupCodeField::open()
{
    if (m_setup.mayOpen && !m_setup.mayOpen())
        return;
    LookupWindow &lookup = m_setup.lookup();
    // The lookup is shared; whoever opens it names itself and its field each time.
    lookup.registry().add(m_setup.origem, [field = QPointer<QLineEdit>(m_setup.field),
                                           mayHandBack = m_setup.mayHandBack](const QString &code) {
        if (!field || (mayHandBack && !mayHandBack()))
            return;
        field->setText(code);
        field->setFocus();
    });
    lookup.setOrigem(m_setup.origem);
    // A runModal from the setup replaces Modal::run for showing the lookup.
    if (m_setup.runModal)
        m_setup.runModal(lookup);
    else
        Modal::run(lookup);
}
