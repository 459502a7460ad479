// What the stubs do around their handlers: the result callback that must run exactly once, the
// instrumentation flag taken once per call, the null-pointer exception of onTransact, the
// binder-cache entry removed at destruction, the forms a callback object arrives in, the stub's
// own ping and getDebugInfo, and concurrent calls.

#include <hidl/HidlTransportSupport.h>
#include <hidl/Static.h>
#include <hidl/Status.h>
#include <host/Process.h>
#include <host/Seams.h>
#include <hwbinder/ProcessState.h>

#include <atomic>
#include <thread>

#include "SessionCases.h"
#include "TrackCases.h"
#include "support/Factories.h"
#include "support/LogTags.h"
#include "support/ParcelUtil.h"

namespace stubtest {
namespace {

using ::android::UNEXPECTED_NULL;
using ::android::wp;
using ::android::hardware::BHwBinder;
using ::android::hardware::IBinder;
using ::android::hardware::Status;
using ::android::hardware::details::InstrumentationCallback;
using ::android::hardware::details::InstrumentationEvent;
using ::android::hidl::base::V1_0::DebugInfo;
using ::android::hidl::base::V1_0::IBase;

// A session whose value and callback methods run a hook of the test first.
class HookedSession : public FakeWifiDisplaySession {
  public:
    // Runs on the calling thread inside the handler, ahead of the fake's own method; an empty hook
    // is skipped. It is wired into start and getConfigItems alone, so tests that set it use these
    // two: one returns a value, the other answers through a result callback.
    std::function<void()> during;
    Return<int32_t> start(int64_t id) override {
        // If the hook throws, the fake's method below is not reached.
        if (during) during();
        return FakeWifiDisplaySession::start(id);
    }
    Return<void> getConfigItems(int64_t id, getConfigItems_cb cb) override {
        if (during) during();
        return FakeWifiDisplaySession::getConfigItems(id, cb);
    }
};

// Gives each test a new stub around a hooked session, plus the table of cases for calling the
// handlers by method name. The handlers are mostly called directly, without a transport, so a test
// supplies the request parcel, the reply parcel and the reply callback itself.
class StubFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerAllStubFactories();
        host::resetSeams();
        session = new HookedSession;
        // The results are set before sessionCases is given the same state, so the cases are made
        // with the distinct results already in place.
        distinctResults(session->state);
        stub = new BnHwWifiDisplaySession(session);
        cases = sessionCases(session->state);
    }
    // The trace tags belong to the host platform rather than to the fixture, so they are cleared
    // here to keep them out of the next test.
    void TearDown() override { host::setTraceTags(0); }

    // Held as the concrete type so that tests can set the hook and read the recorded state while
    // the stub calls the same object.
    sp<HookedSession> session;
    sp<BnHwWifiDisplaySession> stub;
    std::vector<Case> cases;
};

// ---- The result callback runs exactly once ---------------------------------------------------

const char* const kSessionTag = "vendor\\.zol\\.hardware\\.wifidisplaysession@1\\.0::WifiDisplaySession";

// The parameter is the name of a method with a result callback. With five names and two tests this
// makes ten runs, each on a fixture of its own.
class ResultCallbackDeath : public StubFrame, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResultCallbackDeath, CalledTwiceEndsTheProcess) {
    const Case& c = named(cases, GetParam());
    // Tells the fake how often to run the result callback. It is set before the death statement,
    // so the child process that runs the handler sees it too.
    session->state.cbCalls = 2;
    const Request request = writeRequest(c, IWifiDisplaySession::descriptor);
    EXPECT_DEATH(runHandler(c, stub.get(), request), std::string(kSessionTag) + ": " + c.name +
                                                         ": _hidl_cb called a second time, but must be called once\\.");
}

TEST_P(ResultCallbackDeath, NotCalledEndsTheProcess) {
    const Case& c = named(cases, GetParam());
    // With 0 the implementation returns without having run the callback, so the handler has no
    // result to send and must notice that after the call.
    session->state.cbCalls = 0;
    const Request request = writeRequest(c, IWifiDisplaySession::descriptor);
    EXPECT_DEATH(runHandler(c, stub.get(), request),
                 std::string(kSessionTag) + ": " + c.name + ": _hidl_cb not called, but must be called once\\.");
}

