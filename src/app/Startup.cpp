/*
 * Drives start-up in two phases. connect() chooses between the local marker installation and
 * Config.INI. run() then creates the six window groups, trying the connection once more before the
 * first group if connect() failed. Two member flags carry connect's result across: m_endRequested
 * means the person quit, and m_cannotGoOn means a failure was already explained and a retry would
 * not help.
 */
#include "app/Startup.h"

#include "db/ConnectionMessages.h"
#include "db/DataModuleConexao.h"
#include "db/DbError.h"
#include "context/MessageService.h"

#include <QDir>
#include <exception>
#include <ibase.h>

const QStringList &Startup::progressTexts()
{
    // Six texts, one per group; run takes their count as the number of groups, so group indexes
    // run from 0 to 5.
    static const QStringList texts{
        QStringLiteral("Criando Tela Princial"),         QStringLiteral("Criando Módulo de Cadastros"),
        QStringLiteral("Criando Módulo de Pedidos"),     QStringLiteral("Criando Módulo de Relatórios"),
        QStringLiteral("Criando Módulo de Utilitários"), QStringLiteral("Criando Módulo de Movimentação de Estoque"),
    };
    return texts;
}

Startup::Startup(DataModuleConexao &conexao, MessageService &messages, Steps steps)
    : m_conexao(conexao)
    , m_messages(messages)
    , m_steps(std::move(steps))
{}

bool Startup::connect()
{
    const bool marker = m_conexao.hasMarker();
    if (marker) {
        // Another copy already open here: said before the engine's own lock
        // would refuse the file with a text that blames a missing library.
        m_lock = std::make_unique<WorkingFolderLock>(m_conexao.workDir());
        // Only a lock held by another copy stops here; any other outcome of take goes on to the
        // local connection. m_lock keeps the lock taken for as long as Startup lives.
        if (m_lock->take() == WorkingFolderLock::Outcome::HeldByAnotherCopy) {
            m_messages.error(ConnectionMessages::alreadyOpen(QDir(m_conexao.workDir()).absolutePath()));
            m_cannotGoOn = true;
            return false;
        }
        try {
            if (const FileError error = m_conexao.connectLocal())
                return cannotGoOn(*error);
            return true;
        } catch (const DbError &e) {
            reportFailure(e, &ConnectionMessages::localFailure);
            return false;
        }
    }
    // Skipped when Config.INI exists or no setup window is supplied; either way the connection
    // below is still tried.
    if (!m_conexao.hasConfig() && m_steps.showSetupWindow) {
        m_endRequested = m_steps.showSetupWindow();
        if (m_endRequested)
            return false;
    }
    // Whatever the setup window did, connect again from the Config.INI it left.
    const FileRead<QString> folder = m_conexao.configuredFolder();
    if (folder.error)
        return cannotGoOn(*folder.error);
    try {
        if (const FileError error = m_conexao.connectConfigured(folder.contents))
            return cannotGoOn(*error);
        return true;
    } catch (const DbError &e) {
        reportFailure(e, &ConnectionMessages::locationFailure);
        return false;
    }
}

bool Startup::cannotGoOn(const QString &fileError)
{
    m_messages.error(ConnectionMessages::startupFailure(fileError));
    m_cannotGoOn = true;
    return false;
}

void Startup::reportFailure(const DbError &e, QString (*message)(const QString &))
{
    // isc_wrong_ods is the engine's wrong on-disk-structure status, which no retry can cure, so it
    // is final. Any other error leaves m_cannotGoOn false, and run retries.
    if (e.gdsCode() == isc_wrong_ods) {
        m_messages.error(ConnectionMessages::oldStructure(e.message()));
        m_cannotGoOn = true;
        return;
    }
    m_messages.error(message(e.message()));
}

Startup::Outcome Startup::run()
{
    try {
        const bool connected = connect();
        if (m_endRequested)
            return Outcome::Quit;
        if (m_cannotGoOn)
            return Outcome::Ended;
        const QStringList &texts = progressTexts();
        for (int group = 0; group < texts.size(); ++group) {
            if (m_steps.setProgress)
                m_steps.setProgress(texts.at(group));
            // The first data module reads the database as it is created; when
            // the connection procedure failed, it tries the connection once more.
            if (group == 0 && !connected) {
                // Example: Config.INI names a folder with no database. The location failure is
                // shown, and connect returns false without setting m_cannotGoOn. run then shows
                // the first progress text and calls connectAgain; a failure there ends start-up
                // with the start-up message.
                if (const FileError error = m_conexao.connectAgain()) {
                    m_messages.error(ConnectionMessages::startupFailure(*error));
                    return Outcome::Ended;
                }
            }
            if (m_steps.createGroup)
                m_steps.createGroup(group);
        }
    } catch (const DbError &e) {
        m_messages.error(ConnectionMessages::startupFailure(e.message()));
        return Outcome::Ended;
    } catch (const std::exception &e) { // what making the windows of a group may throw
        m_messages.error(ConnectionMessages::startupFailure(QString::fromLocal8Bit(e.what())));
        return Outcome::Ended;
    }
    return Outcome::Run;
}
