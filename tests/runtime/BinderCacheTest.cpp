// The binder cache, the interface check and the passthrough wrap, in one process.

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <android/hidl/base/1.0/BpHwBase.h>
#include <hidl/HidlPassthroughSupport.h>
#include <hwbinder/Parcel.h>

#include "RuntimeTestSupport.h"

namespace runtimetest {
namespace {

using ::android::DEAD_OBJECT;
using ::android::OK;
using ::android::status_t;
using ::android::hardware::BHwBinder;
using ::android::hardware::getOrCreateCachedBinder;
using ::android::hardware::IBinder;
using ::android::hardware::Parcel;
using ::android::hardware::Status;
using ::android::hardware::details::canCastInterface;
using ::android::hardware::details::gBnMap;
using ::android::hardware::details::getBnConstructorMap;
using ::android::hardware::details::getBsConstructorMap;
using ::android::hardware::details::wrapPassthroughInternal;
using ::android::hidl::base::V1_0::BpHwBase;

// "test.runtime@1.0::IPlain": its factory makes a bare local binder that, unlike a stub, leaves
// its cache entry behind when it dies.
struct IPlain : public IBase {
    static constexpr const char* descriptor = "test.runtime@1.0::IPlain";
    // Answers with the string under which SetUp registers the PlainBinder factory, so the cache's
    // descriptor query leads to that factory.
    Return<void> interfaceDescriptor(interfaceDescriptor_cb cb) override {
        cb(descriptor);
        return Return<void>();
    }
};
// The constructor and destructor keep alive equal to the number of existing instances. A test can
// thus tell that the binder itself has died even while the cache map still has an entry for it.
struct PlainBinder : public BHwBinder {
    static std::atomic<int> alive;
    PlainBinder() { ++alive; }
    ~PlainBinder() override { --alive; }
};
std::atomic<int> PlainBinder::alive{0};

// Counts the interface-chain questions it is asked.
struct CountingChild : public IProbeChild {
    std::atomic<int> chainCalls{0};
    // Counts first, then delegates with a qualified call. The callback therefore still receives
    // the three-name chain of IProbeChild, and the override does not call itself.
    Return<void> interfaceChain(interfaceChain_cb cb) override {
        ++chainCalls;
        return IProbeChild::interfaceChain(cb);
    }
};

class BinderCache : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The base SetUp has already reset the platform and entered the IProbe factories. This
        // factory ignores the pointer it is given, so a PlainBinder holds no reference to its
        // IPlain object.
        getBnConstructorMap().set(std::string(IPlain::descriptor),
                                  [](void*) -> sp<IBinder> { return new PlainBinder(); });
    }
    void TearDown() override {
        // The constructor map outlives the fixture and reset() does not mention it, so the extra
        // factory is taken out here rather than left for later tests.
        getBnConstructorMap().erase(IPlain::descriptor);
        RuntimeTest::TearDown();
    }
};

TEST_F(BinderCache, NullObjectHasNoBinder) {
    EXPECT_EQ(nullptr, getOrCreateCachedBinder(nullptr));
    // The call is counted even though there is no object to look up.
    EXPECT_EQ(1u, host::seams().binderCacheCalls.load());
}

TEST_F(BinderCache, SameObjectGetsTheSameStubWhileItLives) {
    sp<Probe> probe = new Probe();
    // The counter is static and keeps growing from test to test, so it is compared with a value
    // taken just before the calls and not with a fixed number.
    const int made = BnHwProbe::made.load();
    sp<IBinder> first = getOrCreateCachedBinder(probe.get());
    sp<IBinder> second = getOrCreateCachedBinder(probe.get());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
    // Two lookups raise the counter by one: the first makes the stub, the second finds it in the
    // cache.
    EXPECT_EQ(made + 1, BnHwProbe::made.load());
    // getImpl() belongs to the stub class, hence the cast from IBinder. The check after it ties
    // the stub to this very object, not merely to one of the same type.
    auto* stub = dynamic_cast<BnHwProbe*>(first.get());
    ASSERT_NE(nullptr, stub);
    EXPECT_EQ(probe.get(), stub->getImpl().get());
    EXPECT_EQ(2u, host::seams().binderCacheCalls.load());

    // Another object gets its own stub.
    sp<Probe> other = new Probe();
    sp<IBinder> third = getOrCreateCachedBinder(other.get());
    EXPECT_NE(first, third);
}

