// The session across two simulated processes: a service process registers its session, a client
// process finds it and calls every method; the callback object the client passes to
// createSession is called back from the service, also while the client waits in createSession;
// the client hears of the service's death.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <host/Seams.h>
#include <hwbinder/ProcessState.h>

#include "support/Calls.h"
#include "support/Describe.h"
#include "support/Factories.h"
#include "support/Fakes.h"
#include "support/Samples.h"

namespace {

using namespace ::wfdtest;
using ::android::OK;
using ::android::wp;
using ::android::hardware::hidl_death_recipient;
using ::android::hidl::base::V1_0::IBase;


// Expected results are taken from the state when the table is built, so the state must have its
// final values by then. The instance ids run from 1002 to 1028 without a repeat, so a call that
// reached the wrong method or carried another row's id would not match. An integer with its top
// bit set and an empty vector cover values that a wrong width or length would spoil.
std::vector<Call<IWifiDisplaySession>> sessionCalls(const FakeState& s) {
    using I = IWifiDisplaySession;
    // The valueCall rows share this one answer and are told apart by the recorded call. The
    // callbackCall rows expect a tuple instead; getSessionResolution uses i32, i32 + 1 and i32 +
    // 2, so swapped results would show.
    const int32_t v = s.value;
    // createSession is called on its own, with a callback object.
    return {
        valueCall("start", &I::start, v, int64_t{1002}),
        valueCall("stop", &I::stop, v, int64_t{1003}),
        valueCall("play", &I::play, v, int64_t{1004}),
        valueCall("pause", &I::pause, v, int64_t{1005}),
        valueCall("standby", &I::standby, v, int64_t{1006}),
        valueCall("teardown", &I::teardown, v, int64_t{1007}, false),
        valueCall("setRtpTransportType", &I::setRtpTransportType, v, int64_t{1008}, int32_t{2}),
        valueCall("queryTCPSupport", &I::queryTCPSupport, v, int64_t{1009}),
        valueCall("setDecoderLatencyValue", &I::setDecoderLatencyValue, v, int64_t{1010}, int32_t{120}),
        valueCall("tcpPlaybackControlCmd", &I::tcpPlaybackControlCmd, v, int64_t{1011}, int32_t{3}, int32_t{-4}),
        valueCall("negotiateRtpTransportType", &I::negotiateRtpTransportType, v, int64_t{1012}, int32_t{1},
                  int32_t{200}, int32_t{19000}),
        valueCall("executeRuntimeCmd", &I::executeRuntimeCmd, v, int64_t{1013},
                  WFDRuntimeCommands::WFD_SESSION_CMD_ENABLE_BITRATE_ADAPT),
        callbackCall("getConfigItems", &I::getConfigItems, std::make_tuple(s.i32, s.strings), int64_t{1014}),
        valueCall("enableUIBCSession", &I::enableUIBCSession, v, int64_t{1015}, int32_t{5}),
        valueCall("disableUIBCSession", &I::disableUIBCSession, v, int64_t{1016}, int32_t{6}),
        valueCall("setUIBCSession", &I::setUIBCSession, v, int64_t{1017}, int32_t{7}),
        valueCall("startUIBCDataPath", &I::startUIBCDataPath, v, int64_t{1018}),
        valueCall("stopUIBCDataPath", &I::stopUIBCDataPath, v, int64_t{1019}),
        valueCall("setAVMode", &I::setAVMode, v, int64_t{1020}, int32_t{2}),
        valueCall("sendAvFormatChange", &I::sendAvFormatChange, v, int64_t{1021}, int32_t{1}, int32_t{2}, int32_t{3},
                  int32_t{4}, uint64_t{0x8000000000000001ULL}, hidl_vec<int32_t>{1920, 1080, 60}),
        valueCall("setBitrateValue", &I::setBitrateValue, v, int64_t{1022}, int32_t{8000000}),
        valueCall("setSessionResolution", &I::setSessionResolution, v, int64_t{1023}, int32_t{1}, uint64_t{0x20},
                  hidl_vec<int32_t>{}),
        callbackCall("getSessionResolution", &I::getSessionResolution, std::make_tuple(s.i32, s.i32 + 1, s.i32 + 2),
                     int64_t{1024}),
        callbackCall("getCommonResolutionBitmap", &I::getCommonResolutionBitmap, std::make_tuple(s.i32, s.u64s),
                     int64_t{1025}),
        callbackCall("getNegotiatedResolutionBitmap", &I::getNegotiatedResolutionBitmap,
                     std::make_tuple(s.i32, s.u64s), int64_t{1026}),
        valueCall("sendIDRRequest", &I::sendIDRRequest, v, int64_t{1027}),
        valueCall("destroysession", &I::destroysession, v, int64_t{1028}),
    };
}

std::vector<Call<IWifiDisplaySessionCb>> callbackCalls(const FakeState& s) {
    using I = IWifiDisplaySessionCb;
    // Here the state is that of the client's callback object, so this is the answer the service
    // should receive. The arguments include an empty string between two others and a byte of 255,
    // which would turn negative if it were read as signed.
    const int32_t v = s.value;
    return {
        valueCall("notify", &I::notify, v, int64_t{-9}, hidl_string("SESSION_STARTED"),
                  hidl_vec<hidl_string>{"reason=user", "", "rtsp=M5"}),
        valueCall("notifyMediaTrackCreated", &I::notifyMediaTrackCreated, v, uint64_t{0xfedcba9876543210ULL},
                  uint64_t{3}, WFDMediaTrackType::AUDIO),
        valueCall("notifyMediaTrackDeleted", &I::notifyMediaTrackDeleted, v, uint64_t{41}, uint64_t{42}),
        valueCall("notifyUIBCGenericEvent", &I::notifyUIBCGenericEvent, v, sampleEvent(), int64_t{1004}),
        valueCall("notifyUIBCHIDEvent", &I::notifyUIBCHIDEvent, v, hidl_vec<uint8_t>{0x05, 0x01, 0x09},
                  uint8_t{1}, uint8_t{255}),
    };
}

// The service's session. From inside createSession it may call the callback it was given,
// while the client is still waiting for createSession to return.
class ServiceSession : public FakeWifiDisplaySession {
  public:
    // Off by default, because a nested notify adds to the client's call count and replaces its
    // last call.
    bool notifyFromCreate = false;
    // Holds the number the client answered as text, or a text starting with "failed", so one
    // comparison covers both the transport and the value.
    std::string nestedAnswer;

    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& local,
                               const deviceInfo& peer, createSession_cb _hidl_cb) override {
        if (notifyFromCreate && cb != nullptr) {
            // This blocks the service thread until the client answers, and the client is itself
            // blocked in createSession. It can only finish if the client serves incoming calls
            // while it waits for its reply. Sending the local device's ipAddress shows that the
            // arguments had arrived intact by then.
            Return<int32_t> r = cb->notify(instanceId, "NESTED", hidl_vec<hidl_string>{local.ipAddress});
            // The result is converted only after isOk, since a failed Return has no value to give.
            nestedAnswer = r.isOk() ? std::to_string(static_cast<int32_t>(r)) : "failed: " + r.description();
        }
        // The fake records the call and sends the reply, so it runs after the nested call; the
        // other way round the order under test would be lost.
        return FakeWifiDisplaySession::createSession(cb, instanceId, local, peer, _hidl_cb);
    }
};

