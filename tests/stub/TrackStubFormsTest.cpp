// What only the track stubs have, for each of the three tracks: the forms the callback object of
// createMediaTrack arrives in, the result callbacks of createMediaTrack and getTrackInfo that must
// run exactly once (under the track's log tag), the native handles of encode (null, or real
// descriptors that the implementation can use and that nobody leaks), and a failed void call.

#include <dirent.h>
#include <hidl/HidlTransportSupport.h>
#include <hidl/Status.h>
#include <host/Process.h>
#include <host/Seams.h>
#include <hwbinder/ProcessState.h>
#include <unistd.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include <cstring>
#include <regex>

#include "TrackCases.h"
#include "support/ParcelUtil.h"

namespace stubtest {
namespace {

using ::android::hardware::IBinder;
using ::android::hardware::Status;

// ---- The three tracks ------------------------------------------------------------------------

struct VideoKind {
    using Track = IWifiDisplaySessionVideoTrack;
    using Fake = FakeWifiDisplaySessionVideoTrack;
    using Stub = BnHwWifiDisplaySessionVideoTrack;
    using Cb = IWifiDisplaySessionVideoTrackCb;
    using FakeCb = FakeWifiDisplaySessionVideoTrackCb;
    using CbProxy = BpHwWifiDisplaySessionVideoTrackCb;
    // The implementation's log lines start with this tag. The death test puts ": " and the message
    // after it, so each kind proves that its own stub is the one that reports.
    static constexpr const char* tag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionVideoTrack";
    static std::vector<Case> cases(const FakeState& s, int fd) { return videoTrackCases(s, fd); }
    // Returns the fake's own member by reference, so a test can both look at the stored callback
    // and release it there.
    static sp<Cb>& kept(FakeState& s) { return s.videoCb; }
    static Return<int32_t> poke(Cb& cb) { return cb.trackStart(77); }
    // The text that FakeCb records for the call made by poke. The two must change together,
    // because the proxy test compares them.
    static constexpr const char* poked = "trackStart(77)";
};
struct AudioKind {
    using Track = IWifiDisplaySessionAudioTrack;
    using Fake = FakeWifiDisplaySessionAudioTrack;
    using Stub = BnHwWifiDisplaySessionAudioTrack;
    using Cb = IWifiDisplaySessionAudioTrackCb;
    using FakeCb = FakeWifiDisplaySessionAudioTrackCb;
    using CbProxy = BpHwWifiDisplaySessionAudioTrackCb;
    static constexpr const char* tag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionAudioTrack";
    // The descriptor goes unused here: the audio table is built from the fake's state alone.
    static std::vector<Case> cases(const FakeState& s, int) { return audioTrackCases(s); }
    static sp<Cb>& kept(FakeState& s) { return s.audioCb; }
    static Return<int32_t> poke(Cb& cb) { return cb.start(77); }
    static constexpr const char* poked = "start(77)";
};
struct ImageKind {
    using Track = IWifiDisplaySessionImageTrack;
    using Fake = FakeWifiDisplaySessionImageTrack;
    using Stub = BnHwWifiDisplaySessionImageTrack;
    using Cb = IWifiDisplaySessionImageTrackCb;
    using FakeCb = FakeWifiDisplaySessionImageTrackCb;
    using CbProxy = BpHwWifiDisplaySessionImageTrackCb;
    static constexpr const char* tag = "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionImageTrack";
    static std::vector<Case> cases(const FakeState& s, int fd) { return imageTrackCases(s, fd); }
    static sp<Cb>& kept(FakeState& s) { return s.imageCb; }
    static Return<int32_t> poke(Cb& cb) { return cb.trackStart(77); }
    static constexpr const char* poked = "trackStart(77)";
};

// Gives the typed suites readable name suffixes instead of 0, 1 and 2. The last branch is the
// fallback, so a new kind needs its own line or it would also be listed as Image.
struct KindNames {
    template <typename K>
    static std::string GetName(int) {
        if (std::is_same_v<K, VideoKind>) return "Video";
        if (std::is_same_v<K, AudioKind>) return "Audio";
        return "Image";
    }
};

// The text as a regular expression that matches it literally.
std::string literally(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    // In the replacement, $& stands for the matched character and the backslash before it is plain
    // text, so "1.0" becomes "1\.0" and the dot no longer matches any character.
    return std::regex_replace(text, special, R"(\$&)");
}

// Holds one fake, the stub that wraps it and the table of cases whose expected values come from
// the fake's state. Tests steer the handler through impl->state and read back there what reached
// the implementation.
template <typename K>
class TrackStub : public ::testing::Test {
  protected:
    // The order matters: the results are put into the state before the table is built from that
    // same state, and the pipe must be open because the table takes its write end.
    void SetUp() override {
        host::resetSeams();
        ASSERT_GE(pipe.writeEnd(), 0);
        impl = new typename K::Fake;
        trackResults(impl->state);
        stub = new typename K::Stub(impl);
        cases = K::cases(impl->state, pipe.writeEnd());
    }
    // Trace tags are set through a free function and are not part of the fixture, so they are
    // cleared here lest they carry over into the next test.
    void TearDown() override { host::setTraceTags(0); }

