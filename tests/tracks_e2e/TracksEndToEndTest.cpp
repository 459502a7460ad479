// The three tracks across two simulated processes: a service process registers a video, an audio
// and an image track, a client process finds each through getService and calls every method;
// the callback object the client passes to createMediaTrack reaches the service as a proxy, and
// every method the service calls on it reaches the client's object; encode carries descriptors
// that work on the service side. The stub factories are the ones the library enters at load.

#include <gtest/gtest.h>
#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <host/Seams.h>
#include <hwbinder/ProcessState.h>
#include <unistd.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "support/Calls.h"
#include "support/Describe.h"
#include "support/Descriptors.h"
#include "support/Fakes.h"
#include "support/Samples.h"

namespace {

using namespace ::wfdtest;
using ::android::OK;


// The service's tracks: encode notes the descriptors it is handed and writes through them while
// the request is alive.
template <typename Fake>
class ServiceTrack : public Fake {
  public:
    // These are bare numbers noted from the latest encode call, not owned descriptors. The service
    // frees the request once it has answered, so a test may compare them but must not write
    // through them or close them.
    int bufferFd = -1, sampleFd = -1;
    bool wroteBuffer = false, wroteSample = false;

    // Both writes happen inside the call because the handles belong to the request. The image
    // suite sends a sample with an empty handle, so each write is guarded by the sign of its
    // descriptor, and wroteSample then stays false.
    Return<int32_t> encode(int64_t id, const hidl_handle& b, const sampleInfo& s) override {
        bufferFd = b.getFd(0);
        sampleFd = s.buffer.getFd(0);
        if (bufferFd >= 0) wroteBuffer = write(bufferFd, "buffer", 6) == 6;
        if (sampleFd >= 0) wroteSample = write(sampleFd, "sample", 6) == 6;
        // The base fake still has to run: it supplies the answer, and the call count and text that
        // callFromClient compares.
        return Fake::encode(id, b, s);
    }
};
// Adds nothing to the fake, since the audio calls below include no encode for ServiceTrack to
// override.
struct ServiceAudioTrack : FakeWifiDisplaySessionAudioTrack {};

using wfdtest::openDescriptors;

// Holds both sides of the conversation in one address space. Objects are registered, looked up and
// called inside run() of the process they belong to, while the test body reads the fakes' state
// directly to see what arrived on the other side.
class TracksEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        host::resetSeams();
        host::resetServiceManager();
        // Set after resetSeams, so that the reset comes first and this value is the one in force
        // for the test.
        host::seams().serviceWaitMillis = 5000;
        // Pipe's constructor reports a failure only by leaving both ends at -1, so it is checked
        // here, before a handle is made from the write end.
        ASSERT_GE(pipe.writeEnd(), 0);
        service = host::Process::create("service");
        client = host::Process::create("client");
        video = new ServiceTrack<FakeWifiDisplaySessionVideoTrack>;
        audio = new ServiceAudioTrack;
        image = new ServiceTrack<FakeWifiDisplaySessionImageTrack>;
        // Gives the fakes answers that differ from the defaults, so a result that was never
        // carried back can't pass for a right one.
        for (FakeState* s : {&video->state, &audio->state, &image->state}) trackResults(*s);
        // The pool threads serve incoming calls while the test's own thread acts as the client;
        // false says that this thread won't join the pool. The size is configured before the pool
        // starts.
        service->run([&] {
            ::android::hardware::configureRpcThreadpool(4, false);
            ::android::hardware::ProcessState::self()->startThreadPool();
            // Inside the lambda a failed ASSERT returns from the lambda only; the set-up itself
            // goes on to the lookups below.
            ASSERT_EQ(OK, video->registerAsService("default"));
            ASSERT_EQ(OK, audio->registerAsService("default"));
            ASSERT_EQ(OK, image->registerAsService("default"));
        });
        videoCb = new FakeWifiDisplaySessionVideoTrackCb;
        audioCb = new FakeWifiDisplaySessionAudioTrackCb;
        imageCb = new FakeWifiDisplaySessionImageTrackCb;
        for (FakeState* s : {&videoCb->state, &audioCb->state, &imageCb->state}) trackResults(*s);
        // Replaces the value shared by trackResults with one per callback object, so an answer
        // from the wrong object shows. For example, trackPause on the video callback has to come
        // back as trackPause(101), not with 202 or 303.
        videoCb->state.value = 101;
        audioCb->state.value = 202;
        imageCb->state.value = 303;
        client->run([&] {
            videoProxy = IWifiDisplaySessionVideoTrack::getService("default");
            audioProxy = IWifiDisplaySessionAudioTrack::getService("default");
            imageProxy = IWifiDisplaySessionImageTrack::getService("default");
        });
        // A lookup that returned the fake itself would let the suites pass without crossing a
        // process boundary, so each result has to be remote. The null check comes first because
        // isRemote is called through the pointer.
        for (IBase* proxy : {static_cast<IBase*>(videoProxy.get()), static_cast<IBase*>(audioProxy.get()),
                             static_cast<IBase*>(imageProxy.get())}) {
            ASSERT_NE(nullptr, proxy);
            ASSERT_TRUE(proxy->isRemote());
        }
    }

    // References are dropped from the outside in: the client's proxies in the client, the callback
    // proxies kept by the service's fakes in the service, then the two processes, and the fakes
    // last. The first two steps need their process still alive to run in.
    void TearDown() override {
        client->run([&] {
            videoProxy.clear();
            audioProxy.clear();
            imageProxy.clear();
        });
        // The fakes keep the callback they got from createMediaTrack. In tests that passed none,
        // these pointers are null and clearing them does nothing.
        service->run([&] {
            video->state.videoCb.clear();
            audio->state.audioCb.clear();
            image->state.imageCb.clear();
        });
        service.reset();
        client.reset();
        video.clear();
        audio.clear();
        image.clear();
        host::resetServiceManager();
    }

    // Runs every call from the client and checks what the service's fake logged.
    template <typename I>
    void callFromClient(const std::vector<Call<I>>& calls, I& proxy, const FakeState& state) {
        for (const auto& call : calls) {
            SCOPED_TRACE(call.name);
            // Counted anew for each call: the text of the last call alone would still match if a
            // call were delivered twice, whereas the count must grow by exactly one.
            const size_t before = state.callCount();
            // make turns a transport failure into a text starting with "failed: ", so a broken
            // call shows up here as a mismatch that carries its own description.
            EXPECT_EQ(call.wantResults, client->run([&] { return call.make(proxy); }));
            EXPECT_EQ(before + 1, state.callCount());
            // Reading the log straight after the call relies on the call returning only when the
            // implementation has logged it. A one-way method would need a wait here.
            EXPECT_EQ(call.wantCall, state.lastCall());
        }
    }

    // Runs every call from the service on the callback object it holds, and checks what the
    // client's object logged.
    template <typename I>
    void callFromService(const std::vector<Call<I>>& calls, const sp<I>& held, const FakeState& state) {
        // Leaves this helper only, before held is dereferenced; the test that called it continues.
        ASSERT_NE(nullptr, held);
        EXPECT_TRUE(held->isRemote());
        for (const auto& call : calls) {
            SCOPED_TRACE(call.name);
            const size_t before = state.callCount();
            // The mirror image of callFromClient: the call is made as the service through its
            // proxy, and state belongs to the client's own callback object.
            EXPECT_EQ(call.wantResults, service->run([&] { return call.make(*held); }));
            EXPECT_EQ(before + 1, state.callCount());
            EXPECT_EQ(call.wantCall, state.lastCall());
        }
    }

    // createMediaTrack from the client with its callback object: the service logs it as remote.
    template <typename I, typename Cb>
    Call<I> createCall(const FakeState& s, uint64_t sessionId, uint64_t trackId, const sp<Cb>& cb) {
        // The expected results are spelled now, from the state as it stands, so the fake's i64
        // must be set before this and left alone until the call is made. The two results differ by
        // one, which exposes a swap.
        Call<I> c = callbackCall("createMediaTrack", &I::createMediaTrack, std::make_tuple(s.i64, s.i64 + 1), sessionId,
                                 trackId, cb);
        // callbackCall described the client's local object, but the service sees a proxy, so the
        // expected text is rebuilt without the callback argument.
        c.wantCall = describeCall("createMediaTrack", sessionId, trackId);
        // Inserts just before the closing parenthesis: for ids 1 and 2, "createMediaTrack(1, 2)"
        // becomes "createMediaTrack(1, 2, remote)".
        c.wantCall.insert(c.wantCall.size() - 1, ", remote");
        return c;
    }

    // Declared first and therefore destroyed last, after the other members of the fixture. Handles
    // carry duplicates of its write end, so closing them leaves the pipe usable.
    Pipe pipe;
    std::shared_ptr<host::Process> service;
    std::shared_ptr<host::Process> client;
    sp<ServiceTrack<FakeWifiDisplaySessionVideoTrack>> video;
    sp<ServiceAudioTrack> audio;
    sp<ServiceTrack<FakeWifiDisplaySessionImageTrack>> image;
    sp<FakeWifiDisplaySessionVideoTrackCb> videoCb;
    sp<FakeWifiDisplaySessionAudioTrackCb> audioCb;
    sp<FakeWifiDisplaySessionImageTrackCb> imageCb;
    // Filled and cleared inside client->run, so that they are taken and released as the client.
    sp<IWifiDisplaySessionVideoTrack> videoProxy;
    sp<IWifiDisplaySessionAudioTrack> audioProxy;
    sp<IWifiDisplaySessionImageTrack> imageProxy;
};

