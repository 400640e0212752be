#include "db/ServerWorker.h"

#include "db/DbError.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <chrono>

namespace {

// An ordinary call is back well within this; only then does the caller start
// an event loop of its own.
constexpr auto kQuietWait = std::chrono::milliseconds(100);

} // namespace

PendingCall::PendingCall(Cancel cancel, int abortAfterMs)
    : m_cancel(std::move(cancel))
    , m_abortAfterMs(abortAfterMs)
{}

void PendingCall::giveUp()
{
    if (m_givenUp || m_finished)
        return;
    m_givenUp = true;
    if (!m_cancel)
        return;
    m_cancel(false);
    QTimer::singleShot(m_abortAfterMs, this, [this] {
        if (!m_finished)
            m_cancel(true);
    });
}

void PendingCall::markFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    emit finished();
}

ServerWorker::ServerWorker()
    : m_thread([this] { loop(); })
{}

ServerWorker::~ServerWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ServerWorker::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_task || m_stop; });
        if (!m_task)
            return;
        const std::function<void()> *task = m_task;
        lock.unlock();
        std::exception_ptr error;
        try {
            (*task)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_task = nullptr;
        m_error = error;
        m_finished = true;
        m_done.notify_one();
        if (PendingCall *watcher = m_watcher)
            QMetaObject::invokeMethod(
                watcher, [watcher] { watcher->markFinished(); }, Qt::QueuedConnection);
    }
}

void ServerWorker::run(const std::function<void()> &task, const PendingCall::Cancel &cancel, ServerWaiting *waiting,
                       const ServerWaitTimes &times)
{
    std::unique_lock lock(m_mutex);
    // A timer or a nested loop reaching the connection while a call waits:
    // the connection does one call at a time.
    if (m_task || m_watcher)
        throw DbError(DbError::Category::Usage, QStringLiteral("Aguardando resposta do servidor"));
    m_task = &task;
    m_finished = false;
    m_error = nullptr;
    m_lastGivenUp = false;
    m_wake.notify_one();
    if (!m_done.wait_for(lock, kQuietWait, [this] { return m_finished; })) {
        QCoreApplication *app = QCoreApplication::instance();
        if (waiting && app && QThread::currentThread() == app->thread())
            waitWithEventLoop(lock, cancel, waiting, times);
        m_done.wait(lock, [this] { return m_finished; });
    }
    const std::exception_ptr error = m_error;
    m_error = nullptr;
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

void ServerWorker::waitWithEventLoop(std::unique_lock<std::mutex> &lock, const PendingCall::Cancel &cancel,
                                     ServerWaiting *waiting, const ServerWaitTimes &times)
{
    PendingCall call(cancel, times.abortAfterMs);
    m_watcher = &call;
    const bool finished = m_finished;
    lock.unlock();

    if (!finished) {
        QEventLoop loop;
        QObject::connect(&call, &PendingCall::finished, &loop, &QEventLoop::quit);
        QTimer notice;
        notice.setSingleShot(true);
        QObject::connect(&notice, &QTimer::timeout, &call, [&] {
            if (!call.isFinished())
                waiting->waiting(call);
        });
        notice.start(std::max(0, times.noticeAfterMs - int(kQuietWait.count())));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        notice.stop();
    }

    lock.lock();
    // The loop also ends when the program is asked to end: the call is then
    // given up without asking, so that the program can close.
    if (!m_finished && cancel) {
        call.giveUp(); // no event loop runs any more: the abort below does the timer's work
        if (!m_done.wait_for(lock, std::chrono::milliseconds(times.abortAfterMs), [this] { return m_finished; })) {
            lock.unlock();
            cancel(true);
            lock.lock();
        }
    }
    m_lastGivenUp = call.isGivenUp();
    m_watcher = nullptr;
}
