/*
 * Turns any exception from an operation into one error box and a false result, so nothing unwinds
 * past run.
 */
#include "app/ShowFailure.h"

#include "db/ConnectionMessages.h"
#include "db/DbError.h"
#include "context/MessageService.h"

namespace ShowFailure {

QString textOf(const std::exception &error)
{
    // Database errors get the connection message texts; any other error shows what() as UTF-8.
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return ConnectionMessages::errorText(*db);
    return QString::fromUtf8(error.what());
}

bool run(MessageService &messages, const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const std::exception &e) {
        messages.error(textOf(e));
    } catch (...) {
        messages.error(QStringLiteral("Erro desconhecido"));
    }
    return false;
}

} // namespace ShowFailure
