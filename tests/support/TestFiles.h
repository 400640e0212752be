#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes `bytes` over the file (a failed assertion when it cannot be opened).
void writeFile(const QString &path, const QByteArray &bytes);

// The golden file tests/<area>/golden/<name>.
QString goldenPath(const char *area, const QString &name);
// Compares `actual` with the golden file at `path`; writes it there instead
// when VELMORA_UPDATE_GOLDEN is set.
void expectGolden(const QString &path, const QByteArray &actual);
