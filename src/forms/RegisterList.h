#pragma once

#include "forms/RecordListLogic.h"

struct RecordDescription;

namespace RegisterList {

// A register's list as its data side already says it: the rows of its table
// ("Select * From <table>") by code or by name (the first field after the
// code), a typed code searched in its stored form, every field a column. The
// register adds its captions, gates and whatever differs.
ListDescription of(const RecordDescription &data);

} // namespace RegisterList
