#pragma once

#include "db/ServerWaiting.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// The thread that talks to the database server. The calling thread hands it
// one call at a time and waits: briefly without an event loop (an ordinary
// call is back by then), then in a local event loop that takes no user input,
// so windows still paint; after the notice time the waiting hook shows that
// the program waits for the server. Still one call on the connection at a time.
class ServerWorker
{
public:
    ServerWorker();
    ~ServerWorker();
    ServerWorker(const ServerWorker &) = delete;
    ServerWorker &operator=(const ServerWorker &) = delete;

    // Runs task on the worker and returns when it ended, rethrowing what it
    // threw. Without a hook, or away from the application's thread, the
    // caller simply blocks until the task ends.
    void run(const std::function<void()> &task, const PendingCall::Cancel &cancel, ServerWaiting *waiting,
             const ServerWaitTimes &times);
    // Whether the operator gave up the last call.
    bool lastGivenUp() const { return m_lastGivenUp; }

private:
    void loop();
    void waitWithEventLoop(std::unique_lock<std::mutex> &lock, const PendingCall::Cancel &cancel,
                           ServerWaiting *waiting, const ServerWaitTimes &times);

    std::mutex m_mutex;
    std::condition_variable m_wake; // the worker waits for a task
    std::condition_variable m_done; // the caller waits for the end of it
    const std::function<void()> *m_task = nullptr;
    bool m_finished = false;
    bool m_stop = false;
    std::exception_ptr m_error;
    PendingCall *m_watcher = nullptr;
    bool m_lastGivenUp = false;
    std::thread m_thread;
};
