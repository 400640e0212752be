#pragma once

#include "forms/RecordDescription.h"
#include "forms/RecordListLogic.h"

// The customer register: its data side and its list (17 columns in the
// table's order, ordered by code or name, gated by "1.1.1".."1.1.4").
namespace CustomerRegister {
constexpr int kCodeWidth = 10;
const RecordDescription &data();
ListDescription list();
} // namespace CustomerRegister