TEST_F(BinderCache, DeadStubIsReplacedAndItsEntryRemoved) {
    sp<Probe> probe = new Probe();
    // A weak reference lets the test watch the stub's end without keeping it alive.
    wp<IBinder> old;
    {
        sp<IBinder> stub = getOrCreateCachedBinder(probe.get());
        old = stub;
        // Locals are destroyed in reverse order, so the guard releases the map before stub drops
        // the last strong reference. Declared the other way round, the dying stub would have to
        // remove its entry while this thread still held the lock.
        auto guard = gBnMap.lock();
        ASSERT_NE(nullptr, gBnMap.getLocked(probe.get()));
    }
    // Promotion fails because the cache entry is no strong reference: once the caller lets go,
    // nothing else keeps the stub.
    EXPECT_EQ(nullptr, old.promote());
    {
        // The dying stub removed its own entry.
        auto guard = gBnMap.lock();
        EXPECT_EQ(nullptr, gBnMap.getLocked(probe.get()));
    }
    const int made = BnHwProbe::made.load();
    sp<IBinder> fresh = getOrCreateCachedBinder(probe.get());
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(made + 1, BnHwProbe::made.load());
    // The replacement has been cached too, so a further lookup returns it instead of making a
    // third stub.
    EXPECT_EQ(fresh, getOrCreateCachedBinder(probe.get()));
}

TEST_F(BinderCache, DeadEntryLeftBehindIsOverwritten) {
    sp<IPlain> plain = new IPlain();
    sp<IBinder> first = getOrCreateCachedBinder(plain.get());
    ASSERT_NE(nullptr, first);
    // Drops the last strong reference. PlainBinder has no clean-up of the map in its destructor,
    // so the count falls to 0 while the entry remains.
    first.clear();
    EXPECT_EQ(0, PlainBinder::alive.load());
    {
        auto guard = gBnMap.lock();
        ASSERT_NE(nullptr, gBnMap.getLocked(plain.get()));  // stale, but still there
    }
    sp<IBinder> second = getOrCreateCachedBinder(plain.get());
    ASSERT_NE(nullptr, second);
    // Exactly one live binder shows that the stale entry was replaced by a single new one; the
    // lookup after it must find that one.
    EXPECT_EQ(1, PlainBinder::alive.load());
    EXPECT_EQ(second, getOrCreateCachedBinder(plain.get()));
    second.clear();
    // The map is keyed by the object's address, and PlainBinder leaves its entry behind. Without
    // this erase, a later object allocated at the same address would meet the stale entry. It runs
    // while plain still exists, so the address is still its own.
    gBnMap.erase(plain.get());
}

TEST_F(BinderCache, StubOfAnotherObjectStaysWhenAnOlderStubDies) {
    // An older stub for the same object dies after a newer one took the entry: the entry stays.
    sp<Probe> probe = new Probe();
    // This stub holds the same probe as the cached one but has no entry of its own, so the lookup
    // below has to make a second stub.
    sp<IBinder> older = new BnHwProbe(probe);  // made by hand, never cached
    sp<IBinder> cached = getOrCreateCachedBinder(probe.get());
    ASSERT_NE(older, cached);
    older.clear();
    // The removal must compare the stored binder and not just the key. If the older stub had
    // erased whatever stood under the probe's address, this lookup would make a new stub, which
    // would differ from the one still held in cached.
    EXPECT_EQ(cached, getOrCreateCachedBinder(probe.get()));
}

// An object whose descriptor answer itself travels as a binder (as a wrapper's reports might):
// the cache must not be locked while the object is asked.
struct ReentrantProbe : public Probe {
    sp<Probe> inner = new Probe();
    // Holds the inner stub strongly, so it still exists when the test looks at it after the query
    // has returned.
    sp<IBinder> innerStub;
    // Runs inside the outer cache lookup and starts a second lookup on the same thread, for a
    // different object. If the outer one held a non-recursive lock at this point, the inner one
    // would wait for it forever.
    Return<void> interfaceDescriptor(interfaceDescriptor_cb cb) override {
        innerStub = getOrCreateCachedBinder(inner.get());
        return Probe::interfaceDescriptor(cb);
    }
};

TEST_F(BinderCache, DescriptorQueryMayUseTheCache) {
    sp<ReentrantProbe> probe = new ReentrantProbe();
    // One call here fills two entries: the query for probe first makes the stub of inner, then the
    // outer lookup goes on to make the stub of probe. The checks below confirm that both exist and
    // differ.
    sp<IBinder> stub = getOrCreateCachedBinder(probe.get());
    ASSERT_NE(nullptr, stub);
    EXPECT_NE(nullptr, probe->innerStub);
    EXPECT_NE(stub, probe->innerStub);
}

TEST_F(BinderCache, NoFactoryNoBinder) {
    sp<IBase> base = new IBase();  // nothing is registered for the base descriptor
    EXPECT_EQ(nullptr, getOrCreateCachedBinder(base.get()));
    // IProbeChild extends IProbe, whose factory is registered, yet the result is null. The factory
    // is looked up by the object's own descriptor, with no fallback to a parent interface.
    sp<IProbeChild> child = new IProbeChild();
    EXPECT_EQ(nullptr, getOrCreateCachedBinder(child.get()));
}

