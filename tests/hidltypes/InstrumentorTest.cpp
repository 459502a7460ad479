/*
 * Checks how a HidlInstrumentor picks up its settings. A process-wide configuration, set with
 * host::configureInstrumentation, is taken at construction and again when the instrumentor's own
 * configureInstrumentation runs, while InstrumentorAccess changes a single instance directly.
 * Recording callbacks show which functions ran and in what order. The process configuration and
 * the count of reconfigurations are shared state, so the fixture resets them around each test.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <hidl/HidlInternal.h>
#include <host/Instrumentation.h>

using android::hardware::details::HidlInstrumentor;
using android::hardware::details::InstrumentationCallback;
using android::hardware::details::InstrumentationEvent;

namespace {

// The using declaration puts configureInstrumentation among the public members, so the tests can
// call it directly.
class TestInstrumentor : public HidlInstrumentor {
  public:
    TestInstrumentor() : HidlInstrumentor("vendor.example@1.0", "IExample") {}
    using HidlInstrumentor::configureInstrumentation;
};

// A callback that records the method names it is given into *seen.
InstrumentationCallback recorder(std::vector<std::string>* seen, const std::string& tag) {
    // The tag is copied but seen is captured as a pointer, so the vector must still be alive
    // whenever the callback is called.
    return [seen, tag](const InstrumentationEvent, const char*, const char*, const char*, const char* method,
                       std::vector<void*>*) { seen->push_back(tag + ":" + method); };
}

// Runs the list in order without asking isInstrumentationEnabled, so the callbacks of a disabled
// instrumentor would run too. The null argument list is acceptable because the recording callbacks
// ignore it.
void callAll(const HidlInstrumentor& instrumentor, const char* method) {
    for (const auto& cb : instrumentor.getInstrumentationCallbacks()) {
        cb(InstrumentationEvent::CLIENT_API_ENTRY, "p", "1.0", "I", method, nullptr);
    }
}

// Resetting before a test gives it known defaults whatever ran earlier; resetting after it drops
// callbacks that point at the test's local vector.
class InstrumentorTest : public testing::Test {
  protected:
    void SetUp() override { host::resetInstrumentation(); }
    void TearDown() override { host::resetInstrumentation(); }
};

TEST_F(InstrumentorTest, DisabledAndEmptyByDefault) {
    TestInstrumentor instrumentor;
    EXPECT_FALSE(instrumentor.isInstrumentationEnabled());
    EXPECT_TRUE(instrumentor.getInstrumentationCallbacks().empty());
    EXPECT_EQ(0u, host::configureInstrumentationCalls());
}

TEST_F(InstrumentorTest, ConstructionTakesTheProcessConfiguration) {
    std::vector<std::string> seen;
    // Has to come before the construction below, which is the moment the settings are read.
    host::configureInstrumentation(true, {recorder(&seen, "a"), recorder(&seen, "b")});
    TestInstrumentor instrumentor;
    EXPECT_TRUE(instrumentor.isInstrumentationEnabled());
    ASSERT_EQ(2u, instrumentor.getInstrumentationCallbacks().size());
    callAll(instrumentor, "start");
    EXPECT_EQ(std::vector<std::string>({"a:start", "b:start"}), seen);
    EXPECT_EQ(0u, host::configureInstrumentationCalls());  // construction is not a reconfiguration
}

TEST_F(InstrumentorTest, ConfigureTakesTheConfigurationAnewAndIsCounted) {
    std::vector<std::string> seen;
    TestInstrumentor instrumentor;
    host::configureInstrumentation(true, {recorder(&seen, "new")});
    EXPECT_FALSE(instrumentor.isInstrumentationEnabled());  // not until it reconfigures
    instrumentor.configureInstrumentation();
    EXPECT_TRUE(instrumentor.isInstrumentationEnabled());
    callAll(instrumentor, "m");
    EXPECT_EQ(std::vector<std::string>({"new:m"}), seen);
    // Counted like the call without an argument, which makes two; host::configureInstrumentation
    // itself does not add to the count.
    instrumentor.configureInstrumentation(false);
    EXPECT_EQ(2u, host::configureInstrumentationCalls());

    // Puts the process settings and the count back to their defaults, which the instrumentor takes
    // on with the next configure call.
    host::resetInstrumentation();
    EXPECT_EQ(0u, host::configureInstrumentationCalls());
    instrumentor.configureInstrumentation();
    EXPECT_FALSE(instrumentor.isInstrumentationEnabled());
    EXPECT_TRUE(instrumentor.getInstrumentationCallbacks().empty());
}

TEST_F(InstrumentorTest, ListHandedOutStaysValidAcrossReconfiguration) {
    std::vector<std::string> seen;
    host::configureInstrumentation(true, {recorder(&seen, "old")});
    TestInstrumentor instrumentor;
    // Held as a reference, not a copy, while two reconfigurations follow.
    const std::vector<InstrumentationCallback>& held = instrumentor.getInstrumentationCallbacks();
    // Were the list rewritten in place, held.size() would become 3 here and 0 after the second
    // reconfiguration, instead of staying 1.
    host::configureInstrumentation(true, {recorder(&seen, "x"), recorder(&seen, "y"), recorder(&seen, "z")});
    instrumentor.configureInstrumentation();
    host::configureInstrumentation(false, {});
    instrumentor.configureInstrumentation();
    // The reader's list is neither freed nor changed.
    ASSERT_EQ(1u, held.size());
    held[0](InstrumentationEvent::SERVER_API_ENTRY, "p", "1.0", "I", "held", nullptr);
    EXPECT_EQ(std::vector<std::string>({"old:held"}), seen);
    EXPECT_TRUE(instrumentor.getInstrumentationCallbacks().empty());
}

TEST_F(InstrumentorTest, AccessSetsOneInstrumentorOnly) {
    std::vector<std::string> seen;
    TestInstrumentor first;
    TestInstrumentor second;
    host::InstrumentorAccess::set(first, true, {recorder(&seen, "direct")});
    EXPECT_TRUE(first.isInstrumentationEnabled());
    EXPECT_FALSE(second.isInstrumentationEnabled());
    EXPECT_TRUE(second.getInstrumentationCallbacks().empty());
    TestInstrumentor third;  // the process configuration was left alone
    EXPECT_FALSE(third.isInstrumentationEnabled());
    callAll(first, "m");
    EXPECT_EQ(std::vector<std::string>({"direct:m"}), seen);

    host::InstrumentorAccess::setEnabled(first, false);
    EXPECT_FALSE(first.isInstrumentationEnabled());
    EXPECT_EQ(1u, first.getInstrumentationCallbacks().size());  // the list is kept
    // The flag and the list are independent: second is now enabled with an empty list, so being
    // enabled does not promise any callbacks.
    host::InstrumentorAccess::setEnabled(second, true);
    EXPECT_TRUE(second.isInstrumentationEnabled());
    EXPECT_EQ(0u, host::configureInstrumentationCalls());
}

// Readers test the flag and fetch the list in two separate steps, so a reconfiguration can fall
// between them and the list may already be another one, even an empty one.
TEST_F(InstrumentorTest, ReadersRunWhileItIsReconfigured) {
    // Atomic, since three reader threads may run the callback at the same time.
    std::atomic<int> calls{0};
    InstrumentationCallback counting = [&calls](const InstrumentationEvent, const char*, const char*, const char*,
                                                const char*, std::vector<void*>*) { calls.fetch_add(1); };
    host::configureInstrumentation(true, {counting});
    TestInstrumentor instrumentor;
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                if (!instrumentor.isInstrumentationEnabled()) continue;
                for (const auto& cb : instrumentor.getInstrumentationCallbacks()) {
                    cb(InstrumentationEvent::PASSTHROUGH_ENTRY, "p", "1.0", "I", "m", nullptr);
                }
            }
        });
    }
    // The two remainders mix the states: i = 3 gives disabled with three callbacks, i = 4 gives
    // enabled with none. The pattern repeats after 12 rounds.
    for (int i = 0; i < 200; ++i) {
        host::configureInstrumentation(i % 3 != 0, std::vector<InstrumentationCallback>(i % 4, counting));
        instrumentor.configureInstrumentation();
    }
    stop.store(true);
    // The readers use locals of this test by reference, so they must have ended before those go
    // out of scope.
    for (auto& t : readers) t.join();
    EXPECT_EQ(200u, host::configureInstrumentationCalls());
}

}  // namespace
