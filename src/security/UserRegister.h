#pragma once

#include "forms/RecordDescription.h"
#include "forms/RecordListLogic.h"

// The user register: its data side (fields, code policy, statements, modes and
// audit prefixes; the password is read only for "Altera", see UserLogic) and
// its list (three orders, code, name and login, the case-sensitive prefix
// search on the ordered column and the empty-list messages of its buttons; the
// password is never read into it).
namespace UserRegister {

// The repetition of the password: a field of the window, never a column.
inline const QString kSenha2 = QStringLiteral("USU_SENHA2");

// The list's orders, in the order of their buttons.
enum class Order { Codigo, Nome, Login };

const RecordDescription &data();
ListDescription list();

} // namespace UserRegister
