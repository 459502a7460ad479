// The one queued call, notifySyspropsChanged: it returns at once, runs later on the wrapper's task
// runner, reports its exit from there with the instrumentation of the moment it was queued, and
// is refused past the queue's limit. A queued call keeps the implementation alive, and the
// wrapper takes its runner down before it lets the implementation go.

#include <memory>

#include "PassthroughSupport.h"

namespace ptest {
namespace {

constexpr InstrumentationEvent kEntry = InstrumentationEvent::PASSTHROUGH_ENTRY;
constexpr InstrumentationEvent kExit = InstrumentationEvent::PASSTHROUGH_EXIT;
constexpr const char* kRefused = "Passthrough oneway function queue exceeds maximum size.";

// Holds static helpers for the typed tests. The base class depends on the type parameter, so test
// bodies reach them through `this->`; an unqualified name would not be looked up there.
template <typename I>
class OnewayQueue : public PassthroughTest {
  public:
    // Gives the section name as the trace should show it, built with the wrapper's own interface
    // name: for example "HIDL::IWifiDisplaySession::notifySyspropsChanged::passthrough". The
    // instrumentation reports of the same call name IBase instead.
    static std::string section() {
        return std::string("HIDL::") + Target<I>::name + "::notifySyspropsChanged::passthrough";
    }
    // The implementation's first notifySyspropsChanged waits for `hold`; the later ones pass.
    static void holdFirstCall(Wrapped<I>& w, Latch& entered, Latch& hold) {
        // The flag sits behind a shared pointer because std::function needs a copyable callable
        // and an atomic cannot be copied. The two latches are captured by reference, so the caller
        // must declare them before the wrapper.
        auto first = std::make_shared<std::atomic<bool>>(true);
        w.impl->probe.onSysprops = [first, &entered, &hold] {
            // exchange gives true to exactly one call, which is the one that blocks. Every later
            // call reads false and passes straight through.
            if (first->exchange(false)) {
                entered.open();
                hold.wait();
            }
        };
    }
    // Waits until every task queued before has run.
    static bool drain(Wrapped<I>& w) {
        // Shared with the task, because a drain that gives up after its bounded wait may leave the
        // task still queued; a latch on this frame would then be gone when the task opens it.
        auto done = std::make_shared<Latch>();
        // A full queue refuses the task, so adding it is retried until the runner has made room.
        // Once accepted, it stands behind everything queued earlier, and its opening the latch
        // shows that those tasks are done.
        if (!waitUntil([&] { return w.bs->addOnewayTask([done] { done->open(); }).isOk(); })) return false;
        return done->wait();
    }
};

TYPED_TEST_SUITE(OnewayQueue, AllInterfaces, InterfaceNames);

TYPED_TEST(OnewayQueue, ReturnsAtOnceAndRunsOnTheRunnersThread) {
    using I = TypeParam;
    const std::thread::id me = std::this_thread::get_id();
    // Declared before the wrapper, whose runner uses them until the wrapper is gone.
    ReportLog log;
    Latch entered;
    Latch hold;
    host::TraceCapture trace;
    Wrapped<I> w(Build::Direct);
    host::InstrumentorAccess::set(w.instrumentor(), true, {log.callback()});
    host::setTraceTags(ATRACE_TAG_HAL);
    this->holdFirstCall(w, entered, hold);

    Return<void> r = w.wrapper->notifySyspropsChanged();
    EXPECT_TRUE(r.isOk()) << "answered while the implementation is still held";
    ASSERT_TRUE(entered.wait());
    // The probe raises this counter after its hook returns, so zero shows that the call is inside
    // the implementation and still held. The single report so far is the entry, made on the
    // caller's thread.
    EXPECT_EQ(0, w.impl->probe.syspropsCalls.load());
    EXPECT_EQ(1u, log.size());
    hold.open();
    ASSERT_TRUE(log.waitForSize(2));
    ASSERT_TRUE(waitUntil([&] { return w.impl->probe.syspropsCalls.load() == 1; }));

    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    std::thread::id runner;
    {
        // The runner's thread writes this field under the same lock, so it is copied out under the
        // lock before the comparisons.
        std::lock_guard<std::mutex> guard(w.impl->probe.lock);
        runner = w.impl->probe.syspropsThread;
    }
    EXPECT_NE(me, runner);
    EXPECT_EQ(kEntry, reports[0].event);
    EXPECT_EQ(me, reports[0].thread);
    EXPECT_EQ(kExit, reports[1].event);
    EXPECT_EQ(runner, reports[1].thread);
    for (const Report& report : reports) {
        EXPECT_EQ(kBasePackage, report.package);
        EXPECT_EQ("1.0", report.version);
        EXPECT_EQ("IBase", report.interface);
        EXPECT_EQ("notifySyspropsChanged", report.method);
        EXPECT_TRUE(report.addresses.empty());
    }
    // One section is split over two threads: the caller begins it when it queues the call, and the
    // runner ends it after the implementation has returned. Each thread's summary therefore shows
    // one half.
    EXPECT_EQ((std::vector<std::string>{"B:" + this->section()}), trace.summaryOn(me));
    EXPECT_EQ((std::vector<std::string>{"E"}), trace.summaryOn(runner));
    EXPECT_TRUE(w.impl->state.calls.empty()) << "nothing else reached the implementation";
}

TYPED_TEST(OnewayQueue, ExitReportUsesTheInstrumentationOfTheMomentItWasQueued) {
    using I = TypeParam;
    for (bool enabledWhenQueued : {true, false}) {
        SCOPED_TRACE(enabledWhenQueued ? "queued enabled, then disabled" : "queued disabled, then enabled");
        ReportLog before;
        ReportLog after;
        Latch entered;
        Latch hold;
        Wrapped<I> w(Build::Direct);
        host::InstrumentorAccess::set(w.instrumentor(), enabledWhenQueued, {before.callback()});
        this->holdFirstCall(w, entered, hold);
        ASSERT_TRUE(w.wrapper->notifySyspropsChanged().isOk());
        ASSERT_TRUE(entered.wait());
        // The first call is already running and held, and this second one is still waiting in the
        // queue. The switch below thus happens with one task in each of the two states, and both
        // must keep the old instrumentation.
        ASSERT_TRUE(w.wrapper->notifySyspropsChanged().isOk());
        host::InstrumentorAccess::set(w.instrumentor(), !enabledWhenQueued, {after.callback()});
        hold.open();
        // Waiting for a number of reports would not work here, since the pass that queues with
        // instrumentation disabled expects none. Draining the queue shows that both calls are over
        // in either pass.
        ASSERT_TRUE(this->drain(w));
        EXPECT_EQ(2, w.impl->probe.syspropsCalls.load());
        EXPECT_EQ(0u, after.size()) << "a queued call reports through the callbacks it was queued with";
        if (enabledWhenQueued) {
            // Both entries (8) come before both exits (9): entries are reported while queueing, on
            // this thread, and the first call cannot exit until `hold` opens after the second has
            // been queued.
            EXPECT_EQ((std::vector<std::string>{"8:notifySyspropsChanged", "8:notifySyspropsChanged",
                                                "9:notifySyspropsChanged", "9:notifySyspropsChanged"}),
                      before.summary());
        } else {
            EXPECT_EQ(0u, before.size());
        }
    }
}

// Releasing the last reference to the wrapper from inside its own queued call: the
// implementation stays alive until the task is done, and the exit report still arrives.
TYPED_TEST(OnewayQueue, QueuedCallKeepsTheImplementationAliveWhenTheWrapperGoes) {
    using I = TypeParam;
    using Probe = typename Target<I>::Probe;
    // Shared with the runner's thread, which outlives this test's frame once the wrapper is gone.
    struct Shared {
        ReportLog log;
        Latch callerDropped;
        Latch implDestroyed;
        std::atomic<size_t> exitsWhenDestroyed{0};
        std::atomic<bool> wrapperGoneInsideTask{false};
        std::atomic<bool> implAliveAfterWrapper{false};
        std::mutex lock;
        std::thread::id taskThread;
        std::thread::id destroyThread;
        sp<I> last;  // the wrapper's last reference, dropped by the task
    };
    auto shared = std::make_shared<Shared>();

    sp<Probe> impl = new Probe();
    sp<I> wrapper = new typename Target<I>::Wrapper(impl);
    host::InstrumentorAccess::set(*dynamic_cast<HidlInstrumentor*>(wrapper.get()), true, {shared->log.callback()});
    // A weak reference lets the task ask whether the wrapper is gone without keeping it alive;
    // promote() gives null once the last strong reference has been dropped.
    const ::android::wp<I> weakWrapper(wrapper);
    impl->probe.onSysprops = [shared, weakWrapper] {
        // Without this wait the task could run before the test has moved its reference into
        // `last`. It would then clear an empty pointer, and the wrapper would outlive the check
        // below.
        EXPECT_TRUE(shared->callerDropped.wait());
        sp<I> last;
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            shared->taskThread = std::this_thread::get_id();
            last = std::move(shared->last);
        }
        // Cleared after the lock is released. Dropping the wrapper may run destructors, and the
        // implementation's onDestroy takes this same non-recursive lock, so clearing inside the
        // block could deadlock.
        last.clear();
        shared->wrapperGoneInsideTask = weakWrapper.promote() == nullptr;
        shared->implAliveAfterWrapper = !shared->implDestroyed.isOpen();
    };
    impl->probe.onDestroy = [shared] {
        // Counted while the implementation is being destroyed. One exit here means that the report
        // came before the task let go of its reference; zero would mean the opposite order.
        shared->exitsWhenDestroyed = shared->log.count(kExit);
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            shared->destroyThread = std::this_thread::get_id();
        }
        // Opened last, so that the test thread, which waits for this latch, finds the count and
        // the thread id already written.
        shared->implDestroyed.open();
    };
    ASSERT_TRUE(wrapper->notifySyspropsChanged().isOk());
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        // Moved, not copied: a copy would leave a strong reference in this frame, and the task's
        // clear() would not destroy the wrapper. The implementation's reference is dropped next,
        // and only then is the task let go on.
        shared->last = std::move(wrapper);
    }
    impl.clear();
    shared->callerDropped.open();

    ASSERT_TRUE(shared->implDestroyed.wait());
    EXPECT_TRUE(shared->wrapperGoneInsideTask.load());
    EXPECT_TRUE(shared->implAliveAfterWrapper.load());
    EXPECT_EQ(1u, shared->exitsWhenDestroyed.load())
        << "the task reported its exit before it let the implementation go";
    std::lock_guard<std::mutex> guard(shared->lock);
    EXPECT_EQ(shared->taskThread, shared->destroyThread);
    EXPECT_NE(std::this_thread::get_id(), shared->destroyThread);
}