    // createMediaTrack(1, 2, the callback binder given), received here; the reply
    // holds the OK status and the fake's two values.
    void createWith(const sp<IBinder>& callback) {
        // The request is written by hand, in the order the handler reads it, because the binder
        // differs from test to test while the table has one fixed sample. A failed ASSERT here
        // leaves only this helper; the calling test goes on.
        Parcel written;
        ASSERT_EQ(OK, written.writeInterfaceToken(K::Track::descriptor));
        ASSERT_EQ(OK, written.writeUint64(1));
        ASSERT_EQ(OK, written.writeUint64(2));
        ASSERT_EQ(OK, written.writeStrongBinder(callback));
        Parcel data;
        // The translation turns each binder into what this process would see: its own object if it
        // lives here, a proxy if it lives in another process. The local and remote tests both rest
        // on this step.
        flattened(written).receive(&data, [](const sp<IBinder>& b) { return host::Process::current().translate(b); });
        Parcel reply;
        int handed = 0;
        // The lambda only counts. The handler has to hand its reply over exactly once, and the
        // content is checked afterwards from the parcel.
        ASSERT_EQ(OK, named(cases, "createMediaTrack").handler(stub.get(), data, &reply, [&](Parcel&) { ++handed; }));
        EXPECT_EQ(1, handed);
        Parcel received;
        // The reply is moved into a second parcel so that it is read the way a client would get
        // it, status first.
        transfer(reply, &received);
        Status status;
        ASSERT_EQ(OK, ::android::hardware::readFromParcel(&status, received));
        EXPECT_TRUE(status.isOk());
        int64_t first = 0, second = 0;
        EXPECT_EQ(OK, received.readInt64(&first));
        EXPECT_EQ(OK, received.readInt64(&second));
        EXPECT_EQ(impl->state.i64, first);
        // The second value is one more than the first, so swapped or repeated results would show
        // up.
        EXPECT_EQ(impl->state.i64 + 1, second);
        EXPECT_EQ(0u, received.dataAvail());
    }

