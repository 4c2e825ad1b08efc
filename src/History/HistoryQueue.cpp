/*
 * Runs queued jobs in order on a worker thread. async() and the destructor change the shared state
 * under m_mutex and then wake run().
 */
#include "History/HistoryQueue.h"

#include <future>

namespace glimark {

HistoryQueue::HistoryQueue()
    : m_thread([this] { run(); })
{ }

HistoryQueue::~HistoryQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void HistoryQueue::async(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void HistoryQueue::sync()
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    // The wait ends when this job's turn comes, so a job that called sync() would wait for itself
    // forever.
    async([&done] { done.set_value(); });
    finished.wait();
}

void HistoryQueue::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Called with the mutex released, so a job can queue further jobs.
        job();
    }
}

} // namespace glimark