// The runner goes first (its waiting tasks dropped while the implementation is still held), then
// the implementation, then the instrumentor.
TYPED_TEST(OnewayQueue, DestructionTakesTheRunnerDownFirst) {
    using I = TypeParam;
    using Probe = typename Target<I>::Probe;
    using Wrapper = typename Target<I>::Wrapper;
    ReportLog log;
    sp<Probe> impl = new Probe();
    sp<I> wrapper = new Wrapper(impl);
    Wrapper* bs = dynamic_cast<Wrapper*>(wrapper.get());
    ASSERT_NE(nullptr, bs);
    // A plain pointer to the wrapper's instrumentor part, read later from inside the wrapper's
    // destruction. It must not hold a reference, since that would keep the destruction from
    // starting.
    const HidlInstrumentor* instrumentor = bs;
    host::InstrumentorAccess::set(*bs, true, {log.callback()});

    Latch running;
    Latch release;
    // Occupies the runner's thread, so that the task added later stays in the queue and can only
    // be dropped, not run, while `release` is closed.
    ASSERT_TRUE(bs->addOnewayTask([&] {
                      running.open();
                      release.wait();
                  }).isOk());
    ASSERT_TRUE(running.wait());

    // Reports the moment its last owner lets it go. Captured by a queued task, it turns the
    // dropping of that task into an event the test can observe.
    struct Sentinel {
        std::function<void()> onDestroy;
        ~Sentinel() { onDestroy(); }
    };
    // Kept without a strong reference, so that the count read at the drop is not raised by the
    // test itself.
    Probe* raw = impl.get();
    Latch dropped;
    std::atomic<bool> implDestroyed{false};
    std::atomic<int32_t> implRefsAtDrop{-1};
    std::atomic<bool> implAliveAtDrop{false};
    std::atomic<size_t> callbacksAtDrop{0};
    std::atomic<bool> droppedBeforeImpl{false};
    std::atomic<size_t> callbacksAtImpl{0};
    auto sentinel = std::make_shared<Sentinel>();
    sentinel->onDestroy = [&] {
        implAliveAtDrop = !implDestroyed.load();
        // The count is read through a raw pointer, so this must be skipped once the implementation
        // is destroyed. The initial -1 then remains and fails the comparison with 1.
        if (implAliveAtDrop) implRefsAtDrop = raw->getStrongCount();
        callbacksAtDrop = instrumentor->getInstrumentationCallbacks().size();
        dropped.open();
    };
    ASSERT_TRUE(bs->addOnewayTask([sentinel] {}).isOk());
    // From here the copy captured by the queued task is the last one, so the sentinel's destructor
    // runs exactly when that task is destroyed.
    sentinel.reset();
    impl->probe.onDestroy = [&] {
        droppedBeforeImpl = dropped.isOpen();
        callbacksAtImpl = instrumentor->getInstrumentationCallbacks().size();
        implDestroyed = true;
    };
    impl.clear();

    // The destruction runs on a thread of its own because it may have to wait for the held task,
    // which this thread releases. `release` opens after the wait for `dropped`, so the waiting
    // task has to be dropped while the first one still occupies the runner.
    std::thread releaser([&] { wrapper.clear(); });
    EXPECT_TRUE(dropped.wait());
    release.open();
    releaser.join();

    EXPECT_TRUE(implDestroyed.load());
    EXPECT_TRUE(implAliveAtDrop.load()) << "the implementation went before the runner";
    EXPECT_EQ(1, implRefsAtDrop.load()) << "only the wrapper held the implementation then";
    EXPECT_EQ(1u, callbacksAtDrop.load());
    EXPECT_TRUE(droppedBeforeImpl.load());
    EXPECT_EQ(1u, callbacksAtImpl.load()) << "the instrumentor outlives the implementation reference";
}