class DeathWatch : public hidl_death_recipient {
  public:
    // May run on a different thread from the one that waits, hence the lock and the wake-up.
    // Cookies are collected, not just flagged, so that a second notice would be visible.
    void serviceDied(uint64_t cookie, const wp<IBase>&) override {
        std::lock_guard<std::mutex> guard(lock);
        cookies.push_back(cookie);
        told.notify_all();
    }
    bool waitForNotice(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> guard(lock);
        // The condition is tested before sleeping, so a notice that came before the wait is not
        // missed, and an idle wake-up does not end it. False means the limit passed without a
        // notice.
        return told.wait_for(guard, limit, [&] { return !cookies.empty(); });
    }
    // Guards cookies; a test that reads them directly has to take it too.
    std::mutex lock;
    std::condition_variable told;
    std::vector<uint64_t> cookies;
};

class SessionEndToEnd : public ::testing::Test {
  protected:
    // The order matters: stub factories and a clean registry come first, then the service
    // registers, and only then does the client look it up. The two fakes stay reachable from the
    // test, which reads their state directly while the calls themselves go through the processes.
    void SetUp() override {
        registerAllStubFactories();
        host::resetSeams();
        host::resetServiceManager();
        // An upper bound for a look-up. The service is registered before the client asks, so the
        // time is used up only when something goes wrong.
        host::seams().serviceWaitMillis = 5000;
        service = host::Process::create("service");
        client = host::Process::create("client");
        impl = new ServiceSession;
        distinctResults(impl->state);
        // The pool is sized before it is started, and the service is registered after that, so
        // threads are ready before a client can find it. The argument false says that the calling
        // thread will not join the pool.
        service->run([&] {
            ::android::hardware::configureRpcThreadpool(4, false);
            ::android::hardware::ProcessState::self()->startThreadPool();
            // A failure here ends only the lambda; SetUp then stops at the check of session below.
            ASSERT_EQ(OK, impl->registerAsService("default"));
        });
        clientCb = new FakeWifiDisplaySessionCb;
        distinctResults(clientCb->state);
        // Replaces the value set by distinctResults with a fixed number that the nested-call test
        // can look for as text.
        clientCb->state.value = 31337;
        // Looked up as the client, so the proxy belongs to the client process and has to be used
        // and released there.
        session = client->run([] { return IWifiDisplaySession::getService("default"); });
        ASSERT_NE(nullptr, session);
        ASSERT_TRUE(session->isRemote());
    }

