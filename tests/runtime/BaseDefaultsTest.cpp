// What every interface object answers for the base queries unless it overrides them, and the
// identity of the platform's own interfaces.

#include <atomic>
#include <string>
#include <vector>

#include <android/hidl/manager/1.0/IServiceManager.h>
#include <android/hidl/manager/1.0/IServiceNotification.h>
#include <utils/misc.h>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using ::android::hidl::manager::V1_0::IServiceManager;
using ::android::hidl::manager::V1_0::IServiceNotification;

// Both notices are ignored: the tests need a recipient only as a non-null pointer to pass in.
struct Recipient : public ::android::hardware::hidl_death_recipient {
    void serviceDied(uint64_t, const wp<IBase>&) override {}
};

// Returns an owned copy of the chain. The vector handed to the callback is only lent for that
// call, so the strings are converted to std::string inside the callback. The checks are non-fatal:
// if the callback never ran, the caller still gets a vector, an empty one, and its own comparison
// fails as well.
std::vector<std::string> chainOf(const sp<IBase>& object) {
    std::vector<std::string> chain;
    int calls = 0;
    EXPECT_TRUE(object->interfaceChain([&](const hidl_vec<hidl_string>& c) {
                          ++calls;
                          chain.assign(c.begin(), c.end());
                      })
                    .isOk());
    EXPECT_EQ(1, calls);
    return chain;
}

// Works like chainOf for the single string: copied within the callback, with exactly one call
// expected.
std::string descriptorOf(const sp<IBase>& object) {
    std::string descriptor;
    int calls = 0;
    EXPECT_TRUE(object->interfaceDescriptor([&](const hidl_string& d) {
                          ++calls;
                          descriptor = d;
                      })
                    .isOk());
    EXPECT_EQ(1, calls);
    return descriptor;
}

TEST(BaseDefaults, IdentityOfTheBaseInterface) {
    sp<IBase> base = new IBase();
    // The descriptor is a C string, so STREQ compares characters, where EXPECT_EQ on two of them
    // would compare addresses.
    EXPECT_STREQ("android.hidl.base@1.0::IBase", IBase::descriptor);
    EXPECT_FALSE(base->isRemote());
    EXPECT_EQ(std::vector<std::string>{IBase::descriptor}, chainOf(base));
    EXPECT_EQ(IBase::descriptor, descriptorOf(base));

    int calls = 0;
    EXPECT_TRUE(base->getHashChain([&](const hidl_vec<hidl_array<uint8_t, 32>>& chain) {
                        ++calls;
                        // A fatal check in a lambda leaves only the lambda, which is enough here:
                        // it keeps chain[0] from being read when the chain is empty.
                        ASSERT_EQ(1u, chain.size());
                        EXPECT_EQ(IBase::hash(), chain[0]);
                    })
                    .isOk());
    EXPECT_EQ(1, calls);
    // A fixed digest: the same object every time, and not all zero.
    EXPECT_EQ(&IBase::hash(), &IBase::hash());
    // hidl_array compares by content, so this tests the digest's bytes and not where they are
    // stored.
    const hidl_array<uint8_t, 32> zero(std::array<uint8_t, 32>{});
    EXPECT_NE(zero, IBase::hash());
}

// A plain object called directly names neither a process nor an address: pid is -1 and ptr is 0,
// although the object lives in the calling process.
TEST(BaseDefaults, DebugInfoIsAnonymous64Bit) {
    sp<IBase> base = new IBase();
    int calls = 0;
    EXPECT_TRUE(base->getDebugInfo([&](const DebugInfo& info) {
                        ++calls;
                        EXPECT_EQ(-1, info.pid);
                        EXPECT_EQ(0u, info.ptr);
                        EXPECT_EQ(DebugInfo::Architecture::IS_64BIT, info.arch);
                    })
                    .isOk());
    EXPECT_EQ(1, calls);
}