// With the runner's thread held inside one call, 3000 more wait; the next is refused, never runs
// and reports no exit, but ends the section it began: every section begun is ended.
TYPED_TEST(OnewayQueue, RefusedPastTheLimit) {
    using I = TypeParam;
    const std::thread::id me = std::this_thread::get_id();
    ReportLog log;
    Latch entered;
    Latch hold;
    host::TraceCapture trace;
    Wrapped<I> w(Build::Direct);
    host::InstrumentorAccess::set(w.instrumentor(), true, {log.callback()});
    host::setTraceTags(ATRACE_TAG_HAL);
    this->holdFirstCall(w, entered, hold);
    ASSERT_TRUE(w.wrapper->notifySyspropsChanged().isOk());
    ASSERT_TRUE(entered.wait());

    int accepted = 0;
    // The held call has already left the queue and does not count towards the limit. With these
    // 3000, 3001 calls have been accepted in all.
    for (int i = 0; i < 3000; ++i) accepted += w.wrapper->notifySyspropsChanged().isOk() ? 1 : 0;
    EXPECT_EQ(3000, accepted);
    // At this point the caller's thread has begun 3001 sections and ended none. The refused call
    // adds a begin and an end, which makes the 3003 events checked below.
    const size_t beforeRefusal = trace.eventsOn(me).size();
    Return<void> refused = w.wrapper->notifySyspropsChanged();
    const Status& status = ::android::hardware::details::statusOf(refused);
    EXPECT_EQ(Status::EX_TRANSACTION_FAILED, status.exceptionCode());
    EXPECT_EQ(kRefused, status.exceptionMessage());
    const std::vector<std::string> sections = trace.summaryOn(me);
    ASSERT_EQ(beforeRefusal + 2, sections.size());
    EXPECT_EQ((std::vector<std::string>{"B:" + this->section(), "E"}),
              std::vector<std::string>(sections.begin() + beforeRefusal, sections.end()))
        << "the refused call begins and ends its section on the caller's thread";
    // A task added directly is refused with the same message, so the limit belongs to
    // addOnewayTask and not just to notifySyspropsChanged.
    Return<void> direct = w.bs->addOnewayTask([] { ADD_FAILURE() << "a refused task ran"; });
    EXPECT_EQ(kRefused, ::android::hardware::details::statusOf(direct).exceptionMessage());

    hold.open();
    ASSERT_TRUE(this->drain(w));
    EXPECT_EQ(3001, w.impl->probe.syspropsCalls.load());
    // One entry more than exits: the refused call reports its entry before it tries to queue, and
    // its exit would have come from the task that never ran.
    EXPECT_EQ(3002u, log.count(kEntry));
    EXPECT_EQ(3001u, log.count(kExit));
    std::thread::id runner;
    {
        std::lock_guard<std::mutex> guard(w.impl->probe.lock);
        runner = w.impl->probe.syspropsThread;
    }
    EXPECT_EQ(3003u, trace.eventsOn(me).size()) << "3002 begun, the refused one ended";
    EXPECT_EQ(3001u, trace.eventsOn(runner).size());
    // The caller's 3003 events and the runner's 3001 make 6004, which is 2 * 3002. The tasks added
    // directly, by the test and by drain, leave no trace events.
    EXPECT_EQ(trace.events().size(), 2 * 3002u) << "every section begun is ended";
}

}  // namespace
}  // namespace ptest