// The names are looked up with named(), so they have to match entries of the table built by
// sessionCases.
INSTANTIATE_TEST_SUITE_P(CallbackMethods, ResultCallbackDeath,
                         ::testing::Values("createSession", "getConfigItems", "getSessionResolution",
                                           "getCommonResolutionBitmap", "getNegotiatedResolutionBitmap"));

// The reply goes to the reply callback without a test: an empty one ends the process.
TEST_F(StubFrame, EmptyReplyCallbackEndsTheProcess) {
    // One method that returns its value and one that answers through a result callback, as the two
    // kinds send their reply from different places.
    for (const char* name : {"start", "getSessionResolution"}) {
        SCOPED_TRACE(name);
        const Case& c = named(cases, name);
        const Request request = writeRequest(c, IWifiDisplaySession::descriptor);
        EXPECT_DEATH(
            {
                Parcel data;
                request.receive(&data);
                Parcel reply;
                c.handler(stub.get(), data, &reply, nullptr);
            },
            fatalLine("IWifiDisplaySession",
                      std::string(name) + ": the reply callback is empty, so no reply can be sent."));
    }
}

// The handlers are noexcept, so that the compiler holds them to it.
static_assert(noexcept(BnHwWifiDisplaySession::_hidl_start(nullptr, std::declval<const Parcel&>(), nullptr, nullptr)));
// The operand of noexcept is not evaluated, so the null arguments are never used and no handler
// runs. The check is made at compile time, for one handler of the session stub and one of a
// callback stub.
static_assert(noexcept(BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStop(nullptr, std::declval<const Parcel&>(),
                                                                           nullptr, nullptr)));

// An empty entry of the instrumentation callback list ends the process at the first report.
TEST_F(StubFrame, EmptyInstrumentationCallbackEndsTheProcess) {
    for (const char* name : {"start", "getConfigItems"}) {
        SCOPED_TRACE(name);
        const Case& c = named(cases, name);
        // The first entry is a working callback that does nothing, so the end of the process has
        // to come from the empty second one. The reply callback used below is valid for the same
        // reason.
        host::InstrumentorAccess::set(*stub, true, {[](auto...) {}, nullptr});
        const Request request = writeRequest(c, IWifiDisplaySession::descriptor);
        EXPECT_DEATH(
            {
                Parcel data;
                request.receive(&data);
                Parcel reply;
                c.handler(stub.get(), data, &reply, [](Parcel&) {});
            },
            fatalLine("IWifiDisplaySession",
                      std::string("IWifiDisplaySession::") + name + ": an instrumentation callback is empty."));
    }
}

// An implementation that throws does not unwind through the handler into the transport.
TEST_F(StubFrame, ThrowingImplementationDoesNotLeaveTheHandler) {
    for (const char* name : {"start", "getConfigItems"}) {
        SCOPED_TRACE(name);
        const Case& c = named(cases, name);
        session->during = [] { throw std::runtime_error("thrown by the implementation"); };
        const Request request = writeRequest(c, IWifiDisplaySession::descriptor);
        // The catch block would swallow an exception that got out of the handler; the statement
        // would then finish normally and the death test would fail. It passes only if the noexcept
        // handler ends the process through std::terminate. The pattern "terminat" fits both
        // "terminate called" and "terminating", the wordings of the common C++ runtimes.
        EXPECT_DEATH(
            {
                try {
                    runHandler(c, stub.get(), request);
                } catch (...) {
                }
            },
            "terminat");
    }
}

// Every call reaches the implementation without a test, so a stub is never built around null.
template <typename Stub, typename I>
void expectNullImplementationEnds(const char* interfaceName) {
    SCOPED_TRACE(interfaceName);
    const std::string stubName = std::string("BnHw") + (interfaceName + 1);
    // The constructor is expected not to return, so nothing has to own the new object.
    EXPECT_DEATH((void)new Stub(sp<I>()),
                 fatalLine(interfaceName, stubName + ": the implementation must not be null."));
}

