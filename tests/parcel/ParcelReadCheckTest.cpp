// Reads check the object at the read position against what they ask for; writes check what
// they are given. A refused read changes nothing.

#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>

#include "ParcelTestUtil.h"

namespace parceltest {
namespace {

using android::BAD_VALUE;
using android::INVALID_OPERATION;
using android::NOT_ENOUGH_DATA;
using android::OK;
using android::sp;
using android::UNEXPECTED_NULL;
using android::hardware::BHwBinder;
using android::hardware::IBinder;

// Sends parcels through roundTrip and checks that a read which does not fit the object at the read
// position returns an error and leaves the position and outputs as they were. The fixture builds
// one received parcel with known marker positions, and a table of reads is tried against it before
// the matching reads run in order. Separate tests cover data that imitates a marker, reads and
// writes on a parcel in the wrong state, and embedded writes whose parent cannot hold the pointer.
class TestBinder : public BHwBinder {};

// Picked so that unchecked additions wrap: kMaxSize + 8 is 7, which would look like a valid end
// within a small buffer.
constexpr size_t kMaxSize = std::numeric_limits<size_t>::max();

// Data: a word, then the markers of P (top-level, 32 bytes), C (child of P at 0, 16 bytes),
// N (null child of P at 16), H (native handle), B (binder), then a last word.
class ParcelReadChecks : public ::testing::Test {
  protected:
    // Indexes into pos, not object numbers. The leading word shifts them by one, so P is kP = 1
    // here but object 0 as a parent argument, and C is object 1.
    enum At { kWord, kP, kC, kN, kH, kB, kLastWord, kEnd };

    void SetUp() override {
        Parcel w;
        size_t p, c;
        ASSERT_EQ(OK, w.writeInt32(0x12345678));
        ASSERT_EQ(OK, w.writeBuffer(parentBytes, sizeof(parentBytes), &p));
        ASSERT_EQ(OK, w.writeEmbeddedBuffer(childBytes, sizeof(childBytes), &c, p, 0));
        // c is reused because neither child serves as a parent later.
        ASSERT_EQ(OK, w.writeEmbeddedBuffer(nullptr, 0, &c, p, 16));
        ASSERT_EQ(OK, w.writeNativeHandleNoDup(handle.get()));
        ASSERT_EQ(OK, w.writeStrongBinder(new TestBinder));
        ASSERT_EQ(OK, w.writeInt32(0x0badf00d));
        ASSERT_EQ(OK, roundTrip(w, &r));
        // The word takes 4 bytes and each of the five markers 8, so the objects start at 4, 12,
        // 20, 28 and 36, the last word is at 44 and the data ends at 48.
        const size_t positions[] = {0, 4, 12, 20, 28, 36, 44, 48};
        std::copy(std::begin(positions), std::end(positions), pos);
        // Catches a change in marker size or padding here, before it can make the table rows fail
        // in confusing ways.
        ASSERT_EQ(pos[kEnd], r.dataSize());
    }

