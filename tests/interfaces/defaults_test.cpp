// The interface classes: identity and the base-interface answers every implementation inherits.

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <host/Seams.h>
#include <utils/misc.h>

#include "support/Fakes.h"

namespace {

using namespace wfdtest;
using ::android::sp;
using ::android::hardware::hidl_array;
using ::android::hardware::hidl_death_recipient;
using ::android::hidl::base::V1_0::DebugInfo;
using ::android::hidl::base::V1_0::IBase;

// Runs one typed fixture over eight fakes and checks what they answer in process: descriptor,
// chains, hashes, debug info, death links, casts and sysprop notices. Names ties each fake to its
// interface and that interface's spelled name, and kPrefix plus the name gives the expected
// descriptor. Results that arrive through callbacks are counted, so a callback that is never
// invoked fails the test. Two plain suites follow, one comparing digests across the interfaces and
// one passing empty callbacks. The sysprop counter and the host seams are shared by the whole
// process.
constexpr const char* kPrefix = "vendor.zol.hardware.wifidisplaysession@1.0::";

// Declared but not defined, so a fake added to AllFakes without a WFD_NAMES line fails to compile.
template <typename Fake>
struct Names;
#define WFD_NAMES(Fake, I)                                   \
    template <>                                              \
    struct Names<Fake> {                                     \
        using Interface = I;                                 \
        static constexpr const char* name = #I;              \
    }
WFD_NAMES(FakeWifiDisplaySession, IWifiDisplaySession);
WFD_NAMES(FakeWifiDisplaySessionCb, IWifiDisplaySessionCb);
WFD_NAMES(FakeWifiDisplaySessionVideoTrack, IWifiDisplaySessionVideoTrack);
WFD_NAMES(FakeWifiDisplaySessionVideoTrackCb, IWifiDisplaySessionVideoTrackCb);
WFD_NAMES(FakeWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrack);
WFD_NAMES(FakeWifiDisplaySessionAudioTrackCb, IWifiDisplaySessionAudioTrackCb);
WFD_NAMES(FakeWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrack);
WFD_NAMES(FakeWifiDisplaySessionImageTrackCb, IWifiDisplaySessionImageTrackCb);
#undef WFD_NAMES

struct Recipient : hidl_death_recipient {
    void serviceDied(uint64_t, const ::android::wp<IBase>&) override {}
};

std::atomic<int> gSyspropNotices{0};
void countSysprop() { ++gSyspropNotices; }

template <typename Fake>
class InterfaceDefaults : public ::testing::Test {
  protected:
    using Interface = typename Names<Fake>::Interface;
    // googletest builds a new fixture for each test, so call counts and death links left by one
    // test cannot reach the next.
    sp<Fake> object = new Fake;
};

using AllFakes = ::testing::Types<FakeWifiDisplaySession, FakeWifiDisplaySessionCb, FakeWifiDisplaySessionVideoTrack,
                                  FakeWifiDisplaySessionVideoTrackCb, FakeWifiDisplaySessionAudioTrack,
                                  FakeWifiDisplaySessionAudioTrackCb, FakeWifiDisplaySessionImageTrack,
                                  FakeWifiDisplaySessionImageTrackCb>;
TYPED_TEST_SUITE(InterfaceDefaults, AllFakes);

TYPED_TEST(InterfaceDefaults, DescriptorAndChains) {
    using Interface = typename TestFixture::Interface;
    const std::string descriptor = std::string(kPrefix) + Names<TypeParam>::name;
    EXPECT_EQ(descriptor, Interface::descriptor);
    EXPECT_FALSE(this->object->isRemote());

    int calls = 0;
    EXPECT_TRUE(this->object->interfaceChain([&](const auto& chain) {
        ++calls;
        // ASSERT leaves only the lambda, not the test; it keeps the two index accesses below in
        // bounds. The chain runs from the most derived interface to IBase.
        ASSERT_EQ(2u, chain.size());
        EXPECT_EQ(descriptor, chain[0]);
        EXPECT_EQ(std::string("android.hidl.base@1.0::IBase"), chain[1]);
    }).isOk());
    EXPECT_TRUE(this->object->interfaceDescriptor([&](const auto& d) {
        ++calls;
        EXPECT_EQ(descriptor, d);
    }).isOk());
    EXPECT_TRUE(this->object->getHashChain([&](const auto& chain) {
        ++calls;
        ASSERT_EQ(2u, chain.size());
        EXPECT_EQ(IBase::hash(), chain[1]);
        EXPECT_NE(chain[0], chain[1]);
    }).isOk());
    EXPECT_EQ(3, calls);
}

TYPED_TEST(InterfaceDefaults, DebugInfoPingAndFriends) {
    int calls = 0;
    EXPECT_TRUE(this->object->getDebugInfo([&](const DebugInfo& info) {
        ++calls;
        EXPECT_EQ(-1, info.pid);
        EXPECT_EQ(0u, info.ptr);
        // The expected value ties this test to a 64-bit build.
        EXPECT_EQ(DebugInfo::Architecture::IS_64BIT, info.arch);
    }).isOk());
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(this->object->ping().isOk());
    EXPECT_TRUE(this->object->setHALInstrumentation().isOk());
    EXPECT_TRUE(this->object->debug(::android::hardware::hidl_handle(), {}).isOk());
    EXPECT_EQ(0u, this->object->state.callCount());  // none of them reaches the own methods
}

TYPED_TEST(InterfaceDefaults, LinkAndUnlinkAnswerWhetherARecipientWasGiven) {
    sp<Recipient> recipient = new Recipient;
    // The answer must depend on the recipient alone, so the cookie is tried at zero, at an
    // ordinary value and at the 64-bit maximum.
    for (uint64_t cookie : {0ull, 42ull, ~0ull}) {
        auto linked = this->object->linkToDeath(recipient, cookie);
        ASSERT_TRUE(linked.isOk());
        EXPECT_TRUE(static_cast<bool>(linked));
    }
    auto nullLink = this->object->linkToDeath(nullptr, 1);
    ASSERT_TRUE(nullLink.isOk());
    EXPECT_FALSE(static_cast<bool>(nullLink));
    auto unlinked = this->object->unlinkToDeath(recipient);
    ASSERT_TRUE(unlinked.isOk());
    EXPECT_TRUE(static_cast<bool>(unlinked));
    auto nullUnlink = this->object->unlinkToDeath(nullptr);
    ASSERT_TRUE(nullUnlink.isOk());
    EXPECT_FALSE(static_cast<bool>(nullUnlink));
}

TYPED_TEST(InterfaceDefaults, CastFromItsOwnTypeIsTheObject) {
    using Interface = typename TestFixture::Interface;
    sp<Interface> asInterface = this->object;
    for (bool emitError : {false, true}) {
        auto same = Interface::castFrom(asInterface, emitError);
        ASSERT_TRUE(same.isOk());
        EXPECT_EQ(asInterface.get(), static_cast<sp<Interface>>(same).get());
        // A null source is not an error: the Return is ok and holds a null pointer, whichever
        // value emitError has.
        auto none = Interface::castFrom(sp<Interface>(), emitError);
        ASSERT_TRUE(none.isOk());
        EXPECT_EQ(nullptr, static_cast<sp<Interface>>(none).get());
    }
}

TYPED_TEST(InterfaceDefaults, NotifySyspropsChangedReportsTheChange) {
    static bool registered = false;
    if (!registered) {
        ::android::add_sysprop_change_callback(countSysprop, 0);
        registered = true;
    }
    // The counter is never reset, so the test measures the increase from this snapshot.
    const int before = gSyspropNotices.load();
    EXPECT_TRUE(this->object->notifySyspropsChanged().isOk());
    EXPECT_EQ(before + 1, gSyspropNotices.load());
}

TYPED_TEST(InterfaceDefaults, RegisterForNotificationsWithoutAServiceManager) {
    using Interface = typename TestFixture::Interface;
    // Seams outlive a test, so they are reset on entry to clear earlier counts and on exit so that
    // later tests get their service manager back.
    host::resetSeams();
    host::seams().noServiceManager = true;
    EXPECT_FALSE(Interface::registerForNotifications("default", nullptr));
    // The manager was asked for once, and nothing else was called.
    EXPECT_EQ(1u, host::seams().serviceManagerCalls.load());
    host::resetSeams();
}

// Eight objects insert two digests each, 16 in all. The IBase digest is common to them, which
// leaves 8 + 1 = 9 distinct values; two interfaces sharing a digest would give 8.
TEST(InterfaceDigests, AllNineDiffer) {
    std::set<std::string> digests;
    auto add = [&](const sp<IBase>& object) {
        object->getHashChain([&](const auto& chain) {
            // The explicit length of 32 keeps zero bytes inside a digest from cutting the string
            // short.
            for (const auto& d : chain) digests.insert(std::string(reinterpret_cast<const char*>(d.data()), 32));
        });
    };
    add(new FakeWifiDisplaySession);
    add(new FakeWifiDisplaySessionCb);
    add(new FakeWifiDisplaySessionVideoTrack);
    add(new FakeWifiDisplaySessionVideoTrackCb);
    add(new FakeWifiDisplaySessionAudioTrack);
    add(new FakeWifiDisplaySessionAudioTrackCb);
    add(new FakeWifiDisplaySessionImageTrack);
    add(new FakeWifiDisplaySessionImageTrackCb);
    EXPECT_EQ(9u, digests.size());
}

using InterfaceDefaultsDeathTest = ::testing::Test;

TEST_F(InterfaceDefaultsDeathTest, EmptyCallbackEndsTheProcess) {
    sp<FakeWifiDisplaySession> object = new FakeWifiDisplaySession;
    // EXPECT_DEATH runs its statement in a child process, so the object stays usable here for the
    // next check.
    EXPECT_DEATH(object->interfaceDescriptor(nullptr), "");
    EXPECT_DEATH(object->interfaceChain(nullptr), "");
    EXPECT_DEATH(object->getHashChain(nullptr), "");
    EXPECT_DEATH(object->getDebugInfo(nullptr), "");
}

}  // namespace