TEST_F(TracksEndToEnd, EveryVideoTrackMethodReachesTheServiceAndAnswers) {
    using I = IWifiDisplaySessionVideoTrack;
    const FakeState& s = video->state;
    // The session id has its top bit set and the encode id is negative, so a narrowed or wrongly
    // signed integer would show. The expected text is made from the client's handles while the
    // service logs its own duplicates, so the two match only as long as describeCall doesn't spell
    // descriptor numbers.
    callFromClient<I>({createCall<I>(s, 0x8000000000000001ULL, 2, videoCb),
                       valueCall("encode", &I::encode, s.value, int64_t{-3}, ownedHandle({pipe.writeEnd()}, {4, 5}),
                                 sampleOf(ownedHandle({pipe.writeEnd()}, {6}))),
                       callbackCall("getTrackInfo", &I::getTrackInfo, std::make_tuple(s.i32, s.media), int64_t{7}),
                       voidCall("destroyMediaTrack", &I::destroyMediaTrack, int64_t{8})},
                      *videoProxy, s);
    // Equals the number of calls listed above, so it has to change along with the list.
    EXPECT_EQ(4u, s.callCount());
}

TEST_F(TracksEndToEnd, EveryAudioTrackMethodReachesTheServiceAndAnswers) {
    using I = IWifiDisplaySessionAudioTrack;
    const FakeState& s = audio->state;
    // The track id is the largest 64-bit value. setProxyAvailability is sent with true and with
    // false, since one of them alone would also pass if the flag were fixed on the way.
    callFromClient<I>({createCall<I>(s, 11, 0xffffffffffffffffULL, audioCb),
                       callbackCall("getTrackInfo", &I::getTrackInfo, std::make_tuple(s.i32, s.media), int64_t{12}),
                       voidCall("setProxyInvalid", &I::setProxyInvalid, int64_t{13}),
                       voidCall("setProxyAvailability", &I::setProxyAvailability, int64_t{14}, true),
                       voidCall("setProxyAvailability", &I::setProxyAvailability, int64_t{15}, false),
                       voidCall("destroyMediaTrack", &I::destroyMediaTrack, int64_t{16})},
                      *audioProxy, s);
    EXPECT_EQ(6u, s.callCount());
}