    Parcel r;
    size_t pos[kEnd + 1];
    uint64_t parentBytes[4] = {};
    uint8_t childBytes[16] = {};
    // No descriptors and one integer, 16 bytes with its header. Reading H as a 16-byte buffer
    // therefore has the right length and is refused for its kind.
    TestHandle handle{{}, {99}};
};

struct ReadCase {
    const char* name;
    int at;
    // Takes a const parcel, yet may move the read position, since setDataPosition can be called on
    // a const Parcel.
    std::function<status_t(const Parcel&)> read;
    status_t expected;
};

TEST_F(ParcelReadChecks, WrongReadsAreRefusedInPlace) {
    // 77 is no object's index here, so a refused read that stores one is noticed.
    size_t h = 77;
    // Starts out non-null so that a refused nullable read which stored null would also be seen.
    const void* p = &h;
    const native_handle_t* nh = nullptr;
    sp<IBinder> b;
    const ReadCase cases[] = {
        // At the top-level buffer P.
        {"P smaller", kP, [&](const Parcel& r) { return r.readBuffer(31, &h, &p); }, BAD_VALUE},
        {"P larger", kP, [&](const Parcel& r) { return r.readBuffer(33, &h, &p); }, BAD_VALUE},
        {"P size max", kP, [&](const Parcel& r) { return r.readBuffer(kMaxSize, &h, &p); }, BAD_VALUE},
        {"P as child", kP, [&](const Parcel& r) { return r.readEmbeddedBuffer(32, &h, 0, 0, &p); }, BAD_VALUE},
        {"P as nullable child", kP, [&](const Parcel& r) { return r.readNullableEmbeddedBuffer(32, &h, 0, 0, &p); },
         BAD_VALUE},
        {"P as handle", kP, [&](const Parcel& r) { return r.readNativeHandleNoDup(&nh); }, BAD_VALUE},
        {"P as nullable handle", kP, [&](const Parcel& r) { return r.readNullableNativeHandleNoDup(&nh); },
         BAD_VALUE},
        {"P as binder", kP, [&](const Parcel& r) { return r.readNullableStrongBinder(&b); }, BAD_VALUE},
        {"inside P's marker", kP, [&](const Parcel& r) {
             r.setDataPosition(r.dataPosition() + 4);
             status_t st = r.readBuffer(32, &h, &p);
             // Steps back from wherever the read left the position instead of restoring a saved
             // value, so a refused read that moved still fails the position check in the loop.
             r.setDataPosition(r.dataPosition() - 4);
             return st;
         },
         BAD_VALUE},

        // At the child C of P, at offset 0.
        {"C as top-level", kC, [&](const Parcel& r) { return r.readBuffer(16, &h, &p); }, BAD_VALUE},
        {"C smaller", kC, [&](const Parcel& r) { return r.readEmbeddedBuffer(15, &h, 0, 0, &p); }, BAD_VALUE},
        {"C larger", kC, [&](const Parcel& r) { return r.readNullableEmbeddedBuffer(17, &h, 0, 0, &p); }, BAD_VALUE},
        {"C of itself", kC, [&](const Parcel& r) { return r.readEmbeddedBuffer(16, &h, 1, 0, &p); }, BAD_VALUE},
        {"C of a huge parent", kC, [&](const Parcel& r) { return r.readEmbeddedBuffer(16, &h, kMaxSize, 0, &p); },
         BAD_VALUE},
        {"C at offset 8", kC, [&](const Parcel& r) { return r.readEmbeddedBuffer(16, &h, 0, 8, &p); }, BAD_VALUE},
        {"C at offset 16", kC, [&](const Parcel& r) { return r.readEmbeddedBuffer(16, &h, 0, 16, &p); }, BAD_VALUE},
        {"C as embedded handle", kC, [&](const Parcel& r) { return r.readEmbeddedNativeHandle(0, 0, &nh); },
         BAD_VALUE},
        {"C as nullable embedded handle", kC,
         [&](const Parcel& r) { return r.readNullableEmbeddedNativeHandle(0, 0, &nh); }, BAD_VALUE},

        // At the null child N of P, at offset 16.
        {"N not nullable", kN, [&](const Parcel& r) { return r.readEmbeddedBuffer(0, &h, 0, 16, &p); },
         UNEXPECTED_NULL},
        {"N with a size", kN, [&](const Parcel& r) { return r.readNullableEmbeddedBuffer(8, &h, 0, 16, &p); },
         BAD_VALUE},
        {"N at offset 0", kN, [&](const Parcel& r) { return r.readNullableEmbeddedBuffer(0, &h, 0, 0, &p); },
         BAD_VALUE},

        // At the native handle H and the binder B.
        {"H as buffer", kH, [&](const Parcel& r) { return r.readBuffer(16, &h, &p); }, BAD_VALUE},
        {"H as embedded", kH, [&](const Parcel& r) { return r.readEmbeddedNativeHandle(0, 0, &nh); }, BAD_VALUE},
        {"H as binder", kH, [&](const Parcel& r) { return r.readStrongBinder(&b); }, BAD_VALUE},
        {"B as handle", kB, [&](const Parcel& r) { return r.readNullableNativeHandleNoDup(&nh); }, BAD_VALUE},
        {"B as buffer", kB, [&](const Parcel& r) { return r.readBuffer(0, &h, &p); }, BAD_VALUE},
        {"B without output", kB, [&](const Parcel& r) { return r.readStrongBinder(nullptr); }, BAD_VALUE},

        // Where there is no object.
        {"word as buffer", kWord, [&](const Parcel& r) { return r.readBuffer(32, &h, &p); }, BAD_VALUE},
        {"last word as binder", kLastWord, [&](const Parcel& r) { return r.readNullableStrongBinder(&b); },
         NOT_ENOUGH_DATA},
        {"end as buffer", kEnd, [&](const Parcel& r) { return r.readBuffer(32, &h, &p); }, NOT_ENOUGH_DATA},
        {"end as scalar", kEnd, [&](const Parcel& r) {
             int32_t v;
             return r.readInt32(&v);
         },
         NOT_ENOUGH_DATA},
        {"scalar without output", kWord, [&](const Parcel& r) { return r.readInt32(nullptr); }, BAD_VALUE},
        {"far past the end", kEnd, [&](const Parcel& r) {
             // Reading 8 bytes from here would end at kMaxSize + 6, which wraps to 5 and so looks
             // to be inside the 48 bytes of data.
             r.setDataPosition(kMaxSize - 2);
             int64_t v;
             status_t st = r.readInt64(&v);
             if (st == NOT_ENOUGH_DATA) st = r.readBuffer(32, &h, &p);
             // readCString has no status to return, so a non-null result is turned into OK to make
             // the row fail.
             if (r.readCString() != nullptr) st = OK;
             // This row moved the position itself and puts it back at the end, which is pos[kEnd],
             // for the check in the loop.
             r.setDataPosition(r.dataSize());
             return st;
         },
         NOT_ENOUGH_DATA},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        r.setDataPosition(pos[c.at]);
        EXPECT_EQ(c.expected, c.read(r));
        EXPECT_EQ(pos[c.at], r.dataPosition());
        // The outputs are shared by all rows and not reset, so one stored by a refused read also
        // fails the rows after it.
        EXPECT_EQ(77u, h);
        EXPECT_EQ(&h, p);
        EXPECT_EQ(nullptr, nh);
        EXPECT_EQ(nullptr, b);
    }

    // And the reads that fit, in order.
    r.setDataPosition(0);
    int32_t word;
    ASSERT_EQ(OK, r.readInt32(&word));
    ASSERT_EQ(OK, r.readBuffer(32, &h, &p));
    // Buffer reads give back the object's index, which the child reads below pass as their parent:
    // P is 0, C is 1 and N is 2.
    EXPECT_EQ(0u, h);
    ASSERT_EQ(OK, r.readEmbeddedBuffer(16, &h, 0, 0, &p));
    EXPECT_EQ(1u, h);
    ASSERT_EQ(OK, r.readNullableEmbeddedBuffer(0, &h, 0, 16, &p));
    EXPECT_EQ(2u, h);
    // p pointed at C's bytes after the previous read, so the null was stored by this one.
    EXPECT_EQ(nullptr, p);
    ASSERT_EQ(OK, r.readNativeHandleNoDup(&nh));
    ASSERT_NE(nullptr, nh);
    // With no descriptors, the integers begin at data[0].
    EXPECT_EQ(99, nh->data[0]);
    ASSERT_EQ(OK, r.readStrongBinder(&b));
    EXPECT_NE(nullptr, b);
    ASSERT_EQ(OK, r.readInt32(&word));
    EXPECT_EQ(0x0badf00d, word);
}

// Data that spells a marker is not an object unless the table puts one there.
TEST(ParcelForgedMarker, IsNotAnObject) {
    uint8_t bytes[8] = {};
    Parcel w;
    size_t h;
    ASSERT_EQ(OK, w.writeUint32(kMarkerTag | kKindBuffer));
    // The second word of a marker names its object. With 0, these eight bytes say what the marker
    // of the buffer written next, object 0, would say.
    ASSERT_EQ(OK, w.writeUint32(0));
    ASSERT_EQ(OK, w.writeBuffer(bytes, sizeof(bytes), &h));
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    const void* p;
    // The position is 0, on the imitation, and the size asked for is the real buffer's. The
    // refusal comes from the table having no object at this place.
    EXPECT_EQ(BAD_VALUE, r.readBuffer(sizeof(bytes), &h, &p));
    // Skips the two plain words to reach the real marker.
    r.setDataPosition(8);
    EXPECT_EQ(OK, r.readBuffer(sizeof(bytes), &h, &p));
}

TEST(ParcelState, ReadsOfAWrittenParcelAndWritesOfAReceivedOne) {
    Parcel w;
    ASSERT_EQ(OK, w.writeInterfaceToken("t"));
    ASSERT_EQ(OK, w.writeInt32(1));
    int32_t v;
    bool flag;
    size_t h;
    const void* p;
    const native_handle_t* nh;
    sp<IBinder> b;
    EXPECT_EQ(INVALID_OPERATION, w.readInt32(&v));
    EXPECT_EQ(INVALID_OPERATION, w.readBool(&flag));
    EXPECT_EQ(INVALID_OPERATION, w.readBuffer(4, &h, &p));
    EXPECT_EQ(INVALID_OPERATION, w.readNullableEmbeddedBuffer(0, &h, 0, 0, &p));
    EXPECT_EQ(INVALID_OPERATION, w.readNullableNativeHandleNoDup(&nh));
    EXPECT_EQ(INVALID_OPERATION, w.readNullableStrongBinder(&b));
    // Without a status to return, the refusal shows as null.
    EXPECT_EQ(nullptr, w.readCString());
    // The token matches what was written, so the false result comes from the parcel's state and
    // not from a mismatch.
    EXPECT_FALSE(w.enforceInterface("t"));
    w.setDataPosition(0);  // a written parcel appends whatever its position
    EXPECT_EQ(w.dataSize(), w.dataPosition());

    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    const size_t size = r.dataSize();
    uint8_t bytes[8] = {};
    EXPECT_EQ(INVALID_OPERATION, r.writeInt32(1));
    EXPECT_EQ(INVALID_OPERATION, r.writeUint8(1));
    EXPECT_EQ(INVALID_OPERATION, r.writeDouble(1));
    EXPECT_EQ(INVALID_OPERATION, r.writeCString("x"));
    EXPECT_EQ(INVALID_OPERATION, r.writeInterfaceToken("x"));
    EXPECT_EQ(INVALID_OPERATION, r.writeBuffer(bytes, sizeof(bytes), &h));
    EXPECT_EQ(INVALID_OPERATION, r.writeNativeHandleNoDup(nullptr));
    // Writing a null binder is allowed on a parcel being written, so INVALID_OPERATION here is due
    // to the parcel having been received.
    EXPECT_EQ(INVALID_OPERATION, r.writeStrongBinder(nullptr));
    // The refused writes must not have appended even part of their data or an object.
    EXPECT_EQ(size, r.dataSize());
    EXPECT_EQ(0u, r.objectsCount());
}

TEST(ParcelWriteChecks, EmbeddedWritesNeedAParentThatHoldsThePointer) {
    uint8_t parentBytes[24] = {};
    uint8_t child[4] = {};
    TestHandle handle{{}, {}};
    Parcel w;
    size_t parent, nullParent, h;
    ASSERT_EQ(OK, w.writeBuffer(parentBytes, sizeof(parentBytes), &parent));
    // A null buffer of size 0 is accepted and takes index 1. The handle and the binder below
    // become 2 and 3, the numbers used in the table.
    ASSERT_EQ(OK, w.writeBuffer(nullptr, 0, &nullParent));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(handle.get()));
    ASSERT_EQ(OK, w.writeStrongBinder(nullptr));
    const size_t size = w.dataSize();
    const size_t objects = w.objectsCount();

