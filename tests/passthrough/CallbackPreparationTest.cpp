// The callback object of createSession and of the three createMediaTrack: a null one passes as
// null, a remote one as itself, a local one inside the wrapper that the platform makes for it
// (through the library's passthrough factory), and one that cannot be wrapped fails the call.

#include <host/Process.h>
#include <hwbinder/Binder.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include "PassthroughSupport.h"

namespace ptest {
namespace {

using ::android::wp;
using ::android::hardware::BHwBinder;
using ::android::hardware::IBinder;

// The method with a callback object of each interface, and a call to make on that object.
template <typename I>
struct Prep;

// Each specialization tells the typed tests how to pass a callback object, how to find what the
// implementation received, and how to call back through it. The strings must match the calls made
// here, as the tests compare them literally.
template <>
struct Prep<IWifiDisplaySession> {
    using Cb = IWifiDisplaySessionCb;
    using FakeCb = wfdtest::FakeWifiDisplaySessionCb;
    using BsCb = BsWifiDisplaySessionCb;
    using BpCb = BpHwWifiDisplaySessionCb;
    // Position of the callback object among the arguments, used to pick its address out of the
    // entry report.
    static constexpr size_t cbIndex = 0;
    static constexpr const char* method = "createSession";
    static constexpr const char* section = "HIDL::IWifiDisplaySession::createSession::passthrough";
    static constexpr const char* pokeSection = "HIDL::IWifiDisplaySessionCb::notify::passthrough";
    // The text the fake records for poke(); it changes whenever poke's arguments do.
    static constexpr const char* pokeCall = "notify(9, \"poke\", [])";
    // The other arguments are fillers. The counter shows whether the method's own result callback
    // ran, which is separate from the callback object being passed.
    static Return<void> call(IWifiDisplaySession& w, const sp<Cb>& cb, int* cbCalls) {
        return w.createSession(cb, 5, deviceInfo{}, deviceInfo{}, [cbCalls](int32_t, int64_t) { ++*cbCalls; });
    }
    static sp<Cb> received(const FakeState& s) { return s.sessionCb; }
    // Drops the implementation's reference, so a test can check who else still holds the object.
    static void forget(FakeState& s) { s.sessionCb.clear(); }
    static Return<int32_t> poke(const sp<Cb>& cb) { return cb->notify(9, "poke", {}); }
};

template <typename I, typename C, typename Fake, typename Bs, typename Bp>
struct TrackPrep {
    using Cb = C;
    using FakeCb = Fake;
    using BsCb = Bs;
    using BpCb = Bp;
    // The three createMediaTrack methods share a signature with the object third, after two
    // numbers, so the index and the call live in this base and the specializations add just names
    // and accessors.
    static constexpr size_t cbIndex = 2;
    static constexpr const char* method = "createMediaTrack";
    static Return<void> call(I& w, const sp<Cb>& cb, int* cbCalls) {
        return w.createMediaTrack(1, 2, cb, [cbCalls](int64_t, int64_t) { ++*cbCalls; });
    }
};

// The state field, the poke method and the section strings differ per track type; the rest is
// inherited from TrackPrep.
template <>
struct Prep<IWifiDisplaySessionVideoTrack>
    : TrackPrep<IWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrackCb,
                wfdtest::FakeWifiDisplaySessionVideoTrackCb, BsWifiDisplaySessionVideoTrackCb,
                BpHwWifiDisplaySessionVideoTrackCb> {
    static constexpr const char* section = "HIDL::IWifiDisplaySessionVideoTrack::createMediaTrack::passthrough";
    static constexpr const char* pokeSection = "HIDL::IWifiDisplaySessionVideoTrackCb::trackStart::passthrough";
    static constexpr const char* pokeCall = "trackStart(9)";
    static sp<Cb> received(const FakeState& s) { return s.videoCb; }
    static void forget(FakeState& s) { s.videoCb.clear(); }
    static Return<int32_t> poke(const sp<Cb>& cb) { return cb->trackStart(9); }
};

template <>
struct Prep<IWifiDisplaySessionAudioTrack>
    : TrackPrep<IWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrackCb,
                wfdtest::FakeWifiDisplaySessionAudioTrackCb, BsWifiDisplaySessionAudioTrackCb,
                BpHwWifiDisplaySessionAudioTrackCb> {
    static constexpr const char* section = "HIDL::IWifiDisplaySessionAudioTrack::createMediaTrack::passthrough";
    static constexpr const char* pokeSection = "HIDL::IWifiDisplaySessionAudioTrackCb::start::passthrough";
    static constexpr const char* pokeCall = "start(9)";
    static sp<Cb> received(const FakeState& s) { return s.audioCb; }
    static void forget(FakeState& s) { s.audioCb.clear(); }
    // This interface is poked through start, where the video and image ones use trackStart, so
    // pokeCall and pokeSection differ to match.
    static Return<int32_t> poke(const sp<Cb>& cb) { return cb->start(9); }
};

template <>
struct Prep<IWifiDisplaySessionImageTrack>
    : TrackPrep<IWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrackCb,
                wfdtest::FakeWifiDisplaySessionImageTrackCb, BsWifiDisplaySessionImageTrackCb,
                BpHwWifiDisplaySessionImageTrackCb> {
    static constexpr const char* section = "HIDL::IWifiDisplaySessionImageTrack::createMediaTrack::passthrough";
    static constexpr const char* pokeSection = "HIDL::IWifiDisplaySessionImageTrackCb::trackStart::passthrough";
    static constexpr const char* pokeCall = "trackStart(9)";
    static sp<Cb> received(const FakeState& s) { return s.imageCb; }
    static void forget(FakeState& s) { s.imageCb.clear(); }
    static Return<int32_t> poke(const sp<Cb>& cb) { return cb->trackStart(9); }
};

// A local object that claims to live elsewhere: the decision is the object's isRemote().
template <typename Fake>
struct RemoteLooking : Fake {
    // The object still lives in this process, so a wrapper that judged by type or origin would
    // wrap it.
    bool isRemote() const override { return true; }
};

// Holds one instrumented wrapper per test, with tracing switched on. cbCalls adds up over all
// calls a test makes and is not reset between them.
template <typename I>
class CallbackPreparation : public PassthroughTest {
  protected:
    using P = Prep<I>;
    using Cb = typename P::Cb;

