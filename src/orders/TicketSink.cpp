/*
 * Implements the two ticket destinations. A device file is written directly with non-blocking
 * writes and a stall timeout; a CUPS queue collects every written chunk and submits them as one
 * raw job on close. forPort picks between them by the setting's prefix. Both keep the last
 * failure's text in m_error for the caller's warning.
 */
#include "orders/TicketSink.h"

#include <QElapsedTimer>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

const QString kTempoEsgotado =
    QStringLiteral("A impressora parou de receber dados (tempo esgotado). Verifique se está ligada e com papel.");

} // namespace

DeviceSink::DeviceSink(QString path, int timeoutMs)
    : m_path(std::move(path))
    , m_timeoutMs(timeoutMs)
{}

DeviceSink::~DeviceSink()
{
    // A sink dropped after a failed write, without close, still releases its descriptor here.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DeviceSink::open()
{
    // Non-blocking, so neither opening nor writing can hang on an offline printer.
    m_fd = ::open(m_path.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        m_error = systemError(errno);
        return false;
    }
    return true;
}

bool DeviceSink::write(const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    QElapsedTimer waited;
    waited.start();
    // Loops until every byte is taken. A partial write advances and restarts the timer, EINTR
    // retries at once, and EAGAIN waits in poll for the time left.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, size_t(left));
        if (n > 0) {
            at += n;
            left -= n;
            // The timeout measures time without progress, not the whole write, so a slow but
            // steady printer never trips it.
            waited.restart();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            m_error = systemError(errno);
            return false;
        }
        // With the default 5000 ms and 4800 ms already waited, poll waits at most 200 ms. With
        // nothing left, poll is skipped and the result counts as a timeout.
        const qint64 remaining = m_timeoutMs - waited.elapsed();
        pollfd p{m_fd, POLLOUT, 0};
        const int ready = remaining > 0 ? ::poll(&p, 1, int(remaining)) : 0;
        if (ready == 0) {
            m_error = kTempoEsgotado;
            return false;
        }
        // A poll interrupted by a signal, like a ready descriptor, loops back to try the write
        // again.
        if (ready < 0 && errno != EINTR) {
            m_error = systemError(errno);
            return false;
        }
    }
    return true;
}

bool DeviceSink::close()
{
    if (m_fd < 0)
        return true;
    const int result = ::close(m_fd);
    // The descriptor is forgotten before the result is checked, so the destructor never closes it
    // a second time.
    m_fd = -1;
    if (result != 0) {
        m_error = systemError(errno);
        return false;
    }
    return true;
}

bool CupsSink::open()
{
    // Clears bytes left over from an earlier use of the same sink.
    m_job.clear();
    return true;
}

bool CupsSink::write(const QByteArray &bytes)
{
    m_job += bytes;
    return true;
}

bool CupsSink::close()
{
    const QByteArray queue = m_queue.toLocal8Bit();
    // A job id of 0 means no job was created on the queue.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), "Pedido", 0, nullptr);
    if (job == 0) {
        m_error = QString::fromLocal8Bit(cupsLastErrorString());
        return false;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, "Pedido", CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, m_job.constData(), size_t(m_job.size())) != HTTP_STATUS_CONTINUE ||
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) != IPP_STATUS_OK) {
        m_error = QString::fromLocal8Bit(cupsLastErrorString());
        // The created job is cancelled when any step of sending the document fails.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return false;
    }
    return true;
}

namespace TicketSinks {

std::unique_ptr<TicketSink> forPort(const QString &setting)
{
    const QString value = setting.trimmed();
    // The prefix is matched without regard to case, so "CUPS:Caixa" gives the queue "Caixa". Any
    // other value, trimmed, is used as a device path.
    if (value.startsWith(kCupsPrefix, Qt::CaseInsensitive))
        return std::make_unique<CupsSink>(value.mid(kCupsPrefix.size()));
    return std::make_unique<DeviceSink>(value);
}

} // namespace TicketSinks
