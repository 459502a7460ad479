// The factories that the library enters at load: under each of the eight descriptors, in both
// constructor maps; each call builds a new stub or wrapper of the interface's own class around a
// strong reference to the object; and the platform's binder cache and passthrough wrap build
// through them.

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlPassthroughSupport.h>
#include <hidl/Static.h>
#include <host/Seams.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySessionVideoTrackCb.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/Fakes.h"

namespace regtest {
namespace {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::sp;
using ::android::hardware::IBinder;
using ::android::hardware::details::getBnConstructorMap;
using ::android::hardware::details::getBsConstructorMap;
using ::android::hidl::base::V1_0::BnHwBase;
using ::android::hidl::base::V1_0::IBase;

// Declared without a body, so using an interface that has no REG_UNIT line is a compile error
// instead of a test that is silently left out.
template <typename I>
struct Unit;

// Joins the name to its prefixes: WifiDisplaySession gives IWifiDisplaySession,
// FakeWifiDisplaySession, BnHwWifiDisplaySession and BsWifiDisplaySession. The macro leaves out
// the closing semicolon, which its uses supply.
#define REG_UNIT(N)                                 \
    template <>                                     \
    struct Unit<I##N> {                             \
        using Fake = wfdtest::Fake##N;              \
        using Stub = BnHw##N;                       \
        using Wrapper = Bs##N;                      \
        static constexpr const char* name = "I" #N; \
    }

REG_UNIT(WifiDisplaySession);
REG_UNIT(WifiDisplaySessionCb);
REG_UNIT(WifiDisplaySessionVideoTrack);
REG_UNIT(WifiDisplaySessionVideoTrackCb);
REG_UNIT(WifiDisplaySessionAudioTrack);
REG_UNIT(WifiDisplaySessionAudioTrackCb);
REG_UNIT(WifiDisplaySessionImageTrack);
REG_UNIT(WifiDisplaySessionImageTrackCb);

#undef REG_UNIT

// A fake that tells when it is destroyed.
template <typename Fake>
struct Tracked : Fake {
    // Keeps just the pointer, so the flag has to outlive the object. The fixture's flag does, as
    // the tests release their objects before the fixture goes away.
    explicit Tracked(std::atomic<bool>* flag) : destroyed(flag) {}
    ~Tracked() override { *destroyed = true; }
    std::atomic<bool>* destroyed;
};

// The tests share process-wide state, such as the constructor maps and the seams, so the seams are
// reset both before and after each test. The flag starts as false each time because the framework
// creates a new fixture object for every test.
template <typename I>
class Registration : public ::testing::Test {
  protected:
    void SetUp() override { host::resetSeams(); }
    void TearDown() override { host::resetSeams(); }

    using Fake = Tracked<typename Unit<I>::Fake>;

    // What the platform hands a factory: the object's address as its base interface sees it.
    static void* addressOf(const sp<I>& object) { return static_cast<void*>(static_cast<IBase*>(object.get())); }

