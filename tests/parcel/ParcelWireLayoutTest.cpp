// The wire block, byte for byte, for two small parcels.

#include <gtest/gtest.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "ParcelTestUtil.h"

namespace parceltest {
namespace {

using android::OK;
using android::sp;
using android::hardware::BHwBinder;
using android::hardware::IBinder;

// Values in host order, as the block holds them.
struct Golden {
    std::vector<uint8_t> bytes;
    Golden& u32(uint32_t v) { return raw(&v, 4); }
    Golden& u64(uint64_t v) { return raw(&v, 8); }
    Golden& chars(const char* s, size_t n) { return raw(s, n); }
    Golden& zeros(size_t n) {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    Golden& raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
};

std::vector<uint8_t> blockOf(const host::WireParcel& wire) {
    return std::vector<uint8_t>(wire.bytes.data(), wire.bytes.data() + wire.bytes.size());
}

TEST(ParcelWireLayout, ScalarAndBuffer) {
    Parcel w;
    size_t h;
    ASSERT_EQ(OK, w.writeInt32(0x11223344));
    ASSERT_EQ(OK, w.writeBuffer("ABCDEFGH", 8, &h));
    host::WireParcel wire;
    ASSERT_EQ(OK, w.flatten(&wire));

    Golden g;
    g.u32(kMagic).u32(kVersion).u64(112).u64(12).u64(1);  // header: block size, data size, objects
    g.u32(0x11223344);                                    // data @32: the scalar
    g.u32(kMarkerTag | kKindBuffer).u32(0);               //           marker of object 0
    g.zeros(4);                                           //           padding to 8
    g.u32(kKindBuffer).u32(0).u64(4).u64(8).u64(104);     // table @48: buffer, marker @4, 8 bytes @104
    g.u64(0).u64(0).u32(0).u32(0);                        //            no parent, no fds
    g.chars("ABCDEFGH", 8);                               // payload @104
    EXPECT_EQ(g.bytes, blockOf(wire));
    EXPECT_TRUE(wire.fds.empty());
    EXPECT_TRUE(wire.binders.empty());
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(wire.bytes.data()) % 16);
}

class TestBinder : public BHwBinder {};

TEST(ParcelWireLayout, ChildHandleAndBinder) {
    const char parent[16] = "0123456789abcde";
    TestHandle handle({5}, {0x77});
    sp<IBinder> binder = new TestBinder;
    Parcel w;
    size_t h, child;
    ASSERT_EQ(OK, w.writeBuffer(parent, sizeof(parent), &h));
    ASSERT_EQ(OK, w.writeEmbeddedBuffer(nullptr, 0, &child, h, 0));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(handle.get()));
    ASSERT_EQ(OK, w.writeStrongBinder(binder));
    host::WireParcel wire;
    ASSERT_EQ(OK, w.flatten(&wire));

    Golden g;
    g.u32(kMagic).u32(kVersion).u64(328).u64(32).u64(4);  // header
    g.u32(kMarkerTag | kKindBuffer).u32(0);               // data @32: markers 0..3
    g.u32(kMarkerTag | kKindBuffer).u32(1);
    g.u32(kMarkerTag | kKindNativeHandle).u32(2);
    g.u32(kMarkerTag | kKindBinder).u32(3);
    g.u32(kKindBuffer).u32(0).u64(0).u64(16).u64(288);  // table @64: the parent
    g.u64(0).u64(0).u32(0).u32(0);
    g.u32(kKindBuffer).u32(kFlagHasParent | kFlagNull).u64(8);  // null child of 0 at 0
    g.u64(0).u64(0).u64(0).u64(0).u32(0).u32(0);
    g.u32(kKindNativeHandle).u32(0).u64(16).u64(20).u64(304);  // handle, 20 bytes @304
    g.u64(0).u64(0).u32(0).u32(1);                             //   fds[0], one descriptor
    g.u32(kKindBinder).u32(0).u64(24).u64(0).u64(0);           // binder: binders[0]
    g.u64(0).u64(0).u32(0).u32(0);
    g.chars(parent, 16);                                          // payload @288
    g.u32(12).u32(1).u32(1).u32(0xffffffffu).u32(0x77).zeros(4);  // payload @304, slot as -1
    EXPECT_EQ(g.bytes, blockOf(wire));
    EXPECT_EQ(std::vector<int>{5}, wire.fds);
    ASSERT_EQ(1u, wire.binders.size());
    EXPECT_EQ(binder, wire.binders[0]);
    // The writer's handle is not changed by flatten.
    EXPECT_EQ(5, handle.get()->data[0]);
}

// Each native handle names where its descriptors start in WireParcel::fds, one without any
// included; each non-null binder its place in WireParcel::binders; null objects name 0.
TEST(ParcelWireLayout, DescriptorsAndBindersAreNumberedInObjectOrder) {
    TestHandle two({5, 6}, {});
    TestHandle none({}, {0x77});
    TestHandle one({7}, {});
    sp<IBinder> first = new TestBinder;
    sp<IBinder> second = new TestBinder;
    Parcel w;
    ASSERT_EQ(OK, w.writeStrongBinder(first));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(two.get()));
    ASSERT_EQ(OK, w.writeStrongBinder(nullptr));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(none.get()));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(nullptr));
    ASSERT_EQ(OK, w.writeNativeHandleNoDup(one.get()));
    ASSERT_EQ(OK, w.writeStrongBinder(second));
    host::WireParcel wire;
    ASSERT_EQ(OK, w.flatten(&wire));

    WireView view{wire};
    const struct {
        uint32_t index;
        uint32_t count;
    } expected[] = {{0, 0}, {0, 2}, {0, 0}, {2, 0}, {0, 0}, {2, 1}, {1, 0}};
    ASSERT_EQ(7u, view.header().objectCount);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(expected[i].index, view.object(i).index) << i;
        EXPECT_EQ(expected[i].count, view.object(i).count) << i;
    }
    EXPECT_EQ((std::vector<int>{5, 6, 7}), wire.fds);
    ASSERT_EQ(2u, wire.binders.size());
    EXPECT_EQ(first, wire.binders[0]);
    EXPECT_EQ(second, wire.binders[1]);
}

}  // namespace
}  // namespace parceltest
