// Every method of the three track proxies and their callback proxies, called across processes on
// a scripted remote object: the parcel operations the proxy makes, what the other process
// receives, what comes back to the caller, and the strings of the section and of both reports.
// Then what the tables cannot show: descriptors that travel, the callback object that the track
// service can call back, and the addresses that the reports list.

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "RowCheck.h"
#include "support/Descriptors.h"

namespace proxytest {
namespace {

using ::android::hardware::toString;

// gtest calls this to name the instance at each index, so a failing row shows up by its label.
// Labels must be unique within one table and use only letters, digits and underscores, or gtest
// refuses them.
template <typename I>
std::string labelOf(const ::testing::TestParamInfo<size_t>& info) {
    return trackRows<I>()[info.param].label;
}

// The parameter is an index into the table, not the row itself, and the range ends at the table's
// size. A row added to trackRows therefore becomes a test of its own with nothing to change here.
// The interface picks the table and the proxy picks the class that its rows are run on.
#define WFD_TRACK_REQUESTS(Suite, Interface, Proxy)                                                      \
    class Suite : public ProxyTest, public ::testing::WithParamInterface<size_t> {};                     \
    TEST_P(Suite, LayoutArrivalAndResults) { checkRow<Proxy>(trackRows<Interface>()[GetParam()]); }       \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Range<size_t>(0, trackRows<Interface>().size()), \
                             labelOf<Interface>)

// The suite names must differ because each one becomes a class. The instantiation name is the same
// for all, so a full test name reads Table/VideoTrackRequests.LayoutArrivalAndResults/ followed by
// the row's label.
WFD_TRACK_REQUESTS(VideoTrackRequests, IWifiDisplaySessionVideoTrack, BpHwWifiDisplaySessionVideoTrack);
WFD_TRACK_REQUESTS(VideoTrackCbRequests, IWifiDisplaySessionVideoTrackCb, BpHwWifiDisplaySessionVideoTrackCb);
WFD_TRACK_REQUESTS(AudioTrackRequests, IWifiDisplaySessionAudioTrack, BpHwWifiDisplaySessionAudioTrack);
WFD_TRACK_REQUESTS(AudioTrackCbRequests, IWifiDisplaySessionAudioTrackCb, BpHwWifiDisplaySessionAudioTrackCb);
WFD_TRACK_REQUESTS(ImageTrackRequests, IWifiDisplaySessionImageTrack, BpHwWifiDisplaySessionImageTrack);
WFD_TRACK_REQUESTS(ImageTrackCbRequests, IWifiDisplaySessionImageTrackCb, BpHwWifiDisplaySessionImageTrackCb);
#undef WFD_TRACK_REQUESTS

// Each table names every method of its interface, under codes 1 to n, with its kind.
template <typename I>
void expectCoverage(size_t methods, size_t voids, size_t callbacks) {
    // The same checks run for six interfaces, and the trace tells which of them a failure belongs
    // to.
    SCOPED_TRACE(I::descriptor);
    // Several rows may exercise one method, and the set folds them into one pair. A method listed
    // under two codes, or a code listed with two names, leaves an extra pair and makes the count
    // below too high.
    std::set<std::pair<uint32_t, std::string>> all;
    std::set<std::string> voidMethods;
    std::set<std::string> callbackMethods;
    for (const Row<I>& row : trackRows<I>()) {
        all.emplace(row.code, row.method);
        if (row.callback) callbackMethods.insert(row.method);
        // A method counts as void when its row takes no result callback and has no results. What
        // is in neither set returns its value directly. Names are collected, not rows, so several
        // rows for a method count once.
        if (!row.callback && row.resultCount == 0) voidMethods.insert(row.method);
    }
    EXPECT_EQ(methods, all.size());
    // The pairs are ordered by code first, so the first element has the lowest code and the last
    // one the highest. For a table of four methods these must be 1 and 4.
    EXPECT_EQ(1u, all.begin()->first);
    EXPECT_EQ(methods, all.rbegin()->first);
    EXPECT_EQ(voids, voidMethods.size());
    EXPECT_EQ(callbacks, callbackMethods.size());
}

TEST(TrackRequestTables, CoverEveryMethod) {
    // The numbers are methods, void methods and methods with a result callback; the difference is
    // the methods that return a value. Video has 4 - 1 - 2 = 1, audio 5 - 3 - 2 = 0 and image 5 -
    // 1 - 2 = 2. In the callback interfaces every method returns a value.
    expectCoverage<IWifiDisplaySessionVideoTrack>(4, 1, 2);
    expectCoverage<IWifiDisplaySessionVideoTrackCb>(7, 0, 0);
    expectCoverage<IWifiDisplaySessionAudioTrack>(5, 3, 2);
    expectCoverage<IWifiDisplaySessionAudioTrackCb>(7, 0, 0);
    expectCoverage<IWifiDisplaySessionImageTrack>(5, 1, 2);
    expectCoverage<IWifiDisplaySessionImageTrackCb>(6, 0, 0);
}

class TrackLayout : public ProxyTest {};

// Reads entry i of a report's argument list as a T. The cast is unchecked, so T must be the exact
// type that the proxy listed there, while an index past the end throws. The reference is good only
// as long as the listed object lives, so values are turned into text inside the report callback.
template <typename T>
const T& at(const std::vector<void*>& list, size_t i) {
    return *static_cast<const T*>(list.at(i));
}

using wfdtest::openDescriptors;

// Device and inode tell whether two descriptor numbers refer to the same pipe. On Linux both ends
// of one pipe have the same pair, so this does not tell the ends apart; the byte written by the
// service and read by the caller does that.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Identity& o) const { return dev == o.dev && ino == o.ino; }
};
// A descriptor that fstat cannot examine gives the pair 0, 0.
Identity identityOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// encode with both ends of a pipe: the argument's handle carries the write end, the sampleInfo's
// the read end. The service gets duplicates of both (other numbers, the same pipe), and the
// proxy duplicates nothing: while the request is served, the process holds exactly the caller's
// descriptors and the service's two duplicates.
template <typename Proxy, typename I>
void encodeWithPipe() {
    SCOPED_TRACE(I::descriptor);
    int fds[2];
    ASSERT_EQ(0, ::pipe2(fds, O_CLOEXEC));
    // The arguments are the number of descriptors and the number of integers. In data the
    // descriptors come first, so data[0] is the pipe end and data[1] the plain integer, which must
    // arrive unchanged.
    native_handle_t* writeEnd = native_handle_create(1, 1);
    writeEnd->data[0] = fds[1];
    writeEnd->data[1] = 42;
    native_handle_t* readEnd = native_handle_create(1, 0);
    readEnd->data[0] = fds[0];
    const hidl_handle arg(writeEnd);  // neither holder owns its handle
    sampleInfo sample{};
    sample.buffer = readEnd;
    sample.bufferId = 17;

    // The script's findings while the request is served, checked after the call has returned. It
    // is shared because the script's lambda keeps its own reference. The starting values of -1
    // cannot be mistaken for real descriptors.
    struct Seen {
        int argFd = -1;
        int argInt = 0;
        int sampleFd = -1;
        Identity argId;
        Identity sampleId;
        size_t open = 0;
        std::vector<host::ParcelObjectInfo> objects;
        std::string error;
    };
    auto seen = std::make_shared<Seen>();
    Remote remote;
    remote.binder->script(
        I::descriptor,
        [seen](const Parcel& p) {
            seen->objects = host::describeObjects(p);
            int64_t id = 0;
            const native_handle_t* h = nullptr;
            size_t parent = 0;
            const void* ptr = nullptr;
            // The reads must follow the order in which the proxy writes: the 64-bit number, the
            // handle, then the structure. The handle is read without duplication and belongs to
            // the parcel, so all that needs its descriptors has to happen inside this lambda.
            if (p.readInt64(&id) != OK || p.readNullableNativeHandleNoDup(&h) != OK || h == nullptr ||
                p.readBuffer(sizeof(sampleInfo), &parent, &ptr) != OK) {
                seen->error = "request unreadable";
                return std::string();
            }
            const sampleInfo& got = *static_cast<const sampleInfo*>(ptr);
            // The embedded handle is an object of its own in the parcel and is read relative to
            // the structure's buffer. Only after that may the handle inside the structure be
            // followed.
            if (readEmbeddedFromParcel(got, p, parent, 0) != OK || got.buffer.getNativeHandle() == nullptr) {
                seen->error = "embedded handle unreadable";
                return std::string();
            }
            seen->argFd = h->data[0];
            seen->argInt = h->data[1];
            seen->sampleFd = got.buffer->data[0];
            seen->argId = identityOf(seen->argFd);
            seen->sampleId = identityOf(seen->sampleFd);
            // Counted while the parcel still holds its descriptors; after the reply they may
            // already be closed.
            seen->open = openDescriptors();
            if (::write(seen->argFd, "x", 1) != 1) seen->error = "write end unusable";
            return std::string();
        },
        okReply([](Parcel* reply) { return reply->writeInt32(9); }));
    sp<Proxy> proxy = remote.proxy<Proxy>();

    // Taken after the remote and the proxy exist, so that whatever descriptors they opened are
    // part of the baseline.
    const size_t before = openDescriptors();
    std::vector<host::ParcelOpRecord> records;
    Return<int32_t> r = remote.asClient([&] {
        // The recorder lives only around the encode call, and its records are copied out before it
        // goes out of scope.
        host::ParcelRecorder recorder;
        Return<int32_t> result = proxy->encode(3, arg, sample);
        records = recorder.ops();
        return result;
    });
    // The value may be taken from a Return only once it is known to be good, hence an assertion
    // that stops here and not an expectation.
    ASSERT_TRUE(r.isOk()) << toString(::android::hardware::details::statusOf(r));
    EXPECT_EQ(9, static_cast<int32_t>(r));
    // This must stop the function before the read further down. Had the service not written its
    // byte, that read would wait forever, because the caller's own write end is still open.
    ASSERT_EQ("", seen->error);

    EXPECT_NE(fds[1], seen->argFd) << "the service holds a duplicate";
    EXPECT_NE(fds[0], seen->sampleFd);
    EXPECT_EQ(identityOf(fds[1]), seen->argId) << "of the caller's write end";
    EXPECT_EQ(identityOf(fds[0]), seen->sampleId) << "of the caller's read end";
    EXPECT_EQ(42, seen->argInt);
    // With 20 descriptors open before the call, 22 are expected here. A proxy that duplicated one
    // of the handles would make it 23.
    EXPECT_EQ(before + 2, seen->open) << "the service's two duplicates and nothing else";
    char c = 0;
    EXPECT_EQ(1, ::read(fds[0], &c, 1));
    EXPECT_EQ('x', c);

    // The object layout as received: the handle, the structure, its handle tied at offset 16.
    ASSERT_EQ(3u, seen->objects.size());
    EXPECT_EQ(host::ParcelObjectInfo::Kind::NativeHandle, seen->objects[0].kind);
    EXPECT_FALSE(seen->objects[0].hasParent);
    EXPECT_EQ(host::ParcelObjectInfo::Kind::Buffer, seen->objects[1].kind);
    // The size is a literal, unlike the sizeof used when reading, so a changed structure layout
    // fails here and does not pass unnoticed.
    EXPECT_EQ(64u, seen->objects[1].size);
    EXPECT_EQ(host::ParcelObjectInfo::Kind::NativeHandle, seen->objects[2].kind);
    EXPECT_TRUE(seen->objects[2].hasParent);
    // The parent is an index into this same list: object 1, the structure.
    EXPECT_EQ(1u, seen->objects[2].parent);
    EXPECT_EQ(16u, seen->objects[2].parentOffset);

    // The caller's handles are as they were, and their descriptors still open.
    EXPECT_EQ(fds[1], writeEnd->data[0]);
    EXPECT_EQ(fds[0], readEnd->data[0]);
    EXPECT_NE(-1, ::fcntl(fds[0], F_GETFD));
    EXPECT_NE(-1, ::fcntl(fds[1], F_GETFD));
    // Keeps only the handle writes, in order. The argument's handle comes first, and the embedded
    // one can follow only after the structure that it is tied to.
    std::vector<ParcelOp> handleWrites;
    for (const auto& rec : records) {
        if (rec.op == ParcelOp::WriteNativeHandle || rec.op == ParcelOp::WriteEmbeddedNativeHandle) {
            handleWrites.push_back(rec.op);
        }
    }
    EXPECT_EQ((std::vector<ParcelOp>{ParcelOp::WriteNativeHandle, ParcelOp::WriteEmbeddedNativeHandle}), handleWrites);

    // The service's duplicates go with its parcel; the caller's stay.
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    // The service's parcel may be freed a little after the caller has its reply, so the count is
    // polled. If it never returns to the baseline, the loop ends at the deadline and the
    // expectation below fails; the test does not hang.
    while (openDescriptors() != before && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(before, openDescriptors());

    ::close(fds[0]);
    ::close(fds[1]);
    // Deleting a native handle frees its memory but does not close its descriptors, and the
    // holders above own nothing. Both the closes and the deletes are therefore needed.
    native_handle_delete(writeEnd);
    native_handle_delete(readEnd);
}

TEST_F(TrackLayout, EncodeSendsTheCallersDescriptorsWithoutDuplicatingThem) {
    encodeWithPipe<BpHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack>();
    encodeWithPipe<BpHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack>();
}

// Empty holders travel as null native handles, by themselves and inside the structure.
template <typename Proxy, typename I>
void encodeWithEmptyHandles() {
    SCOPED_TRACE(I::descriptor);
    auto objects = std::make_shared<std::vector<host::ParcelObjectInfo>>();
    auto text = std::make_shared<std::string>();
    // The decoder and the reply come from the table's encode row; only the arguments and the
    // object checks are special to this test.
    const Row<I>& row = trackRowNamed<I>("encode");
    Remote remote;
    remote.binder->script(
        I::descriptor,
        [objects, text, decode = row.decode](const Parcel& p) {
            *objects = host::describeObjects(p);
            *text = decode(p);
            return *text;
        },
        row.respond);
    sp<Proxy> proxy = remote.proxy<Proxy>();
    const sampleInfo empty{};
    Return<int32_t> r = remote.asClient([&] { return proxy->encode(-1, hidl_handle(), empty); });
    ASSERT_TRUE(r.isOk());
    // A null handle still takes its place in the object list, so there are three objects as with
    // real handles, and the structure's handle keeps its parent and offset.
    ASSERT_EQ(3u, objects->size());
    EXPECT_TRUE((*objects)[0].isNull);
    EXPECT_FALSE((*objects)[1].isNull);
    EXPECT_TRUE((*objects)[2].isNull);
    EXPECT_TRUE((*objects)[2].hasParent);
    EXPECT_EQ(16u, (*objects)[2].parentOffset);
    EXPECT_EQ("encode(-1, handle(null), " + wfdtest::describe(empty) + ")", *text);
}

TEST_F(TrackLayout, EncodeWithEmptyHandles) {
    encodeWithEmptyHandles<BpHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack>();
    encodeWithEmptyHandles<BpHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack>();
}

// The callback object of createMediaTrack reaches the service as a binder of the caller's process,
// and the thread pool that the proxy started serves the service's calls on it there.
template <typename Proxy, typename I, typename Cb, typename FakeCb, typename CbProxy>
void callbackServedInTheCallersProcess(std::function<Return<int32_t>(CbProxy&)> callBack, const std::string& logged) {
    SCOPED_TRACE(I::descriptor);
    auto received = std::make_shared<sp<IBinder>>();
    Remote remote;
    remote.binder->script(
        I::descriptor,
        [received](const Parcel& p) {
            // The two numbers are read only to reach the binder behind them. The strong reference
            // is stored outside the parcel, so the service can still call the object after this
            // request is finished.
            uint64_t a = 0;
            uint64_t b = 0;
            if (p.readUint64(&a) != OK || p.readUint64(&b) != OK) return std::string("unreadable");
            return std::string(p.readNullableStrongBinder(received.get()) == OK ? "" : "unreadable");
        },
        okReply([](Parcel* reply) {
            status_t st = reply->writeInt64(1);
            return st == OK ? reply->writeInt64(2) : st;
        }));
    sp<Proxy> proxy = remote.proxy<Proxy>();
    sp<FakeCb> fake = new FakeCb();
    // The fake returns this value from the call made on it below, which shows that the answer came
    // from this very object.
    fake->state.value = 77;
    // Together with the check after the call, this shows that createMediaTrack started the pool
    // and that it was not running already.
    EXPECT_FALSE(remote.clientPoolStarted());
    std::string results;
    Return<void> r = remote.asClient([&] {
        return proxy->createMediaTrack(4, 5, fake, [&](int64_t x, int64_t y) { results = joinTexts("cb", x, y); });
    });
    ASSERT_TRUE(r.isOk()) << toString(::android::hardware::details::statusOf(r));
    EXPECT_EQ("cb(1, 2)", results);
    ASSERT_NE(nullptr, *received);
    // A local object has no remote binder, so a non-null result means that the service holds a
    // proxy.
    EXPECT_NE(nullptr, (*received)->remoteBinder()) << "a binder of another process";
    EXPECT_TRUE(remote.clientPoolStarted());

    // The received binder belongs to the service's process, so it must be used there. Both
    // references to it, the proxy's and the stored one, are also dropped there before the lambda
    // returns.
    Return<int32_t> answer = remote.server->run([&] {
        sp<CbProxy> back = new CbProxy(*received);
        Return<int32_t> a = callBack(*back);
        back.clear();
        received->clear();
        return a;
    });
    ASSERT_TRUE(answer.isOk()) << toString(::android::hardware::details::statusOf(answer));
    EXPECT_EQ(77, static_cast<int32_t>(answer));
    EXPECT_EQ(logged, fake->state.lastCall());
}

TEST_F(TrackLayout, CreateMediaTrackCallbackIsServedInTheCallersProcess) {
    using namespace wfdtest;
    // Each track calls back a different method with different numbers, so a call that lands on the
    // wrong method or object shows in the logged text.
    callbackServedInTheCallersProcess<BpHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack,
                                      IWifiDisplaySessionVideoTrackCb, FakeWifiDisplaySessionVideoTrackCb,
                                      BpHwWifiDisplaySessionVideoTrackCb>(
        [](BpHwWifiDisplaySessionVideoTrackCb& cb) { return cb.setFreeBuffer(6, 7); }, "setFreeBuffer(6, 7)");
    callbackServedInTheCallersProcess<BpHwWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack,
                                      IWifiDisplaySessionAudioTrackCb, FakeWifiDisplaySessionAudioTrackCb,
                                      BpHwWifiDisplaySessionAudioTrackCb>(
        [](BpHwWifiDisplaySessionAudioTrackCb& cb) { return cb.pause(8); }, "pause(8)");
    callbackServedInTheCallersProcess<BpHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack,
                                      IWifiDisplaySessionImageTrackCb, FakeWifiDisplaySessionImageTrackCb,
                                      BpHwWifiDisplaySessionImageTrackCb>(
        [](BpHwWifiDisplaySessionImageTrackCb& cb) { return cb.trackStop(9); }, "trackStop(9)");
}

// Every createMediaTrack call whose writes succeed asks for the pool; a second call finds it
// started and goes on as the first.
TEST_F(TrackLayout, CreateMediaTrackTwice) {
    const Row<IWifiDisplaySessionAudioTrack>& row = trackRowNamed<IWifiDisplaySessionAudioTrack>("createMediaTrack");
    Remote remote;
    remote.binder->script(IWifiDisplaySessionAudioTrack::descriptor, row.decode, row.respond);
    sp<BpHwWifiDisplaySessionAudioTrack> proxy = remote.proxy<BpHwWifiDisplaySessionAudioTrack>();
    for (int i = 0; i < 2; ++i) {
        Outcome o = remote.asClient([&] { return row.invoke(*proxy); });
        EXPECT_TRUE(o.status.isOk()) << toString(o.status);
        EXPECT_EQ(row.expected, o.results);
        EXPECT_TRUE(remote.clientPoolStarted());
    }
    // Both calls must have reached the service; finding the pool started must not cut the second
    // one short.
    EXPECT_EQ(2u, remote.binder->calls());
}

// Whether p lies in the calling thread's stack, where a copy made by the reply callback would be.
bool onThisThreadsStack(const void* p) {
    // The attributes filled in by pthread_getattr_np must be destroyed again. The base is the
    // lowest address of the stack and the end is exclusive: with base 0x1000 and size 0x800,
    // 0x17ff is inside and 0x1800 is not. A failed query answers false, so a caller that expects
    // false needs a second check which expects true.
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return false;
    void* base = nullptr;
    size_t size = 0;
    const bool got = pthread_attr_getstack(&attr, &base, &size) == 0;
    pthread_attr_destroy(&attr);
    const auto* lo = static_cast<const char*>(base);
    const auto* q = static_cast<const char*>(p);
    return got && q >= lo && q < lo + size;
}

// getTrackInfo hands _hidl_cb the 52 bytes where they lie in the reply, on every track; the exit
// list holds the 32-bit result's address and that same structure's.
template <typename Proxy, typename I>
void trackInfoInPlace() {
    SCOPED_TRACE(I::descriptor);
    const Row<I>& row = trackRowNamed<I>("getTrackInfo");
    Remote remote;
    remote.binder->script(I::descriptor, row.decode, row.respond);
    sp<Proxy> proxy = remote.proxy<Proxy>();
    ReportLog log;
    // The entry list is read as the one 64-bit argument and the exit list as status and structure.
    // The text is made during the report, while the listed addresses are still valid.
    host::InstrumentorAccess::set(*proxy, true, {log.callback(1, [](InstrumentationEvent e, const std::vector<void*>& l) {
        if (e != InstrumentationEvent::CLIENT_API_EXIT) return std::to_string(at<int64_t>(l, 0));
        return joinTexts("cb", at<int32_t>(l, 0), at<mediaInfo>(l, 1));
    })});
    const void* seen = nullptr;
    std::string seenText;
    // Both flags start at the opposite of what is expected, so a result callback that never runs
    // fails the checks.
    bool onStack = true;
    bool statusOnStack = false;
    Return<void> r = remote.asClient([&] {
        return proxy->getTrackInfo(55, [&](int32_t status, const mediaInfo& info) {
            // Only the address is kept for later comparison. The structure lies in the reply and
            // must not be read through this pointer after the call, which is why its text is made
            // here.
            seen = &info;
            seenText = joinTexts("cb", status, info);
            onStack = onThisThreadsStack(&info);
            statusOnStack = onThisThreadsStack(&status);
        });
    });
    ASSERT_TRUE(r.isOk()) << toString(::android::hardware::details::statusOf(r));
    EXPECT_EQ(row.expected, seenText);
    // The status is a by-value parameter and so lies on this thread's stack. If the stack query
    // failed, this check would fail too, and the false expected for the structure would not pass
    // by accident.
    EXPECT_TRUE(statusOnStack) << "the check itself sees the stack";
    EXPECT_FALSE(onStack) << "the structure is where the reply holds it, not a copy";
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    EXPECT_EQ("55", reports[0].inspected);
    ASSERT_EQ(2u, reports[1].addresses.size());
    EXPECT_EQ(seen, reports[1].addresses[1]) << "the structure in the reply, not a copy";
    EXPECT_EQ(seenText, reports[1].inspected);
}

TEST_F(TrackLayout, GetTrackInfoHandsOverTheStructureInTheReply) {
    trackInfoInPlace<BpHwWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack>();
    trackInfoInPlace<BpHwWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack>();
    trackInfoInPlace<BpHwWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack>();
}

// createMediaTrack lists the two unsigned values as the proxy's copies and the callback object as
// the caller's sp; its exit list holds the two 64-bit results that _hidl_cb got.
TEST_F(TrackLayout, CreateMediaTrackArgumentAndResultAddresses) {
    const Row<IWifiDisplaySessionImageTrack>& row = trackRowNamed<IWifiDisplaySessionImageTrack>("createMediaTrack");
    Remote remote;
    remote.binder->script(IWifiDisplaySessionImageTrack::descriptor, row.decode, row.respond);
    sp<BpHwWifiDisplaySessionImageTrack> proxy = remote.proxy<BpHwWifiDisplaySessionImageTrack>();
    ReportLog log;
    host::InstrumentorAccess::set(*proxy, true, {log.callback(1, [](InstrumentationEvent e, const std::vector<void*>& l) {
        if (e == InstrumentationEvent::CLIENT_API_ENTRY) {
            return std::to_string(at<uint64_t>(l, 0)) + " " + std::to_string(at<uint64_t>(l, 1));
        }
        return std::to_string(at<int64_t>(l, 0)) + " " + std::to_string(at<int64_t>(l, 1));
    })});
    // This is 2 to the 64th minus 2. Read as a signed number it would print as -2, so the text
    // expected below also proves that the value stays unsigned.
    uint64_t session = 0xfffffffffffffffeull;
    uint64_t track = 3;
    // Declared as an sp to the interface, so that it binds directly to the proxy's parameter. An
    // sp to the fake class would be converted to a temporary, and the address check below would
    // then fail.
    sp<IWifiDisplaySessionImageTrackCb> cb = new wfdtest::FakeWifiDisplaySessionImageTrackCb();
    std::string got;
    Return<void> r = remote.asClient([&] {
        return proxy->createMediaTrack(session, track, cb,
                                       [&](int64_t a, int64_t b) { got = std::to_string(a) + " " + std::to_string(b); });
    });
    ASSERT_TRUE(r.isOk());
    const std::vector<Report> reports = log.reports();
    ASSERT_EQ(2u, reports.size());
    ASSERT_EQ(3u, reports[0].addresses.size());
    EXPECT_NE(static_cast<void*>(&session), reports[0].addresses[0]) << "scalars are the proxy's copies";
    EXPECT_NE(static_cast<void*>(&track), reports[0].addresses[1]);
    EXPECT_EQ("18446744073709551614 3", reports[0].inspected);
    EXPECT_EQ(static_cast<void*>(&cb), reports[0].addresses[2]) << "the caller's sp, not the object";
    ASSERT_EQ(2u, reports[1].addresses.size());
    EXPECT_EQ(got, reports[1].inspected);
    // The first result does not fit in 32 bits and the second is negative, -113, so a lost upper
    // half or a lost sign would show.
    EXPECT_EQ(std::to_string(0x7000000000000071) + " " + std::to_string(-0x71), got);
}

// Structures and handles are listed as the caller's objects.
TEST_F(TrackLayout, ReferenceArgumentsAreTheCallersObjects) {
    Remote remote;
    // All four methods called below return a 32-bit integer, so one reply serves them all.
    remote.binder->respondWith(okReply([](Parcel* reply) { return reply->writeInt32(1); }));
    sp<BpHwWifiDisplaySessionVideoTrack> video = remote.proxy<BpHwWifiDisplaySessionVideoTrack>();
    sp<BpHwWifiDisplaySessionAudioTrackCb> audioCb = remote.proxy<BpHwWifiDisplaySessionAudioTrackCb>();
    sp<BpHwWifiDisplaySessionVideoTrackCb> videoCb = remote.proxy<BpHwWifiDisplaySessionVideoTrackCb>();
    sp<BpHwWifiDisplaySessionImageTrackCb> imageCb = remote.proxy<BpHwWifiDisplaySessionImageTrackCb>();
    ReportLog log;
    host::InstrumentorAccess::set(*video, true, {log.callback(1)});
    host::InstrumentorAccess::set(*audioCb, true, {log.callback(2)});
    host::InstrumentorAccess::set(*videoCb, true, {log.callback(3)});
    host::InstrumentorAccess::set(*imageCb, true, {log.callback(4)});
    const hidl_handle handle;
    const sampleInfo sample{};
    const mediaInfo media{};
    const videoInfo vinfo{};
    const imageInfo iinfo{};
    // The order of these calls fixes the order of the reports checked below.
    remote.asClient([&] {
        EXPECT_TRUE(video->encode(1, handle, sample).isOk());
        EXPECT_TRUE(audioCb->trackInfoUpdated(2, media).isOk());
        EXPECT_TRUE(videoCb->trackInfoUpdated(3, vinfo).isOk());
        EXPECT_TRUE(imageCb->trackInfoUpdated(4, iinfo).isOk());
    });
    const std::vector<Report> r = log.reports();
    // Four calls give an entry and an exit report each, so the entries are at 0, 2, 4 and 6.
    // Address 0 of each entry is the scalar, so the checks of the caller's objects begin at 1.
    ASSERT_EQ(8u, r.size());
    ASSERT_EQ(3u, r[0].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&handle), r[0].addresses[1]);
    EXPECT_EQ(static_cast<const void*>(&sample), r[0].addresses[2]);
    ASSERT_EQ(2u, r[2].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&media), r[2].addresses[1]);
    ASSERT_EQ(2u, r[4].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&vinfo), r[4].addresses[1]);
    ASSERT_EQ(2u, r[6].addresses.size());
    EXPECT_EQ(static_cast<const void*>(&iinfo), r[6].addresses[1]);
}

}  // namespace
}  // namespace proxytest
