// Received parcels that another process got wrong: each is refused with an error status by
// rebuild or by the read that meets the fault, without leaking a descriptor.

#include <cstring>
#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>

#include "ParcelTestUtil.h"

namespace parceltest {
namespace {

using android::BAD_VALUE;
using android::NOT_ENOUGH_DATA;
using android::OK;
using android::sp;
using android::hardware::BHwBinder;
using android::hardware::hidl_string;
using android::hardware::IBinder;

// Builds one reference parcel holding binders, buffers and native handles, flattens it to wire
// form, damages a fresh copy for each table row and hands that copy to Parcel::rebuild. Rows
// marked atRead must pass rebuild and then fail in readAll, which mirrors the write order of
// flattened; the other rows must fail in rebuild and leave the parcel empty. The count of open
// descriptors is compared around each attempt. Further tests refuse a block on a parcel that
// already holds one, and send string holders whose size or terminator disagrees with the
// characters.
class TestBinder : public BHwBinder {};

// What the reference parcel carries in its one structure: a byte vector with 8 elements at 0, an
// empty null vector at 16, a handle at 32.
struct Holder {
    // Pointer fields sit at 0, 16 and 32. Those are the parent offsets passed to the embedded
    // writes and reads, so moving a field means changing flattened, readAll and the rows that set
    // parentOffset.
    uint64_t bytesPointer;
    uint32_t bytesCount;
    uint32_t bytesOwns;
    uint64_t nonePointer;
    uint32_t noneCount;
    uint32_t noneOwns;
    uint64_t handlePointer;
    uint64_t handleOwns;
};
// A size of 48 means there is no padding between the fields. The parent offset rows depend on it:
// a pointer at 40 ends at 48 and fits, one at 44 would end at 52, and 56 is already past the end.
static_assert(sizeof(Holder) == 48, "");

// Objects of the reference parcel, in order.
enum : size_t { kBinder, kTopHandle, kHolder, kBytes, kNone, kEmbeddedHandle, kNullBinder, kObjectCount };

// googletest constructs a new fixture for each TEST_F, so the pipe, handles and holder are not
// shared between tests. Within one test, flattened can be called repeatedly because it changes
// none of them.
class ParcelMalformed : public ::testing::Test {
  protected:
    void SetUp() override {
        mBinder = new TestBinder;
        holder.bytesPointer = reinterpret_cast<uintptr_t>(bytes);
        // The element type is one byte, so the size in bytes is also the element count, 8. readAll
        // passes this count back as the expected child length.
        holder.bytesCount = sizeof(bytes);
        holder.handlePointer = reinterpret_cast<uintptr_t>(inner.get());
    }

    // Writes the objects in the order of the enum above, which is what lets a row name an object
    // by its table index. Checks are EXPECT rather than ASSERT because the ASSERT macros return
    // without a value and do not compile in a function that returns one.
    host::WireParcel flattened() {
        Parcel w;
        size_t parent, child;
        EXPECT_EQ(OK, w.writeInterfaceToken("reference"));
        EXPECT_EQ(OK, w.writeStrongBinder(mBinder));
        EXPECT_EQ(OK, w.writeNativeHandleNoDup(top.get()));
        EXPECT_EQ(OK, w.writeBuffer(&holder, sizeof(holder), &parent));
        EXPECT_EQ(OK, w.writeEmbeddedBuffer(bytes, sizeof(bytes), &child, parent, 0));
        // child is overwritten here and not used as a parent; both children and the embedded
        // handle hang off the holder through parent.
        EXPECT_EQ(OK, w.writeEmbeddedBuffer(nullptr, 0, &child, parent, 16));
        EXPECT_EQ(OK, w.writeEmbeddedNativeHandle(inner.get(), parent, 32));
        EXPECT_EQ(OK, w.writeStrongBinder(nullptr));
        // A plain word after the last object. readAll can find it only if every object before it
        // advanced the read position by the right amount.
        EXPECT_EQ(OK, w.writeInt32(0x5eed));
        // The interface token and the trailing word are data, not objects, so the count is 7.
        // Adding a write above without extending the enum fails here.
        EXPECT_EQ(kObjectCount, w.objectsCount());
        host::WireParcel wire;
        EXPECT_EQ(OK, w.flatten(&wire));
        return wire;
    }

