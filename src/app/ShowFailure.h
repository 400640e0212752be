#pragma once

#include <QString>
#include <exception>
#include <functional>

class MessageService;

// Where an operation a person asked for meets an error its logic let through
// (a window being made or filled while the database has gone away): the error
// is shown through the seam with the texts of the application's last net, and
// nothing unwinds into Qt's event dispatch.
namespace ShowFailure {

// The text the general error display shows for `error`.
QString textOf(const std::exception &error);
// Runs `operation`; false, after the error box, when it raised an error.
bool run(MessageService &messages, const std::function<void()> &operation);

} // namespace ShowFailure