    std::atomic<bool> destroyed{false};
};

// Gives the typed suites readable names, such as Registration/IWifiDisplaySession, in place of the
// bare index that the framework would use.
class Names {
  public:
    template <typename I>
    static std::string GetName(int) {
        return Unit<I>::name;
    }
};

using AllInterfaces =
    ::testing::Types<IWifiDisplaySession, IWifiDisplaySessionCb, IWifiDisplaySessionVideoTrack,
                     IWifiDisplaySessionVideoTrackCb, IWifiDisplaySessionAudioTrack, IWifiDisplaySessionAudioTrackCb,
                     IWifiDisplaySessionImageTrack, IWifiDisplaySessionImageTrackCb>;
// Every TYPED_TEST below is compiled and run once for each of the eight interfaces, with the
// interface as TypeParam.
TYPED_TEST_SUITE(Registration, AllInterfaces, Names);

TYPED_TEST(Registration, BothFactoriesStandUnderTheDescriptor) {
    using I = TypeParam;
    EXPECT_EQ(std::string("vendor.zol.hardware.wifidisplaysession@1.0::") + Unit<I>::name, I::descriptor);
    EXPECT_TRUE(getBnConstructorMap().contains(I::descriptor));
    EXPECT_TRUE(getBsConstructorMap().contains(I::descriptor));
    // contains only proves that the key exists; the conversion to bool also proves that a callable
    // function is stored under it.
    EXPECT_TRUE(static_cast<bool>(getBnConstructorMap().get(I::descriptor)));
    EXPECT_TRUE(static_cast<bool>(getBsConstructorMap().get(I::descriptor)));
}

// Each call builds a new stub of the interface's class; each stub holds the object, which lives
// as long as one of them does.
TYPED_TEST(Registration, StubFactoryBuildsANewStubAroundTheObject) {
    using I = TypeParam;
    using Stub = typename Unit<I>::Stub;
    const auto factory = getBnConstructorMap().get(I::descriptor);
    ASSERT_TRUE(static_cast<bool>(factory));
    sp<I> object = new typename TestFixture::Fake(&this->destroyed);
    // The later checks compare against this starting count, so they do not depend on how many
    // references the object has of its own.
    const int32_t before = object->getStrongCount();
    // Asserted to be non-null only after the second call; until then just the object's count is
    // read.
    sp<IBinder> first = factory(this->addressOf(object));
    // A stub may hold the object more than once (its base keeps a reference of its own).
    const int32_t perStub = object->getStrongCount() - before;
    EXPECT_GE(perStub, 1);
    sp<IBinder> second = factory(this->addressOf(object));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first.get(), second.get());
    // The braced list copies the strong pointers. Those copies count for the stubs and not for the
    // object, and they are gone after the loop, so they disturb neither the count below nor the
    // release order.
    for (const sp<IBinder>& stub : {first, second}) {
        auto* typed = dynamic_cast<Stub*>(stub.get());
        ASSERT_NE(nullptr, typed) << "not a BnHw stub of " << Unit<I>::name;
        // Both sides are compared as IBase pointers, which shows that the stub wraps this very
        // object and not another one of the same type.
        EXPECT_EQ(static_cast<IBase*>(object.get()), typed->getImpl().get());
    }
    // The second stub must add as many references as the first. If the object starts at 1 and a
    // stub takes 2, the expected count is 1 + 2 * 2 = 5.
    EXPECT_EQ(before + 2 * perStub, object->getStrongCount());

    // The test's own reference goes first, so that from here on the stubs alone decide how long
    // the object lives.
    object.clear();
    first.clear();
    EXPECT_FALSE(this->destroyed.load()) << "the second stub still holds the object";
    second.clear();
    EXPECT_TRUE(this->destroyed.load());
}

// Follows the stub test, with two differences: the result is an IBase and not a binder, and a
// wrapper takes exactly one reference, so the expected count is fixed instead of measured.
TYPED_TEST(Registration, PassthroughFactoryBuildsANewWrapperAroundTheObject) {
    using I = TypeParam;
    using Wrapper = typename Unit<I>::Wrapper;
    const auto factory = getBsConstructorMap().get(I::descriptor);
    ASSERT_TRUE(static_cast<bool>(factory));
    sp<I> object = new typename TestFixture::Fake(&this->destroyed);
    const int32_t before = object->getStrongCount();
    sp<IBase> first = factory(this->addressOf(object));
    sp<IBase> second = factory(this->addressOf(object));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first.get(), second.get());
    for (const sp<IBase>& wrapper : {first, second}) {
        ASSERT_NE(nullptr, dynamic_cast<Wrapper*>(wrapper.get())) << "not a Bs wrapper of " << Unit<I>::name;
        // A wrapper calls the object within the same process, so it must not present itself as a
        // remote proxy.
        EXPECT_FALSE(wrapper->isRemote());
        std::string descriptor;
        // The descriptor arrives through a callback and is copied into a string of the test's own,
        // so the comparison does not depend on how long the callback's argument lives.
        ASSERT_TRUE(wrapper->interfaceDescriptor([&](const auto& d) { descriptor = d; }).isOk());
        EXPECT_EQ(I::descriptor, descriptor);
    }
    EXPECT_EQ(before + 2, object->getStrongCount());

    object.clear();
    // Released in the opposite order to the stub test, so the two tests together cover either one
    // being the last owner.
    second.clear();
    EXPECT_FALSE(this->destroyed.load()) << "the first wrapper still holds the object";
    first.clear();
    EXPECT_TRUE(this->destroyed.load());
}

