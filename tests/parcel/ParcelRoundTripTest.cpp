// Round trips: written parcel -> flatten -> rebuild -> reads, for every kind of content.

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlSupport.h>
#include <host/ParcelRecorder.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "ParcelTestUtil.h"

namespace parceltest {
namespace {

using android::BAD_VALUE;
using android::OK;
using android::sp;
using android::UNEXPECTED_NULL;
using android::hardware::BHwBinder;
using android::hardware::hidl_handle;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;
using android::hardware::IBinder;

// The values sit at the edges of their types, so a lost sign or a narrowed width shows: 255 read
// back through a signed byte would be -1, and -32768 has no positive counterpart in 16 bits. Reads
// must follow the order of the writes, since scalars carry no tag that says what they are.
TEST(ParcelRoundTrip, ScalarsKeepValueAndTakeDocumentedWidths) {
    Parcel w;
    ASSERT_EQ(OK, w.writeInt8(-128));
    ASSERT_EQ(OK, w.writeUint8(255));
    ASSERT_EQ(OK, w.writeInt16(-32768));
    ASSERT_EQ(OK, w.writeUint16(65535));
    ASSERT_EQ(OK, w.writeBool(true));
    ASSERT_EQ(OK, w.writeBool(false));
    ASSERT_EQ(OK, w.writeInt32(std::numeric_limits<int32_t>::min()));
    ASSERT_EQ(OK, w.writeUint32(0xdeadbeef));
    ASSERT_EQ(OK, w.writeFloat(-1.5f));
    // Eight-byte scalars get no alignment padding. The nine narrow writes before end at offset 36,
    // so the three wide ones start at 36, 44 and 52 and the data ends at 60. Padding to 8 would
    // give 64.
    ASSERT_EQ(OK, w.writeInt64(std::numeric_limits<int64_t>::min()));
    ASSERT_EQ(OK, w.writeUint64(0x0123456789abcdefull));
    ASSERT_EQ(OK, w.writeDouble(std::nan("")));
    // Seven 4-byte words for the narrow values and 32-bit ones plus the float, three 8-byte ones.
    EXPECT_EQ(9u * 4 + 3u * 8, w.dataSize());
    EXPECT_EQ(w.dataSize(), w.dataPosition());

    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    EXPECT_TRUE(r.isReceived());
    EXPECT_EQ(w.dataSize(), r.dataSize());
    // A rebuilt parcel starts reading at 0, unlike the written one, whose position stands at its
    // end.
    EXPECT_EQ(0u, r.dataPosition());
    int8_t i8;
    uint8_t u8;
    int16_t i16;
    uint16_t u16;
    bool b1, b2;
    int32_t i32;
    uint32_t u32;
    float f;
    int64_t i64;
    uint64_t u64;
    double d;
    ASSERT_EQ(OK, r.readInt8(&i8));
    ASSERT_EQ(OK, r.readUint8(&u8));
    ASSERT_EQ(OK, r.readInt16(&i16));
    ASSERT_EQ(OK, r.readUint16(&u16));
    ASSERT_EQ(OK, r.readBool(&b1));
    ASSERT_EQ(OK, r.readBool(&b2));
    ASSERT_EQ(OK, r.readInt32(&i32));
    ASSERT_EQ(OK, r.readUint32(&u32));
    ASSERT_EQ(OK, r.readFloat(&f));
    ASSERT_EQ(OK, r.readInt64(&i64));
    ASSERT_EQ(OK, r.readUint64(&u64));
    ASSERT_EQ(OK, r.readDouble(&d));
    EXPECT_EQ(-128, i8);
    EXPECT_EQ(255, u8);
    EXPECT_EQ(-32768, i16);
    EXPECT_EQ(65535, u16);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(b2);
    EXPECT_EQ(std::numeric_limits<int32_t>::min(), i32);
    EXPECT_EQ(0xdeadbeefu, u32);
    EXPECT_EQ(-1.5f, f);
    EXPECT_EQ(std::numeric_limits<int64_t>::min(), i64);
    EXPECT_EQ(0x0123456789abcdefull, u64);
    // NaN compares unequal to itself, so the bits that came back are tested with isnan instead of
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(d));
    EXPECT_EQ(0u, r.dataAvail());

