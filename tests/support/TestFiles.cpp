/*
 * Gives the tests file helpers. readFile and writeFile read and write whole files. UnopenableFile
 * places a Unix socket at a path, which lists like a file but cannot be opened. expectGolden
 * compares output with a stored golden file, or rewrites that file when VELMORA_UPDATE_GOLDEN is
 * set.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

UnopenableFile::UnopenableFile(const QString &path)
    : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    // Zero-initialised, so the copied name ends with a terminating zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name and its terminator must fit in sun_path; a longer name leaves no socket and made()
    // false.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file. If it fails, the socket is closed and the object counts as not
    // made.
    if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

UnopenableFile::~UnopenableFile()
{
    if (m_socket < 0)
        return;
    ::close(m_socket);
    // Only reached when bind made the file, so only such a file is removed.
    QFile::remove(m_path);
}

QString UnopenableFile::reason() const
{
    QFile file(m_path);
    // The open is expected to fail, and errorString then carries the system's reason.
    EXPECT_FALSE(file.open(QIODevice::ReadOnly)) << m_path.toStdString();
    return file.errorString();
}

QString goldenPath(const char *area, const QString &name)
{
    return QStringLiteral(VELMORA_SCHEMA_DIR "/../tests/") + QString::fromLatin1(area) + QStringLiteral("/golden/") +
           name;
}

void expectGolden(const QString &path, const QByteArray &actual)
{
    // In update mode the file is rewritten and nothing is compared.
    if (qEnvironmentVariableIsSet("VELMORA_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, actual);
        return;
    }
    const QByteArray expected = readFile(path);
    // An empty golden file counts as missing.
    ASSERT_FALSE(expected.isEmpty()) << "missing golden file " << path.toStdString();
    EXPECT_EQ(actual.toStdString(), expected.toStdString()) << "golden file " << path.toStdString();
}