    void TearDown() override {
        // Each proxy is released inside the process that holds it, session in the client and the
        // stored callback in the service, and both before the process objects go away.
        client->run([&] { session.clear(); });
        service->run([&] { impl->state.sessionCb.clear(); });
        service.reset();
        client.reset();
        impl.clear();
        host::resetServiceManager();
    }

    // createSession from the client with its callback object; the results as _hidl_cb got them.
    std::string createSession(int64_t instanceId) {
        return client->run([&] {
            // Stays as it is if the call succeeds but the result callback never runs, which keeps
            // that case apart from a failed call and from a real answer.
            std::string got = "not called";
            Return<void> r = session->createSession(
                clientCb, instanceId, sampleDevice("192.0.2.1", "02:00:00:00:00:01", 7236),
                sampleDevice("192.0.2.200", "02:00:00:00:00:fe", 554), [&](int32_t status, int64_t id) {
                    got = describeCall("createSession", status, id);
                    // Taken at the moment the results arrive: 1 means the nested notify came
                    // first, 0 that there was none before the reply.
                    calledBackBeforeReply = clientCb->state.callCount();
                });
            return r.isOk() ? got : "failed: " + r.description();
        });
    }
    // Repeats the devices that createSession sends, so the two have to be changed together. The
    // word "remote" is expected because the service must see the client's callback as a proxy.
    std::string wantCreateCall(int64_t instanceId) const {
        return "createSession(remote, " + describe(instanceId) + ", " +
               describe(sampleDevice("192.0.2.1", "02:00:00:00:00:01", 7236)) + ", " +
               describe(sampleDevice("192.0.2.200", "02:00:00:00:00:fe", 554)) + ")";
    }

    std::shared_ptr<host::Process> service;
    std::shared_ptr<host::Process> client;
    sp<ServiceSession> impl;
    sp<FakeWifiDisplaySessionCb> clientCb;
    sp<IWifiDisplaySession> session;
    size_t calledBackBeforeReply = 0;
};

TEST_F(SessionEndToEnd, EveryMethodReachesTheServiceAndAnswers) {
    EXPECT_EQ(describeCall("createSession", impl->state.i32, impl->state.i64), createSession(-77));
    EXPECT_EQ(wantCreateCall(-77), impl->state.lastCall());

    // Built after createSession and before the loop; the rows leave that call out because it needs
    // a callback object.
    for (const auto& call : sessionCalls(impl->state)) {
        SCOPED_TRACE(call.name);
        const size_t before = impl->state.callCount();
        EXPECT_EQ(call.wantResults, client->run([&] { return call.make(*session); }));
        // Exactly one more call, so neither a lost nor a doubled delivery goes unnoticed.
        EXPECT_EQ(before + 1, impl->state.callCount());
        EXPECT_EQ(call.wantCall, impl->state.lastCall());
    }
    // One createSession and the 27 rows of the table.
    EXPECT_EQ(28u, impl->state.callCount());
}