    // Past the end: an error, and the position stays.
    EXPECT_EQ(android::NOT_ENOUGH_DATA, r.readInt32(&i32));
    EXPECT_EQ(r.dataSize(), r.dataPosition());
    // Offset 56 of 60 leaves 4 bytes, enough for an int32 but half of an int64. The read must fail
    // as a whole and not consume the half that is there.
    r.setDataPosition(r.dataSize() - 4);
    EXPECT_EQ(android::NOT_ENOUGH_DATA, r.readInt64(&i64));
    EXPECT_EQ(r.dataSize() - 4, r.dataPosition());
}

// Covers the padding of strings to 4-byte words and the exact match of interface tokens. The 42
// written last proves the padding: were a string's padded length counted differently on the two
// sides, the read of 42 would start at the wrong offset.
TEST(ParcelRoundTrip, TokensAndStrings) {
    Parcel w;
    ASSERT_EQ(OK, w.writeInterfaceToken("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession"));
    ASSERT_EQ(OK, w.writeCString(""));
    ASSERT_EQ(OK, w.writeCString("abc"));   // 4 bytes with its 0: no padding
    ASSERT_EQ(OK, w.writeCString("abcd"));  // 5 bytes: padded to 8
    ASSERT_EQ(OK, w.writeInt32(42));
    // A null string is an error, not an empty string. Both refusals come after the 42, and the
    // read at the end of the test finds nothing behind it.
    EXPECT_EQ(android::BAD_VALUE, w.writeCString(nullptr));
    EXPECT_EQ(android::BAD_VALUE, w.writeInterfaceToken(nullptr));

    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    // One token is longer than the written one by "Cb", the next shorter by its last letter, so a
    // comparison that stops at the end of either string would wrongly accept one of them.
    EXPECT_FALSE(r.enforceInterface("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionCb"));
    EXPECT_FALSE(r.enforceInterface("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessio"));
    EXPECT_FALSE(r.enforceInterface(nullptr));
    // A refused token leaves the position at 0. Without that, the right token below would be
    // compared with whatever follows the first one.
    EXPECT_EQ(0u, r.dataPosition());
    EXPECT_TRUE(r.enforceInterface("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession"));
    const char* s = r.readCString();
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("", s);
    s = r.readCString();
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("abc", s);
    s = r.readCString();
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("abcd", s);
    int32_t v;
    ASSERT_EQ(OK, r.readInt32(&v));
    EXPECT_EQ(42, v);
    // At the end of the data the result is null, which keeps "no string" apart from the empty
    // string read above.
    EXPECT_EQ(nullptr, r.readCString());
}

// The search for the terminator has to stop at the end of the data, not run on into the object
// table or payload behind it. A token check must refuse too, although all four characters match.
TEST(ParcelRoundTrip, StringWithoutTerminatorInDataIsRefused) {
    Parcel w;
    ASSERT_EQ(OK, w.writeUint32(0x64636261));  // "abcd", no 0 up to the end of the data
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    EXPECT_EQ(nullptr, r.readCString());
    EXPECT_FALSE(r.enforceInterface("abcd"));
    EXPECT_EQ(0u, r.dataPosition());
}

// A hidl_vec<hidl_string>: its header as a top-level buffer, the element array as the header's
// child at offset 0, each string's characters as a child of the array at i * 16.
TEST(ParcelRoundTrip, VectorOfStringsIsReadInPlace) {
    // The parcel refers to this memory until flatten, so the vector has to outlive roundTrip. The
    // lengths 5, 0 and 26 give children of 6, 1 and 27 bytes with their terminators.
    hidl_vec<hidl_string> strings{hidl_string("alpha"), hidl_string(""), hidl_string("a longer string, with more")};
    Parcel w;
    size_t header;
    size_t elements;
    ASSERT_EQ(OK, w.writeInterfaceToken("token"));
    ASSERT_EQ(OK, w.writeBuffer(&strings, sizeof(strings), &header));
    // The handle returned for the header names the parent here, and the handle of the elements
    // names the parent of the strings. A parent must therefore be written before its children.
    ASSERT_EQ(OK, w.writeEmbeddedBuffer(strings.data(), strings.size() * sizeof(hidl_string), &elements, header, 0));
    for (size_t i = 0; i < strings.size(); ++i) {
        ASSERT_EQ(OK, writeEmbeddedToParcel(strings[i], &w, elements, i * sizeof(hidl_string)));
    }
    ASSERT_EQ(OK, w.writeInt32(7));
    // One header, one element array and three strings.
    EXPECT_EQ(5u, w.objectsCount());

    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    ASSERT_TRUE(r.enforceInterface("token"));
    size_t rHeader;
    const void* headerBytes;
    ASSERT_EQ(OK, r.readBuffer(sizeof(hidl_vec<hidl_string>), &rHeader, &headerBytes));
    EXPECT_NE(static_cast<const void*>(&strings), headerBytes);
    // The received bytes are used directly as a hidl_vec. Its size comes from the copied header
    // and gives the length to ask for in the next read, which is why it is asserted first.
    const auto& vec = *static_cast<const hidl_vec<hidl_string>*>(headerBytes);
    ASSERT_EQ(3u, vec.size());
    size_t rElements;
    const void* elementBytes;
    ASSERT_EQ(OK, r.readEmbeddedBuffer(vec.size() * sizeof(hidl_string), &rElements, rHeader, 0, &elementBytes));
    // rebuild pointed the header at the elements' copy.
    EXPECT_EQ(elementBytes, vec.data());
    EXPECT_NE(static_cast<const void*>(strings.data()), elementBytes);
    for (size_t i = 0; i < vec.size(); ++i) {
        ASSERT_EQ(OK, readEmbeddedFromParcel(vec[i], r, rElements, i * sizeof(hidl_string))) << i;
        EXPECT_EQ(strings[i], vec[i]);
        // Equal text at a different address: the received string points to its own copy and not
        // back into the writer's memory.
        EXPECT_NE(strings[i].c_str(), vec[i].c_str());
    }
    int32_t v;
    ASSERT_EQ(OK, r.readInt32(&v));
    EXPECT_EQ(7, v);

    // Objects are listed in the order of the writes: 0 is the 16-byte header, 1 the array of 3 *
    // 16 = 48 bytes, 2 to 4 the strings. String 2, for example, hangs at offset 32 of object 1.
    const auto objects = host::describeObjects(r);
    ASSERT_EQ(5u, objects.size());
    EXPECT_FALSE(objects[0].hasParent);
    EXPECT_EQ(16u, objects[0].size);
    EXPECT_EQ(0u, objects[1].parent);
    EXPECT_EQ(48u, objects[1].size);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(host::ParcelObjectInfo::Kind::Buffer, objects[2 + i].kind);
        EXPECT_EQ(1u, objects[2 + i].parent);
        EXPECT_EQ(i * 16, objects[2 + i].parentOffset);
        EXPECT_EQ(strings[i].size() + 1, objects[2 + i].size);
    }
}