// Covers the session, its callback, and the video, audio and image tracks with their callbacks,
// eight stubs in total. No fixture is needed, since construction fails before a call is made.
TEST(StubConstruction, NullImplementationEndsTheProcess) {
    expectNullImplementationEnds<BnHwWifiDisplaySession, IWifiDisplaySession>("IWifiDisplaySession");
    expectNullImplementationEnds<BnHwWifiDisplaySessionCb, IWifiDisplaySessionCb>("IWifiDisplaySessionCb");
    expectNullImplementationEnds<BnHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack>(
        "IWifiDisplaySessionVideoTrack");
    expectNullImplementationEnds<BnHwWifiDisplaySessionVideoTrackCb, IWifiDisplaySessionVideoTrackCb>(
        "IWifiDisplaySessionVideoTrackCb");
    expectNullImplementationEnds<BnHwWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack>(
        "IWifiDisplaySessionAudioTrack");
    expectNullImplementationEnds<BnHwWifiDisplaySessionAudioTrackCb, IWifiDisplaySessionAudioTrackCb>(
        "IWifiDisplaySessionAudioTrackCb");
    expectNullImplementationEnds<BnHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack>(
        "IWifiDisplaySessionImageTrack");
    expectNullImplementationEnds<BnHwWifiDisplaySessionImageTrackCb, IWifiDisplaySessionImageTrackCb>(
        "IWifiDisplaySessionImageTrackCb");
}

// ---- The instrumentation flag is taken once, at entry ----------------------------------------

TEST_F(StubFrame, InstrumentationFlagIsTakenAtEntry) {
    for (const char* name : {"start", "getConfigItems"}) {
        for (bool atEntry : {false, true}) {
            SCOPED_TRACE(std::string(name) + (atEntry ? ": set at entry" : ": clear at entry"));
            const Case& c = named(cases, name);
            std::vector<int> events;
            // The callback is installed in both rounds, and only the flag differs. An empty event
            // list thus means that the flag was respected, not that nobody was listening.
            host::InstrumentorAccess::set(
                *stub, atEntry,
                {[&](const InstrumentationEvent e, const char*, const char*, const char*, const char*,
                     std::vector<void*>*) { events.push_back(static_cast<int>(e)); }});
            // Flips the flag halfway through the handler, after its entry and before its exit
            // report. A handler that read the flag again would report a lone exit in the round
            // that starts clear, giving {1}, and lose the exit in the round that starts set,
            // giving {0}.
            session->during = [&] { host::InstrumentorAccess::setEnabled(*stub, !atEntry); };
            Parcel data;
            writeRequest(c, IWifiDisplaySession::descriptor).receive(&data);
            Parcel reply;
            EXPECT_EQ(OK, c.handler(stub.get(), data, &reply, [](Parcel&) {}));
            EXPECT_EQ(c.call, session->state.lastCall());
            // Event 0 is the server-side entry and event 1 the exit. They come as a pair or not at
            // all, according to the flag at entry.
            EXPECT_EQ(atEntry ? (std::vector<int>{0, 1}) : (std::vector<int>{}), events);
            // The hook and the instrumentation callback refer to variables of this iteration, so
            // both are removed before those go out of scope.
            session->during = nullptr;
            host::InstrumentorAccess::set(*stub, false, {});
        }
    }
}

// Every callback of the list gets every report, in list order, with the same list.
TEST_F(StubFrame, EveryInstrumentationCallbackIsToldInOrder) {
    std::vector<std::pair<int, int>> seen;  // (callback, event)
    std::vector<std::vector<void*>*> lists;
    auto callback = [&](int which) -> InstrumentationCallback {
        // The number is captured by value because the parameter is gone once the factory lambda
        // returns. The two vectors are captured by reference and outlive the calls.
        return [&, which](const InstrumentationEvent e, const char*, const char*, const char*, const char*,
                          std::vector<void*>* args) {
            seen.emplace_back(which, static_cast<int>(e));
            // The pointer is kept for comparison only; the list it points to belongs to the
            // handler call and must not be read after that call.
            lists.push_back(args);
        };
    };
    host::InstrumentorAccess::set(*stub, true, {callback(1), callback(2)});
    const Case& c = named(cases, "teardown");
    Parcel data;
    writeRequest(c, IWifiDisplaySession::descriptor).receive(&data);
    Parcel reply;
    EXPECT_EQ(OK, c.handler(stub.get(), data, &reply, [](Parcel&) {}));
    // Both callbacks hear of the entry before either hears of the exit: the order is by event
    // first and by position in the list second.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}}), seen);
    // An ASSERT, because the lines below index up to 3. Entries 0 and 1 belong to the entry
    // report, 2 and 3 to the exit report; the list has to be shared within a report, and nothing
    // is demanded between the two reports.
    ASSERT_EQ(4u, lists.size());
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(lists[2], lists[3]);
    host::InstrumentorAccess::set(*stub, false, {});
}

