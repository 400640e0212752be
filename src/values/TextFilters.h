#pragma once

#include <QString>

// Small text filters the value formats share with the application's helpers.
namespace TextFilters {

// Only the digits, "," and "-", in their order.
QString soNumeros(const QString &text);

} // namespace TextFilters