// Writes refer to the writer's memory: what flatten copies is what the memory holds then.
TEST(ParcelRoundTrip, BuffersAreCopiedAtFlattenNotAtWrite) {
    // Three fill values tell the possible moments of copying apart: 0x11 coming out would mean a
    // copy at the write, 0x33 a block that still refers to the writer's memory. The helper
    // roundTrip is not usable here, as it leaves no gap between flatten and rebuild for the last
    // fill.
    uint8_t bytes[24];
    std::memset(bytes, 0x11, sizeof(bytes));
    Parcel w;
    size_t handle;
    ASSERT_EQ(OK, w.writeBuffer(bytes, sizeof(bytes), &handle));
    std::memset(bytes, 0x22, sizeof(bytes));
    host::WireParcel wire;
    ASSERT_EQ(OK, w.flatten(&wire));
    std::memset(bytes, 0x33, sizeof(bytes));
    Parcel r;
    ASSERT_EQ(OK, r.rebuild(std::move(wire)));
    const void* out;
    ASSERT_EQ(OK, r.readBuffer(sizeof(bytes), &handle, &out));
    EXPECT_EQ(0u, handle);
    for (size_t i = 0; i < sizeof(bytes); ++i) EXPECT_EQ(0x22, static_cast<const uint8_t*>(out)[i]);
}

