#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {
namespace details {

// Runs queued tasks, each once and in order, on a thread of its own (made at the first push).
// Destroying the runner drops the tasks not yet begun and waits for the one running, unless it
// is destroyed from that very task.
class TaskRunner {
  public:
    using Task = std::function<void()>;

    TaskRunner();
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // At most limit tasks wait at once.
    void start(size_t limit);
    // True when the runner has taken a copy of the task; false (nothing taken) when it is not
    // started or already holds its limit of waiting tasks.
    bool push(const Task& task);

    struct Queue;

  private:
    std::shared_ptr<Queue> mQueue;
};

}  // namespace details
}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
