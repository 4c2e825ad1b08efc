#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace glimark {

// A serial work queue on one thread of its own: jobs run one at a time, in the order they were
// queued. The history's disk work runs here, so a package is always written before the index
// save queued after it.
class HistoryQueue
{
public:
    HistoryQueue();
    // Runs what is queued, then stops the thread.
    ~HistoryQueue();

    HistoryQueue(const HistoryQueue &) = delete;
    HistoryQueue &operator=(const HistoryQueue &) = delete;

    void async(std::function<void()> job);
    // Returns once every job queued before the call has run.
    void sync();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace glimark
