/*
 * Exercises hidl_vec and hidl_array, mostly by comparing buffer addresses and the ownership flag
 * read from the raw vector header. The vector tests follow a buffer through its life: allocated,
 * copied, moved, referred to, adopted, resized and released, with the address showing whether it
 * was kept or replaced. The array tests check the opposite design, elements stored inline with no
 * header, and the conversions to and from std::array.
 */
#include <array>
#include <cstring>
#include <list>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include <hidl/HidlSupport.h>

using android::hardware::hidl_array;
using android::hardware::hidl_string;
using android::hardware::hidl_vec;

namespace {

// Receives the header fields one at a time from bytesOf, so its own layout does not have to match
// that of hidl_vec.
template <typename T>
struct VecBytes {
    T* pointer;
    // Counts elements, not bytes: three int32_t give 3, not 12.
    uint32_t count;
    bool owns;
};

template <typename T>
VecBytes<T> bytesOf(const hidl_vec<T>& v) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&v);
    VecBytes<T> out;
    std::memcpy(&out.pointer, raw + 0, sizeof(out.pointer));
    std::memcpy(&out.count, raw + 8, sizeof(out.count));
    std::memcpy(&out.owns, raw + 12, sizeof(out.owns));
    return out;
}

TEST(HidlVec, LayoutIsPointerCountOwnership) {
    EXPECT_EQ(16u, sizeof(hidl_vec<uint8_t>));
    EXPECT_EQ(16u, sizeof(hidl_vec<hidl_string>));
    EXPECT_EQ(0u, hidl_vec<int64_t>::kOffsetOfBuffer);
    hidl_vec<int32_t> v{1, 2, 3};
    const auto b = bytesOf(v);
    EXPECT_EQ(v.data(), b.pointer);
    EXPECT_EQ(3u, b.count);
    EXPECT_TRUE(b.owns);
}

TEST(HidlVec, EmptyAndSizedConstruction) {
    hidl_vec<int32_t> empty;
    // An empty vector has a null data pointer, so callers must go by size() and not expect a
    // placeholder address.
    EXPECT_EQ(nullptr, empty.data());
    EXPECT_EQ(0u, empty.size());
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.begin(), empty.end());

    // Parentheses give a count and braces give elements: (4) makes four zeros, while {4} would
    // make one element of value 4.
    hidl_vec<int32_t> sized(4);
    ASSERT_EQ(4u, sized.size());
    for (int32_t x : sized) EXPECT_EQ(0, x);  // value-initialised

    hidl_vec<int32_t> zero(0);
    EXPECT_EQ(nullptr, zero.data());
}

TEST(HidlVec, ConstructionFromOtherContainers) {
    const std::vector<int32_t> source{5, 6, 7};
    hidl_vec<int32_t> fromVector(source);
    EXPECT_EQ(source, std::vector<int32_t>(fromVector));
    // List iterators cannot be subtracted, so the range constructor must find the count in a way
    // that works without random access.
    const std::list<int32_t> list{8, 9};
    hidl_vec<int32_t> fromRange(list.begin(), list.end());
    EXPECT_EQ(std::vector<int32_t>({8, 9}), std::vector<int32_t>(fromRange));
    hidl_vec<int32_t> assigned;
    assigned = source;
    EXPECT_EQ(source, std::vector<int32_t>(assigned));
}

TEST(HidlVec, CopyIsDeepAndMoveStealsTheBuffer) {
    hidl_vec<hidl_string> original{hidl_string("a"), hidl_string("bc")};
    hidl_vec<hidl_string> copy(original);
    ASSERT_EQ(2u, copy.size());
    EXPECT_NE(original.data(), copy.data());
    EXPECT_NE(original[1].c_str(), copy[1].c_str());  // the elements are copied too
    EXPECT_EQ(original, copy);

    // Saved before the move, because original.data() is expected to be null afterwards.
    hidl_string* buffer = original.data();
    hidl_vec<hidl_string> moved(std::move(original));
    EXPECT_EQ(buffer, moved.data());
    EXPECT_EQ(0u, original.size());
    EXPECT_EQ(nullptr, original.data());
    // The emptied source counts as owner of a null buffer, which does no harm because delete[] on
    // null does nothing.
    EXPECT_TRUE(bytesOf(original).owns);

    hidl_vec<hidl_string> target{hidl_string("x")};
    target = std::move(moved);
    EXPECT_EQ(buffer, target.data());
    hidl_vec<hidl_string>& alias = target;
    // Freeing the old elements first would leave a self-copy reading released memory, and clearing
    // the source last would leave a self-move empty. The size and text checked below cover both
    // assignments.
    target = alias;  // self-assignment keeps the elements
    target = std::move(alias);
    EXPECT_EQ(2u, target.size());
    EXPECT_EQ("bc", std::string(target[1]));
}

TEST(HidlVec, SetToExternalRefersUnlessToldToOwn) {
    int32_t external[3] = {1, 2, 3};
    hidl_vec<int32_t> v{9};
    v.setToExternal(external, 3);
    EXPECT_EQ(external, v.data());
    EXPECT_FALSE(bytesOf(v).owns);
    // Writes through to the caller's array, since the vector holds no elements of its own at this
    // point.
    v[0] = 10;
    EXPECT_EQ(10, external[0]);

    hidl_vec<int32_t> copy(v);
    EXPECT_NE(external, copy.data());
    EXPECT_TRUE(bytesOf(copy).owns);

    // A move hands the reference on as it is, unlike the copy above, so external has to outlive
    // moved as well.
    hidl_vec<int32_t> moved(std::move(v));
    EXPECT_EQ(external, moved.data());
    EXPECT_FALSE(bytesOf(moved).owns);

    // After the hand-over below the test must not delete this array itself, or it would be freed
    // twice.
    auto* adopted = new int32_t[2]{4, 5};
    hidl_vec<int32_t> owner;
    owner.setToExternal(adopted, 2, true);  // freed with delete[] by the vector
    EXPECT_TRUE(bytesOf(owner).owns);
    EXPECT_EQ(5, owner[1]);
}

