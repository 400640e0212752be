/*
 * Creates the program's date fields as QDateEdit widgets with the dd/MM/yyyy format and a calendar
 * popup.
 */
#include "controls/ui/DatePicker.h"

#include <QDate>
#include <QDateEdit>

namespace DatePicker {

QDateEdit *make(QWidget *parent, const QString &objectName)
{
    auto *d = new QDateEdit(parent);
    if (!objectName.isEmpty())
        d->setObjectName(objectName);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QDateEdit *makeOptional(QWidget *parent, const QString &objectName)
{
    QDateEdit *d = make(parent, objectName);
    // A field at the 1900-01-01 minimum shows the special text, a single space, so that date reads
    // as no date.
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setSpecialValueText(QStringLiteral(" "));
    return d;
}

} // namespace DatePicker