    struct Case {
        const char* name;
        size_t parent;
        size_t offset;
    };
    // The parent has 24 bytes and a pointer needs 8. Offset 17 would end at 25, offset 25 starts
    // outside, and kMaxSize + 8 wraps to 7. Index 4 is the next free one, so it names nothing yet.
    const Case cases[] = {
        {"no such parent", 4, 0},         {"huge parent", kMaxSize, 0},   {"null parent", nullParent, 0},
        {"handle as parent", 2, 0},       {"binder as parent", 3, 0},     {"offset past the end", parent, 25},
        {"offset too close", parent, 17}, {"offset huge", parent, kMaxSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BAD_VALUE, w.writeEmbeddedBuffer(child, sizeof(child), &h, c.parent, c.offset));
        EXPECT_EQ(BAD_VALUE, w.writeEmbeddedNativeHandle(handle.get(), c.parent, c.offset));
    }
    // Null is accepted only with a length of 0.
    EXPECT_EQ(BAD_VALUE, w.writeBuffer(nullptr, 4, &h));
    EXPECT_EQ(size, w.dataSize());
    EXPECT_EQ(objects, w.objectsCount());

    // The last place that holds a pointer is accepted.
    ASSERT_EQ(OK, w.writeEmbeddedBuffer(child, sizeof(child), &h, parent, 16));
    // The refused writes used up no index, so this object directly follows the binder at 3.
    EXPECT_EQ(4u, h);

    // A null top-level buffer travels but is not a buffer to read.
    Parcel r;
    ASSERT_EQ(OK, roundTrip(w, &r));
    const void* p;
    EXPECT_EQ(OK, r.readBuffer(sizeof(parentBytes), &h, &p));
    // The size of 0 matches what was written, so the status reports the null itself and not a
    // wrong length.
    EXPECT_EQ(UNEXPECTED_NULL, r.readBuffer(0, &h, &p));
}

}  // namespace
}  // namespace parceltest
