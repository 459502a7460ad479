/*
 * Checks a map guarded by a lock, first through the members called without holding it, then
 * through the Locked members called under a guard, and last with four threads writing, reading and
 * erasing at once.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <hidl/ConcurrentMap.h>

using android::hardware::details::ConcurrentMap;

namespace {

TEST(ConcurrentMap, SetReplacesAndGetGivesDefaultWhenAbsent) {
    ConcurrentMap<std::string, int> map;
    // The lookup of an absent key gives a value-initialised int and must not insert it, as the
    // next check shows.
    EXPECT_EQ(0, map.get("a"));
    EXPECT_FALSE(map.contains("a"));
    map.set("a", 1);
    map.set("b", 2);
    map.set("a", 3);
    EXPECT_EQ(3, map.get("a"));
    EXPECT_EQ(2, map.get("b"));
    EXPECT_EQ(2u, map.size());
    EXPECT_TRUE(map.contains("a"));
}

TEST(ConcurrentMap, EraseCountsWhatItRemoved) {
    ConcurrentMap<int, int> map;
    map.set(1, 10);
    EXPECT_EQ(1u, map.erase(1));
    EXPECT_EQ(0u, map.erase(1));
    EXPECT_EQ(0u, map.size());
}

TEST(ConcurrentMap, LockedMembers) {
    ConcurrentMap<std::string, int> map;
    // Held to the end of the test, so only Locked members are called from here on.
    auto guard = map.lock();
    EXPECT_EQ(nullptr, map.getLocked("k"));
    map.setLocked("k", 5);
    ASSERT_NE(nullptr, map.getLocked("k"));
    EXPECT_EQ(5, *map.getLocked("k"));
    // Erased only while it still holds the value named.
    EXPECT_FALSE(map.eraseIfEqualLocked("k", 6));
    EXPECT_NE(nullptr, map.getLocked("k"));
    EXPECT_FALSE(map.eraseIfEqualLocked("other", 5));
    EXPECT_TRUE(map.eraseIfEqualLocked("k", 5));
    EXPECT_EQ(nullptr, map.getLocked("k"));
    map.setLocked("k", 7);
    EXPECT_EQ(1u, map.eraseLocked("k"));
    EXPECT_EQ(0u, map.eraseLocked("k"));
}

TEST(ConcurrentMap, ConcurrentWritersAndReaders) {
    ConcurrentMap<int, int> map;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                map.set(t * 1000 + i, i + 0);
                (void)map.get(i);
                (void)map.contains(t);
                if (i % 2 == 1) map.erase(t * 1000 + i);
            }
        });
    }
    for (auto& t : threads) t.join();
    // Each thread writes its own 500 keys from t * 1000 and erases the odd ones, leaving 250. Key
    // 3498 is thread 3 at i = 498, which is even and so kept.
    EXPECT_EQ(4u * 250u, map.size());
    EXPECT_EQ(498, map.get(3498));
}

}  // namespace