// With the HAL tag clear no section is written, and the tag is asked again before the end.
TEST_F(StubFrame, TraceTagIsAskedBeforeTheBeginAndBeforeTheEnd) {
    const Case& c = named(cases, "start");
    for (uint64_t first : {uint64_t{0}, uint64_t{ATRACE_TAG_HAL}}) {
        for (uint64_t second : {uint64_t{0}, uint64_t{ATRACE_TAG_HAL}}) {
            SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
            Parcel data;
            writeRequest(c, IWifiDisplaySession::descriptor).receive(&data);
            Parcel reply;
            host::TraceCapture trace;
            // The source is told the number of the query. Query 0, made before the begin, gets the
            // first value, and later queries get the second, which imitates a tag switched while
            // the call is running.
            host::setTraceTagsSource([&](uint64_t query) { return query == 0 ? first : second; });
            EXPECT_EQ(OK, c.handler(stub.get(), data, &reply, [](Parcel&) {}));
            host::setTraceTags(0);
            // The two decisions are independent. With the tag clear and then set, the expected
            // trace is a lone "E"; set and then clear, it is the begin line without an end.
            std::vector<std::string> want;
            if (first != 0) want.push_back("B:HIDL::IWifiDisplaySession::start::server");
            if (second != 0) want.push_back("E");
            EXPECT_EQ(want, trace.summaryOn(std::this_thread::get_id()));
        }
    }
}

// ---- onTransact turns an unexpected null into the null-pointer exception ---------------------

TEST_F(StubFrame, UnexpectedNullBecomesTheNullPointerException) {
    const Case& c = named(cases, "start");
    const Request request = writeRequest(c, IWifiDisplaySession::descriptor);
    // Compared again at the end of the test: a failed argument read must keep all three rounds
    // below from reaching the implementation.
    const size_t before = session->state.callCount();

    // The handler itself returns the read's status unchanged.
    {
        Parcel data;
        request.receive(&data);
        Parcel reply;
        host::ParcelRecorder recorder;
        recorder.failAt(1, UNEXPECTED_NULL);  // the 64-bit argument
        // The reply callback fails the test if it runs, since a handler that could not read its
        // arguments has nothing to hand over. The empty reply checked next shows that it did not
        // write a status either.
        EXPECT_EQ(UNEXPECTED_NULL, c.handler(stub.get(), data, &reply, [](Parcel&) { FAIL(); }));
        EXPECT_EQ(0u, reply.dataSize());
    }
    // onTransact leaves the exception in the reply, returns the write's status, and hands nothing.
    {
        Parcel data;
        request.receive(&data);
        Parcel reply;
        int handed = 0;
        {
            // The recorder lives in a scope of its own, so that its scripted failure is over
            // before the reply is read back below.
            host::ParcelRecorder recorder;
            recorder.failAt(1, UNEXPECTED_NULL);
            // The result is OK because the exception was written successfully; the caller learns
            // of the null from the status in the reply and not from the transaction.
            EXPECT_EQ(OK, stub->onTransact(c.code, data, &reply, 0, [&](Parcel&) { ++handed; }));
        }
        EXPECT_EQ(0, handed);
        Parcel received;
        // Turns the written reply into a received one, so that the status is read the way a client
        // would read it. No data may remain after it.
        transfer(reply, &received);
        Status status;
        ASSERT_EQ(OK, ::android::hardware::readFromParcel(&status, received));
        EXPECT_EQ(Status::EX_NULL_POINTER, status.exceptionCode());
        EXPECT_EQ(0u, received.dataAvail());
    }
    // When that write fails, its status is what onTransact returns: a received parcel as the
    // reply refuses every write.
    {
        Parcel data;
        request.receive(&data);
        Parcel reply;
        transfer(Parcel(), &reply);
        host::ParcelRecorder recorder;
        recorder.failAt(1, UNEXPECTED_NULL);
        EXPECT_EQ(::android::INVALID_OPERATION, stub->onTransact(c.code, data, &reply, 0, [](Parcel&) { FAIL(); }));
        // The last recorded operation has to be the refused write to the reply. This shows that
        // the returned status comes from that write and not from the earlier failed read, whose
        // status is UNEXPECTED_NULL.
        ASSERT_FALSE(recorder.ops().empty());
        EXPECT_EQ(&reply, recorder.ops().back().parcel);
        EXPECT_EQ(::android::INVALID_OPERATION, recorder.ops().back().result);
    }
    EXPECT_EQ(before, session->state.callCount());
}