    // Reads the reference parcel as a receiver would; the first failure's status.
    static status_t readAll(const Parcel& r) {
        status_t st;
        // BAD_TYPE is not the expected status of any row, so a token that fails to match cannot
        // pass for the fault a row is after.
        if (!r.enforceInterface("reference")) return android::BAD_TYPE;
        sp<IBinder> binder;
        if ((st = r.readStrongBinder(&binder)) != OK) return st;
        const native_handle_t* h;
        // The handle is not closed here. The descriptor count taken after the parcel is destroyed
        // holds only because the parcel releases what it received.
        if ((st = r.readNativeHandleNoDup(&h)) != OK) return st;
        size_t parent, child;
        const void* p;
        if ((st = r.readBuffer(sizeof(Holder), &parent, &p)) != OK) return st;
        const auto& in = *static_cast<const Holder*>(p);
        const void* elements;
        // The length comes from the received holder, not from a constant, so a holder and child
        // that disagree are caught here: a count of 8 against a child cut to 4 bytes, or a count
        // of 1 << 30 against 8 bytes.
        if ((st = r.readEmbeddedBuffer(in.bytesCount, &child, parent, 0, &elements)) != OK) return st;
        // A null child must come with a count of 0. With noneCount set to 4 this read is the one
        // that refuses.
        if ((st = r.readNullableEmbeddedBuffer(in.noneCount, &child, parent, 16, &elements)) != OK) return st;
        if ((st = r.readNullableEmbeddedNativeHandle(parent, 32, &h)) != OK) return st;
        if ((st = r.readNullableStrongBinder(&binder)) != OK) return st;
        int32_t sentinel;
        if ((st = r.readInt32(&sentinel)) != OK) return st;
        // UNKNOWN_ERROR is likewise expected by no row, so a wrong word shows up as a mismatch.
        return sentinel == 0x5eed ? OK : android::UNKNOWN_ERROR;
    }

