// The package types: layouts, and their embedded data through a parcel and across the wire.

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <host/ParcelRecorder.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/types.h>

#include "support/ParcelUtil.h"

namespace {

using namespace vendor::zol::hardware::wifidisplaysession::V1_0;
using android::OK;
using android::hardware::hidl_handle;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;
using android::hardware::Parcel;
using host::ParcelOp;
using wfdtest::Op;
using wfdtest::opsOf;
using wfdtest::transfer;

// The three sizes are independent, so a test can give each vector its own length; numPointers
// follows ids alone. makeEvent(3, 4, 5) gives pointerIds 10, 11, 12, coordX 0.5 to 3.5 and coordY
// 100.25 to 501.25. These doubles are exact in binary, so the tests may compare them with
// EXPECT_EQ.
uibc_event_t makeEvent(size_t ids, size_t xs, size_t ys) {
    uibc_event_t e{};
    e.type = 3;
    e.inputCategory = 1;
    e.parms.touch.type = 2;
    e.parms.touch.numPointers = static_cast<int32_t>(ids);
    e.parms.touch.pointerIds.resize(ids);
    e.parms.touch.coordX.resize(xs);
    e.parms.touch.coordY.resize(ys);
    for (size_t i = 0; i < ids; ++i) e.parms.touch.pointerIds[i] = static_cast<uint8_t>(10 + i);
    for (size_t i = 0; i < xs; ++i) e.parms.touch.coordX[i] = 0.5 + static_cast<double>(i);
    for (size_t i = 0; i < ys; ++i) e.parms.touch.coordY[i] = 100.25 * static_cast<double>(i + 1);
    e.parms.keyCode1 = 7;
    e.parms.zoomX = 1.5;
    e.timestampUs = 123456789;
    return e;
}

// Writes a structure passed by itself: its buffer, then its embedded data at offset 0.
template <typename T>
void writeStruct(Parcel* p, const T& v) {
    // Receives the index of the buffer just written; the embedded write names it as the parent of
    // its own buffers. A failed ASSERT here returns from this helper only, and the calling test
    // goes on.
    size_t handle;
    ASSERT_EQ(OK, p->writeBuffer(&v, sizeof(T), &handle));
    ASSERT_EQ(OK, writeEmbeddedToParcel(v, p, handle, 0));
}

// Mirrors writeStruct: the outer buffer first, then the embedded data at offset 0 of it. The
// result points into the parcel, so it must not be used after p is gone. Null means the outer
// buffer could not be read, which callers check before using it. EXPECT is used because ASSERT
// cannot return from a function that gives a value.
template <typename T>
const T* readStruct(const Parcel& p) {
    size_t handle;
    const void* ptr = nullptr;
    EXPECT_EQ(OK, p.readBuffer(sizeof(T), &handle, &ptr));
    if (ptr == nullptr) return nullptr;
    EXPECT_EQ(OK, readEmbeddedFromParcel(*static_cast<const T*>(ptr), p, handle, 0));
    return static_cast<const T*>(ptr);
}

TEST(PackageTypes, DeviceInfoCrossesTheWire) {
    deviceInfo in{};
    in.ipAddress = "192.0.2.17";
    in.macAddress = "02:00:00:aa:bb:cc";
    in.deviceType = 1;
    in.rtspPort = 7236;
    in.coupledSinkStatus = 9;
    Parcel written;
    writeStruct(&written, in);
    Parcel received;
    transfer(written, &received);
    const deviceInfo* out = readStruct<deviceInfo>(received);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(in.ipAddress, out->ipAddress);
    EXPECT_EQ(in.macAddress, out->macAddress);
    EXPECT_EQ(7236, out->rtspPort);
    EXPECT_EQ(9, out->coupledSinkStatus);
    // Read in place: the strings lie in the received parcel, not in the writer's memory.
    EXPECT_NE(in.ipAddress.c_str(), out->ipAddress.c_str());
}

// coordX is one longer than the other two (1, 2 and 6 elements for n of 0, 1 and 5), so a read
// that took its length from a neighbouring vector would show up. The case n = 0 mixes empty
// vectors with a filled one.
TEST(PackageTypes, UibcEventCrossesTheWireWithEveryVectorSize) {
    for (size_t n : {0u, 1u, 5u}) {
        SCOPED_TRACE(n);
        const uibc_event_t in = makeEvent(n, n + 1, n);
        Parcel written;
        writeStruct(&written, in);
        Parcel received;
        transfer(written, &received);
        const uibc_event_t* out = readStruct<uibc_event_t>(received);
        ASSERT_NE(nullptr, out);
        EXPECT_EQ(in.parms.touch.pointerIds, out->parms.touch.pointerIds);
        EXPECT_EQ(in.parms.touch.coordX, out->parms.touch.coordX);
        EXPECT_EQ(in.parms.touch.coordY, out->parms.touch.coordY);
        EXPECT_EQ(in.timestampUs, out->timestampUs);
        EXPECT_EQ(1.5, out->parms.zoomX);
    }
}

TEST(PackageTypes, SampleInfoCarriesItsHandle) {
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    // One descriptor and two integers: data[0] is the descriptor, data[1] and data[2] are plain
    // numbers that must arrive unchanged.
    native_handle_t* nh = native_handle_create(1, 2);
    nh->data[0] = fds[1];
    nh->data[1] = 41;
    nh->data[2] = 42;
    sampleInfo in{};
    in.timestampUs = 5;
    // This hidl_handle does not own nh, so the test itself closes and deletes it at the end, after
    // the inner scope has ended both parcels.
    in.buffer = hidl_handle(nh);
    in.width = 1920;
    {
        Parcel written;
        writeStruct(&written, in);
        Parcel received;
        transfer(written, &received);
        const sampleInfo* out = readStruct<sampleInfo>(received);
        ASSERT_NE(nullptr, out);
        const native_handle_t* got = out->buffer.getNativeHandle();
        ASSERT_NE(nullptr, got);
        EXPECT_EQ(1, got->numFds);
        EXPECT_EQ(2, got->numInts);
        EXPECT_EQ(41, got->data[1]);
        // Sender and receiver share one process here, so a duplicated descriptor must have a
        // different number from the original, which is still open.
        EXPECT_NE(fds[1], got->data[0]);
        EXPECT_EQ(1, write(got->data[0], "x", 1));  // a working duplicate of the pipe's end
        char c = 0;
        // The byte arriving at the original read end shows that the received descriptor refers to
        // the same pipe.
        EXPECT_EQ(1, read(fds[0], &c, 1));
        EXPECT_EQ(1920, out->width);
    }
    // Closes fds[1] through the handle, so only fds[0] is left to close by hand. The close must
    // come before the delete, since it reads the descriptors from the handle's memory.
    native_handle_close(nh);
    native_handle_delete(nh);
    close(fds[0]);
}

// A handle that was never set must arrive as a null pointer, not as a handle with zero descriptors
// and integers.
TEST(PackageTypes, NullHandleInSampleInfo) {
    sampleInfo in{};
    Parcel written;
    writeStruct(&written, in);
    Parcel received;
    transfer(written, &received);
    const sampleInfo* out = readStruct<sampleInfo>(received);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(nullptr, out->buffer.getNativeHandle());
}

// Builds by hand a two-level nesting: the vector's header, the array of string headers tied to it,
// then the characters of each string tied to the array. The empty string in the middle checks that
// an element without text does not disturb the ones after it.
TEST(PackageTypes, NestedVectorOfStringsCrossesTheWire) {
    hidl_vec<hidl_string> in{"alpha", "", "gamma delta"};
    Parcel written;
    size_t header, elements;
    ASSERT_EQ(OK, written.writeBuffer(&in, sizeof(in), &header));
    ASSERT_EQ(OK, written.writeEmbeddedBuffer(in.data(), in.size() * sizeof(hidl_string), &elements, header, 0));
    for (size_t i = 0; i < in.size(); ++i) {
        // The parent is the element array, not the vector's header, and the offset is that of the
        // i-th string in it: 0, 16 and 32 for the three strings.
        ASSERT_EQ(OK, android::hardware::writeEmbeddedToParcel(in[i], &written, elements, i * sizeof(hidl_string)));
    }
    Parcel received;
    transfer(written, &received);
    const void* ptr = nullptr;
    ASSERT_EQ(OK, received.readBuffer(sizeof(in), &header, &ptr));
    const auto* out = static_cast<const hidl_vec<hidl_string>*>(ptr);
    const void* data = nullptr;
    // Reads must follow the order of the writes, because the parcel is consumed from front to
    // back.
    ASSERT_EQ(OK, received.readNullableEmbeddedBuffer(out->size() * sizeof(hidl_string), &elements, header, 0, &data));
    // The header's own data pointer must name the array in the received parcel; otherwise the loop
    // below would go through foreign memory.
    EXPECT_EQ(data, out->data());
    for (size_t i = 0; i < out->size(); ++i) {
        ASSERT_EQ(OK, android::hardware::readEmbeddedFromParcel((*out)[i], received, elements, i * sizeof(hidl_string)));
    }
    EXPECT_EQ(in, *out);
}

// The parcel operations of the embedded functions: the order, the sizes and where each child is
// tied.
TEST(PackageTypes, UibcEventTiesItsVectorsAt16And32And48) {
    // Three different lengths make every size distinct: 3 ids of 1 byte are 3, 4 doubles are 32
    // and 5 doubles are 40. In the expected entries the size is followed by the parent's handle
    // and the offset in that parent.
    const uibc_event_t e = makeEvent(3, 4, 5);
    host::ParcelRecorder recorder;
    Parcel p;
    writeStruct(&p, e);
    const std::vector<Op> expected = {
        {ParcelOp::WriteBuffer, 120},
        {ParcelOp::WriteEmbeddedBuffer, 3, 0, 16},
        {ParcelOp::WriteEmbeddedBuffer, 32, 0, 32},
        {ParcelOp::WriteEmbeddedBuffer, 40, 0, 48},
    };
    EXPECT_EQ(expected, opsOf(recorder));
}

TEST(PackageTypes, EmbeddedWritesAddTheParentOffset) {
    deviceInfo d{};
    d.ipAddress = "abc";
    d.macAddress = "defgh";
    host::ParcelRecorder recorder;
    Parcel p;
    size_t handle;
    // Serves only as a larger parent buffer, so that the structure can be written at an offset
    // other than zero.
    static const uint8_t outer[256] = {};
    ASSERT_EQ(OK, p.writeBuffer(outer, sizeof(outer), &handle));
    // The strings sit at 0 and 16 within the structure, so they are tied at 64 + 0 and 64 + 16 =
    // 80. Their sizes count the terminator: 3 + 1 and 5 + 1.
    ASSERT_EQ(OK, writeEmbeddedToParcel(d, &p, handle, 64));
    const std::vector<Op> expected = {
        {ParcelOp::WriteBuffer, 256},
        {ParcelOp::WriteEmbeddedBuffer, 4, 0, 64},
        {ParcelOp::WriteEmbeddedBuffer, 6, 0, 80},
    };
    EXPECT_EQ(expected, opsOf(recorder));
}

// Reader and writer must agree on the number of buffers. If the writer left out an empty vector,
// the reader would take the next buffer for it.
TEST(PackageTypes, EmptyVectorsStillWriteAndReadAZeroByteBuffer) {
    uibc_event_t e{};  // all three vectors empty, data pointers null
    ASSERT_EQ(nullptr, e.parms.touch.pointerIds.data());
    Parcel written;
    {
        host::ParcelRecorder recorder;
        writeStruct(&written, e);
        const std::vector<Op> expected = {
            {ParcelOp::WriteBuffer, 120},
            {ParcelOp::WriteEmbeddedBuffer, 0, 0, 16},
            {ParcelOp::WriteEmbeddedBuffer, 0, 0, 32},
            {ParcelOp::WriteEmbeddedBuffer, 0, 0, 48},
        };
        EXPECT_EQ(expected, opsOf(recorder));
    }
    Parcel received;
    transfer(written, &received);
    // Created after the transfer, so that it sees the reads alone; the recorder for the writes
    // ended with its scope above.
    host::ParcelRecorder recorder;
    const uibc_event_t* out = readStruct<uibc_event_t>(received);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(0u, out->parms.touch.coordY.size());
    const std::vector<Op> expected = {
        {ParcelOp::ReadBuffer, 120},
        {ParcelOp::ReadNullableEmbeddedBuffer, 0, 0, 16},
        {ParcelOp::ReadNullableEmbeddedBuffer, 0, 0, 32},
        {ParcelOp::ReadNullableEmbeddedBuffer, 0, 0, 48},
    };
    EXPECT_EQ(expected, opsOf(recorder));
}

TEST(PackageTypes, FirstFailingStringStopsTheSecond) {
    deviceInfo d{};
    d.ipAddress = "a";
    d.macAddress = "b";
    Parcel p;
    size_t handle;
    ASSERT_EQ(OK, p.writeBuffer(&d, sizeof(d), &handle));
    // Starts after the outer buffer is written, so operation 0 is the write of ipAddress. The
    // failing operation is counted too: one entry means macAddress was not attempted.
    host::ParcelRecorder recorder;
    recorder.failAt(0, android::NO_MEMORY);
    EXPECT_EQ(android::NO_MEMORY, writeEmbeddedToParcel(d, &p, handle, 0));
    EXPECT_EQ(1u, recorder.ops().size());
}

TEST(PackageTypes, FirstFailingReadStopsTheRest) {
    const uibc_event_t e = makeEvent(1, 1, 1);
    Parcel written;
    writeStruct(&written, e);
    Parcel received;
    transfer(written, &received);
    size_t handle;
    const void* ptr = nullptr;
    ASSERT_EQ(OK, received.readBuffer(sizeof(e), &handle, &ptr));
    host::ParcelRecorder recorder;
    // Counting starts after readBuffer: operation 0 reads pointerIds and succeeds, operation 1
    // reads coordX and fails. Two entries show that coordY was not attempted and the error came
    // back unchanged.
    recorder.failAt(1, android::BAD_VALUE);
    EXPECT_EQ(android::BAD_VALUE, readEmbeddedFromParcel(*static_cast<const uibc_event_t*>(ptr), received, handle, 0));
    EXPECT_EQ(2u, recorder.ops().size());
}

// These structures are sent without any embedded write, and the reader asks for exactly sizeof
// bytes, so both sides depend on the same fixed layout.
TEST(PackageTypes, FlatStructuresAreOneBufferOfTheirSize) {
    EXPECT_EQ(52u, sizeof(mediaInfo));
    EXPECT_EQ(36u, sizeof(videoInfo));
    EXPECT_EQ(16u, sizeof(imageInfo));
    mediaInfo m{};
    m.bitrate = 8000000;
    Parcel written;
    size_t handle;
    ASSERT_EQ(OK, written.writeBuffer(&m, sizeof(m), &handle));
    Parcel received;
    transfer(written, &received);
    const void* ptr = nullptr;
    ASSERT_EQ(OK, received.readBuffer(sizeof(mediaInfo), &handle, &ptr));
    EXPECT_EQ(8000000, static_cast<const mediaInfo*>(ptr)->bitrate);
}

using PackageTypesDeathTest = ::testing::Test;

TEST_F(PackageTypesDeathTest, WrappingParentOffsetEndsTheProcess) {
    const uibc_event_t e = makeEvent(1, 1, 1);
    const sampleInfo s{};
    // In each case the first sum of parent and member offset wraps: the process ends before
    // anything of that member is written or read.
    const size_t nearEnd = SIZE_MAX - 5;
    // Each statement runs in a child process and must end it; an ordinary error return would fail
    // the test. The empty pattern accepts whatever is printed.
    EXPECT_DEATH(
        {
            Parcel p;
            (void)writeEmbeddedToParcel(s, &p, 0, nearEnd);
        },
        "");
    // The first vector lies at 16, and SIZE_MAX - 5 + 16 wraps to 10, which would otherwise pass
    // for a valid small offset.
    EXPECT_DEATH(
        {
            Parcel p;
            (void)writeEmbeddedToParcel(e, &p, 0, nearEnd);
        },
        "");
    EXPECT_DEATH(
        {
            Parcel p;
            (void)writeEmbeddedToParcel(e.parms.touch, &p, 0, nearEnd);
        },
        "");
    // The parcel is empty, so a read could also fail with a status; ending the process shows that
    // the offset is checked first.
    EXPECT_DEATH(
        {
            Parcel p;
            (void)readEmbeddedFromParcel(s, p, 0, nearEnd);
        },
        "");
}

}  // namespace
