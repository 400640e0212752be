/*
 * Makes the per-user working folder on first start and reports the outcome through MessageService.
 * prepare builds everything in a hidden temporary sibling folder, first the new database and then
 * the marker file. Only when both exist is that folder renamed to the target, so the target
 * appears whole or not at all.
 */
#include "db/LocalInstallation.h"

#include "db/DbError.h"
#include "context/MessageService.h"
#include "context/WorkingFiles.h"
#include "db/NewDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace LocalInstallation {

namespace {

// Every error box uses this text: the folder, a carriage return, then the reason.
QString failedMessage(const QString &folder, const QString &reason)
{
    return QStringLiteral("Não foi possível criar a instalação local em %1.\r%2").arg(folder, reason);
}

} // namespace

QString userFolder() { return QDir::home().filePath(QStringLiteral("Velmora")); }

QString createdMessage(const QString &folder)
{
    return QStringLiteral("Bem-vindo ao Velmora Delivery. Foi criada a pasta %1: uma instalação local,"
                          " com um Banco de Dados novo e vazio, que o programa usa a partir de agora.\r"
                          "Para usar o Banco de Dados de um servidor, feche o programa, apague o arquivo"
                          " \"single\" dessa pasta e escreva nela o Config.INI como explica o README"
                          " (ou deixe o programa perguntar pela pasta dos dados na próxima vez).")
        .arg(folder);
}

bool prepare(const QString &folder, MessageService &messages)
{
    const QFileInfo target(folder);
    // Anything already at the path, even a plain file, counts as done and is not checked.
    if (target.exists())
        return true;
    // absolutePath is the parent folder the target will live in, created with any missing
    // ancestors.
    if (!QDir().mkpath(target.absolutePath())) {
        messages.error(
            failedMessage(folder, QStringLiteral("A pasta %1 não pôde ser criada.").arg(target.absolutePath())));
        return false;
    }
    // A sibling whose name starts with a dot, in the same parent, so the later rename stays within
    // one folder. QTemporaryDir fills in XXXXXX and deletes this folder on every early return.
    QTemporaryDir building(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral("-XXXXXX"));
    if (!building.isValid()) {
        messages.error(failedMessage(folder, building.errorString()));
        return false;
    }
    try {
        // A DbError here leaves only the temporary folder, which is removed on return.
        NewDatabase::create(building.filePath(WorkingFiles::kDatabase));
    } catch (const DbError &e) {
        messages.error(failedMessage(folder, e.message()));
        return false;
    }
    QFile marker(building.filePath(WorkingFiles::kMarker));
    if (!marker.open(QIODevice::WriteOnly)) {
        messages.error(failedMessage(folder, marker.errorString()));
        return false;
    }
    marker.close();
    if (!QDir().rename(building.path(), target.absoluteFilePath())) {
        // Another copy started at the same moment made it first: that one is used.
        if (QFileInfo::exists(target.absoluteFilePath()))
            return true;
        messages.error(failedMessage(folder, QStringLiteral("A pasta não pôde ser renomeada.")));
        return false;
    }
    // The folder now lives under the target name. Auto-removal is turned off so the QTemporaryDir
    // does not act on it when it goes out of scope.
    building.setAutoRemove(false);
    messages.information(createdMessage(target.absoluteFilePath()));
    return true;
}

} // namespace LocalInstallation