TEST(ParcelRoundTrip, EmptyAndNullChildren) {
    // One vector with elements, one empty with a pointer, one empty and null.
    struct Holder {
        // Each hidl_vec takes 16 bytes, so the three pointers that the embedded writes refer to
        // lie at offsets 0, 16 and 32.
        hidl_vec<uint64_t> full;
        hidl_vec<uint64_t> emptyWithPointer;
        hidl_vec<uint64_t> empty;
    } holder;
    holder.full = std::vector<uint64_t>{1, 2, 3};
    uint64_t spare = 0;
    // Gives the vector a real address with no elements, to tell it from the null one in the next
    // field.
    holder.emptyWithPointer.setToExternal(&spare, 0);

    Parcel w;
    size_t parent, child;
    ASSERT_EQ(OK, w.writeBuffer(&holder, sizeof(holder), &parent));
    ASSERT_EQ(OK, w.writeEmbeddedBuffer(holder.full.data(), 24, &child, parent, 0));
    ASSERT_EQ(OK, w.writeEmbeddedBuffer(holder.emptyWithPointer.data(), 0, &child, parent, 16));
    ASSERT_EQ(OK, w.writeEmbeddedBuffer(holder.empty.data(), 0, &child, parent, 32));
    // A null pointer is accepted with length 0, as in the write just before, but not with bytes to
    // copy.
    EXPECT_EQ(BAD_VALUE, w.writeEmbeddedBuffer(nullptr, 8, &child, parent, 32));

    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    const void* p;
    ASSERT_EQ(OK, r.readBuffer(sizeof(Holder), &parent, &p));
    const auto& in = *static_cast<const Holder*>(p);
    const void* full;
    const void* emptyWithPointer;
    // Starts out non-null, so the null expected further down must have been stored by the read.
    const void* empty = &spare;
    ASSERT_EQ(OK, r.readNullableEmbeddedBuffer(in.full.size() * 8, &child, parent, 0, &full));
    ASSERT_EQ(OK, r.readNullableEmbeddedBuffer(in.emptyWithPointer.size() * 8, &child, parent, 16, &emptyWithPointer));
    ASSERT_EQ(OK, r.readNullableEmbeddedBuffer(in.empty.size() * 8, &child, parent, 32, &empty));
    EXPECT_EQ(full, in.full.data());
    EXPECT_EQ((std::vector<uint64_t>{1, 2, 3}), static_cast<std::vector<uint64_t>>(in.full));
    // Empty and null stay distinct across the trip: a zero-length child written with a pointer
    // arrives with a pointer, and the parent's field agrees with what the read returned.
    EXPECT_NE(nullptr, emptyWithPointer);
    EXPECT_EQ(emptyWithPointer, in.emptyWithPointer.data());
    EXPECT_EQ(nullptr, empty);
    EXPECT_EQ(nullptr, in.empty.data());
}

// Gives each test two fresh pipes. They are opened before the test body runs, so their four
// descriptors are already part of any count taken there, and Pipe closes them afterwards.
class ParcelHandles : public ::testing::Test {
  protected:
    Pipe first;
    Pipe second;
};

