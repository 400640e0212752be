#pragma once

#include <QString>

class MessageService;

// The per-user working folder the desktop menu starts the program in. On the
// first start it does not exist and is made a local installation: the folder,
// the marker "single" and a new, empty vd.fdb, said once to the person.
namespace LocalInstallation {

// ~/Velmora
QString userFolder();

// Makes `folder` when it does not exist yet (under a temporary name, renamed
// when complete, so a failure part way leaves nothing half made) and says so
// with an information box. An existing folder is left exactly as it is. False,
// after an error box, when the folder could not be made.
bool prepare(const QString &folder, MessageService &messages);

QString createdMessage(const QString &folder);

} // namespace LocalInstallation