    Pipe pipe;
    sp<typename K::Fake> impl;
    sp<typename K::Stub> stub;
    std::vector<Case> cases;
};

using Kinds = ::testing::Types<VideoKind, AudioKind, ImageKind>;
TYPED_TEST_SUITE(TrackStub, Kinds, KindNames);

// ---- The callback object of createMediaTrack -------------------------------------------------

TYPED_TEST(TrackStub, NullCallbackBinderGivesANullObject) {
    this->createWith(nullptr);
    EXPECT_EQ(nullptr, TypeParam::kept(this->impl->state));
    EXPECT_EQ("createMediaTrack(1, 2, null)", this->impl->state.lastCall());
}

// A binder of another process becomes a new proxy of the callback interface, which reaches the
// object in that process.
TYPED_TEST(TrackStub, CallbackBinderOfAnotherProcessGivesAProxyToIt) {
    std::shared_ptr<host::Process> client = host::Process::create("client");
    // The client needs a running thread to serve the call that poke makes into it later on.
    client->state()->startThreadPool();
    sp<typename TypeParam::FakeCb> theirs = new typename TypeParam::FakeCb;
    theirs->state.value = 4242;
    // The binder is created inside run so that it belongs to the client process. Created outside,
    // it would be a local object and the test would see no proxy.
    sp<IBinder> binder = client->run([&] { return ::android::hardware::getOrCreateCachedBinder(theirs.get()); });
    ASSERT_NE(nullptr, binder);
    this->createWith(binder);

    sp<typename TypeParam::Cb>& kept = TypeParam::kept(this->impl->state);
    ASSERT_NE(nullptr, kept);
    EXPECT_TRUE(kept->isRemote());
    // isRemote alone would not show the class, so the cast checks that the stub built the proxy of
    // this very callback interface.
    EXPECT_NE(nullptr, dynamic_cast<typename TypeParam::CbProxy*>(kept.get()));
    EXPECT_EQ("createMediaTrack(1, 2, remote)", this->impl->state.lastCall());
    // A full round trip: the argument 77 must reach the client's fake, and its value 4242 must
    // come back through the proxy.
    Return<int32_t> answer = TypeParam::poke(*kept);
    ASSERT_TRUE(answer.isOk()) << answer.description();
    EXPECT_EQ(4242, static_cast<int32_t>(answer));
    EXPECT_EQ(TypeParam::poked, theirs->state.lastCall());
    // kept refers to the fake's member, which lives as long as the fixture, whereas client is a
    // local of this test. Releasing both references here keeps the proxy from outliving the
    // process it points to.
    kept.clear();
    binder.clear();
}

TYPED_TEST(TrackStub, CallbackBinderOfThisProcessGivesTheObjectItself) {
    sp<typename TypeParam::FakeCb> ours = new typename TypeParam::FakeCb;
    sp<IBinder> binder = ::android::hardware::getOrCreateCachedBinder(ours.get());
    ASSERT_NE(nullptr, binder);
    this->createWith(binder);
    // The pointers must be equal: within one process the stub unwraps the binder to the original
    // object and puts no proxy in between.
    EXPECT_EQ(ours.get(), TypeParam::kept(this->impl->state).get());
    EXPECT_EQ("createMediaTrack(1, 2, local)", this->impl->state.lastCall());

    // A local object of another interface is no callback object of the track.
    sp<FakeWifiDisplaySessionCb> other = new FakeWifiDisplaySessionCb;
    binder = ::android::hardware::getOrCreateCachedBinder(other.get());
    ASSERT_NE(nullptr, binder);
    this->createWith(binder);
    // The first call left our object in the state, so null here also shows that the second call
    // replaced it.
    EXPECT_EQ(nullptr, TypeParam::kept(this->impl->state));
    EXPECT_EQ("createMediaTrack(1, 2, null)", this->impl->state.lastCall());
}

// ---- The result callbacks run exactly once ---------------------------------------------------

TYPED_TEST(TrackStub, ResultCallbackNotCalledOnceEndsTheProcessUnderTheTracksTag) {
    struct Row {
        const char* method;
        int calls;
        const char* message;
    };
    const Row rows[] = {
        {"createMediaTrack", 0, "createMediaTrack: _hidl_cb not called, but must be called once."},
        {"createMediaTrack", 2, "createMediaTrack: _hidl_cb called a second time, but must be called once."},
        {"getTrackInfo", 0, "getTrackInfo: _hidl_cb not called, but must be called once."},
        {"getTrackInfo", 2, "getTrackInfo: _hidl_cb called a second time, but must be called once."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " calls _hidl_cb " + std::to_string(row.calls) + " times");
        const Case& c = named(this->cases, row.method);
        // Tells the fake how often to run the result callback. Zero and two are the nearest wrong
        // counts on either side of the one allowed.
        this->impl->state.cbCalls = row.calls;
        const Request request = writeRequest(c, TypeParam::Track::descriptor);
        // The handler runs in a child process, so its abort leaves this process's fake and stub
        // intact for the next row. The expected text is escaped because the tag contains dots, as
        // in "@1.0::".
        EXPECT_DEATH(runHandler(c, this->stub.get(), request),
                     literally(std::string(TypeParam::tag) + ": " + row.message));
    }
}

// ---- A failed void call ----------------------------------------------------------------------

// The implementation's failed Return<void> goes to the platform's check, which ends the process.
template <typename Fake>
class FailingDestroy : public Fake {
  public:
    // The base class still records the call; only the returned status is replaced. The handler has
    // no result through which to pass that failure on.
    Return<void> destroyMediaTrack(int64_t id) override {
        Fake::destroyMediaTrack(id);
        return Status::fromExceptionCode(Status::EX_ILLEGAL_STATE);
    }
};

// The table was built for the fixture's own fake, but a handler takes the stub as an argument, so
// the same case can be run against failingStub.
TYPED_TEST(TrackStub, FailedVoidReturnReachesThePlatformsCheck) {
    sp<FailingDestroy<typename TypeParam::Fake>> failing = new FailingDestroy<typename TypeParam::Fake>;
    sp<typename TypeParam::Stub> failingStub = new typename TypeParam::Stub(failing);
    const Case& c = named(this->cases, "destroyMediaTrack");
    const Request request = writeRequest(c, TypeParam::Track::descriptor);
    EXPECT_DEATH(runHandler(c, failingStub.get(), request), "HidlStatus: Failed HIDL return status not checked");
}

// ---- The native handles of encode ------------------------------------------------------------

// Notes what encode is handed and writes through both descriptors while it may.
template <typename Fake>
class EncodeProbe : public Fake {
  public:
    // These pointers are borrowed from the request and may be followed only while its parcel is
    // alive. After that they are good for nothing but a null check.
    const native_handle_t* buffer = nullptr;
    const native_handle_t* embedded = nullptr;
    const sampleInfo* sample = nullptr;
    // Stays -1 when a handle is null, which encode uses to skip the write.
    int bufferFd = -1, sampleFd = -1;
    bool wroteBuffer = false, wroteSample = false;