// The platform finds the library's factories by the object's descriptor.
TYPED_TEST(Registration, PlatformBuildsThroughTheLibrarysFactories) {
    using I = TypeParam;
    sp<I> object = new typename TestFixture::Fake(&this->destroyed);

    // No factory is named here. That the result has the library's own wrapper class shows that the
    // platform found the entry in the passthrough map.
    sp<I> wrapped = ::android::hardware::details::wrapPassthrough(object);
    ASSERT_NE(nullptr, wrapped);
    EXPECT_NE(nullptr, dynamic_cast<typename Unit<I>::Wrapper*>(wrapped.get()));

    // Takes a plain pointer, so object must stay alive across the call. The class check that
    // follows shows that the stub came from the library's entry in the binder map.
    sp<IBinder> binder = ::android::hardware::getOrCreateCachedBinder(object.get());
    ASSERT_NE(nullptr, binder);
    auto* stub = dynamic_cast<typename Unit<I>::Stub*>(binder.get());
    ASSERT_NE(nullptr, stub);
    EXPECT_EQ(static_cast<IBase*>(object.get()), stub->getImpl().get());

    wrapped.clear();
    binder.clear();
    object.clear();
    // With wrapper, binder and object released, nothing may hold the object any longer. A strong
    // reference left behind in the binder cache would make this fail.
    EXPECT_TRUE(this->destroyed.load());
}

// The factories keep no state: called from several threads at once, every call builds its own
// object, and all of them let go of the object again.
TYPED_TEST(Registration, FactoriesMayRunConcurrently) {
    using I = TypeParam;
    const auto stubFactory = getBnConstructorMap().get(I::descriptor);
    const auto wrapperFactory = getBsConstructorMap().get(I::descriptor);
    ASSERT_TRUE(static_cast<bool>(stubFactory));
    ASSERT_TRUE(static_cast<bool>(wrapperFactory));
    sp<I> object = new typename TestFixture::Fake(&this->destroyed);
    const int32_t before = object->getStrongCount();
    // A void pointer carries no type, so the conversion to IBase has to happen before it, in
    // addressOf. The threads share this one address, and object keeps it valid while they run.
    void* address = this->addressOf(object);
    // Measures the references of one stub. The difference is computed before probe is destroyed,
    // and probe is gone when the lambda returns, so the object is back at its starting count
    // before the threads begin.
    const int32_t perStub = [&] {
        sp<IBinder> probe = stubFactory(address);
        return object->getStrongCount() - before;
    }();
    constexpr int kThreads = 4;
    constexpr int kEach = 20;
    // The outer vectors get their full size up front and each thread appends just to its own inner
    // vector, so no lock is needed. Growing the outer vectors while the threads run would break
    // that.
    std::vector<std::vector<sp<IBinder>>> stubs(kThreads);
    std::vector<std::vector<sp<IBase>>> wrappers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads are running; by
        // reference, threads could write to each other's slots.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                stubs[t].push_back(stubFactory(address));
                wrappers[t].push_back(wrapperFactory(address));
            }
        });
    }
    // All threads must have finished before the vectors and the count are read.
    for (std::thread& t : threads) t.join();
    // Addresses identify the objects reliably here because every stub and wrapper is still held; a
    // freed one could hand its address to a later one.
    std::set<const void*> distinct;
    for (int t = 0; t < kThreads; ++t) {
        for (const auto& s : stubs[t]) distinct.insert(s.get());
        for (const auto& w : wrappers[t]) distinct.insert(w.get());
    }
    // Four threads with 20 rounds of one stub and one wrapper make 2 * 4 * 20 = 160 different
    // objects. A factory that returned the same object twice would give fewer.
    EXPECT_EQ(size_t{2 * kThreads * kEach}, distinct.size());
    // Each round adds perStub references for the stub and one for the wrapper. Starting at 1 with
    // perStub = 2, that is 1 + 3 * 80 = 241; a lost or doubled reference under concurrency changes
    // the sum.
    EXPECT_EQ(before + (perStub + 1) * kThreads * kEach, object->getStrongCount());
    stubs.clear();
    wrappers.clear();
    // Back at the starting count, so neither the factories nor the objects they built leave a
    // reference behind.
    EXPECT_EQ(before, object->getStrongCount());
}

}  // namespace
}  // namespace regtest
