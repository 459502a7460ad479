#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <hidl/TaskRunner.h>

using android::hardware::details::TaskRunner;

namespace {

constexpr auto kWait = std::chrono::seconds(10);

// A one-shot signal with a bounded wait.
class Latch {
  public:
    void open() {
        std::lock_guard<std::mutex> guard(mLock);
        mOpen = true;
        mCond.notify_all();
    }
    bool wait() {
        std::unique_lock<std::mutex> guard(mLock);
        return mCond.wait_for(guard, kWait, [this] { return mOpen; });
    }
    bool isOpen() {
        std::lock_guard<std::mutex> guard(mLock);
        return mOpen;
    }

  private:
    std::mutex mLock;
    std::condition_variable mCond;
    bool mOpen = false;
};

// Captured by tasks: says when the last copy of the task holding it is gone.
struct Capture {
    explicit Capture(Latch* released) : mReleased(released) {}
    ~Capture() {
        if (mReleased != nullptr) mReleased->open();
    }
    Latch* mReleased;
};

// A runner whose worker is held inside a first task until release().
struct BlockedRunner {
    explicit BlockedRunner(size_t limit) : runner(std::make_unique<TaskRunner>()) {
        runner->start(limit);
        EXPECT_TRUE(runner->push([this] {
            started.open();
            gate.wait();
        }));
        EXPECT_TRUE(started.wait());  // now running, no longer waiting
    }
    ~BlockedRunner() {
        gate.open();  // never leave the destructor joining a blocked worker
        runner.reset();
    }
    void release() { gate.open(); }

    std::unique_ptr<TaskRunner> runner;
    Latch started;
    Latch gate;
};

TEST(TaskRunner, RefusesTasksUntilStartedAndKeepsNothing) {
    TaskRunner runner;
    auto capture = std::make_shared<int>(1);
    EXPECT_FALSE(runner.push([capture] {}));
    EXPECT_EQ(1, capture.use_count());
}

TEST(TaskRunner, RunsTasksInOrderOnOneThreadOfItsOwn) {
    TaskRunner runner;
    runner.start(100);
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    Latch done;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(runner.push([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        }));
    }
    ASSERT_TRUE(runner.push([&] { done.open(); }));
    ASSERT_TRUE(done.wait());
    ASSERT_EQ(50u, order.size());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(i, order[i]);
    for (const auto& id : threads) {
        EXPECT_NE(std::this_thread::get_id(), id);
        EXPECT_EQ(threads[0], id);
    }
}

TEST(TaskRunner, RanTaskReleasesItsCaptures) {
    TaskRunner runner;
    runner.start(10);
    auto capture = std::make_shared<int>(1);
    Latch ran;
    ASSERT_TRUE(runner.push([capture] {}));
    // Tasks run in order and each is destroyed before the next begins.
    ASSERT_TRUE(runner.push([&] { ran.open(); }));
    ASSERT_TRUE(ran.wait());
    EXPECT_EQ(1, capture.use_count());
}

TEST(TaskRunner, RefusesOverTheLimitOfWaitingTasks) {
    BlockedRunner blocked(3);
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(blocked.runner->push([&ran, i] { ran.push_back(i); }));
    auto capture = std::make_shared<int>(1);
    EXPECT_FALSE(blocked.runner->push([capture, &ran] { ran.push_back(99); }));
    EXPECT_EQ(1, capture.use_count());  // the refused task was not kept
    blocked.release();
    Latch done;
    // The running task does not count against the limit, and a freed place can be taken again.
    bool pushed = false;
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!pushed && std::chrono::steady_clock::now() < deadline) {
        pushed = blocked.runner->push([&] { done.open(); });
        if (!pushed) std::this_thread::yield();
    }
    ASSERT_TRUE(pushed);
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(std::vector<int>({0, 1, 2}), ran);
}

TEST(TaskRunner, ZeroLimitRefusesEverything) {
    TaskRunner runner;
    runner.start(0);
    EXPECT_FALSE(runner.push([] {}));
}

TEST(TaskRunner, DestructionDropsWaitingTasksAndWaitsForTheRunningOne) {
    BlockedRunner blocked(10);
    Latch dropped1, dropped2;
    bool droppedRan = false;
    ASSERT_TRUE(blocked.runner->push([c = std::make_shared<Capture>(&dropped1), &droppedRan] { droppedRan = true; }));
    ASSERT_TRUE(blocked.runner->push([c = std::make_shared<Capture>(&dropped2), &droppedRan] { droppedRan = true; }));
    Latch destroyed;
    std::thread destroyer([&] {
        blocked.runner.reset();
        destroyed.open();
    });
    // The waiting tasks are destroyed while the running one still holds the worker...
    EXPECT_TRUE(dropped1.wait());
    EXPECT_TRUE(dropped2.wait());
    EXPECT_FALSE(destroyed.isOpen());  // ...and the destructor waits for it.
    blocked.release();
    EXPECT_TRUE(destroyed.wait());
    destroyer.join();
    EXPECT_FALSE(droppedRan);
}

TEST(TaskRunner, DestroyedFromItsOwnTask) {
    auto runner = std::make_unique<TaskRunner>();
    runner->start(10);
    Latch done, droppedReleased;
    bool droppedRan = false;
    Latch holdOn;
    ASSERT_TRUE(runner->push([&] {
        holdOn.wait();
        runner.reset();  // on the worker thread: must not join itself
        done.open();
    }));
    ASSERT_TRUE(runner->push([c = std::make_shared<Capture>(&droppedReleased), &droppedRan] { droppedRan = true; }));
    holdOn.open();
    ASSERT_TRUE(done.wait());
    EXPECT_TRUE(droppedReleased.wait());
    EXPECT_FALSE(droppedRan);
    EXPECT_EQ(nullptr, runner);
}

TEST(TaskRunner, DestructionOfIdleOrUnusedRunner) {
    { TaskRunner unused; }
    {
        TaskRunner neverPushed;
        neverPushed.start(5);
    }
    Latch ran;
    {
        TaskRunner idle;
        idle.start(5);
        ASSERT_TRUE(idle.push([&] { ran.open(); }));
        ASSERT_TRUE(ran.wait());
    }  // the worker waits for work: destruction wakes and joins it
}

TEST(TaskRunner, ConcurrentPushersAllRunOnce) {
    TaskRunner runner;
    runner.start(100000);
    std::mutex lock;
    std::vector<int> seen;
    std::vector<std::thread> pushers;
    for (int t = 0; t < 4; ++t) {
        pushers.emplace_back([&, t] {
            for (int i = 0; i < 250; ++i) {
                EXPECT_TRUE(runner.push([&, v = t * 1000 + i] {
                    std::lock_guard<std::mutex> guard(lock);
                    seen.push_back(v);
                }));
            }
        });
    }
    for (auto& t : pushers) t.join();
    Latch done;
    ASSERT_TRUE(runner.push([&] { done.open(); }));
    ASSERT_TRUE(done.wait());
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(1000u, seen.size());
    // Each pusher's tasks keep their order.
    std::vector<int> last(4, -1);
    for (int v : seen) {
        EXPECT_LT(last[v / 1000], v % 1000);
        last[v / 1000] = v % 1000;
    }
}

}  // namespace