    Return<int32_t> encode(int64_t id, const hidl_handle& b, const sampleInfo& s) override {
        buffer = b.getNativeHandle();
        embedded = s.buffer.getNativeHandle();
        sample = &s;
        bufferFd = b.getFd(0);
        sampleFd = s.buffer.getFd(0);
        // The write happens during the call, when the descriptors must be usable. Both handles may
        // lead to the same pipe, so the order here fixes the drained text as "buffersample".
        if (bufferFd >= 0) wroteBuffer = write(bufferFd, "buffer", 6) == 6;
        if (sampleFd >= 0) wroteSample = write(sampleFd, "sample", 6) == 6;
        return Fake::encode(id, b, s);
    }
};

// Counts directory entries, so "." and ".." and the descriptor of the open directory itself are
// included: three open descriptors give 6. The surplus is the same each time, so only a comparison
// of two counts means something.
size_t openDescriptors() {
    size_t n = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr) ++n;
        closedir(dir);
    }
    return n;
}

// Like TrackStub, but with the probe as implementation and no table: each test builds its own
// encode case around the handles it needs.
template <typename K>
class TrackEncode : public ::testing::Test {
  protected:
    void SetUp() override {
        host::resetSeams();
        probe = new EncodeProbe<typename K::Fake>;
        trackResults(probe->state);
        stub = new typename K::Stub(probe);
    }
    // The handles are moved into the case, which then owns them, so the sender's descriptors stay
    // open until the case is destroyed. The expected answer is taken from the probe's state, which
    // SetUp has filled by then.
    Case encodeCase(hidl_handle buffer, sampleInfo sample) {
        return valueCase("encode", 2, &K::Stub::_hidl_encode, &K::Track::encode, probe->state.value, int64_t{99},
                         std::move(buffer), std::move(sample));
    }

