// The request tables of the three track interfaces and their callback interfaces: for every
// method, and for the cases that change a layout (null callback object, empty handles), the
// parcel operations that the proxy makes, the sample arguments it is called with and the sample
// results it is answered with.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "ProxyTestSupport.h"

namespace proxytest {

namespace {

// Lies far outside the 32-bit range, so a proxy that cut a track number down to 32 bits would
// change the value and be noticed.
constexpr int64_t kTrack = -7654321098765;  // needs all 64 bits, and is negative

// A native handle with one descriptor of its own (on /dev/null) and the given integers; the
// holder owns it, and every copy of the holder owns a clone.
hidl_handle handleWith(std::initializer_list<int> ints) {
    // A native handle keeps its descriptors first in data and its integers behind them. With one
    // descriptor, data[0] is the descriptor and the integers start at data[1], which is why i
    // starts at 1 below. handleWith({5, -6}) gives data = {fd, 5, -6}.
    native_handle_t* nh = native_handle_create(1, static_cast<int>(ints.size()));
    nh->data[0] = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int i = 1;
    for (int v : ints) nh->data[i++] = v;
    hidl_handle h;
    // The flag true hands nh over to h, which then closes the descriptor and frees the memory.
    // With false nobody would do either, as nh is a plain pointer that is lost on return.
    h.setTo(nh, true);
    return h;
}

// What writeNativeHandleNoDup records for a handle of one descriptor and n integers.
constexpr size_t handleBytes(size_t ints) { return sizeof(native_handle_t) + (1 + ints) * sizeof(int); }

// Builds a sample whose flags, size and bufferId follow from first, so that rows can be told
// apart: first = 3 gives 3, 4 and -3. The remaining numbers are the same for every call. The
// buffer is the one member that lives outside the struct, so it takes a separate embedded handle
// operation in the encode rows.
sampleInfo sample(hidl_handle buffer, int32_t first) {
    sampleInfo s{};
    // The eight bytes are all different, so a value that is shifted, cut or read in another byte
    // order does not compare equal by chance.
    s.timestampUs = 0x0102030405060708;
    s.flags = first;
    s.size = first + 1;
    // The parameter is already a copy of the caller's handle or was moved into place; moving it on
    // avoids one more clone and one more open descriptor.
    s.buffer = std::move(buffer);
    s.bufferId = -first;
    s.offset = 0x1122334455667788;
    s.durationUs = 16666;
    s.width = 1920;
    s.height = 1080;
    return s;
}

// Serves both as an argument and as a reply. The thirteen fields set here, at four bytes each,
// make up the 52 bytes that the audio callback's trackInfoUpdated row expects. With first = 10,
// profile is 10, level 11, bufferCount 12 and bufferSize -10.
mediaInfo media(int32_t first) {
    mediaInfo m{};
    // The top bit is set, so the value fits 32 bits only as an unsigned number.
    m.codec = 0x80000001u;
    m.profile = first;
    m.level = first + 1;
    m.width = 1280;
    m.height = 720;
    m.frameRate = 30;
    m.bitrate = 4000000;
    m.sampleRate = 48000;
    m.channels = 2;
    m.bitsPerSample = 16;
    m.secure = 1;
    m.bufferCount = first + 2;
    m.bufferSize = -first;
    return m;
}

// Nine fields of four bytes give the 36 bytes named in the video callback's trackInfoUpdated row.
// A field added to the struct changes that size, and the row has to follow.
videoInfo video() {
    videoInfo v{};
    v.width = 1920;
    v.height = 1080;
    v.frameRate = 60;
    v.bitrate = 12000000;
    v.codec = 1;
    v.profile = 2;
    v.level = 3;
    v.iFrameInterval = 4;
    v.colorFormat = -5;
    return v;
}

// Four fields of four bytes give the 16 bytes of the image callback's trackInfoUpdated row. The
// values include the largest 32-bit signed number and a negative one.
imageInfo image() {
    imageInfo i{};
    i.width = 640;
    i.height = 480;
    i.format = 0x7fffffff;
    i.stride = -1;
    return i;
}

template <typename I>
std::vector<Op> ops(std::vector<Op> after) {
    // The interface token stands in front of the arguments in every request, so it has index 0 and
    // the first argument has index 1. The buffer indexes in the encode rows count from there.
    std::vector<Op> all{token(I::descriptor)};
    all.insert(all.end(), after.begin(), after.end());
    return all;
}

// The status comes first, then the values in the order of the result tuple. Changing the order
// here without changing the tuples in appendCreateRows would make a row contradict itself.
const std::vector<Op> kCreateReply{kReadStatus, kReadI64, kReadI64};
const std::vector<Op> kTrackInfoReply{kReadStatus, kReadI32, readBuffer(sizeof(mediaInfo))};

// The two rows of createMediaTrack and the three of encode are the same on every track that has
// them; Cb is the track's callback interface, FakeCb an implementation of it.
template <typename I, typename Cb, typename FakeCb>
void appendCreateRows(std::vector<Row<I>>& rows, int64_t first) {
    // Both rows share this list: a null callback still takes up a binder entry in the parcel, so
    // the layout does not depend on whether the caller passes an object.
    const std::vector<Op> request = ops<I>({kWriteU64, kWriteU64, kWriteBinder});
    // With first = 0x31 the reply is 0x7000000000000031 and -49, and the arguments are
    // 0xffffffff00000001, 49 and a new callback object. The values differ in their upper halves
    // and signs, so swapped or narrowed ones show up. The row keeps the callback alive through its
    // strong pointer.
    rows.push_back(callbackRow<&I::createMediaTrack>("createMediaTrack", 1, request, kCreateReply,
                                                     std::make_tuple(int64_t{0x7000000000000000 + first}, int64_t{-first}),
                                                     uint64_t{0xffffffff00000001ull}, static_cast<uint64_t>(first),
                                                     sp<Cb>(new FakeCb())));
    // The replies, -1 and first + 1, differ from those of the row above, so an answer meant for
    // one row cannot pass for the other.
    rows.push_back(callbackRow<&I::createMediaTrack>("createMediaTrack_nullCallback", 1, request, kCreateReply,
                                                     std::make_tuple(int64_t{-1}, int64_t{first + 1}),
                                                     uint64_t{0x8000000000000000ull}, uint64_t{0}, sp<Cb>()));
}

// The index 3 in the embedded handle is the position of the sample's buffer: token 0, track 1,
// handle 2, buffer 3. By handleBytes, a handle with two integers takes three ints after the header
// and one with a single integer takes two. The rows answer with result, -result and result + 1, so
// 302 yields 302, -302 and 303.
template <typename I>
void appendEncodeRows(std::vector<Row<I>>& rows, uint32_t code, int32_t result) {
    // The handle argument at index 2, the sampleInfo buffer at 3 and its handle tied to it at 16.
    rows.push_back(valueRow<&I::encode>(
        "encode", code,
        ops<I>({kWriteI64, nativeHandle(handleBytes(2)), buffer(64), embeddedHandle(handleBytes(1), 3, 16)}), result,
        kTrack, handleWith({5, -6}), sample(handleWith({9}), 1)));
    // Only the handle argument is empty here. It is still written, with size 0, and the operations
    // after it keep their positions, so the embedded handle still refers to index 3.
    rows.push_back(valueRow<&I::encode>(
        "encode_emptyHandle", code,
        ops<I>({kWriteI64, nativeHandle(0), buffer(64), embeddedHandle(handleBytes(1), 3, 16)}), -result, kTrack,
        hidl_handle(), sample(handleWith({10}), 2)));
    // The opposite case: the sample's own handle is empty. Its embedded entry stays in the request
    // with size 0, tied to the same buffer and offset.
    rows.push_back(valueRow<&I::encode>(
        "encode_emptySampleHandle", code,
        ops<I>({kWriteI64, nativeHandle(handleBytes(2)), buffer(64), embeddedHandle(0, 3, 16)}), result + 1, kTrack,
        handleWith({7, 8}), sample(hidl_handle(), 3)));
}

// The caller gets a table allocated with new; trackRows keeps it for the rest of the process. The
// transaction codes run from 1 to 4, the first of them set inside appendCreateRows.
std::vector<Row<IWifiDisplaySessionVideoTrack>>* buildVideoTrackRows() {
    using V = IWifiDisplaySessionVideoTrack;
    auto* rows = new std::vector<Row<V>>;
    appendCreateRows<V, IWifiDisplaySessionVideoTrackCb, wfdtest::FakeWifiDisplaySessionVideoTrackCb>(*rows, 0x31);
    appendEncodeRows<V>(*rows, 2, 302);
    // Methods that deliver several results use callbackRow with a tuple in reply order, those
    // returning one number use valueRow, and those returning nothing use voidRow, which takes no
    // result.
    rows->push_back(callbackRow<&V::getTrackInfo>("getTrackInfo", 3, ops<V>({kWriteI64}), kTrackInfoReply,
                                                  std::make_tuple(int32_t{303}, media(10)), kTrack));
    rows->push_back(voidRow<&V::destroyMediaTrack>("destroyMediaTrack", 4, ops<V>({kWriteI64}), kTrack));
    return rows;
}

std::vector<Row<IWifiDisplaySessionVideoTrackCb>>* buildVideoTrackCbRows() {
    using C = IWifiDisplaySessionVideoTrackCb;
    const std::vector<Op> id = ops<C>({kWriteI64});
    // The results are 400 plus the transaction code, so a reply that reaches the wrong method is
    // easy to recognise. trackResume answers -404 so that a negative result is covered too.
    return new std::vector<Row<C>>{
        valueRow<&C::setFreeBuffer>("setFreeBuffer", 1, ops<C>({kWriteI64, kWriteI64}), 401, kTrack,
                                    int64_t{0x7fffffffffff0001}),
        valueRow<&C::trackInfoUpdated>("trackInfoUpdated", 2, ops<C>({kWriteI64, buffer(36)}), 402, kTrack, video()),
        valueRow<&C::trackPause>("trackPause", 3, id, 403, kTrack),
        valueRow<&C::trackResume>("trackResume", 4, id, -404, kTrack),
        valueRow<&C::trackStart>("trackStart", 5, id, 405, kTrack),
        valueRow<&C::trackStop>("trackStop", 6, id, 406, kTrack),
        valueRow<&C::resetFrameSkip>("resetFrameSkip", 7, id, 407, kTrack),
    };
}

// This interface has no encode, so getTrackInfo moves up to code 2 and destroyMediaTrack ends at
// 5. Codes therefore cannot be carried over from the video table.
std::vector<Row<IWifiDisplaySessionAudioTrack>>* buildAudioTrackRows() {
    using A = IWifiDisplaySessionAudioTrack;
    const std::vector<Op> id = ops<A>({kWriteI64});
    auto* rows = new std::vector<Row<A>>;
    appendCreateRows<A, IWifiDisplaySessionAudioTrackCb, wfdtest::FakeWifiDisplaySessionAudioTrackCb>(*rows, 0x51);
    rows->push_back(callbackRow<&A::getTrackInfo>("getTrackInfo", 2, id, kTrackInfoReply,
                                                  std::make_tuple(int32_t{-502}, media(20)), kTrack));
    rows->push_back(voidRow<&A::setProxyInvalid>("setProxyInvalid", 3, id, kTrack));
    rows->push_back(voidRow<&A::setProxyAvailability>("setProxyAvailability", 4, ops<A>({kWriteI64, kWriteBool}),
                                                      kTrack, true));
    // Same code and same operations as the row above, since kWriteBool names the kind of write and
    // not its value. The arguments are what differs, so the two rows cover both values of the
    // flag.
    rows->push_back(voidRow<&A::setProxyAvailability>("setProxyAvailability_false", 4,
                                                      ops<A>({kWriteI64, kWriteBool}), int64_t{1}, false));
    rows->push_back(voidRow<&A::destroyMediaTrack>("destroyMediaTrack", 5, id, kTrack));
    return rows;
}

std::vector<Row<IWifiDisplaySessionAudioTrackCb>>* buildAudioTrackCbRows() {
    using C = IWifiDisplaySessionAudioTrackCb;
    const std::vector<Op> id = ops<C>({kWriteI64});
    return new std::vector<Row<C>>{
        valueRow<&C::trackInfoUpdated>("trackInfoUpdated", 1, ops<C>({kWriteI64, buffer(52)}), 601, kTrack, media(30)),
        valueRow<&C::pause>("pause", 2, id, 602, kTrack),
        valueRow<&C::resume>("resume", 3, id, 603, kTrack),
        valueRow<&C::start>("start", 4, id, -604, kTrack),
        valueRow<&C::stop>("stop", 5, id, 605, kTrack),
        valueRow<&C::audioProxyClosed>("audioProxyClosed", 6, id, 606, kTrack),
        valueRow<&C::isProxyAvailable>("isProxyAvailable", 7, id, 607, kTrack),
    };
}

std::vector<Row<IWifiDisplaySessionImageTrack>>* buildImageTrackRows() {
    using M = IWifiDisplaySessionImageTrack;
    const std::vector<Op> id = ops<M>({kWriteI64});
    auto* rows = new std::vector<Row<M>>;
    appendCreateRows<M, IWifiDisplaySessionImageTrackCb, wfdtest::FakeWifiDisplaySessionImageTrackCb>(*rows, 0x71);
    // The code and the first result are passed in: encode is transaction 2 here and answers 702,
    // -702 and 703.
    appendEncodeRows<M>(*rows, 2, 702);
    rows->push_back(callbackRow<&M::getTrackInfo>("getTrackInfo", 3, id, kTrackInfoReply,
                                                  std::make_tuple(int32_t{703}, media(40)), kTrack));
    rows->push_back(valueRow<&M::clearOverlays>("clearOverlays", 4, id, 704, kTrack));
    rows->push_back(voidRow<&M::destroyMediaTrack>("destroyMediaTrack", 5, id, kTrack));
    return rows;
}

std::vector<Row<IWifiDisplaySessionImageTrackCb>>* buildImageTrackCbRows() {
    using C = IWifiDisplaySessionImageTrackCb;
    const std::vector<Op> id = ops<C>({kWriteI64});
    return new std::vector<Row<C>>{
        valueRow<&C::setFreeBuffer>("setFreeBuffer", 1, ops<C>({kWriteI64, kWriteI64}), 801, kTrack, int64_t{-2}),
        valueRow<&C::trackInfoUpdated>("trackInfoUpdated", 2, ops<C>({kWriteI64, buffer(16)}), 802, kTrack, image()),
        valueRow<&C::trackPause>("trackPause", 3, id, 803, kTrack),
        valueRow<&C::trackResume>("trackResume", 4, id, 804, kTrack),
        valueRow<&C::trackStart>("trackStart", 5, id, -805, kTrack),
        valueRow<&C::trackStop>("trackStop", 6, id, 806, kTrack),
    };
}

// One table per interface, chosen by overload.
template <typename I>
struct Tag {};
// Functions cannot be overloaded on their return type alone, so the empty Tag argument selects the
// table. An interface without an overload here fails to compile in trackRows.
std::vector<Row<IWifiDisplaySessionVideoTrack>>* build(Tag<IWifiDisplaySessionVideoTrack>) {
    return buildVideoTrackRows();
}
std::vector<Row<IWifiDisplaySessionVideoTrackCb>>* build(Tag<IWifiDisplaySessionVideoTrackCb>) {
    return buildVideoTrackCbRows();
}
std::vector<Row<IWifiDisplaySessionAudioTrack>>* build(Tag<IWifiDisplaySessionAudioTrack>) {
    return buildAudioTrackRows();
}
std::vector<Row<IWifiDisplaySessionAudioTrackCb>>* build(Tag<IWifiDisplaySessionAudioTrackCb>) {
    return buildAudioTrackCbRows();
}
std::vector<Row<IWifiDisplaySessionImageTrack>>* build(Tag<IWifiDisplaySessionImageTrack>) {
    return buildImageTrackRows();
}
std::vector<Row<IWifiDisplaySessionImageTrackCb>>* build(Tag<IWifiDisplaySessionImageTrackCb>) {
    return buildImageTrackCbRows();
}

}  // namespace

// Built once and never destroyed: the rows hold descriptors and callback objects for the run.
template <typename I>
const std::vector<Row<I>>& trackRows() {
    // There is one such static for each interface, filled on the first call. The language makes
    // that initialisation thread-safe, so tests may ask from several threads.
    static const std::vector<Row<I>>* rows = build(Tag<I>{});
    return *rows;
}

// Compares labels exactly and returns the first match, so labels have to be unique within a table.
// The reference stays valid for the whole run because the tables are not freed or changed after
// they are built.
template <typename I>
const Row<I>& trackRowNamed(const std::string& label) {
    for (const Row<I>& row : trackRows<I>()) {
        if (row.label == label) return row;
    }
    // An unknown label is a mistake in the calling test, and there is no row to return a reference
    // to. The message names the label and the interface before the process stops.
    std::fprintf(stderr, "no request table row %s of %s\n", label.c_str(), I::descriptor);
    std::abort();
}

// The two templates are defined in a source file, so other sources can link against them only for
// the interfaces instantiated here. A new interface needs a line below as well as a build
// overload.
#define WFD_TRACK_TABLE(I)                                \
    template const std::vector<Row<I>>& trackRows<I>(); \
    template const Row<I>& trackRowNamed<I>(const std::string&);
WFD_TRACK_TABLE(IWifiDisplaySessionVideoTrack)
WFD_TRACK_TABLE(IWifiDisplaySessionVideoTrackCb)
WFD_TRACK_TABLE(IWifiDisplaySessionAudioTrack)
WFD_TRACK_TABLE(IWifiDisplaySessionAudioTrackCb)
WFD_TRACK_TABLE(IWifiDisplaySessionImageTrack)
WFD_TRACK_TABLE(IWifiDisplaySessionImageTrackCb)
#undef WFD_TRACK_TABLE

}  // namespace proxytest