TEST_F(BinderCache, NullSeamAnswersNullAndCounts) {
    sp<Probe> probe = new Probe();
    // This probe has a registered factory, so the null below can come from the seam alone.
    host::seams().binderCacheAnswersNull = true;
    EXPECT_EQ(nullptr, getOrCreateCachedBinder(probe.get()));
    EXPECT_EQ(1u, host::seams().binderCacheCalls.load());
    host::seams().binderCacheAnswersNull = false;
    // Succeeds for the same object once the seam is off, so the earlier null was not remembered in
    // the cache.
    EXPECT_NE(nullptr, getOrCreateCachedBinder(probe.get()));
}

TEST_F(BinderCache, ProxyGivesItsRemoteBinder) {
    sp<Probe> probe = new Probe();
    sp<IBinder> stub = getOrCreateCachedBinder(probe.get());
    // Gives the proxy a stub from this same process as its remote, which exercises the proxy path
    // without a second process.
    sp<IBase> proxy = new BpHwBase(stub);
    const int made = BnHwProbe::made.load();
    EXPECT_EQ(stub, getOrCreateCachedBinder(proxy.get()));
    EXPECT_EQ(made, BnHwProbe::made.load());  // no stub is made for a proxy
}

TEST_F(BinderCache, ConcurrentCallersShareOneStub) {
    sp<Probe> probe = new Probe();
    constexpr int kThreads = 8;
    // Sized before the threads start. Thread i writes just got[i], so the vector needs no lock and
    // is not reallocated under the writers.
    std::vector<sp<IBinder>> got(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // The new result is assigned before the previous one is released, so from its first
            // pass on a thread keeps a strong reference. The stub therefore cannot die between
            // passes, and all 8 x 50 = 400 lookups should meet the same one.
            for (int n = 0; n < 50; ++n) got[i] = getOrCreateCachedBinder(probe.get());
        });
    }
    // Joining comes before the comparison, because the slots are plain pointers that the threads
    // write without synchronization.
    for (auto& t : threads) t.join();
    for (int i = 1; i < kThreads; ++i) EXPECT_EQ(got[0], got[i]);
}

// The interface check.
class InterfaceCheck : public RuntimeTest {};

TEST_F(InterfaceCheck, NullObjectIsNotCastable) {
    Return<bool> r = canCastInterface(nullptr, IProbe::descriptor);
    // A null object is a valid question with the answer false, not a failed call. The status is
    // checked before the value is read, since a failed Return has no value to give.
    ASSERT_TRUE(r.isOk());
    EXPECT_FALSE(r);
    EXPECT_EQ(1u, host::seams().canCastInterfaceCalls.load());
}