    sp<IBinder> mBinder;
    // Declared before the handles because members are initialised in declaration order and both
    // handles take a descriptor from it.
    Pipe pipe;
    // One descriptor and two integers, so the wire form is a 12-byte header plus three ints, 24
    // bytes. Rows that change one count alone therefore also break the length.
    TestHandle top{{pipe.readEnd()}, {5, 6}};
    // One descriptor and no integers. It is the second of the parcel's two descriptors.
    TestHandle inner{{pipe.writeEnd()}, {}};
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Zeroing leaves the null vector's pointer and count, and the owns fields, at 0; SetUp fills
    // in only the rest.
    Holder holder{};
};

TEST_F(ParcelMalformed, ReferenceParcelReadsBack) {
    Parcel r;
    ASSERT_EQ(OK, r.rebuild(flattened()));
    EXPECT_EQ(OK, readAll(r));
}

struct MalformedCase {
    const char* name;
    // Edits the flattened parcel in place, through a WireView or directly on its bytes, fds and
    // binders, before it is moved into rebuild.
    std::function<void(host::WireParcel&)> corrupt;
    status_t expected;
    bool atRead;  // rebuild accepts it; a read refuses it
};

TEST_F(ParcelMalformed, EachFaultIsRefused) {
    // Used to make sums and products wrap. A data size of kMax - 8 plus more than 8 bytes of
    // header comes out small, so a check written as a plain addition would let it through.
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const MalformedCase cases[] = {
        // The header and the sizes it gives.
        {"empty block", [](host::WireParcel& w) { w.bytes = host::WireBuffer(); }, NOT_ENOUGH_DATA, false},
        {"shorter than a header", [](host::WireParcel& w) { w.bytes = resized(w.bytes, 16); }, NOT_ENOUGH_DATA, false},
        {"bad magic", [](host::WireParcel& w) { WireView{w}.header().magic ^= 1; }, BAD_VALUE, false},
        {"bad version", [](host::WireParcel& w) { WireView{w}.header().version = 2; }, BAD_VALUE, false},
        {"truncated block", [](host::WireParcel& w) { w.bytes = resized(w.bytes, w.bytes.size() - 8); },
         NOT_ENOUGH_DATA, false},
        {"block longer than told", [](host::WireParcel& w) { w.bytes = resized(w.bytes, w.bytes.size() + 16); },
         BAD_VALUE, false},
        {"block size past block", [](host::WireParcel& w) { WireView{w}.header().blockSize += 8; }, NOT_ENOUGH_DATA,
         false},
        {"data size overflows", [&](host::WireParcel& w) { WireView{w}.header().dataSize = kMax - 8; }, BAD_VALUE,
         false},
        {"data past block", [](host::WireParcel& w) { WireView{w}.header().dataSize = w.bytes.size(); },
         NOT_ENOUGH_DATA, false},
        {"data size unaligned", [](host::WireParcel& w) { WireView{w}.header().dataSize -= 2; }, BAD_VALUE, false},
        {"object table size overflows", [&](host::WireParcel& w) { WireView{w}.header().objectCount = kMax / 8; },
         BAD_VALUE, false},
        {"object table past block", [](host::WireParcel& w) { WireView{w}.header().objectCount = 1000; },
         NOT_ENOUGH_DATA, false},
        {"object table end overflows",
         [&](host::WireParcel& w) { WireView{w}.header().objectCount = kMax / sizeof(WireObject); }, BAD_VALUE,
         false},

        // Objects and their markers.
        {"unknown kind", [](host::WireParcel& w) { WireView{w}.object(kBinder).kind = 9; }, BAD_VALUE, false},
        {"kind zero", [](host::WireParcel& w) { WireView{w}.object(kBinder).kind = 0; }, BAD_VALUE, false},
        {"unknown flag", [](host::WireParcel& w) { WireView{w}.object(kHolder).flags |= 4; }, BAD_VALUE, false},
        {"kind differs from marker", [](host::WireParcel& w) { WireView{w}.object(kBinder).kind = kKindBuffer; },
         BAD_VALUE, false},
        {"marker outside data",
         [](host::WireParcel& w) {
             WireView v{w};
             // The marker would begin exactly where the data ends, so none of it lies inside.
             v.object(kNullBinder).dataOffset = v.header().dataSize;
         },
         BAD_VALUE, false},
        {"marker straddles data end",
         [](host::WireParcel& w) {
             WireView v{w};
             // A marker is two 32-bit words, so starting 4 bytes before the end leaves its second
             // word outside the data.
             v.object(kNullBinder).dataOffset = v.header().dataSize - 4;
         },
         BAD_VALUE, false},
        {"marker offset huge", [&](host::WireParcel& w) { WireView{w}.object(kNullBinder).dataOffset = kMax - 3; },
         BAD_VALUE, false},
        {"marker unaligned", [](host::WireParcel& w) { WireView{w}.object(kTopHandle).dataOffset += 2; }, BAD_VALUE,
         false},
        {"marker overlaps previous",
         [](host::WireParcel& w) {
             WireView v{w};
             // Four bytes on is still word aligned but falls on the second word of the binder's
             // 8-byte marker.
             v.object(kTopHandle).dataOffset = v.object(kBinder).dataOffset + 4;
         },
         BAD_VALUE, false},
        {"markers out of order",
         [](host::WireParcel& w) {
             WireView v{w};
             // Both offsets still point at real markers inside the data, but the table no longer
             // ascends and each entry points at the other's marker.
             std::swap(v.object(kBinder).dataOffset, v.object(kTopHandle).dataOffset);
         },
         BAD_VALUE, false},
        {"marker tag of another kind",
         [](host::WireParcel& w) { WireView{w}.marker(kBinder)[0] = kMarkerTag | kKindBuffer; }, BAD_VALUE, false},
        {"marker names another object", [](host::WireParcel& w) { WireView{w}.marker(kTopHandle)[1] = 2; }, BAD_VALUE,
         false},
        {"marker without table entry",
         [](host::WireParcel& w) { WireView{w}.header().objectCount = kObjectCount - 1; }, BAD_VALUE, true},

        // Payloads.
        {"payload past block",
         [](host::WireParcel& w) { WireView{w}.object(kBytes).payloadOffset = w.bytes.size(); }, NOT_ENOUGH_DATA,
         false},
        {"payload length past block", [](host::WireParcel& w) { WireView{w}.object(kBytes).length = w.bytes.size(); },
         NOT_ENOUGH_DATA, false},
        {"payload length overflows", [&](host::WireParcel& w) { WireView{w}.object(kBytes).length = kMax - 4; },
         BAD_VALUE, false},
        {"payload over the object table",
         [](host::WireParcel& w) {
             WireView v{w};
             // The payload would lie on top of the object table itself, though its offset is
             // within the block.
             v.object(kTopHandle).payloadOffset = v.tableOffset();
         },
         BAD_VALUE, false},
        {"payload overlaps previous",
         [](host::WireParcel& w) {
             WireView v{w};
             // Lands inside the holder's 48 bytes. The step is 8 rather than the 4 of the
             // unaligned row, so overlap is the fault being tried.
             v.object(kBytes).payloadOffset = v.object(kHolder).payloadOffset + 8;
         },
         BAD_VALUE, false},
        {"payloads out of order",
         [](host::WireParcel& w) {
             WireView v{w};
             // Goes back before the holder and byte payloads, to bytes the first handle already
             // uses.
             v.object(kEmbeddedHandle).payloadOffset = v.object(kTopHandle).payloadOffset;
         },
         BAD_VALUE, false},
        {"payload unaligned", [](host::WireParcel& w) { WireView{w}.object(kHolder).payloadOffset += 4; }, BAD_VALUE,
         false},

        // Parent links.
        {"child is its own parent", [](host::WireParcel& w) { WireView{w}.object(kBytes).parent = kBytes; },
         BAD_VALUE, false},
        {"child names a later parent", [](host::WireParcel& w) { WireView{w}.object(kBytes).parent = kEmbeddedHandle; },
         BAD_VALUE, false},
        {"parent index huge", [&](host::WireParcel& w) { WireView{w}.object(kBytes).parent = kMax; }, BAD_VALUE,
         false},
        {"parent is a native handle", [](host::WireParcel& w) { WireView{w}.object(kBytes).parent = kTopHandle; },
         BAD_VALUE, false},
        {"parent is a binder", [](host::WireParcel& w) { WireView{w}.object(kBytes).parent = kBinder; }, BAD_VALUE,
         false},
        {"parent is a null buffer",
         [](host::WireParcel& w) { WireView{w}.object(kEmbeddedHandle).parent = kNone; }, BAD_VALUE, false},
        {"parent offset past parent end", [](host::WireParcel& w) { WireView{w}.object(kBytes).parentOffset = 56; },
         BAD_VALUE, false},
        {"parent offset leaves no room for a pointer",
         [](host::WireParcel& w) { WireView{w}.object(kBytes).parentOffset = 44; }, BAD_VALUE, false},
        {"parent offset huge", [&](host::WireParcel& w) { WireView{w}.object(kBytes).parentOffset = kMax; }, BAD_VALUE,
         false},
        {"top-level object with parent fields", [](host::WireParcel& w) { WireView{w}.object(kHolder).parent = 1; },
         BAD_VALUE, false},
        {"binder with a parent",
         [](host::WireParcel& w) {
             WireObject& o = WireView{w}.object(kNullBinder);
             o.flags |= kFlagHasParent;
             o.parent = kHolder;
             // Offset 40 leaves room for 8 bytes in the 48-byte holder, and the holder precedes
             // this object. The link itself is thus well formed, and the fault is that a binder
             // has one at all.
             o.parentOffset = 40;
         },
         BAD_VALUE, false},
        {"null child with a length", [](host::WireParcel& w) { WireView{w}.object(kNone).length = 8; }, BAD_VALUE,
         false},
        {"null child with a payload",
         [](host::WireParcel& w) {
             WireView v{w};
             // This is the first byte after the 8-byte child, so the offset neither overlaps it
             // nor goes backwards; a null object simply may not name a payload.
             v.object(kNone).payloadOffset = v.object(kBytes).payloadOffset + 8;
         },
         BAD_VALUE, false},
        {"buffer with descriptors", [](host::WireParcel& w) { WireView{w}.object(kHolder).count = 1; }, BAD_VALUE,
         false},

        // Native handles.
        {"handle shorter than its header", [](host::WireParcel& w) { WireView{w}.object(kTopHandle).length = 8; },
         BAD_VALUE, false},
        {"negative descriptor count", [](host::WireParcel& w) { WireView{w}.handle(kTopHandle)->numFds = -1; },
         BAD_VALUE, false},
        {"negative integer count", [](host::WireParcel& w) { WireView{w}.handle(kTopHandle)->numInts = -1; },
         BAD_VALUE, false},
        {"too many descriptors",
         [](host::WireParcel& w) { WireView{w}.handle(kTopHandle)->numFds = NATIVE_HANDLE_MAX_FDS + 1; }, BAD_VALUE,
         false},
        {"too many integers",
         [](host::WireParcel& w) { WireView{w}.handle(kTopHandle)->numInts = NATIVE_HANDLE_MAX_INTS + 1; },
         BAD_VALUE, false},
        {"handle version", [](host::WireParcel& w) { WireView{w}.handle(kTopHandle)->version = 16; }, BAD_VALUE,
         false},
        {"handle length differs from its counts",
         [](host::WireParcel& w) { WireView{w}.handle(kTopHandle)->numInts = 1; }, BAD_VALUE, false},
        {"table descriptor count differs from handle",
         [](host::WireParcel& w) {
             WireView v{w};
             v.handle(kTopHandle)->numFds = 2;
             // Two descriptors and one integer still add up to three ints, so the handle's length
             // stays right and the disagreement is with the table's descriptor count of 1.
             v.handle(kTopHandle)->numInts = 1;
         },
         BAD_VALUE, false},
        {"table descriptor count alone", [](host::WireParcel& w) { WireView{w}.object(kTopHandle).count = 0; },
         BAD_VALUE, false},
        {"descriptor index outside fds", [](host::WireParcel& w) { WireView{w}.object(kEmbeddedHandle).index = 2; },
         BAD_VALUE, false},
        {"descriptor index huge",
         [](host::WireParcel& w) { WireView{w}.object(kEmbeddedHandle).index = 0xffffffffu; }, BAD_VALUE, false},
        {"descriptors missing", [](host::WireParcel& w) { w.fds.pop_back(); }, BAD_VALUE, false},
        {"descriptor not open", [](host::WireParcel& w) { w.fds[1] = -1; }, BAD_VALUE, false},

        // Binders.
        {"binder index outside binders", [](host::WireParcel& w) { WireView{w}.object(kBinder).index = 1; },
         BAD_VALUE, false},
        {"binders missing", [](host::WireParcel& w) { w.binders.clear(); }, BAD_VALUE, false},
        {"null binder with an index", [](host::WireParcel& w) { WireView{w}.object(kNullBinder).index = 1; },
         BAD_VALUE, false},
        {"binder with a length", [](host::WireParcel& w) { WireView{w}.object(kBinder).length = 8; }, BAD_VALUE,
         false},

        // Accepted by rebuild, refused by the read that meets them.
        {"two children share a pointer",
         [](host::WireParcel& w) { WireView{w}.object(kNone).parentOffset = 0; }, BAD_VALUE, true},
        {"child tied to another offset", [](host::WireParcel& w) { WireView{w}.object(kBytes).parentOffset = 8; },
         BAD_VALUE, true},
        {"child shorter than the count says", [](host::WireParcel& w) { WireView{w}.object(kBytes).length = 4; },
         BAD_VALUE, true},
        {"count larger than the child",
         [](host::WireParcel& w) {
             WireView v{w};
             // The holder's payload is ordinary data to rebuild, so this is noticed only when the
             // count is compared with the 8-byte child.
             reinterpret_cast<Holder*>(v.payload(kHolder))->bytesCount = 1u << 30;
         },
         BAD_VALUE, true},
        {"count for a null child",
         [](host::WireParcel& w) { reinterpret_cast<Holder*>(WireView{w}.payload(kHolder))->noneCount = 4; },
         BAD_VALUE, true},
        {"handle tied to another offset",
         [](host::WireParcel& w) { WireView{w}.object(kEmbeddedHandle).parentOffset = 40; }, BAD_VALUE, true},
        {"null binder where one is required",
         [](host::WireParcel& w) {
             WireView v{w};
             v.object(kBinder).flags = kFlagNull;
             // A null binder with a nonzero index is refused by rebuild, so the index is cleared
             // to get this object as far as readStrongBinder.
             v.object(kBinder).index = 0;
         },
         android::UNEXPECTED_NULL, true},
    };

    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Flattened anew for every row, so one row's damage does not carry over to the next.
        host::WireParcel wire = flattened();
        c.corrupt(wire);
        // Taken after flattening, so any rise from here on comes from rebuild.
        const size_t fdsBefore = openFdCount();
        {
            // The inner scope ends the parcel's life before the final count, which covers
            // descriptors held by parcels that were accepted.
            Parcel r;
            const status_t st = r.rebuild(std::move(wire));
            if (c.atRead) {
                // ASSERT leaves the whole test, so if rebuild refuses a row marked atRead, the
                // rows after it do not run. The EXPECT checks let the loop go on.
                ASSERT_EQ(OK, st);
                EXPECT_EQ(c.expected, readAll(r));
            } else {
                EXPECT_EQ(c.expected, st);
                EXPECT_FALSE(r.isReceived());
                EXPECT_EQ(0u, r.dataSize());
                EXPECT_EQ(0u, r.objectsCount());
                // The refused parcel is still alive here, so rebuild itself must have closed
                // anything it opened before meeting the fault; the destructor cannot be what
                // restores the count.
                EXPECT_EQ(fdsBefore, openFdCount());
            }
        }
        EXPECT_EQ(fdsBefore, openFdCount());
    }
}

// A refused block leaves the parcel empty even when it held a received parcel before.
TEST_F(ParcelMalformed, RefusalEmptiesAPreviouslyReceivedParcel) {
    const size_t fdsBefore = openFdCount();
    Parcel r;
    ASSERT_EQ(OK, r.rebuild(flattened()));
    // One descriptor for each end of the pipe: the received parcel holds its own two, beside those
    // the fixture keeps open.
    EXPECT_EQ(fdsBefore + 2, openFdCount());
    host::WireParcel bad = flattened();
    WireView{bad}.header().magic = 0;
    EXPECT_EQ(BAD_VALUE, r.rebuild(std::move(bad)));
    EXPECT_FALSE(r.isReceived());
    EXPECT_EQ(0u, r.objectsCount());
    // r is still in scope, so the two descriptors of the first parcel were closed by the failed
    // rebuild.
    EXPECT_EQ(fdsBefore, openFdCount());
}

// Strings whose characters do not match what their holder says.
TEST(ParcelMalformedString, TerminatorAndLengthAreChecked) {
    // Stands in for a hidl_string on the wire: the received bytes are read back as one below, so
    // size and field positions must match that class.
    struct StringHolder {
        uint64_t pointer;
        uint32_t size;
        uint32_t owns;
    };
    char chars[] = "abcdef";
    // The size excludes the terminator: 6 characters, while the child carries 7 bytes.
    const StringHolder good{reinterpret_cast<uintptr_t>(chars), 6, 0};

    struct Case {
        const char* name;
        size_t childLength;  // bytes sent as the characters
        char last;           // the byte put at the end of those
        uint32_t size;       // the length the holder gives
        status_t expected;
    };
    const Case cases[] = {
        {"well formed", 7, '\0', 6, OK},
        {"no terminator", 7, 'x', 6, BAD_VALUE},
        {"length longer than the characters", 7, '\0', 9, BAD_VALUE},
        {"length shorter than the characters", 7, '\0', 2, BAD_VALUE},
        {"length at its maximum", 7, '\0', 0xffffffffu, BAD_VALUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char sent[16];
        std::memcpy(sent, chars, sizeof(chars));
        // Overwrites the copied terminator at index 6. Rows whose last byte is '\0' leave the
        // characters as they were.
        sent[c.childLength - 1] = c.last;
        StringHolder holder = good;
        holder.size = c.size;
        Parcel w;
        size_t parent, child;
        ASSERT_EQ(OK, w.writeBuffer(&holder, sizeof(holder), &parent));
        ASSERT_EQ(OK, w.writeEmbeddedBuffer(sent, c.childLength, &child, parent, 0));
        Parcel r;
        // Every row must get through the transfer, since the string's contents are checked only
        // when its characters are read.
        ASSERT_EQ(OK, roundTrip(w, &r));
        const void* p;
        ASSERT_EQ(OK, r.readBuffer(sizeof(StringHolder), &parent, &p));
        const auto& str = *static_cast<const hidl_string*>(p);
        const size_t before = r.dataPosition();
        // The size plus one for the terminator must equal the 7 bytes sent: 6 fits, 9 would need
        // 10 and 2 would need 3. For 0xffffffff the sum is 0 in 32 bits or 0x100000000 in 64, and
        // neither is 7.
        EXPECT_EQ(c.expected, readEmbeddedFromParcel(str, r, parent, 0));
        if (c.expected == OK) {
            EXPECT_STREQ("abcdef", str.c_str());
        } else if (c.last == '\0') {
            // A wrong length is refused without consuming the child. The row lacking a terminator
            // is left out, because its length fits and the fault is in the characters themselves.
            EXPECT_EQ(before, r.dataPosition());
        }
    }
}

}  // namespace
}  // namespace parceltest
