#pragma once

#include "forms/RecordDescription.h"
#include "forms/RecordListLogic.h"

// The product register: its data side and its list (filter "Ativos" /
// "Não Ativos" / "Todos", ordered by code or description, gated by
// "1.3.1".."1.3.4").
namespace ProductRegister {
constexpr int kCodeWidth = 10;
const RecordDescription &data();
ListDescription list();
// The product grid's columns, shared by the list and the product lookup; only
// the lookup shows the observations (after the registration date).
std::vector<GridColumn> gridColumns(bool withNotes);
} // namespace ProductRegister
