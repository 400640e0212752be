#pragma once

#include "forms/RecordDescription.h"

// The company register's data side: the one Empresa row ("001"), changed in
// place; it has no list.
namespace CompanyRegister {
const RecordDescription &data();
} // namespace CompanyRegister