    sp<EncodeProbe<typename K::Fake>> probe;
    sp<typename K::Stub> stub;
};

using EncodeKinds = ::testing::Types<VideoKind, ImageKind>;
// Audio is left out, since these tests are about descriptors and its table takes none.
TYPED_TEST_SUITE(TrackEncode, EncodeKinds, KindNames);

TYPED_TEST(TrackEncode, NullHandlesArriveAsEmptyHandles) {
    const Case c = this->encodeCase(hidl_handle(), sampleOf(hidl_handle()));
    const Outcome run = runHandler(c, this->stub.get(), writeRequest(c, TypeParam::Track::descriptor));
    EXPECT_EQ(OK, run.status);
    // Null handles must not shorten the reading: the token, whose size counts the terminating
    // zero, is followed by every read the case lists.
    expectOps(after({ParcelOp::EnforceInterface, std::strlen(TypeParam::Track::descriptor) + 1}, c.reads), run.dataOps);
    EXPECT_EQ(nullptr, this->probe->buffer);
    EXPECT_EQ(nullptr, this->probe->embedded);
    EXPECT_EQ(-1, this->probe->bufferFd);
    EXPECT_EQ(c.call, this->probe->state.lastCall());
    // Comparing with c.call alone would pass if both texts described the handle wrongly in the
    // same way, so the expected text itself is checked too.
    EXPECT_NE(std::string::npos, c.call.find("encode(99, handle(null), {")) << c.call;
    EXPECT_EQ(1, run.handedOver);
}