// Follows descriptors through a top-level handle, a null one and two embedded in a buffer. The
// wire form lists the writer's own numbers, and rebuild makes the duplicates, which belong to the
// received parcel until it is destroyed.
TEST_F(ParcelHandles, DescriptorsArriveAsOwnedDuplicates) {
    TestHandle top({first.readEnd()}, {7, 8});
    TestHandle inner({second.readEnd(), second.writeEnd()}, {});
    struct Holder {
        hidl_handle handle;
        hidl_handle none;
    } holder;
    // The hidl_handle merely refers to the handle inside inner and does not own it, so inner has
    // to stay alive until the parcel is flattened.
    holder.handle = inner.get();

    Parcel w;
    size_t parent;
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(top.get()));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(nullptr));
    ASSERT_EQ(OK, w.writeBuffer(&holder, sizeof(holder), &parent));
    ASSERT_EQ(OK, writeEmbeddedToParcel(holder.handle, &w, parent, 0));
    ASSERT_EQ(OK, writeEmbeddedToParcel(holder.none, &w, parent, 16));

    // The count also includes the directory entries "." and ".." and the descriptor that reads the
    // directory. These are the same in each call, so differences between two counts are exact.
    const size_t fdsBefore = openFdCount();
    std::vector<int> received;
    {
        Parcel r;
        host::WireParcel wire;
        ASSERT_EQ(OK, w.flatten(&wire));
        EXPECT_EQ((std::vector<int>{first.readEnd(), second.readEnd(), second.writeEnd()}), wire.fds);
        ASSERT_EQ(OK, r.rebuild(std::move(wire)));
        // One descriptor of the top handle and two of the embedded one. The null handles add none.
        EXPECT_EQ(fdsBefore + 3, openFdCount());

        const native_handle_t* h = nullptr;
        ASSERT_EQ(OK, r.readNativeHandleNoDup(&h));
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(1, h->numFds);
        EXPECT_EQ(2, h->numInts);
        // In data the integers follow the descriptors, so with one descriptor the first integer is
        // at index 1.
        EXPECT_EQ(7, h->data[1]);
        EXPECT_EQ(8, h->data[2]);
        EXPECT_NE(first.readEnd(), h->data[0]);
        EXPECT_EQ(FD_CLOEXEC, ::fcntl(h->data[0], F_GETFD) & FD_CLOEXEC);
        // The same pipe: what goes in at the writer's end comes out of the duplicate.
        ASSERT_EQ(1, ::write(first.writeEnd(), "x", 1));
        char c = 0;
        ASSERT_EQ(1, ::read(h->data[0], &c, 1));
        EXPECT_EQ('x', c);
        received.push_back(h->data[0]);

        const native_handle_t* none = top.get();
        // The refusal must not consume the null handle: the nullable read in the next line has to
        // find the same object again. The variable starts non-null so that its clearing is
        // visible.
        EXPECT_EQ(UNEXPECTED_NULL, r.readNativeHandleNoDup(&none));
        ASSERT_EQ(OK, r.readNullableNativeHandleNoDup(&none));
        EXPECT_EQ(nullptr, none);

        const void* p;
        ASSERT_EQ(OK, r.readBuffer(sizeof(Holder), &parent, &p));
        const auto& in = *static_cast<const Holder*>(p);
        ASSERT_EQ(OK, readEmbeddedFromParcel(in.handle, r, parent, 0));
        ASSERT_EQ(OK, readEmbeddedFromParcel(in.none, r, parent, 16));
        const native_handle_t* embedded = in.handle.getNativeHandle();
        ASSERT_NE(nullptr, embedded);
        EXPECT_EQ(nullptr, in.none.getNativeHandle());
        ASSERT_EQ(2, embedded->numFds);
        EXPECT_EQ(0, embedded->numInts);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NE(second.readEnd(), embedded->data[i]);
            EXPECT_NE(second.writeEnd(), embedded->data[i]);
            EXPECT_TRUE(fdIsOpen(embedded->data[i]));
            received.push_back(embedded->data[i]);
        }
        // The duplicates keep the order of the writer's handle, so index 1 is the write end. The
        // byte is read at the writer's original read end, the reverse of the direction tested for
        // the top handle.
        ASSERT_EQ(1, ::write(embedded->data[1], "y", 1));
        ASSERT_EQ(1, ::read(second.readEnd(), &c, 1));
        EXPECT_EQ('y', c);
    }
    // The received parcel closed its duplicates; the writer's descriptors are untouched.
    EXPECT_EQ(fdsBefore, openFdCount());
    // Checking the numbers one by one is meaningful because nothing opened since the parcel was
    // destroyed has stayed open and taken one of them over.
    for (int fd : received) EXPECT_FALSE(fdIsOpen(fd)) << fd;
    EXPECT_TRUE(fdIsOpen(first.readEnd()));
    EXPECT_TRUE(fdIsOpen(second.writeEnd()));
}

TEST_F(ParcelHandles, FreeDataAndRebuildCloseEarlierDuplicates) {
    TestHandle top({first.readEnd()}, {});
    Parcel w;
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(top.get()));
    const size_t fdsBefore = openFdCount();
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    EXPECT_EQ(fdsBefore + 1, openFdCount());
    // Rebuilding over existing content has to close what that content held. If it did not, the
    // count would be two above the start instead of one.
    ASSERT_EQ(OK, roundTrip(w, &r));  // the first duplicate goes with the first content
    EXPECT_EQ(fdsBefore + 1, openFdCount());
    r.freeData();
    EXPECT_EQ(fdsBefore, openFdCount());
    EXPECT_FALSE(r.isReceived());
    EXPECT_EQ(0u, r.dataSize());
    EXPECT_EQ(0u, r.objectsCount());
    // Back to a written parcel.
    EXPECT_EQ(OK, r.writeInt32(1));
}

