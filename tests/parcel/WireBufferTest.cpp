/*
 * Checks the memory block under a wire parcel: its alignment and exact size, its empty results for
 * zero and impossible sizes, and the handover of its memory on a move.
 */
#include <cstring>

#include <gtest/gtest.h>
#include <host/Wire.h>

namespace {

TEST(WireBuffer, AllocatesAlignedBlocksOfTheSizeAsked) {
    // Sizes on both sides of 16 show that alignment does not leak into size(): 17 must report 17,
    // not 32.
    for (size_t size : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{4096 + 3}, size_t{1} << 20}) {
        SCOPED_TRACE(size);
        host::WireBuffer b = host::WireBuffer::allocate(size);
        ASSERT_NE(nullptr, b.data());
        EXPECT_EQ(size, b.size());
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b.data()) % 16);
        std::memset(b.data(), 0xab, size);  // every byte asked for is usable
    }
    host::WireBuffer empty = host::WireBuffer::allocate(0);
    EXPECT_EQ(0u, empty.size());
    EXPECT_EQ(nullptr, empty.data());
    // Too large to exist: an empty buffer, not a crash.
    host::WireBuffer huge = host::WireBuffer::allocate(SIZE_MAX - 4);
    // Rounding SIZE_MAX - 4 up to a multiple of 16 would wrap to 0, so a small block must not come
    // back as success.
    EXPECT_EQ(nullptr, huge.data());
    EXPECT_EQ(0u, huge.size());
}

TEST(WireBuffer, CopyOfAndMove) {
    const char text[] = "wire bytes";
    host::WireBuffer a = host::WireBuffer::copyOf(text, sizeof(text));
    ASSERT_EQ(sizeof(text), a.size());
    EXPECT_STREQ(text, reinterpret_cast<const char*>(a.data()));
    const uint8_t* p = a.data();
    host::WireBuffer b = std::move(a);
    // The same address shows that a move hands the memory over without copying it.
    EXPECT_EQ(p, b.data());
    EXPECT_EQ(sizeof(text), b.size());
    EXPECT_EQ(nullptr, a.data());  // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(0u, a.size());
    host::WireBuffer c;
    c = std::move(b);
    EXPECT_EQ(p, c.data());
    EXPECT_EQ(0u, b.size());
}

}  // namespace