TEST_F(InterfaceCheck, LocalObjectAnswersFromItsChain) {
    sp<CountingChild> child = new CountingChild();
    struct Case {
        const char* castTo;
        bool expected;
        // How many times the object's interfaceChain is expected to run for this one question.
        int asks;
    };
    // The child's chain is IProbeChild, IProbe, IBase. Asking for IProbe matches the second name
    // after one query. "IProbeChil" lacks the last letter of the real name and is refused, so a
    // mere prefix does not count as a match.
    const Case cases[] = {
        {IBase::descriptor, true, 0},  // always true, without asking
        {IProbeChild::descriptor, true, 1},
        {IProbe::descriptor, true, 1},
        {"test.runtime@1.0::IProbeChil", false, 1},
        {"vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.castTo);
        // The child is shared by the cases and its counter accumulates, so each case looks at the
        // difference.
        const int before = child->chainCalls.load();
        Return<bool> r = canCastInterface(child.get(), c.castTo);
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(c.expected, static_cast<bool>(r));
        EXPECT_EQ(c.asks, child->chainCalls.load() - before);
    }
}

TEST_F(InterfaceCheck, RemoteObjectIsAskedThroughItsProxy) {
    sp<Probe> probe = new Probe();
    sp<IBase> proxy = new BpHwBase(getOrCreateCachedBinder(probe.get()));
    EXPECT_TRUE(canCastInterface(proxy.get(), IProbe::descriptor).withDefault(false));
    // The remote chain holds IProbe and IBase but not the child, so the query succeeds with the
    // answer false. That differs from the failed status in the dead-binder test below.
    Return<bool> no = canCastInterface(proxy.get(), IProbeChild::descriptor);
    ASSERT_TRUE(no.isOk());
    EXPECT_FALSE(no);
}

struct DeadBinder : public BHwBinder {
  protected:
    // Refuses every request without touching the parcels, as if the remote process had gone.
    status_t onTransact(uint32_t, const Parcel&, Parcel*, uint32_t, TransactCallback) override { return DEAD_OBJECT; }
};

TEST_F(InterfaceCheck, UnansweredQuestionIsAFailedStatus) {
    sp<IBase> proxy = new BpHwBase(new DeadBinder());
    // emitError must not change the result: with either value the caller receives the dead-object
    // status, not a plain false.
    for (bool emitError : {false, true}) {
        Return<bool> r = canCastInterface(proxy.get(), IProbe::descriptor, emitError);
        ASSERT_FALSE(r.isOk());
        EXPECT_TRUE(r.isDeadObject());
    }
    // The base descriptor needs no answer.
    EXPECT_TRUE(canCastInterface(proxy.get(), IBase::descriptor).withDefault(false));
}

TEST_F(InterfaceCheck, FailureSeamAnswersItsStatus) {
    sp<Probe> probe = new Probe();
    // The seam makes the check fail for a probe that would otherwise pass. OK is the value that
    // turns it off, as the second half shows.
    host::seams().canCastInterfaceFails = DEAD_OBJECT;
    Return<bool> r = canCastInterface(probe.get(), IProbe::descriptor);
    ASSERT_FALSE(r.isOk());
    const Status& st = ::android::hardware::details::statusOf(r);
    // The status_t is carried inside a Status: the exception code says that the transaction
    // failed, and transactionError() gives back the DEAD_OBJECT that was set above.
    EXPECT_EQ(Status::EX_TRANSACTION_FAILED, st.exceptionCode());
    EXPECT_EQ(DEAD_OBJECT, st.transactionError());
    EXPECT_EQ(1u, host::seams().canCastInterfaceCalls.load());
    host::seams().canCastInterfaceFails = OK;
    EXPECT_TRUE(canCastInterface(probe.get(), IProbe::descriptor).withDefault(false));
    EXPECT_EQ(2u, host::seams().canCastInterfaceCalls.load());
}

// The passthrough wrap.
class PassthroughWrap : public RuntimeTest {};

TEST_F(PassthroughWrap, LocalObjectIsWrappedByItsFactory) {
    sp<Probe> probe = new Probe();
    sp<IBase> wrapped = wrapPassthroughInternal(probe);
    auto* wrapper = dynamic_cast<BsProbe*>(wrapped.get());
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(probe.get(), wrapper->impl.get());
    // Each wrap makes a new wrapper.
    EXPECT_NE(wrapped, wrapPassthroughInternal(probe));

    // The typed form returns an IProbe, yet the object behind it is still the wrapper that the
    // factory made.
    sp<IProbe> typed = ::android::hardware::details::wrapPassthrough<IProbe>(probe);
    ASSERT_NE(nullptr, dynamic_cast<BsProbe*>(typed.get()));
    EXPECT_TRUE(typed->ping().isOk());
    // The ping went through BsProbe::ping to the wrapped probe, which recorded it once.
    EXPECT_EQ(1u, probe->takeCalls().size());
    // Two direct calls and the typed one make three, so the template passes through the same
    // counted function.
    EXPECT_EQ(3u, host::seams().wrapPassthroughCalls.load());
}

TEST_F(PassthroughWrap, NullAndRemoteObjectsComeBackAsTheyAre) {
    EXPECT_EQ(nullptr, wrapPassthroughInternal(nullptr));
    sp<Probe> probe = new Probe();
    sp<IBase> proxy = new BpHwBase(getOrCreateCachedBinder(probe.get()));
    // The comparison is of pointers: the proxy itself comes back, not a wrapper around it.
    EXPECT_EQ(proxy, wrapPassthroughInternal(proxy));
}

TEST_F(PassthroughWrap, NoFactoryOrNullSeamGivesNull) {
    sp<IProbeChild> child = new IProbeChild();
    // As with stubs, the parent's registered factory is not used for a child interface.
    EXPECT_EQ(nullptr, wrapPassthroughInternal(child));
    sp<Probe> probe = new Probe();
    host::seams().wrapPassthroughAnswersNull = true;
    EXPECT_EQ(nullptr, wrapPassthroughInternal(probe));
    // Both calls so far are counted, the one that found no factory as well as the one the seam
    // answered.
    EXPECT_EQ(2u, host::seams().wrapPassthroughCalls.load());
    // The seam leaves null and remote objects alone: they need no wrapper.
    EXPECT_EQ(nullptr, wrapPassthroughInternal(nullptr));
}

TEST_F(PassthroughWrap, ConstructorMapsAreTheSameObjectsEverywhere) {
    // Compares addresses: each accessor must return a reference to one lasting map, or factories
    // registered through one call would be absent from the next.
    EXPECT_EQ(&getBnConstructorMap(), &getBnConstructorMap());
    EXPECT_EQ(&getBsConstructorMap(), &getBsConstructorMap());
    EXPECT_TRUE(getBnConstructorMap().contains(IProbe::descriptor));
    EXPECT_TRUE(getBsConstructorMap().contains(IProbe::descriptor));
}

}  // namespace
}  // namespace runtimetest