// Each handle breaks one rule: a negative count, one integer more than the limit, a version other
// than the 12 bytes of native_handle_t, a negative descriptor. The counts and the version are
// overwritten after construction, since TestHandle derives valid ones itself.
TEST_F(ParcelHandles, InvalidHandlesAreRefusedAtWrite) {
    TestHandle negativeFds({}, {});
    negativeFds.get()->numFds = -1;
    TestHandle tooManyInts({}, {});
    tooManyInts.get()->numInts = NATIVE_HANDLE_MAX_INTS + 1;
    TestHandle badVersion({first.readEnd()}, {});
    badVersion.get()->version = 4;
    TestHandle closedFd({-1}, {});
    Parcel w;
    for (const TestHandle* h : {&negativeFds, &tooManyInts, &badVersion, &closedFd}) {
        EXPECT_EQ(BAD_VALUE, w.writeNativeHandleNoDup(h->get()));
    }
    // All four went to the same parcel, so this shows that a refused handle leaves neither a table
    // entry nor a marker behind.
    EXPECT_EQ(0u, w.objectsCount());
    EXPECT_EQ(0u, w.dataSize());
}

class TestBinder : public BHwBinder {};

TEST(ParcelRoundTrip, BindersWithAndWithoutTranslator) {
    sp<IBinder> a = new TestBinder;
    sp<IBinder> b = new TestBinder;
    sp<IBinder> c = new TestBinder;
    Parcel w;
    ASSERT_EQ(OK, w.writeStrongBinder(a));
    ASSERT_EQ(OK, w.writeStrongBinder(nullptr));
    ASSERT_EQ(OK, w.writeStrongBinder(b));

    {
        Parcel r;
        host::WireParcel wire;
        ASSERT_EQ(OK, w.flatten(&wire));
        // Three binders were written, but the null one takes no place in the list.
        ASSERT_EQ(2u, wire.binders.size());
        ASSERT_EQ(OK, r.rebuild(std::move(wire)));
        EXPECT_TRUE(wire.binders.empty());
        sp<IBinder> got;
        ASSERT_EQ(OK, r.readStrongBinder(&got));
        EXPECT_EQ(a, got);
        EXPECT_EQ(UNEXPECTED_NULL, r.readStrongBinder(&got));
        // A failed read leaves the output as it was and the position on the null binder, which the
        // nullable read then takes.
        EXPECT_EQ(a, got);
        ASSERT_EQ(OK, r.readNullableStrongBinder(&got));
        EXPECT_EQ(nullptr, got);
        ASSERT_EQ(OK, r.readNullableStrongBinder(&got));
        EXPECT_EQ(b, got);
    }

    std::vector<sp<IBinder>> asked;
    // Maps a to c and anything else to null, so b stands for a binder that has no counterpart on
    // the receiving side. The same written parcel serves again, since flatten does not use it up.
    host::BinderTranslator translate = [&](const sp<IBinder>& binder) {
        asked.push_back(binder);
        return binder == a ? c : nullptr;
    };
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r, translate));
    EXPECT_EQ((std::vector<sp<IBinder>>{a, b}), asked);  // null binders are not translated
    sp<IBinder> got;
    ASSERT_EQ(OK, r.readStrongBinder(&got));
    EXPECT_EQ(c, got);
    ASSERT_EQ(OK, r.readNullableStrongBinder(&got));
    EXPECT_EQ(nullptr, got);
    // A binder the translator could not map arrives null.
    EXPECT_EQ(UNEXPECTED_NULL, r.readStrongBinder(&got));
}

TEST(ParcelRoundTrip, ReceivedParcelHoldsBindersUntilFreed) {
    sp<IBinder> a = new TestBinder;
    // Counted while the local pointer is the sole holder of interest, so the comparisons below do
    // not depend on the absolute value. The writer and its block are gone before the next count,
    // which leaves the received parcel's reference as the one extra.
    const int32_t base = a->getStrongCount();
    Parcel r;
    {
        Parcel w;
        ASSERT_EQ(OK, w.writeStrongBinder(a));
        ASSERT_EQ(OK, roundTrip(w, &r));
    }
    EXPECT_EQ(base + 1, a->getStrongCount());
    r.freeData();
    EXPECT_EQ(base, a->getStrongCount());
}