TEST(HidlVec, ResizeKeepsThePrefixAndOwnsTheResult) {
    hidl_vec<int32_t> v{1, 2, 3};
    // The smaller of the two counts is kept: growing from 3 to 5 keeps three and adds two zeros,
    // and shrinking from 5 to 2 keeps two.
    v.resize(5);
    EXPECT_EQ(std::vector<int32_t>({1, 2, 3, 0, 0}), std::vector<int32_t>(v));
    v.resize(2);
    EXPECT_EQ(std::vector<int32_t>({1, 2}), std::vector<int32_t>(v));
    v.resize(0);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(nullptr, v.data());

    int32_t external[2] = {7, 8};
    hidl_vec<int32_t> ext;
    ext.setToExternal(external, 2);
    // The caller's array cannot grow in place, so the vector moves to a buffer of its own and the
    // later write to ext[0] does not reach external.
    ext.resize(3);
    EXPECT_NE(external, ext.data());
    EXPECT_TRUE(bytesOf(ext).owns);
    EXPECT_EQ(std::vector<int32_t>({7, 8, 0}), std::vector<int32_t>(ext));
    ext[0] = 70;
    EXPECT_EQ(7, external[0]);  // the caller's elements are left alone
}

TEST(HidlVec, ReleaseDataHandsOverAnOwnedBuffer) {
    hidl_vec<int32_t> v{1, 2};
    // Ends the vector's ownership; from here the caller has to delete[] the result.
    int32_t* data = v.releaseData();
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(nullptr, v.data());
    EXPECT_EQ(2, data[1]);
    delete[] data;

    int32_t external[1] = {3};
    hidl_vec<int32_t> ext;
    ext.setToExternal(external, 1);
    // The copy lets the caller delete[] the result in this case too; external is a local array,
    // for which that would be undefined.
    int32_t* copied = ext.releaseData();  // a referred buffer is copied first
    EXPECT_NE(external, copied);
    EXPECT_EQ(3, copied[0]);
    delete[] copied;
}

TEST(HidlVec, IterationAndComparison) {
    hidl_vec<int32_t> v{1, 2, 3, 4};
    EXPECT_EQ(10, std::accumulate(v.begin(), v.end(), 0));
    for (auto& x : v) x *= 2;
    const hidl_vec<int32_t>& cv = v;
    EXPECT_EQ(20, std::accumulate(cv.begin(), cv.end(), 0));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(v, (hidl_vec<int32_t>{2, 4, 6, 8}));
    // One vector is a strict prefix and the next differs in its last element, so both the count
    // and the elements have to be compared.
    EXPECT_NE(v, (hidl_vec<int32_t>{2, 4, 6}));
    EXPECT_NE(v, (hidl_vec<int32_t>{2, 4, 6, 9}));
    EXPECT_EQ(hidl_vec<int32_t>(), hidl_vec<int32_t>(0));
}

// Only one int32_t stands behind the pointer, so the abort has to come from the count itself and
// not from reading elements.
TEST(HidlVecDeathTest, CountAboveTheWireLimitAborts) {
    EXPECT_EXIT(
        {
            int32_t x = 0;
            hidl_vec<int32_t> v;
            v.setToExternal(&x, static_cast<size_t>(UINT32_MAX) + 1);
        },
        testing::KilledBySignal(SIGABRT), "");
}

TEST(HidlArray, LaidOutAsItsElements) {
    EXPECT_EQ(32u, sizeof(hidl_array<uint8_t, 32>));
    EXPECT_EQ(3 * sizeof(int64_t), sizeof(hidl_array<int64_t, 3>));
    hidl_array<int32_t, 3> a;
    // The first element lies at the address of the object itself; the casts make the two pointer
    // types comparable.
    EXPECT_EQ(static_cast<void*>(&a), static_cast<void*>(a.data()));
    EXPECT_EQ(3u, (hidl_array<int32_t, 3>::size()));
}

TEST(HidlArray, ConstructionConversionAndComparison) {
    const int32_t source[3] = {1, 2, 3};
    hidl_array<int32_t, 3> fromPointer(source);
    EXPECT_EQ(2, fromPointer[1]);
    const std::array<int32_t, 3> std3{1, 2, 3};
    hidl_array<int32_t, 3> fromStd(std3);
    EXPECT_EQ(fromPointer, fromStd);
    // Changes one of two equal arrays: the 4 must show in the conversion and through const access,
    // while fromPointer keeps its 3.
    fromStd[2] = 4;
    EXPECT_NE(fromPointer, fromStd);
    const std::array<int32_t, 3> back = fromStd;
    EXPECT_EQ((std::array<int32_t, 3>{1, 2, 4}), back);
    const hidl_array<int32_t, 3>& constRef = fromStd;
    EXPECT_EQ(4, constRef[2]);
    EXPECT_EQ(1, *constRef.data());
}

}  // namespace