// ---- The binder-cache entry of the implementation --------------------------------------------

class BinderCacheEntry : public StubFrame {
  protected:
    // The map goes from an implementation, by its IBase address, to a weak reference to its stub.
    // An entry therefore does not keep a stub alive, and clearing the last strong reference in
    // these tests destroys the stub at once.
    static auto& cache() { return ::android::hardware::details::gBnMap; }
    static void setEntry(const IBase* key, BHwBinder* value) {
        cache().set(static_cast<const IBase*>(key), wp<BHwBinder>(value));
    }
    static bool entryRefersTo(const IBase* key, BHwBinder* value) {
        // The guard is held until the function returns, because the pointer from getLocked refers
        // into the map and another thread could change the entry otherwise.
        auto guard = cache().lock();
        const wp<BHwBinder>* entry = cache().getLocked(key);
        // Compares addresses without promoting the weak reference, so no strong reference is
        // taken. A missing entry and an entry for another stub both give false; tests that need to
        // tell them apart ask contains().
        return entry != nullptr && entry->unsafe_get() == value;
    }
};

TEST_F(BinderCacheEntry, AnEntryReferringToTheStubIsErased) {
    sp<FakeWifiDisplaySession> impl = new FakeWifiDisplaySession;
    sp<BnHwWifiDisplaySession> own = new BnHwWifiDisplaySession(impl);
    setEntry(impl.get(), own.get());
    // Drops the last strong reference and so runs the stub's destructor. The implementation is
    // still held by the test, which keeps the key address from being used again before the check.
    own.clear();
    EXPECT_FALSE(cache().contains(impl.get()));
}

TEST_F(BinderCacheEntry, AnEntryReferringToAnotherStubStays) {
    sp<FakeWifiDisplaySession> impl = new FakeWifiDisplaySession;
    sp<BnHwWifiDisplaySession> older = new BnHwWifiDisplaySession(impl);
    sp<BnHwWifiDisplaySession> newer = new BnHwWifiDisplaySession(impl);
    setEntry(impl.get(), newer.get());
    // The older stub has the same implementation and so the same key. Its destructor has to
    // compare the entry with itself before erasing; erasing by key alone would drop the entry of
    // the newer stub, which is still in use.
    older.clear();
    EXPECT_TRUE(entryRefersTo(impl.get(), newer.get()));
    newer.clear();
    EXPECT_FALSE(cache().contains(impl.get()));
}

TEST_F(BinderCacheEntry, WithoutAnEntryNothingChanges) {
    sp<FakeWifiDisplaySession> impl = new FakeWifiDisplaySession;
    sp<FakeWifiDisplaySession> other = new FakeWifiDisplaySession;
    sp<BnHwWifiDisplaySession> otherStub = new BnHwWifiDisplaySession(other);
    setEntry(other.get(), otherStub.get());
    // The size is compared with its earlier value and not with a fixed number, as the cache is
    // shared and may hold entries of other objects.
    const size_t before = cache().size();
    sp<BnHwWifiDisplaySession> own = new BnHwWifiDisplaySession(impl);
    own.clear();
    EXPECT_EQ(before, cache().size());
    EXPECT_FALSE(cache().contains(impl.get()));
    EXPECT_TRUE(entryRefersTo(other.get(), otherStub.get()));
}

// The stub the binder cache makes for an object is erased with it, so the next one is new.
TEST_F(BinderCacheEntry, TheCachedStubOfAnObjectGoesWithIt) {
    sp<FakeWifiDisplaySessionCb> impl = new FakeWifiDisplaySessionCb;
    sp<IBinder> binder = ::android::hardware::getOrCreateCachedBinder(impl.get());
    ASSERT_NE(nullptr, binder);
    EXPECT_TRUE(entryRefersTo(impl.get(), binder->localBinder()));
    // While the binder is alive, asking again returns the same stub. The temporary reference made
    // here is gone by the end of the statement, so the clear below releases the last one.
    EXPECT_EQ(binder, ::android::hardware::getOrCreateCachedBinder(impl.get()));
    binder.clear();
    EXPECT_FALSE(cache().contains(impl.get()));
}

// ---- The callback object of createSession ----------------------------------------------------