TEST(BaseDefaults, DeathLinksAnswerWhetherARecipientWasGiven) {
    sp<IBase> base = new IBase();
    sp<Recipient> recipient = new Recipient();
    // The cookies run from 0 to the largest 64-bit value to show that the answer follows the
    // recipient alone: the same cookie gives true with a recipient and false with null.
    for (uint64_t cookie : {uint64_t{0}, uint64_t{42}, UINT64_MAX}) {
        Return<bool> linked = base->linkToDeath(recipient, cookie);
        // isOk comes first because a Return that carries a failed status may not be converted to
        // its value.
        ASSERT_TRUE(linked.isOk());
        EXPECT_TRUE(linked);
        Return<bool> nullLinked = base->linkToDeath(nullptr, cookie);
        ASSERT_TRUE(nullLinked.isOk());
        EXPECT_FALSE(nullLinked);
    }
    // withDefault(false) makes a failed call look like a refusal, so one check covers both.
    EXPECT_TRUE(base->unlinkToDeath(recipient).withDefault(false));
    Return<bool> nullUnlinked = base->unlinkToDeath(nullptr);
    ASSERT_TRUE(nullUnlinked.isOk());
    EXPECT_FALSE(nullUnlinked);
}

// A global, because the property callback is a plain function pointer that cannot capture a test's
// local counter.
std::atomic<int> gSyspropNotices{0};
void countSyspropNotice() { ++gSyspropNotices; }

TEST(BaseDefaults, QueriesWithoutResultsSucceed) {
    // The static initializer runs once per process. If the test is repeated in one process, a
    // second registration would count each notice twice, and the expected rise of 1 would be 2.
    static const bool registered = [] {
        ::android::add_sysprop_change_callback(countSyspropNotice, 0);
        return true;
    }();
    (void)registered;
    sp<IBase> base = new IBase();
    EXPECT_TRUE(base->ping().isOk());
    EXPECT_TRUE(base->debug(hidl_handle(), hidl_vec<hidl_string>{"-a"}).isOk());
    EXPECT_TRUE(base->setHALInstrumentation().isOk());

    // Only the difference is checked, since the counter keeps its value for the life of the
    // process.
    const int before = gSyspropNotices.load();
    EXPECT_TRUE(base->notifySyspropsChanged().isOk());
    EXPECT_EQ(before + 1, gSyspropNotices.load());
}

TEST(BaseDefaults, CastFromGivesTheObjectItself) {
    sp<IBase> base = new IBase();
    Return<sp<IBase>> cast = IBase::castFrom(base);
    ASSERT_TRUE(cast.isOk());
    // Comparing raw pointers shows that the cast wraps nothing: the result is the very object
    // passed in.
    EXPECT_EQ(base.get(), sp<IBase>(cast).get());
    // Null is not an error for a cast, even with the flag set: the call succeeds and yields a null
    // pointer.
    Return<sp<IBase>> none = IBase::castFrom(nullptr, true);
    ASSERT_TRUE(none.isOk());
    EXPECT_EQ(nullptr, sp<IBase>(none));
}

// Passing nullptr makes an empty callback. Each call runs in a child process of its own, so a
// death there leaves this process able to go on to the next.
TEST(BaseDefaults, EmptyCallbackEndsTheProcess) {
    sp<IBase> base = new IBase();
    EXPECT_DEATH(base->interfaceChain(nullptr), "");
    EXPECT_DEATH(base->interfaceDescriptor(nullptr), "");
    EXPECT_DEATH(base->getHashChain(nullptr), "");
    EXPECT_DEATH(base->getDebugInfo(nullptr), "");
}

// The platform's interfaces that a client may hold: their chains begin with their own descriptor.
struct Notification : public IServiceNotification {
    Return<void> onRegistration(const hidl_string&, const hidl_string&, bool) override { return Return<void>(); }
};

TEST(BaseDefaults, ManagerInterfacesIdentifyThemselves) {
    // Held as IBase so that the answers must come through virtual dispatch, from overrides in
    // IServiceNotification; Notification itself adds only the one method it has to implement.
    sp<IBase> notification = new Notification();
    EXPECT_STREQ("android.hidl.manager@1.0::IServiceNotification", IServiceNotification::descriptor);
    EXPECT_EQ((std::vector<std::string>{IServiceNotification::descriptor, IBase::descriptor}), chainOf(notification));
    EXPECT_EQ(IServiceNotification::descriptor, descriptorOf(notification));

    sp<IServiceManager> manager = ::android::hardware::defaultServiceManager();
    // Fatal, because the helpers below dereference the manager.
    ASSERT_NE(nullptr, manager);
    EXPECT_STREQ("android.hidl.manager@1.0::IServiceManager", IServiceManager::descriptor);
    EXPECT_EQ((std::vector<std::string>{IServiceManager::descriptor, IBase::descriptor}), chainOf(manager));
    EXPECT_EQ(IServiceManager::descriptor, descriptorOf(manager));
}

}  // namespace
}  // namespace runtimetest