TEST_F(TracksEndToEnd, EveryImageTrackMethodReachesTheServiceAndAnswers) {
    using I = IWifiDisplaySessionImageTrack;
    const FakeState& s = image->state;
    // Covers the handle shapes the video test leaves out: a buffer with a descriptor but no
    // integers, and a sample whose handle is empty.
    callFromClient<I>({createCall<I>(s, 21, 22, imageCb),
                       valueCall("encode", &I::encode, s.value, int64_t{23}, ownedHandle({pipe.writeEnd()}, {}),
                                 sampleOf(hidl_handle())),
                       callbackCall("getTrackInfo", &I::getTrackInfo, std::make_tuple(s.i32, s.media), int64_t{24}),
                       valueCall("clearOverlays", &I::clearOverlays, s.value, int64_t{25}),
                       voidCall("destroyMediaTrack", &I::destroyMediaTrack, int64_t{26})},
                      *imageProxy, s);
    EXPECT_EQ(5u, s.callCount());
}

// A track created without a callback object: the service gets null, not a proxy.
TEST_F(TracksEndToEnd, CreateWithoutACallbackObject) {
    using I = IWifiDisplaySessionAudioTrack;
    // Built without createCall, which would expect ", remote". A null pointer reads the same on
    // both sides, so callbackCall's own expectation holds.
    Call<I> c =
        callbackCall("createMediaTrack", &I::createMediaTrack, std::make_tuple(audio->state.i64, audio->state.i64 + 1),
                     uint64_t{1}, uint64_t{2}, sp<IWifiDisplaySessionAudioTrackCb>());
    callFromClient<I>({c}, *audioProxy, audio->state);
    // Spelled as a literal, so this check doesn't rest on describeCall producing both sides of the
    // comparison.
    EXPECT_EQ("createMediaTrack(1, 2, null)", audio->state.lastCall());
    EXPECT_EQ(nullptr, audio->state.audioCb);
}