class CallbackObject : public StubFrame {
  protected:
    // createSession with the callback written by write, received with translate.
    void createWith(const std::function<status_t(Parcel&)>& writeCallback, const host::BinderTranslator& translate) {
        const Case& c = named(cases, "createSession");
        // The samples are stored without their type, and this cast is not checked at run time. The
        // tuple has to match the argument types of createSession exactly, in order.
        const auto& samples =
            *std::static_pointer_cast<std::tuple<sp<IWifiDisplaySessionCb>, int64_t, deviceInfo, deviceInfo>>(
                c.samples);
        Parcel written;
        // The order is that in which the handler reads: the interface token, the callback binder,
        // then the 64-bit id and the two device infos. Only the binder varies between the tests.
        ASSERT_EQ(OK, written.writeInterfaceToken(IWifiDisplaySession::descriptor));
        ASSERT_EQ(OK, writeCallback(written));
        ASSERT_EQ(OK, writeValues(written, std::get<1>(samples), std::get<2>(samples), std::get<3>(samples)));
        Parcel data;
        flattened(written).receive(&data, translate);
        Parcel reply;
        int handed = 0;
        // An ASSERT in a helper leaves only the helper. The text in rest is set after this point,
        // so it stays empty if the call failed and the caller's comparison then fails as well.
        ASSERT_EQ(OK, c.handler(stub.get(), data, &reply, [&](Parcel&) { ++handed; }));
        EXPECT_EQ(1, handed);
        // The tail of the expected call text, including the closing parenthesis. The tests put the
        // part that depends on the callback in front, as in "createSession(null, " + rest.
        rest = describe(std::get<1>(samples)) + ", " + describe(std::get<2>(samples)) + ", " +
               describe(std::get<3>(samples)) + ")";
    }
    // Translates a binder the way the current process would receive it: its own binders come back
    // as local objects and those of another process as proxies.
    static host::BinderTranslator asReceivedHere() {
        return [](const sp<IBinder>& b) { return host::Process::current().translate(b); };
    }
    std::string rest;
};

TEST_F(CallbackObject, NullBinderGivesANullObject) {
    createWith([](Parcel& p) { return p.writeStrongBinder(nullptr); }, asReceivedHere());
    EXPECT_EQ(nullptr, session->state.sessionCb);
    EXPECT_EQ("createSession(null, " + rest, session->state.lastCall());
}

TEST_F(CallbackObject, BinderOfAnotherProcessGivesAProxyToIt) {
    std::shared_ptr<host::Process> client = host::Process::create("client");
    // The client needs running threads because the proxy calls back into it further down.
    client->state()->startThreadPool();
    sp<FakeWifiDisplaySessionCb> theirs = new FakeWifiDisplaySessionCb;
    // A value set on the client's object alone. Getting 4242 back through the proxy shows that
    // this object gave the answer.
    theirs->state.value = 4242;
    // Made inside the client, so that the binder belongs to that process and is foreign to the one
    // receiving it.
    sp<IBinder> binder = client->run([&] { return ::android::hardware::getOrCreateCachedBinder(theirs.get()); });
    ASSERT_NE(nullptr, binder);
    createWith([&](Parcel& p) { return p.writeStrongBinder(binder); }, asReceivedHere());
    ASSERT_NE(nullptr, session->state.sessionCb);
    EXPECT_TRUE(session->state.sessionCb->isRemote());
    EXPECT_EQ("createSession(remote, " + rest, session->state.lastCall());

    // The proxy reaches the client's object.
    Return<int32_t> answer = session->state.sessionCb->notifyMediaTrackDeleted(5, 6);
    // The value is converted only after this check, since libhidl does not allow a value to be
    // taken from a failed Return.
    ASSERT_TRUE(answer.isOk()) << answer.description();
    EXPECT_EQ(4242, static_cast<int32_t>(answer));
    EXPECT_EQ("notifyMediaTrackDeleted(5, 6)", theirs->state.lastCall());
    // The session belongs to the fixture and outlives the local client. Its proxy is released
    // here, while the client process still exists.
    session->state.sessionCb.clear();
    binder.clear();
}

TEST_F(CallbackObject, LocalStubGivesTheObjectItself) {
    sp<FakeWifiDisplaySessionCb> ours = new FakeWifiDisplaySessionCb;
    sp<IBinder> binder = ::android::hardware::getOrCreateCachedBinder(ours.get());
    ASSERT_NE(nullptr, binder);
    createWith([&](Parcel& p) { return p.writeStrongBinder(binder); }, asReceivedHere());
    // The very same object and not a wrapper: a call on it stays an ordinary virtual call.
    EXPECT_EQ(ours.get(), session->state.sessionCb.get());
    EXPECT_EQ("createSession(local, " + rest, session->state.lastCall());
}

