// Several children of one parent written or read in one call must do exactly what the single calls
// do in turn: the same wire bytes, the same status, the same read position, whatever the block.

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <host/ParcelRecorder.h>
#include <hwbinder/Parcel.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ParcelTestUtil.h"

namespace parceltest {
namespace {

using android::BAD_VALUE;
using android::INVALID_OPERATION;
using android::OK;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;
using Child = Parcel::EmbeddedBuffer;

// Copies the flattened bytes out so that two parcels can be compared with one vector equality. A
// failed flatten is noted by EXPECT and the function still returns, since the ASSERT macros only
// work in functions that return void.
std::vector<uint8_t> bytesOf(const Parcel& p) {
    host::WireParcel wire;
    EXPECT_EQ(OK, p.flatten(&wire));
    return std::vector<uint8_t>(wire.bytes.data(), wire.bytes.data() + wire.bytes.size());
}

TEST(ParcelChildBatch, WritesAsTheSingleWritesInTurn) {
    // Room for eight pointers of eight bytes each, so the valid parent offsets for a child's
    // pointer run from 0 to 56.
    uint64_t parentBytes[8] = {};
    const char chars[] = "0123456789abcdef";
    struct Case {
        const char* name;
        size_t lead;  // int32 values written first, to bring the data near its inline room
        size_t children;
        size_t badAt;   // the child made faulty, or SIZE_MAX
        int fault;      // 0: null with a length, 1: its pointer past the parent, 2: a null child
        // The set-up below writes the parent buffer as object 0 and a null child as object 1. So 1
        // names an object that exists but has no bytes, and 7 names none at all.
        size_t parent;  // SIZE_MAX: the parent buffer written first
        status_t expected;
    };
    const Case cases[] = {
        {"three", 0, 3, SIZE_MAX, 0, SIZE_MAX, OK},
        {"past the inline object table", 0, 40, SIZE_MAX, 0, SIZE_MAX, OK},
        {"past the inline data", 60, 40, SIZE_MAX, 0, SIZE_MAX, OK},
        {"a null child", 0, 4, 2, 2, SIZE_MAX, OK},
        {"a null child with a length", 0, 4, 2, 0, SIZE_MAX, BAD_VALUE},
        {"a pointer past the parent", 0, 4, 1, 1, SIZE_MAX, BAD_VALUE},
        {"no such parent", 0, 2, SIZE_MAX, 0, 7, BAD_VALUE},
        {"a null parent", 0, 2, SIZE_MAX, 0, 1, BAD_VALUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Child> children;
        for (size_t i = 0; i < c.children; ++i) {
            // Child 9, for example, starts at chars + 1, is 1 byte long and has its pointer at
            // offset 8. The furthest reach is 7 + 9 = 16 characters, which stays inside chars.
            // From child 8 on the offsets repeat, so the long cases also cover several children
            // that share a pointer slot.
            Child child{chars + i % 8, 1 + i % 9, (i % 8) * 8};
            if (i == c.badAt) {
                if (c.fault == 0) child.buffer = nullptr;
                // Offset 60 lies inside the 64-byte parent, but an eight-byte pointer there would
                // end at 68. A check of the start alone would let it through.
                if (c.fault == 1) child.parentOffset = sizeof(parentBytes) - 4;
                // Null with length zero is a valid child, so this row expects OK. The offset is
                // kept, since a null child still has a place in its parent.
                if (c.fault == 2) child = {nullptr, 0, child.parentOffset};
            }
            children.push_back(child);
        }
        Parcel batch;
        Parcel single;
        status_t singleResult = OK;
        // Both parcels get the same prefix, so that any later difference comes from the way the
        // children are written. The second write names its parent by the literal 0, which holds
        // because the buffer is the first object.
        for (Parcel* p : {&batch, &single}) {
            for (size_t i = 0; i < c.lead; ++i) ASSERT_EQ(OK, p->writeInt32(static_cast<int32_t>(i)));
            size_t handle;
            ASSERT_EQ(OK, p->writeBuffer(parentBytes, sizeof(parentBytes), &handle));
            ASSERT_EQ(OK, p->writeEmbeddedBuffer(nullptr, 0, &handle, 0, 0));
        }
        const size_t parent = c.parent == SIZE_MAX ? 0 : c.parent;
        const status_t batchResult = batch.writeEmbeddedBuffers(children.data(), children.size(), parent);
        // The single writes stop at the first failure and leave the earlier children in place.
        // With child 2 faulty, children 0 and 1 stay written, and the comparisons below hold the
        // batch to the same partial result.
        for (const Child& child : children) {
            size_t handle;
            singleResult = single.writeEmbeddedBuffer(child.buffer, child.length, &handle, parent, child.parentOffset);
            if (singleResult != OK) break;
        }
        // The fixed status is checked as well as the agreement, otherwise both ways could go wrong
        // together unnoticed.
        EXPECT_EQ(c.expected, batchResult);
        EXPECT_EQ(singleResult, batchResult);
        EXPECT_EQ(single.objectsCount(), batch.objectsCount());
        EXPECT_EQ(bytesOf(single), bytesOf(batch));
    }

    Parcel received;
    Parcel written;
    size_t handle;
    ASSERT_EQ(OK, written.writeBuffer(parentBytes, sizeof(parentBytes), &handle));
    ASSERT_EQ(OK, roundTrip(written, &received));
    // The child and its parent are valid in themselves, so the refusal can only come from writing
    // to a parcel that was received.
    const Child child{chars, 4, 0};
    EXPECT_EQ(INVALID_OPERATION, received.writeEmbeddedBuffers(&child, 1, 0));
}

// A vector of strings as the marshalling code lays it out: the vector's header, its elements,
// then each string's characters.
class StringVector : public ::testing::Test {
  protected:
    void SetUp() override {
        strings.resize(20);
        for (size_t i = 0; i < strings.size(); ++i) {
            // Strings 3, 10 and 17 are empty. The others differ in letter and length, such as
            // "item a" for 0 and "item " with ten j's for 9, so a mix-up of two elements shows in
            // the text read back.
            strings[i] = i % 7 == 3 ? std::string() : "item " + std::string(i % 11 + 1, static_cast<char>('a' + i));
        }
    }

    static void write(Parcel& p, const hidl_vec<hidl_string>& v, bool batch) {
        size_t header;
        size_t elements;
        ASSERT_EQ(OK, p.writeInt32(5));
        ASSERT_EQ(OK, p.writeBuffer(&v, sizeof(v), &header));
        // The last two arguments say that the pointer to the elements sits at offset 0 of the
        // header object.
        ASSERT_EQ(OK, p.writeEmbeddedBuffer(v.data(), v.size() * sizeof(hidl_string), &elements, header, 0));
        if (batch) {
            ASSERT_EQ(OK, writeEmbeddedStringsToParcel(v.data(), v.size(), &p, elements));
            return;
        }
        // Each string's characters hang off the elements buffer, at the offset of that string's
        // own object in the array. The batch call gets no offsets and must arrive at the same
        // ones.
        for (size_t i = 0; i < v.size(); ++i) {
            ASSERT_EQ(OK, writeEmbeddedToParcel(v[i], &p, elements, i * sizeof(hidl_string)));
        }
    }

    // The status of the string reads, the read position after them, and what was read.
    static std::string read(const Parcel& p, bool batch) {
        int32_t lead;
        const void* header = nullptr;
        const void* elements = nullptr;
        size_t headerHandle;
        size_t elementsHandle;
        // The early results "header" and "elements" do not begin with "0 at", so callers count
        // them as failed reads.
        if (p.readInt32(&lead) != OK || p.readBuffer(sizeof(hidl_vec<hidl_string>), &headerHandle, &header) != OK) {
            return "header";
        }
        const auto& v = *static_cast<const hidl_vec<hidl_string>*>(header);
        // The element count comes from the received block, which a test may have changed. Asking
        // for that many bytes first makes a wrong count fail here, before an element is touched.
        if (p.readNullableEmbeddedBuffer(v.size() * sizeof(hidl_string), &elementsHandle, headerHandle, 0, &elements) !=
            OK) {
            return "elements";
        }
        status_t st = OK;
        if (batch) {
            st = readEmbeddedStringsFromParcel(v.data(), v.size(), p, elementsHandle);
        } else {
            // Stopping at the first failure fixes the read position that the batch call must also
            // end at.
            for (size_t i = 0; st == OK && i < v.size(); ++i) {
                st = readEmbeddedFromParcel(v[i], p, elementsHandle, i * sizeof(hidl_string));
            }
        }
        std::string out = std::to_string(st) + " at " + std::to_string(p.dataPosition());
        if (st == OK) {
            // The text is taken only after every string was read successfully, as the characters
            // cannot be relied on after a failed read.
            for (size_t i = 0; i < v.size(); ++i) out += std::string(" ") + v[i].c_str();
        }
        return out;
    }

    hidl_vec<hidl_string> strings;
};

TEST_F(StringVector, WrittenInOneCallAsOneByOne) {
    Parcel batch;
    Parcel single;
    write(batch, strings, true);
    write(single, strings, false);
    EXPECT_EQ(bytesOf(single), bytesOf(batch));
}

// Every one-byte change of the block: a refused block, a failed read or a good one, the same each
// way, at the same read position.
TEST_F(StringVector, ReadInOneCallAsOneByOneWhateverTheBlock) {
    Parcel w;
    write(w, strings, true);
    host::WireParcel wire;
    ASSERT_EQ(OK, w.flatten(&wire));
    const size_t goodSize = wire.bytes.size();
    size_t refused = 0;
    size_t failed = 0;
    for (size_t i = 0; i < goodSize; ++i) {
        // One flip changes the lowest bit and the other the highest: a byte of 6 becomes 7 or 134,
        // a near miss and a large jump.
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}}) {
            std::string results[2];
            status_t rebuilt[2];
            for (int batch = 0; batch < 2; ++batch) {
                host::WireParcel copy;
                // Each pass needs its own copy, because rebuild takes the block by move and the
                // flip must not build up in the original.
                copy.bytes = host::WireBuffer::copyOf(wire.bytes.data(), goodSize);
                copy.bytes.data()[i] ^= flip;
                Parcel r;
                rebuilt[batch] = r.rebuild(std::move(copy));
                // A refused block is not read. Both results then stay empty and compare equal.
                if (rebuilt[batch] == OK) results[batch] = read(r, batch == 1);
            }
            ASSERT_EQ(rebuilt[0], rebuilt[1]) << "byte " << i;
            ASSERT_EQ(results[0], results[1]) << "byte " << i << " ^ " << int{flip};
            // Each comparison adds 0 or 1. Looking at the single reads is enough, since the
            // assertions above have shown the batch to be the same. rfind with position 0 tests
            // for a prefix, so only status 0 counts as good.
            refused += rebuilt[0] != OK;
            failed += rebuilt[0] == OK && results[0].rfind("0 at", 0) != 0;
        }
    }
    // The changes reach both the checks of the block and those of the reads.
    EXPECT_GT(refused, 0u);
    EXPECT_GT(failed, 0u);
}

TEST_F(StringVector, RecordedAsOneByOne) {
    std::vector<std::string> ops[2];
    for (int batch = 0; batch < 2; ++batch) {
        // A new recorder for each pass starts with an empty list, and it lives long enough to see
        // both the writes and the reads.
        host::ParcelRecorder recorder;
        Parcel w;
        write(w, strings, batch == 1);
        Parcel r;
        ASSERT_EQ(OK, roundTrip(w, &r));
        EXPECT_EQ(0u, read(r, batch == 1).rfind("0 at", 0));
        for (const auto& op : recorder.ops()) {
            // The parcel's address is left out of the text, since the two passes use different
            // parcel objects.
            ops[batch].push_back(host::toString(op.op) + std::string(" ") + std::to_string(op.size) + " " +
                                 std::to_string(op.handle) + " " + std::to_string(op.parent) + " " +
                                 std::to_string(op.parentOffset) + " " + std::to_string(op.result));
        }
    }
    EXPECT_EQ(ops[0], ops[1]);
    // One write and one read for each of the 20 strings make 40, and the header operations come on
    // top. This rules out two lists that agree only because little was recorded.
    EXPECT_GT(ops[0].size(), 2 * strings.size());
}

}  // namespace
}  // namespace parceltest