TEST_F(SessionEndToEnd, ServiceCallsTheClientsCallbackObject) {
    ASSERT_EQ(describeCall("createSession", impl->state.i32, impl->state.i64), createSession(5));
    // A second reference to the proxy that the service stored, usable for the calls below only
    // inside the service process.
    sp<IWifiDisplaySessionCb> held = impl->state.sessionCb;
    ASSERT_NE(nullptr, held);
    EXPECT_EQ("remote", describe(held));

    for (const auto& call : callbackCalls(clientCb->state)) {
        SCOPED_TRACE(call.name);
        const size_t before = clientCb->state.callCount();
        EXPECT_EQ(call.wantResults, service->run([&] { return call.make(*held); }));
        EXPECT_EQ(before + 1, clientCb->state.callCount());
        EXPECT_EQ(call.wantCall, clientCb->state.lastCall());
    }
    // The local reference is dropped in the service as well; left to the end of the test it would
    // be released outside that process.
    service->run([&] { held.clear(); });
}

TEST_F(SessionEndToEnd, CallbackFromInsideCreateSessionWhileTheClientWaits) {
    impl->notifyFromCreate = true;
    EXPECT_EQ(describeCall("createSession", impl->state.i32, impl->state.i64), createSession(9));
    // The client's answer made it back into the still running createSession.
    EXPECT_EQ("31337", impl->nestedAnswer);
    EXPECT_EQ(1u, calledBackBeforeReply) << "the nested call arrived before the reply";
    EXPECT_EQ(describeCall("notify", int64_t{9}, hidl_string("NESTED"), hidl_vec<hidl_string>{"192.0.2.1"}),
              clientCb->state.lastCall());
    EXPECT_EQ(wantCreateCall(9), impl->state.lastCall());
}

// The same callback object sent twice reaches the service as the same remote object.
TEST_F(SessionEndToEnd, CallbackObjectSentTwiceIsOneRemoteObject) {
    ASSERT_EQ(describeCall("createSession", impl->state.i32, impl->state.i64), createSession(1));
    // Kept now, because the next createSession overwrites the stored callback.
    sp<IWifiDisplaySessionCb> first = impl->state.sessionCb;
    ASSERT_EQ(describeCall("createSession", impl->state.i32, impl->state.i64), createSession(2));
    sp<IWifiDisplaySessionCb> second = impl->state.sessionCb;
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    service->run([&] {
        // The service may hold two proxies, so sameness is judged by the binder underneath.
        EXPECT_EQ(::android::hardware::getOrCreateCachedBinder(first.get()),
                  ::android::hardware::getOrCreateCachedBinder(second.get()));
        first.clear();
        second.clear();
    });
}

TEST_F(SessionEndToEnd, ClientIsToldWhenTheServiceDies) {
    sp<DeathWatch> watch = new DeathWatch;
    // The link is made through the client's proxy. The cookie is an arbitrary number that has to
    // come back unchanged in serviceDied.
    client->run([&] { ASSERT_TRUE(session->linkToDeath(watch, 0xC0FFEE).withDefault(false)); });
    service->kill();
    ASSERT_TRUE(watch->waitForNotice(std::chrono::seconds(5)));
    {
        std::lock_guard<std::mutex> guard(watch->lock);
        // Exactly one notice, with the cookie given at linking.
        EXPECT_EQ((std::vector<uint64_t>{0xC0FFEE}), watch->cookies);
    }
    client->run([&] {
        // A call through the old proxy returns with a dead-object error and does not wait for a
        // service that is gone.
        Return<int32_t> after = session->start(1);
        EXPECT_FALSE(after.isOk());
        EXPECT_TRUE(after.isDeadObject()) << after.description();
    });
}

}  // namespace
