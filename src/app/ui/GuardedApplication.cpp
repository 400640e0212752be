/*
 * Once an error display is set, every event delivery runs inside a try block. An exception that
 * escapes a handler is shown and counted instead of ending the program. Without a display,
 * delivery goes straight to QApplication.
 */
#include "app/ui/GuardedApplication.h"

#include "db/ConnectionMessages.h"
#include "db/DbError.h"

#include <exception>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    if (!m_display)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError &e) {
        ++m_caught;
        m_display(ConnectionMessages::errorText(e));
    } catch (const std::exception &e) {
        ++m_caught;
        m_display(QString::fromUtf8(e.what()));
    } catch (...) {
        ++m_caught;
        m_display(QStringLiteral("Erro desconhecido"));
    }
    return true;
}