TEST_F(TracksEndToEnd, ServiceCallsEveryMethodOfTheVideoCallback) {
    using C = IWifiDisplaySessionVideoTrackCb;
    // The callback can be reached only after this call: it hands the client's object over, and the
    // service's fake keeps the proxy it receives.
    callFromClient<IWifiDisplaySessionVideoTrack>(
        {createCall<IWifiDisplaySessionVideoTrack>(video->state, 1, 2, videoCb)}, *videoProxy, video->state);
    sp<C> held = video->state.videoCb;
    // isRemote alone wouldn't tell which class was built; the cast shows that the proxy is of this
    // interface's own type.
    EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySessionVideoTrackCb*>(held.get()));
    const int32_t v = videoCb->state.value;
    callFromService<C>(
        {valueCall("setFreeBuffer", &C::setFreeBuffer, v, int64_t{31}, int64_t{-32}),
         valueCall("trackInfoUpdated", &C::trackInfoUpdated, v, int64_t{33}, sampleVideo()),
         valueCall("trackPause", &C::trackPause, v, int64_t{34}),
         valueCall("trackResume", &C::trackResume, v, int64_t{35}),
         valueCall("trackStart", &C::trackStart, v, int64_t{36}), valueCall("trackStop", &C::trackStop, v, int64_t{37}),
         valueCall("resetFrameSkip", &C::resetFrameSkip, v, int64_t{38})},
        held, videoCb->state);
    EXPECT_EQ(7u, videoCb->state.callCount());
    // The local pointer is a second reference beside the one in the fake's state. It is released
    // here as the service, since otherwise its destructor would run in the test body, outside
    // either process.
    service->run([&] { held.clear(); });
}

TEST_F(TracksEndToEnd, ServiceCallsEveryMethodOfTheAudioCallback) {
    using C = IWifiDisplaySessionAudioTrackCb;
    callFromClient<IWifiDisplaySessionAudioTrack>(
        {createCall<IWifiDisplaySessionAudioTrack>(audio->state, 1, 2, audioCb)}, *audioProxy, audio->state);
    sp<C> held = audio->state.audioCb;
    EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySessionAudioTrackCb*>(held.get()));
    const int32_t v = audioCb->state.value;
    // Here v is 202, the audio object's own value. Each call has a different id, so a call that
    // arrived with another's argument would not match.
    callFromService<C>({valueCall("trackInfoUpdated", &C::trackInfoUpdated, v, int64_t{41}, sampleMedia()),
                        valueCall("pause", &C::pause, v, int64_t{42}), valueCall("resume", &C::resume, v, int64_t{43}),
                        valueCall("start", &C::start, v, int64_t{44}), valueCall("stop", &C::stop, v, int64_t{45}),
                        valueCall("audioProxyClosed", &C::audioProxyClosed, v, int64_t{46}),
                        valueCall("isProxyAvailable", &C::isProxyAvailable, v, int64_t{47})},
                       held, audioCb->state);
    EXPECT_EQ(7u, audioCb->state.callCount());
    service->run([&] { held.clear(); });
}

