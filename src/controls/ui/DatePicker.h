#pragma once

#include <QString>

class QDateEdit;
class QWidget;

// Every date field of the program: typed and shown as "dd/MM/yyyy", with a
// calendar to pick from.
namespace DatePicker {

QDateEdit *make(QWidget *parent, const QString &objectName = {});
// One that may be left without a date: the lowest date stands for none and
// shows blank.
QDateEdit *makeOptional(QWidget *parent, const QString &objectName = {});

} // namespace DatePicker