TEST(ParcelRoundTrip, EmptyParcel) {
    Parcel w;
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    EXPECT_TRUE(r.isReceived());
    EXPECT_EQ(0u, r.dataSize());
    int32_t v;
    EXPECT_EQ(android::NOT_ENOUGH_DATA, r.readInt32(&v));
    // A received parcel is not flattened again, nor written.
    host::WireParcel wire;
    // Flatten belongs to written parcels and writing ends with rebuild. An empty received parcel
    // still counts as received, so neither call is let through for lack of content.
    EXPECT_EQ(BAD_VALUE, r.flatten(&wire));
    EXPECT_EQ(android::INVALID_OPERATION, r.writeInt32(1));
}

TEST(ParcelRoundTrip, LargeParcelGrowsPastInlineStorage) {
    Parcel w;
    for (int32_t i = 0; i < 10000; ++i) ASSERT_EQ(OK, w.writeInt32(i));
    std::vector<uint8_t> big(1 << 20);
    // Since 7 is odd, the byte pattern repeats after 256 bytes and no sooner, so a block shifted
    // by a smaller distance would not compare equal.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    size_t handle;
    ASSERT_EQ(OK, w.writeBuffer(big.data(), big.size(), &handle));
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    for (int32_t i = 0; i < 10000; ++i) {
        int32_t v;
        ASSERT_EQ(OK, r.readInt32(&v));
        ASSERT_EQ(i, v);
    }
    const void* p;
    ASSERT_EQ(OK, r.readBuffer(big.size(), &handle, &p));
    EXPECT_EQ(0, std::memcmp(big.data(), p, big.size()));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 8);
}

// Enough children to take the object table past its inline room and through two moves on the
// heap; each child's pointer in the parent must still be fixed up to its own copy, and the
// written parcel, reused for a received one, must free its table (the leak check sees it).
TEST(ParcelRoundTrip, ManyObjectsGrowTheTableAndKeepTheirLinks) {
    // Both vectors get their full size up front. Growing them later would move the elements and
    // leave the stored addresses dangling before flatten copies from them.
    constexpr size_t kChildren = 100;
    std::vector<uint64_t> children(kChildren);
    std::vector<const void*> pointers(kChildren);
    for (size_t i = 0; i < kChildren; ++i) {
        children[i] = 0x1000 + i;
        pointers[i] = &children[i];
    }
    Parcel w;
    size_t parent;
    ASSERT_EQ(OK, w.writeBuffer(pointers.data(), kChildren * sizeof(void*), &parent));
    for (size_t i = 0; i < kChildren; ++i) {
        size_t child;
        ASSERT_EQ(OK, w.writeEmbeddedBuffer(&children[i], sizeof(uint64_t), &child, parent, i * sizeof(void*)));
        // Handles are indices into the object table: the parent took 0, so child i gets i + 1,
        // also across each growth of the table.
        ASSERT_EQ(i + 1, child);
    }
    ASSERT_EQ(kChildren + 1, w.objectsCount());

    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    const void* parentBytes;
    ASSERT_EQ(OK, r.readBuffer(kChildren * sizeof(void*), &parent, &parentBytes));
    const auto* received = static_cast<const uint64_t* const*>(parentBytes);
    for (size_t i = 0; i < kChildren; ++i) {
        size_t child;
        const void* bytes;
        ASSERT_EQ(OK, r.readEmbeddedBuffer(sizeof(uint64_t), &child, parent, i * sizeof(void*), &bytes)) << i;
        // Checks the link and then the value behind it. The values differ per child, so a pointer
        // fixed up to a neighbour's copy would be noticed.
        EXPECT_EQ(received[i], bytes) << i;
        EXPECT_EQ(0x1000 + i, *received[i]) << i;
    }

    Parcel small;
    ASSERT_EQ(OK, small.writeInt32(5));
    // Here the written parcel w becomes the receiver, with 101 objects still in its table. Rebuild
    // must drop them, as the incoming parcel has none.
    ASSERT_EQ(OK, roundTrip(small, &w));
    int32_t v;
    ASSERT_EQ(OK, w.readInt32(&v));
    EXPECT_EQ(5, v);
    EXPECT_EQ(0u, w.objectsCount());
}

}  // namespace
}  // namespace parceltest
