#pragma once

#include <functional>

namespace glimark::Parallel {

// Runs body(task) for every task in [0, tasks) on the calling thread and on the pool threads that are
// free right now. The caller never waits on queued work: whatever no free thread picks up, the caller
// runs itself, so nested loops and many callers at once finish on any number of cores. An exception
// thrown by a task stops the remaining tasks and is rethrown to the caller.
void forEachTask(int tasks, const std::function<void(int)> &body);

// Splits [0, count) into contiguous ranges and runs body(begin, end) on them as above: one range
// when count * workPerItem is small, else a few per core.
void forEachRange(int count, long long workPerItem, const std::function<void(int, int)> &body);

} // namespace glimark::Parallel
