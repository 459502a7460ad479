// Scheduling and requesting-SID settings of services, and the debuggable switch.

#include <sched.h>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using ::android::hardware::getMinSchedulerPolicy;
using ::android::hardware::getRequestingSid;
using ::android::hardware::setMinSchedulerPolicy;
using ::android::hardware::setRequestingSid;
using ::android::hardware::details::debuggable;
using ::android::hardware::details::getPidIfSharable;

class Scheduling : public RuntimeTest {};

// The table probes both sides of each limit. SCHED_OTHER takes nice values from -20 to 19, so -21
// and 20 fail; SCHED_FIFO and SCHED_RR take 1 to 99, so 0 and 100 fail. SCHED_BATCH and SCHED_IDLE
// are refused even with priority 0.
TEST_F(Scheduling, PolicyAndPriorityAreCheckedAsTheSystemDoes) {
    struct Case {
        int policy;
        int priority;
        bool accepted;
    };
    const Case cases[] = {
        {SCHED_OTHER, 0, true},  {SCHED_OTHER, -20, true}, {SCHED_OTHER, 19, true},  {SCHED_OTHER, -21, false},
        {SCHED_OTHER, 20, false}, {SCHED_FIFO, 1, true},   {SCHED_FIFO, 99, true},   {SCHED_FIFO, 0, false},
        {SCHED_FIFO, 100, false}, {SCHED_RR, 1, true},     {SCHED_RR, 99, true},     {SCHED_RR, 0, false},
        {SCHED_RR, -1, false},    {SCHED_BATCH, 0, false}, {SCHED_IDLE, 0, false},   {-1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "policy " << c.policy << " priority " << c.priority);
        // A new service for each case, so no setting carries over from the case before.
        sp<IBase> service = new Probe();
        EXPECT_EQ(c.accepted, setMinSchedulerPolicy(service, c.policy, c.priority));
        auto got = getMinSchedulerPolicy(service);
        if (c.accepted) {
            EXPECT_EQ(c.policy, got.sched_policy);
            EXPECT_EQ(c.priority, got.prio);
        } else {
            // After a refusal the service still reports the default, SCHED_OTHER with priority 0,
            // and not the rejected pair.
            EXPECT_EQ(SCHED_OTHER, got.sched_policy);
            EXPECT_EQ(0, got.prio);
        }
    }
}

TEST_F(Scheduling, RefusedChangeKeepsTheEarlierSetting) {
    sp<IBase> service = new Probe();
    ASSERT_TRUE(setMinSchedulerPolicy(service, SCHED_RR, 50));
    // Priority 0 lies below the real-time minimum of 1. The refusal must leave the pair SCHED_RR
    // and 50 intact instead of falling back to the default.
    EXPECT_FALSE(setMinSchedulerPolicy(service, SCHED_RR, 0));
    EXPECT_EQ(SCHED_RR, getMinSchedulerPolicy(service).sched_policy);
    EXPECT_EQ(50, getMinSchedulerPolicy(service).prio);
    // Null cannot be given a setting, but it can be asked for one and then reports the default
    // policy.
    EXPECT_FALSE(setMinSchedulerPolicy(nullptr, SCHED_OTHER, 0));
    EXPECT_EQ(SCHED_OTHER, getMinSchedulerPolicy(nullptr).sched_policy);
}

TEST_F(Scheduling, RequestingSidDefaultsToFalse) {
    sp<IBase> service = new Probe();
    EXPECT_FALSE(getRequestingSid(service));
    EXPECT_TRUE(setRequestingSid(service, true));
    EXPECT_TRUE(getRequestingSid(service));
    // The result tells whether the setting was stored, not its value: storing false also returns
    // true.
    EXPECT_TRUE(setRequestingSid(service, false));
    EXPECT_FALSE(getRequestingSid(service));
    EXPECT_FALSE(setRequestingSid(nullptr, true));
}

TEST_F(Scheduling, PidIsSharedOnlyWhenDebuggable) {
    auto process = startProcess("sharer");
    EXPECT_FALSE(debuggable());
    // With the switch off, the pid is withheld and -1 takes its place.
    process->run([] { EXPECT_EQ(-1, getPidIfSharable()); });
    host::seams().debuggable = true;
    EXPECT_TRUE(debuggable());
    process->run([&] { EXPECT_EQ(process->pid(), getPidIfSharable()); });
    // Outside run() the current process is the test's own, so the same function now gives a
    // different pid.
    EXPECT_EQ(host::Process::current().pid(), getPidIfSharable());
    // Resetting the seams turns the switch off again, which is also what keeps it from leaking
    // into other tests.
    host::resetSeams();
    EXPECT_FALSE(debuggable());
}

}  // namespace
}  // namespace runtimetest
