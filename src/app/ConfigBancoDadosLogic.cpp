/*
 * Tests or saves the database folder typed by the user through the connection module. Every
 * failure, whether a file error or a DbError, goes through `fail`, which shows the location error
 * and calls `removeConfig`.
 */
#include "app/ConfigBancoDadosLogic.h"

#include "db/ConnectionMessages.h"
#include "db/DataModuleConexao.h"
#include "db/DbError.h"
#include "context/MessageService.h"

#include <QDir>

ConfigBancoDadosLogic::ConfigBancoDadosLogic(DataModuleConexao &conexao, MessageService &messages)
    : m_conexao(conexao)
    , m_messages(messages)
{}

QString ConfigBancoDadosLogic::initialFolder() const
{
    return QDir::toNativeSeparators(QDir(m_conexao.workDir()).absolutePath());
}

ConfigBancoDadosLogic::Outcome ConfigBancoDadosLogic::testar(const QString &folder)
{
    try {
        // A FileError that converts to true means the connection failed. The text it holds is
        // passed on to `fail`.
        if (const FileError error = m_conexao.connectConfigured(folder))
            return fail(*error);
    } catch (const DbError &e) {
        return fail(e.message());
    }
    m_messages.information(QStringLiteral("Banco de Dados Encontrado"));
    return Outcome::Found;
}

ConfigBancoDadosLogic::Outcome ConfigBancoDadosLogic::gravar(const QString &folder)
{
    // Config.INI could not be written or read back: the same failure as a connection's.
    if (const FileError error = m_conexao.writeConfiguredFolder(folder))
        return fail(*error);
    // The folder is read back from Config.INI and that value is connected to, so success means the
    // stored folder works, not merely the typed one.
    const FileRead<QString> written = m_conexao.configuredFolder();
    if (written.error)
        return fail(*written.error);
    try {
        if (const FileError error = m_conexao.connectConfigured(written.contents))
            return fail(*error);
    } catch (const DbError &e) {
        return fail(e.message());
    }
    return Outcome::Saved;
}

// Both `testar` and `gravar` end here on any failure, so `removeConfig` runs after every failed
// test or save.
ConfigBancoDadosLogic::Outcome ConfigBancoDadosLogic::fail(const QString &errorText)
{
    m_messages.error(ConnectionMessages::locationFailure(errorText));
    m_conexao.removeConfig();
    return Outcome::Failed;
}
