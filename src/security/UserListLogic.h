#pragma once

#include "forms/RecordListLogic.h"

// The user list: three orders (code, name, login), the case-sensitive prefix
// search on the ordered column, and the empty-list messages of its buttons.
// The password is never read into it.
namespace UserListLogic {

// The orders, in the order of their buttons.
enum class Order { Codigo, Nome, Login };

ListDescription description();

} // namespace UserListLogic