    void SetUp() override {
        PassthroughTest::SetUp();
        host::setTraceTags(ATRACE_TAG_HAL);
        // Copied for the report callback, which counts the implementation's calls without going
        // through the fixture. The inspector is null, so these reports are judged by their
        // addresses and summary, not by argument text.
        auto impl = w.impl;
        host::InstrumentorAccess::set(w.instrumentor(), true,
                                      {log.callback(nullptr, [impl] { return impl->state.callCount(); })});
    }

    Return<void> call(const sp<Cb>& cb) { return P::call(*w.wrapper, cb, &cbCalls); }

    Wrapped<I> w{Build::Direct};
    ReportLog log;
    int cbCalls = 0;
};

using WithCallbackObjects = ::testing::Types<IWifiDisplaySession, IWifiDisplaySessionVideoTrack,
                                             IWifiDisplaySessionAudioTrack, IWifiDisplaySessionImageTrack>;
TYPED_TEST_SUITE(CallbackPreparation, WithCallbackObjects, InterfaceNames);

TYPED_TEST(CallbackPreparation, NullPassesAsNullWithoutAWrap) {
    using P = Prep<TypeParam>;
    Return<void> r = this->call(nullptr);
    EXPECT_TRUE(r.isOk());
    EXPECT_EQ(1u, this->w.impl->state.callCount());
    EXPECT_EQ(nullptr, P::received(this->w.impl->state));
    // Counts uses of the library's wrapping factory; a null object must not reach it, yet the call
    // itself must go through.
    EXPECT_EQ(0u, host::seams().wrapPassthroughCalls.load());
    EXPECT_EQ(1, this->cbCalls);
}

TYPED_TEST(CallbackPreparation, RemoteObjectPassesAsItself) {
    using P = Prep<TypeParam>;
    using Cb = typename P::Cb;
    // Makes a real proxy: the binder is created inside a second host process and then translated
    // into the current one, which yields an object that stands for the peer's.
    std::shared_ptr<host::Process> peer = host::Process::create("peer");
    sp<IBinder> served = peer->run([] { return sp<IBinder>(new BHwBinder()); });
    sp<IBinder> proxyBinder = host::Process::current().translate(served);
    ASSERT_NE(nullptr, proxyBinder);
    // One object is a proxy by type, the other an ordinary fake that just answers true to
    // isRemote(). Both must pass unwrapped.
    const sp<Cb> objects[] = {new typename P::BpCb(proxyBinder), new RemoteLooking<typename P::FakeCb>()};
    for (const sp<Cb>& remote : objects) {
        ASSERT_TRUE(remote->isRemote());
        Return<void> r = this->call(remote);
        EXPECT_TRUE(r.isOk());
        // The same pointer means that neither a wrapper nor a copy was put in between.
        EXPECT_EQ(remote.get(), P::received(this->w.impl->state).get());
        EXPECT_EQ(0u, host::seams().wrapPassthroughCalls.load());
    }
    // One result callback for each of the two objects.
    EXPECT_EQ(2, this->cbCalls);
    P::forget(this->w.impl->state);
    peer->kill();
}

// The implementation gets the wrapper that the library's factory builds, around the caller's
// object; calls on it reach the caller's object, traced as that wrapper's; the call holds no
// reference of its own once it has returned.
TYPED_TEST(CallbackPreparation, LocalObjectArrivesInsideItsWrapper) {
    using P = Prep<TypeParam>;
    using Cb = typename P::Cb;
    // Keeps the concrete type, so the test can read the fake's recorded state later.
    const sp<typename P::FakeCb> local = new typename P::FakeCb();
    // Already has the parameter's type, so the call binds to this very variable. Passing local
    // would create a temporary, and the address check on the entry report would have nothing to
    // match.
    const sp<Cb> callers = local;
    // Two at this point, from local and callers.
    const int32_t refsBefore = local->getStrongCount();

    Return<void> r = this->call(callers);
    EXPECT_TRUE(r.isOk());
    EXPECT_EQ(1, this->cbCalls);
    EXPECT_EQ(1u, host::seams().wrapPassthroughCalls.load());
    EXPECT_EQ(local.get(), callers.get()) << "the caller's pointer is left as it was";
    const std::vector<Report> reports = this->log.reports();
    ASSERT_EQ(2u, reports.size());
    ASSERT_LT(P::cbIndex, reports[0].addresses.size());
    // The entry report shows the pointer the caller passed, not the one that holds the wrapper.
    EXPECT_EQ(static_cast<const void*>(&callers), reports[0].addresses[P::cbIndex]);

    sp<Cb> received = P::received(this->w.impl->state);
    ASSERT_NE(nullptr, received);
    // Both sides are compared as Cb pointers, so a difference means another object and not another
    // base of the same one.
    EXPECT_NE(static_cast<Cb*>(local.get()), received.get());
    EXPECT_FALSE(received->isRemote());
    ASSERT_NE(nullptr, dynamic_cast<typename P::BsCb*>(received.get()));
    // Goes from 2 to 3: the wrapper's reference is the one addition, so the call itself left none
    // behind.
    EXPECT_EQ(refsBefore + 1, local->getStrongCount()) << "the wrapper holds the caller's object";

    // Started after the first call, so the capture holds the events of the poke alone.
    host::TraceCapture trace;
    Return<int32_t> poked = P::poke(received);
    ASSERT_TRUE(poked.isOk());
    // The value comes from the caller's object, which shows that the wrapper forwards the answer
    // as well as the call.
    EXPECT_EQ(local->state.value, static_cast<int32_t>(poked));
    EXPECT_EQ(std::vector<std::string>{P::pokeCall}, local->state.calls);
    EXPECT_EQ((std::vector<std::string>{std::string("B:") + P::pokeSection, "E"}),
              trace.summaryOn(std::this_thread::get_id()));

    // A weak pointer watches the wrapper without keeping it alive. Both strong references, this
    // test's and the implementation's, must be dropped before promote() can show that no other
    // exists.
    const wp<Cb> weak(received);
    received.clear();
    P::forget(this->w.impl->state);
    EXPECT_EQ(nullptr, weak.promote()) << "nothing but the implementation kept the wrapper";
    // Destroying the wrapper released its hold on the caller's object, so the count is back to 2.
    EXPECT_EQ(refsBefore, local->getStrongCount());
}

TYPED_TEST(CallbackPreparation, ObjectThatCannotBeWrappedFailsTheCall) {
    using P = Prep<TypeParam>;
    const sp<typename P::FakeCb> local = new typename P::FakeCb();
    // Makes the factory answer null, which stands for an object that has no wrapper.
    host::seams().wrapPassthroughAnswersNull = true;
    host::TraceCapture trace;
    Return<void> r = this->call(local);
    const Status& status = ::android::hardware::details::statusOf(r);
    EXPECT_EQ(Status::EX_TRANSACTION_FAILED, status.exceptionCode());
    EXPECT_EQ("Cannot wrap passthrough interface.", status.exceptionMessage());
    // The failure must come before the implementation is reached, so it never sees a null in place
    // of a real object, and no result callback runs.
    EXPECT_EQ(0u, this->w.impl->state.callCount());
    EXPECT_EQ(0, this->cbCalls);
    // The failed call leaves a single report, yet its trace section is both begun and ended, so
    // the failure path must close the section before returning.
    EXPECT_EQ((std::vector<std::string>{std::string("8:") + P::method}), this->log.summary());
    EXPECT_EQ((std::vector<std::string>{std::string("B:") + P::section, "E"}),
              trace.summaryOn(std::this_thread::get_id()));
    // The caller's object is not called while wrapping it fails.
    EXPECT_TRUE(local->state.calls.empty());
}

}  // namespace
}  // namespace ptest
