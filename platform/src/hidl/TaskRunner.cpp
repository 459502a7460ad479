#include <hidl/TaskRunner.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace android {
namespace hardware {
namespace details {

// Shared between the runner and its worker, so that a runner destroyed from its own task
// leaves the worker a queue to finish with.
struct TaskRunner::Queue {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Task> tasks;
    size_t limit = 0;
    bool started = false;
    bool stopped = false;
    std::thread worker;

    static void run(const std::shared_ptr<Queue>& self) {
        for (;;) {
            Task task;
            {
                std::unique_lock<std::mutex> guard(self->lock);
                self->wake.wait(guard, [&] { return self->stopped || !self->tasks.empty(); });
                if (self->stopped) return;
                task = std::move(self->tasks.front());
                self->tasks.pop_front();
            }
            task();
            // Release the task's captures before waiting for the next one.
            task = nullptr;
        }
    }
};

TaskRunner::TaskRunner() : mQueue(std::make_shared<Queue>()) {}

TaskRunner::~TaskRunner() {
    std::deque<Task> dropped;
    std::thread worker;
    {
        std::lock_guard<std::mutex> guard(mQueue->lock);
        mQueue->stopped = true;
        dropped.swap(mQueue->tasks);
        worker = std::move(mQueue->worker);
    }
    mQueue->wake.notify_all();
    // Outside the lock: a task's captures may run code of their own when released.
    dropped.clear();
    if (worker.joinable()) {
        if (worker.get_id() == std::this_thread::get_id()) {
            worker.detach();  // destroyed from the running task; the worker ends after it
        } else {
            worker.join();
        }
    }
}

void TaskRunner::start(size_t limit) {
    std::lock_guard<std::mutex> guard(mQueue->lock);
    mQueue->limit = limit;
    mQueue->started = true;
}

bool TaskRunner::push(const Task& task) {
    {
        std::lock_guard<std::mutex> guard(mQueue->lock);
        if (!mQueue->started || mQueue->stopped || mQueue->tasks.size() >= mQueue->limit) return false;
        if (!mQueue->worker.joinable()) {
            try {
                std::shared_ptr<Queue> queue = mQueue;
                mQueue->worker = std::thread([queue] { Queue::run(queue); });
            } catch (const std::system_error&) {
                return false;
            }
        }
        mQueue->tasks.push_back(task);
    }
    mQueue->wake.notify_one();
    return true;
}

}  // namespace details
}  // namespace hardware
}  // namespace android
