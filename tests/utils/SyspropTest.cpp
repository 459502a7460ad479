/*
 * Registers callbacks for system property changes, triggers reports and compares what the
 * callbacks noted in a shared log. Each test marks its entries with a prefix, because callbacks
 * from earlier tests stay registered and run in later reports too. A test therefore empties the
 * log, reports, and then takes only its own entries.
 */
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <utils/misc.h>

// The callback registry is process-wide and has no removal: every test registers callbacks of
// its own and looks only at what they recorded.
namespace {

// Guards gLog, since the last test reports from several threads and callbacks of earlier tests may
// then note entries at the same time.
std::mutex gLogLock;
std::vector<std::string> gLog;

void note(const char* what) {
    std::lock_guard<std::mutex> guard(gLogLock);
    gLog.push_back(what);
}

// Returns the entries that start with the prefix, in the order noted, but clears the whole log, so
// entries of other tests do not pile up.
std::vector<std::string> takeLogOf(const std::string& prefix) {
    std::lock_guard<std::mutex> guard(gLogLock);
    std::vector<std::string> out;
    for (const auto& e : gLog) {
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    }
    gLog.clear();
    return out;
}

void orderLow() { note("order:-3"); }
void orderOne() { note("order:1"); }
void orderFive() { note("order:5"); }
void orderTen() { note("order:10"); }
void orderFiveAgain() { note("order:5b"); }

TEST(SyspropChange, CallbacksRunHighestPriorityFirst) {
    android::add_sysprop_change_callback(orderOne, 1);
    android::add_sysprop_change_callback(orderTen, 10);
    android::add_sysprop_change_callback(orderLow, -3);
    android::add_sysprop_change_callback(orderFive, 5);
    android::add_sysprop_change_callback(orderFiveAgain, 5);  // equal priority: after the first
    takeLogOf("order:");
    android::report_sysprop_change();
    EXPECT_EQ(std::vector<std::string>({"order:10", "order:5", "order:5b", "order:1", "order:-3"}), takeLogOf("order:"));
    android::report_sysprop_change();
    EXPECT_EQ(5u, takeLogOf("order:").size());  // every report runs them all again
}

void dupOnce() { note("dup:once"); }

TEST(SyspropChange, CallbackAddedTwiceRunsOnce) {
    android::add_sysprop_change_callback(dupOnce, 0);
    // The second registration must not add another run, even though its priority differs.
    android::add_sysprop_change_callback(dupOnce, 100);
    android::add_sysprop_change_callback(nullptr, 0);  // ignored
    takeLogOf("dup:");
    android::report_sysprop_change();
    EXPECT_EQ(std::vector<std::string>({"dup:once"}), takeLogOf("dup:"));
}

void addedFromCallback() { note("nested:added"); }
void addsAnother() {
    note("nested:adder");
    // Runs outside the registry's lock, so it may register.
    android::add_sysprop_change_callback(addedFromCallback, -1000);
}

TEST(SyspropChange, CallbackMayRegisterAnotherOne) {
    android::add_sysprop_change_callback(addsAnother, 0);
    takeLogOf("nested:");
    android::report_sysprop_change();
    // A callback added during a report runs from the next report on.
    const auto first = takeLogOf("nested:");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ("nested:adder", first[0]);
    android::report_sysprop_change();
    // The adder runs again in this report and registers the same function once more, yet it
    // appears once. Its priority of -1000 puts it after the adder at 0.
    EXPECT_EQ(std::vector<std::string>({"nested:adder", "nested:added"}), takeLogOf("nested:"));
}

std::atomic<int> gConcurrentRuns{0};
void concurrentA() { gConcurrentRuns.fetch_add(1); }
void concurrentB() { gConcurrentRuns.fetch_add(1); }
void concurrentC() { gConcurrentRuns.fetch_add(1); }
void concurrentD() { gConcurrentRuns.fetch_add(1); }

TEST(SyspropChange, ConcurrentRegistrationAndReports) {
    const android::sysprop_change_callback callbacks[] = {concurrentA, concurrentB, concurrentC, concurrentD};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Each thread registers a different function, so four distinct callbacks exist once
            // all threads have joined.
            android::add_sysprop_change_callback(callbacks[t], t);
            for (int i = 0; i < 50; ++i) android::report_sysprop_change();
        });
    }
    for (auto& t : threads) t.join();
    // How many runs the racing reports cause depends on timing. Counting restarts after the joins,
    // so one report must give exactly 4.
    gConcurrentRuns.store(0);
    android::report_sysprop_change();
    EXPECT_EQ(4, gConcurrentRuns.load());
    takeLogOf("");
}

}  // namespace