// A local stub of another interface is not a callback object: the implementation gets null.
TEST_F(CallbackObject, LocalStubOfAnotherInterfaceGivesNull) {
    sp<FakeWifiDisplaySession> notACallback = new FakeWifiDisplaySession;
    sp<IBinder> binder = ::android::hardware::getOrCreateCachedBinder(notACallback.get());
    ASSERT_NE(nullptr, binder);
    createWith([&](Parcel& p) { return p.writeStrongBinder(binder); }, asReceivedHere());
    // The call still succeeds, as createWith demands an OK status and one reply. The mismatch
    // reaches the implementation as a null callback, so an implementation has to expect null here.
    EXPECT_EQ(nullptr, session->state.sessionCb);
    EXPECT_EQ("createSession(null, " + rest, session->state.lastCall());
}

// ---- The stub's own ping and getDebugInfo ----------------------------------------------------

TEST_F(StubFrame, OwnPingAndDebugInfo) {
    EXPECT_TRUE(stub->ping().isOk());
    for (bool debuggable : {false, true}) {
        SCOPED_TRACE(debuggable ? "debuggable" : "not debuggable");
        host::seams().debuggable = debuggable;
        int calls = 0;
        DebugInfo info{};
        EXPECT_TRUE(stub->getDebugInfo([&](const DebugInfo& i) {
                            ++calls;
                            info = i;
                        })
                        .isOk());
        EXPECT_EQ(1, calls);
        // The address of the stub is given out only when the platform is debuggable; otherwise the
        // field is 0. The pointer is that of the stub and not of the session behind it.
        EXPECT_EQ(debuggable ? reinterpret_cast<uint64_t>(stub.get()) : 0u, info.ptr);
        EXPECT_EQ(::android::hardware::details::getPidIfSharable(), info.pid);
        EXPECT_EQ(DebugInfo::Architecture::IS_64BIT, info.arch);
    }
    sp<BnHwWifiDisplaySessionCb> cbStub = new BnHwWifiDisplaySessionCb(new FakeWifiDisplaySessionCb);
    host::seams().debuggable = true;
    // Starts at 0, so a callback that did not run would fail the comparison with the stub's
    // address.
    uint64_t ptr = 0;
    EXPECT_TRUE(cbStub->getDebugInfo([&](const DebugInfo& i) { ptr = i.ptr; }).isOk());
    EXPECT_EQ(reinterpret_cast<uint64_t>(cbStub.get()), ptr);
    EXPECT_TRUE(cbStub->ping().isOk());
}

// ---- Concurrent transactions on one stub -----------------------------------------------------

TEST_F(StubFrame, ConcurrentCallsShareNothingButTheImplementation) {
    // Both requests are written once and then shared by the threads, which receive from them into
    // parcels of their own.
    const Request start = writeRequest(named(cases, "start"), IWifiDisplaySession::descriptor);
    const Request items = writeRequest(named(cases, "getConfigItems"), IWifiDisplaySession::descriptor);
    constexpr int kThreads = 4;
    constexpr int kCalls = 200;
    // The counters are atomic because the threads add to them at the same time. The threads make
    // no test assertions themselves; the totals are compared after the join.
    std::atomic<int> handed{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                // Alternates the two methods and shifts the start by thread: thread 0 begins with
                // start, thread 1 with getConfigItems. Different methods thus overlap, and each is
                // called 4 * 100 = 400 times.
                const bool value = (i + t) % 2 == 0;
                Parcel data;
                (value ? start : items).receive(&data);
                Parcel reply;
                // The codes 2 and 14 have to go with the request chosen above, start and
                // getConfigItems in that order.
                if (stub->onTransact(value ? 2 : 14, data, &reply, 0, [&](Parcel&) { ++handed; }) != OK) ++failures;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(kThreads * kCalls, handed.load());
    // 4 * 200 = 800 calls have to be recorded by the one shared implementation, matching the 800
    // replies handed over; a lost or doubled call would show in one of the two counts.
    EXPECT_EQ(static_cast<size_t>(kThreads * kCalls), session->state.callCount());
}

}  // namespace
}  // namespace stubtest
