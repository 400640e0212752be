#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes `bytes` over the file (a failed assertion when it cannot be opened).
void writeFile(const QString &path, const QByteArray &bytes);

// A file no one can open, not even root: a Unix socket at `path` (relative
// to the current directory, socket names being short), listed among the
// folder's files like any other. Removed with the object.
class UnopenableFile
{
public:
    explicit UnopenableFile(const QString &path);
    ~UnopenableFile();
    UnopenableFile(const UnopenableFile &) = delete;
    UnopenableFile &operator=(const UnopenableFile &) = delete;
    bool made() const { return m_socket >= 0; }
    // The system's reason, as the program gives it after the file's name.
    QString reason() const;

private:
    QString m_path;
    int m_socket = -1;
};

// The golden file tests/<area>/golden/<name>.
QString goldenPath(const char *area, const QString &name);
// Compares `actual` with the golden file at `path`; writes it there instead
// when VELMORA_UPDATE_GOLDEN is set.
void expectGolden(const QString &path, const QByteArray &actual);