// Real descriptors: the implementation gets the received parcel's own handles, in place (no
// copy, no further duplicate), whose descriptors are duplicates that work; once the request is
// gone, no descriptor is left open.
TYPED_TEST(TrackEncode, RealHandlesArriveWithWorkingDuplicates) {
    Pipe pipe;
    ASSERT_GE(pipe.writeEnd(), 0);
    // Counted with the pipe already open and before any handle exists. The inner block then
    // destroys the case and both parcels before the second count.
    const size_t before = openDescriptors();
    {
        const Case c =
            this->encodeCase(ownedHandle({pipe.writeEnd()}, {1, 2}), sampleOf(ownedHandle({pipe.writeEnd()}, {3})));
        // The samples are stored without their type and this cast is not checked, so the tuple
        // must name exactly the argument types that encodeCase passes.
        const auto& sent = *std::static_pointer_cast<std::tuple<int64_t, hidl_handle, sampleInfo>>(c.samples);
        Parcel data;
        // The steps of runHandler are done by hand because the received parcel has to stay alive:
        // the probe's pointers lead into it, and it is read again below.
        writeRequest(c, TypeParam::Track::descriptor).receive(&data);
        Parcel reply;
        int handed = 0;
        ASSERT_EQ(OK, c.handler(this->stub.get(), data, &reply, [&](Parcel&) { ++handed; }));
        EXPECT_EQ(1, handed);
        EXPECT_EQ(c.call, this->probe->state.lastCall());

        const EncodeProbe<typename TypeParam::Fake>& seen = *this->probe;
        ASSERT_GE(seen.bufferFd, 0);
        ASSERT_GE(seen.sampleFd, 0);
        // Neither received descriptor may be the pipe's own or one of the two the sender holds,
        // otherwise the request would share a descriptor number with its sender.
        for (int fd : {seen.bufferFd, seen.sampleFd}) {
            EXPECT_NE(pipe.writeEnd(), fd);
            EXPECT_NE(std::get<1>(sent).getFd(0), fd);
            EXPECT_NE(std::get<2>(sent).buffer.getFd(0), fd);
        }
        EXPECT_NE(seen.bufferFd, seen.sampleFd);
        EXPECT_TRUE(seen.wroteBuffer);
        EXPECT_TRUE(seen.wroteSample);
        EXPECT_EQ("buffersample", pipe.drain());
        ASSERT_EQ(2, seen.buffer->numInts);
        // A native handle stores its descriptors first and its integers after them. With one
        // descriptor, data[0] is the descriptor and the integers 1 and 2 are at data[1] and
        // data[2].
        EXPECT_EQ(1, seen.buffer->data[1]);
        EXPECT_EQ(2, seen.buffer->data[2]);

        // The handles and the sample are those the received parcel holds.
        data.setDataPosition(0);
        // The parcel is read a second time from the start, in writing order, to learn the
        // addresses of what it holds. Equal pointers then prove that the probe was given those
        // objects and not copies.
        ASSERT_TRUE(data.enforceInterface(TypeParam::Track::descriptor));
        int64_t id = 0;
        ASSERT_EQ(OK, data.readInt64(&id));
        const native_handle_t* inParcel = nullptr;
        ASSERT_EQ(OK, data.readNullableNativeHandleNoDup(&inParcel));
        EXPECT_EQ(inParcel, seen.buffer);
        size_t handle = 0;
        const void* sample = nullptr;
        // Reading the sample also yields its object number in handle, which the next read needs to
        // find the native handle embedded at offset 16 of that sample.
        ASSERT_EQ(OK, data.readBuffer(64, &handle, &sample));
        EXPECT_EQ(sample, seen.sample);
        const native_handle_t* embedded = nullptr;
        ASSERT_EQ(OK, data.readNullableEmbeddedNativeHandle(handle, 16, &embedded));
        EXPECT_EQ(embedded, seen.embedded);
    }
    // The case's handles and the received duplicates are gone by now, so one left open would make
    // the count larger than before.
    EXPECT_EQ(before, openDescriptors());
}

// The reads of encode fail on a request whose handle is cut short: nothing leaks either way.
TYPED_TEST(TrackEncode, RefusedRequestsLeakNoDescriptor) {
    Pipe pipe;
    ASSERT_GE(pipe.writeEnd(), 0);
    const size_t before = openDescriptors();
    {
        const Case c = this->encodeCase(ownedHandle({pipe.writeEnd(), pipe.writeEnd()}, {}),
                                        sampleOf(ownedHandle({pipe.writeEnd()}, {})));
        size_t writes = 0;
        // SIZE_MAX cuts nothing; this call only counts the writes.
        writeRequest(c, TypeParam::Track::descriptor, SIZE_MAX, &writes);
        ASSERT_EQ(5u, writes);
        // The five writes are the token, the id, the buffer handle, the sample and the sample's
        // handle. Cut after 1, the id is missing; cut after 3, the buffer handle has arrived with
        // its two descriptors but no sample follows; cut after 4, the sample lacks its handle. The
        // loop stops before 5 because that request is complete and would be accepted.
        for (size_t cut = 1; cut < writes; ++cut) {
            SCOPED_TRACE("cut after write " + std::to_string(cut));
            const size_t calls = this->probe->state.callCount();
            const Outcome run = runHandler(c, this->stub.get(), writeRequest(c, TypeParam::Track::descriptor, cut));
            EXPECT_NE(OK, run.status);
            // An unchanged count shows that the handler gave up before it reached the
            // implementation, even when the first handle had been read.
            EXPECT_EQ(calls, this->probe->state.callCount());
        }
    }
    // Compared once after all the cuts, so a descriptor lost in a single round is enough to fail
    // the test.
    EXPECT_EQ(before, openDescriptors());
}

}  // namespace
}  // namespace stubtest