TEST_F(TracksEndToEnd, ServiceCallsEveryMethodOfTheImageCallback) {
    using C = IWifiDisplaySessionImageTrackCb;
    callFromClient<IWifiDisplaySessionImageTrack>(
        {createCall<IWifiDisplaySessionImageTrack>(image->state, 1, 2, imageCb)}, *imageProxy, image->state);
    sp<C> held = image->state.imageCb;
    EXPECT_NE(nullptr, dynamic_cast<BpHwWifiDisplaySessionImageTrackCb*>(held.get()));
    const int32_t v = imageCb->state.value;
    // The buffer call takes two ids, 51 and 52, which differ so that swapped arguments would show.
    callFromService<C>({valueCall("setFreeBuffer", &C::setFreeBuffer, v, int64_t{51}, int64_t{52}),
                        valueCall("trackInfoUpdated", &C::trackInfoUpdated, v, int64_t{53}, sampleImage()),
                        valueCall("trackPause", &C::trackPause, v, int64_t{54}),
                        valueCall("trackResume", &C::trackResume, v, int64_t{55}),
                        valueCall("trackStart", &C::trackStart, v, int64_t{56}),
                        valueCall("trackStop", &C::trackStop, v, int64_t{57})},
                       held, imageCb->state);
    EXPECT_EQ(6u, imageCb->state.callCount());
    service->run([&] { held.clear(); });
}

// The descriptors of encode's handles reach the service as duplicates of its own that write into
// the client's pipe; once the call is over none of them stays open.
TEST_F(TracksEndToEnd, EncodeCarriesWorkingDescriptors) {
    // Taken after the set-up, so the pipe and whatever the processes already hold open count on
    // both sides of the comparison.
    const size_t before = openDescriptors();
    auto answer = [](Return<int32_t> r) {
        return r.isOk() ? std::to_string(static_cast<int32_t>(r)) : r.description();
    };
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "video" : "image");
        {
            // The inner block ends the life of these two handles, which own one duplicate each.
            // They must be closed before the final count, yet stay open during the comparisons
            // below, so that their numbers can't be reused by the service.
            const hidl_handle buffer = ownedHandle({pipe.writeEnd()}, {1});
            const sampleInfo sample = sampleOf(ownedHandle({pipe.writeEnd()}, {2}));
            const std::string got = client->run([&] {
                return answer(which == 0 ? videoProxy->encode(5, buffer, sample)
                                         : imageProxy->encode(5, buffer, sample));
            });
            EXPECT_EQ(std::to_string(which == 0 ? video->state.value : image->state.value), got);
            const int bufferFd = which == 0 ? video->bufferFd : image->bufferFd;
            const int sampleFd = which == 0 ? video->sampleFd : image->sampleFd;
            // Fatal, because a value of -1 would differ from the open descriptors below and let
            // those checks pass without proving anything.
            ASSERT_GE(bufferFd, 0);
            ASSERT_GE(sampleFd, 0);
            for (int fd : {bufferFd, sampleFd}) {
                // The simulated processes share one descriptor table, so a different number means
                // a separate descriptor: neither the pipe's own end nor the client's duplicate.
                EXPECT_NE(pipe.writeEnd(), fd);
                EXPECT_NE(buffer.getFd(0), fd);
                EXPECT_NE(sample.buffer.getFd(0), fd);
            }
            EXPECT_TRUE(which == 0 ? video->wroteBuffer && video->wroteSample
                                   : image->wroteBuffer && image->wroteSample);
            // encode writes through the buffer before the sample, which fixes the order of the
            // text. Draining also empties the pipe, so the image round doesn't read what the video
            // round wrote.
            EXPECT_EQ("buffersample", pipe.drain());
        }
    }
    // The service frees its request after the reply has gone: wait for that, within bounds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the exact count rather than for a drop below some limit, and gives up after five
    // seconds.
    while (openDescriptors() != before && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Counts once more after the loop, so a wait that timed out fails here and prints both
    // numbers.
    EXPECT_EQ(before, openDescriptors());
}

}  // namespace
