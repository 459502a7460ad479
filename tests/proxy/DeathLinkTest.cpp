// Death links of both proxies. Most cases put the proxy in front of a scripted binder of the
// test's own process, whose link and unlink record the adapter they are given and answer as
// scripted: which adapter an unlink names shows which entry the proxy picked. A recipient's
// weak count shows how many adapters still refer to it, so entries that the binder never sees
// again are counted too. The rest run across processes, where the service's death is real.

#include <algorithm>
#include <condition_variable>
#include <future>
#include <thread>

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

using ::android::hardware::hidl_death_recipient;
using ::android::hidl::base::V1_0::IBase;

class Recipient : public hidl_death_recipient {
  public:
    void serviceDied(uint64_t cookie, const wp<IBase>& who) override {
        std::lock_guard<std::mutex> guard(mLock);
        mDeaths.emplace_back(cookie, who.unsafe_get());
    }
    std::vector<std::pair<uint64_t, IBase*>> deaths() const {
        std::lock_guard<std::mutex> guard(mLock);
        return mDeaths;
    }
    int32_t weak() const { return getWeakRefs()->getWeakCount(); }

  private:
    mutable std::mutex mLock;
    std::vector<std::pair<uint64_t, IBase*>> mDeaths;
};

// A proxy that reports, while it is being destroyed and before its own members are, what the
// test wants to look at.
template <typename P>
class ObservedProxy : public P {
  public:
    ObservedProxy(const sp<IBinder>& binder, std::function<void()> atDestruction)
        : P(binder), mAtDestruction(std::move(atDestruction)) {}
    ~ObservedProxy() override { mAtDestruction(); }

  private:
    std::function<void()> mAtDestruction;
};

template <typename P>
class DeathLinks : public ProxyTest {
  protected:
    void SetUp() override {
        ProxyTest::SetUp();
        binder = new ScriptedBinder();
        proxy = new P(binder);
        a = new Recipient();
        b = new Recipient();
        aBase = a->weak();
        bBase = b->weak();
    }
    void TearDown() override {
        proxy.clear();
        binder.clear();
        ProxyTest::TearDown();
    }

    bool link(const sp<Recipient>& r, uint64_t cookie) {
        Return<bool> ret = proxy->linkToDeath(r, cookie);
        EXPECT_TRUE(ret.isOk());
        return ret.withDefault(false);
    }
    bool unlink(const sp<Recipient>& r) {
        Return<bool> ret = proxy->unlinkToDeath(r);
        EXPECT_TRUE(ret.isOk());
        return ret.withDefault(false);
    }
    IBinder::DeathRecipient* linkedAdapter(size_t i) const { return binder->links().at(i).adapter; }
    IBinder::DeathRecipient* unlinkedAdapter(size_t i) const { return binder->unlinks().at(i).adapter; }

    sp<ScriptedBinder> binder;
    sp<P> proxy;
    sp<Recipient> a;
    sp<Recipient> b;
    int32_t aBase = 0;
    int32_t bBase = 0;
};

using Proxies = ::testing::Types<BpHwWifiDisplaySession, BpHwWifiDisplaySessionCb>;
TYPED_TEST_SUITE(DeathLinks, Proxies);

TYPED_TEST(DeathLinks, UnlinkWithoutLinksAsksNothing) {
    EXPECT_FALSE(this->unlink(this->a));
    EXPECT_FALSE(this->unlink(nullptr));
    EXPECT_TRUE(this->binder->unlinks().empty());
    EXPECT_TRUE(this->binder->links().empty());
    EXPECT_EQ(0u, this->binder->calls());
}

// The binder gets an adapter for the recipient, a null cookie and no flags; the proxy's cookie
// stays in the adapter.
TYPED_TEST(DeathLinks, LinkHandsTheBinderAnAdapter) {
    EXPECT_TRUE(this->link(this->a, 0xC0FFEE));
    const auto links = this->binder->links();
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ(static_cast<const void*>(this->a.get()), links[0].recipient);
    EXPECT_EQ(nullptr, links[0].cookie);
    EXPECT_EQ(0u, links[0].flags);
    EXPECT_EQ(this->aBase + 1, this->a->weak());
    EXPECT_EQ(0u, this->binder->calls()) << "no transaction";
}

TYPED_TEST(DeathLinks, UnlinkRemovesTheMostRecentLinkOfTheRecipient) {
    ASSERT_TRUE(this->link(this->a, 1));
    ASSERT_TRUE(this->link(this->a, 2));
    EXPECT_EQ(this->aBase + 2, this->a->weak());

    EXPECT_TRUE(this->unlink(this->a));
    EXPECT_EQ(this->linkedAdapter(1), this->unlinkedAdapter(0));
    EXPECT_EQ(this->aBase + 1, this->a->weak()) << "the older link stays";
    const auto unlinks = this->binder->unlinks();
    EXPECT_EQ(nullptr, unlinks[0].cookie);
    EXPECT_EQ(0u, unlinks[0].flags);

    EXPECT_TRUE(this->unlink(this->a));
    EXPECT_EQ(this->linkedAdapter(0), this->unlinkedAdapter(1));
    EXPECT_EQ(this->aBase, this->a->weak());

    EXPECT_FALSE(this->unlink(this->a));
    EXPECT_EQ(2u, this->binder->unlinks().size());
}

TYPED_TEST(DeathLinks, OtherRecipientsKeepTheirLinks) {
    ASSERT_TRUE(this->link(this->a, 1));
    ASSERT_TRUE(this->link(this->b, 2));
    ASSERT_TRUE(this->link(this->a, 3));

    EXPECT_TRUE(this->unlink(this->a));
    EXPECT_EQ(this->linkedAdapter(2), this->unlinkedAdapter(0));
    EXPECT_EQ(this->aBase + 1, this->a->weak());
    EXPECT_EQ(this->bBase + 1, this->b->weak());

    EXPECT_TRUE(this->unlink(this->b));
    EXPECT_EQ(this->linkedAdapter(1), this->unlinkedAdapter(1));
    EXPECT_TRUE(this->unlink(this->a));
    EXPECT_EQ(this->linkedAdapter(0), this->unlinkedAdapter(2));
    EXPECT_EQ(this->aBase, this->a->weak());
    EXPECT_EQ(this->bBase, this->b->weak());
}

// A refused link answers false and keeps its entry; its unlink still goes to the binder, and
// removes the entry whatever the binder answers.
TYPED_TEST(DeathLinks, RefusedLinkKeepsItsEntry) {
    this->binder->linkAnswer = ::android::DEAD_OBJECT;
    EXPECT_FALSE(this->link(this->a, 1));
    EXPECT_EQ(this->aBase + 1, this->a->weak());
    EXPECT_TRUE(this->unlink(this->a)) << "the binder's unlink answered OK";
    ASSERT_EQ(1u, this->binder->unlinks().size());
    EXPECT_EQ(this->linkedAdapter(0), this->unlinkedAdapter(0));
    EXPECT_EQ(this->aBase, this->a->weak());

    EXPECT_FALSE(this->link(this->a, 2));
    this->binder->unlinkAnswer = ::android::NAME_NOT_FOUND;
    EXPECT_FALSE(this->unlink(this->a)) << "the binder's unlink failed";
    ASSERT_EQ(2u, this->binder->unlinks().size());
    EXPECT_EQ(this->linkedAdapter(1), this->unlinkedAdapter(1));
    EXPECT_EQ(this->aBase, this->a->weak()) << "removed all the same";
    EXPECT_FALSE(this->unlink(this->a));
    EXPECT_EQ(2u, this->binder->unlinks().size());
}

// A null recipient is linked like any other, and only a null unlink matches it.
TYPED_TEST(DeathLinks, NullRecipient) {
    EXPECT_TRUE(this->link(nullptr, 5));
    ASSERT_EQ(1u, this->binder->links().size());
    EXPECT_EQ(nullptr, this->binder->links()[0].recipient);
    EXPECT_FALSE(this->unlink(this->a));
    EXPECT_TRUE(this->binder->unlinks().empty());

    ASSERT_TRUE(this->link(this->a, 6));
    EXPECT_TRUE(this->unlink(nullptr));
    ASSERT_EQ(1u, this->binder->unlinks().size());
    EXPECT_EQ(this->linkedAdapter(0), this->unlinkedAdapter(0));
    EXPECT_FALSE(this->unlink(nullptr));
    EXPECT_EQ(1u, this->binder->unlinks().size());
    EXPECT_EQ(this->aBase + 1, this->a->weak()) << "a's link is untouched";
    EXPECT_TRUE(this->unlink(this->a));
}

// A recipient that has died no longer matches a new one built where it was.
TYPED_TEST(DeathLinks, DeadRecipientMatchesNoNewOne) {
    sp<Recipient> gone = new Recipient();
    ASSERT_TRUE(this->link(gone, 1));
    gone.clear();
    sp<Recipient> fresh = new Recipient();
    EXPECT_FALSE(this->unlink(fresh));
    EXPECT_TRUE(this->binder->unlinks().empty());
}

// When the last strong reference goes the links are dropped (the proxy's own destructor has not
// run yet), and nothing is unlinked from the binder.
TYPED_TEST(DeathLinks, LastStrongReferenceDropsEveryLink) {
    int32_t aAtDestruction = -1;
    int32_t bAtDestruction = -1;
    Recipient* const a = this->a.get();
    Recipient* const b = this->b.get();
    sp<TypeParam> observed = new ObservedProxy<TypeParam>(this->binder, [&] {
        aAtDestruction = a->weak();
        bAtDestruction = b->weak();
    });
    ASSERT_TRUE(observed->linkToDeath(this->a, 1).withDefault(false));
    ASSERT_TRUE(observed->linkToDeath(this->b, 2).withDefault(false));
    ASSERT_TRUE(observed->linkToDeath(this->a, 3).withDefault(false));
    EXPECT_EQ(this->aBase + 2, a->weak());
    observed.clear();
    EXPECT_EQ(this->aBase, aAtDestruction);
    EXPECT_EQ(this->bBase, bAtDestruction);
    EXPECT_TRUE(this->binder->unlinks().empty());
}

// A proxy whose last strong reference leaves its links where they are (a derived class may do
// that), so that its destructor is the one to release them.
template <typename P>
class KeepingProxy : public P {
  public:
    explicit KeepingProxy(const sp<IBinder>& binder) : P(binder) {}
    void onLastStrongRef(const void* id) override { ::android::hardware::BpHwRefBase::onLastStrongRef(id); }
};

// The destructor releases the links that are left, the most recent first.
TYPED_TEST(DeathLinks, DestructorReleasesTheLinksLastFirst) {
    sp<Recipient> c = new Recipient();
    std::vector<const void*> released;
    host::observeDeathAdapterRelease([&](const void* recipient) { released.push_back(recipient); });
    sp<TypeParam> keeping = new KeepingProxy<TypeParam>(this->binder);
    ASSERT_TRUE(keeping->linkToDeath(this->a, 1).withDefault(false));
    ASSERT_TRUE(keeping->linkToDeath(this->b, 2).withDefault(false));
    ASSERT_TRUE(keeping->linkToDeath(c, 3).withDefault(false));
    ASSERT_TRUE(keeping->linkToDeath(this->a, 4).withDefault(false));
    EXPECT_TRUE(released.empty());
    keeping.clear();
    host::observeDeathAdapterRelease(nullptr);
    EXPECT_EQ((std::vector<const void*>{this->a.get(), c.get(), this->b.get(), this->a.get()}), released);
    EXPECT_EQ(this->aBase, this->a->weak());
    EXPECT_TRUE(this->binder->unlinks().empty()) << "the destructor unlinks nothing";
}

// A gate that one thread opens and others wait for, never longer than the bound.
class Gate {
  public:
    void open() {
        {
            std::lock_guard<std::mutex> guard(mLock);
            mOpen = true;
        }
        mCv.notify_all();
    }
    bool wait(std::chrono::milliseconds bound = kBound) {
        std::unique_lock<std::mutex> guard(mLock);
        return mCv.wait_for(guard, bound, [this] { return mOpen; });
    }

  private:
    std::mutex mLock;
    std::condition_variable mCv;
    bool mOpen = false;
};

// While a link waits in the binder, another link or unlink on the same proxy waits for it, and
// the proxy's own methods do not.
TYPED_TEST(DeathLinks, LinksRunOneAtATimeAndCallsDoNotWait) {
    Gate entered;
    Gate release;
    this->binder->duringLink = [&] {
        entered.open();
        release.wait();
    };
    this->binder->respondWith(
        [](const Parcel&, Parcel* reply) { return ::android::hardware::writeToParcel(Status::ok(), reply); });
    std::thread linker([&] { EXPECT_TRUE(this->link(this->a, 1)); });
    ASSERT_TRUE(entered.wait());

    // A base-interface call and an own method go through while the link holds the proxy's lock.
    auto ping = std::async(std::launch::async, [&] {
        bool ok = this->proxy->ping().isOk();
        if constexpr (std::is_same_v<TypeParam, BpHwWifiDisplaySession>) {
            this->binder->respondWith(rowNamed<IWifiDisplaySession>("stop").respond);
            ok = ok && this->proxy->stop(1).isOk();
        } else {
            this->binder->respondWith(rowNamed<IWifiDisplaySessionCb>("notifyMediaTrackDeleted").respond);
            ok = ok && this->proxy->notifyMediaTrackDeleted(1, 2).isOk();
        }
        return ok;
    });
    EXPECT_EQ(std::future_status::ready, ping.wait_for(kBound));
    auto unlinker = std::async(std::launch::async, [&] { return this->unlink(this->a); });
    EXPECT_EQ(std::future_status::timeout, unlinker.wait_for(std::chrono::milliseconds(20)))
        << "an unlink ran while a link was in the binder";
    EXPECT_TRUE(this->binder->unlinks().empty());
    release.open();
    linker.join();
    EXPECT_TRUE(ping.get());
    EXPECT_TRUE(unlinker.get()) << "it found the link made meanwhile";
    EXPECT_EQ(this->linkedAdapter(0), this->unlinkedAdapter(0));
}

// ---- Across processes ---------------------------------------------------------------------------

TEST_F(ProxyTest, DeathOfTheServiceReachesEveryLinkOnce) {
    Remote remote;
    sp<BpHwWifiDisplaySession> proxy = remote.proxy<BpHwWifiDisplaySession>();
    sp<Recipient> r1 = new Recipient();
    sp<Recipient> r2 = new Recipient();
    sp<Recipient> r3 = new Recipient();
    EXPECT_FALSE(remote.clientPoolStarted());
    remote.asClient([&] {
        EXPECT_TRUE(proxy->linkToDeath(r1, 1).withDefault(false));
        EXPECT_TRUE(proxy->linkToDeath(r2, 2).withDefault(false));
        EXPECT_TRUE(proxy->linkToDeath(r1, 3).withDefault(false));
        EXPECT_TRUE(proxy->linkToDeath(r3, 4).withDefault(false));
        EXPECT_TRUE(proxy->unlinkToDeath(r3).withDefault(false));
    });
    EXPECT_TRUE(remote.clientPoolStarted()) << "death notices need the pool";

    remote.server->kill();
    IBase* const self = proxy.get();
    auto d1 = r1->deaths();
    std::sort(d1.begin(), d1.end());
    EXPECT_EQ((std::vector<std::pair<uint64_t, IBase*>>{{1, self}, {3, self}}), d1);
    EXPECT_EQ((std::vector<std::pair<uint64_t, IBase*>>{{2, self}}), r2->deaths());
    EXPECT_TRUE(r3->deaths().empty()) << "unlinked";

    // The call after the death fails; a later link is refused.
    Return<int32_t> r = remote.asClient([&] { return proxy->start(1); });
    EXPECT_FALSE(r.isOk());
    EXPECT_TRUE(r.isDeadObject());
    EXPECT_FALSE(remote.asClient([&] { return proxy->linkToDeath(r3, 5).withDefault(true); }));
    EXPECT_EQ(2u, r1->deaths().size());
    EXPECT_EQ(1u, r2->deaths().size());
}

// A binder whose process has ended refuses the link: false, the entry kept until an unlink,
// which the dead binder refuses too (false) while the entry goes.
TEST_F(ProxyTest, LinkToADeadServiceIsRefusedAndKept) {
    Remote remote;
    sp<BpHwWifiDisplaySessionCb> proxy = remote.proxy<BpHwWifiDisplaySessionCb>();
    remote.server->kill();
    sp<Recipient> r = new Recipient();
    const int32_t base = r->weak();
    remote.asClient([&] {
        EXPECT_FALSE(proxy->linkToDeath(r, 1).withDefault(true));
        EXPECT_EQ(base + 1, r->weak());
        EXPECT_FALSE(proxy->unlinkToDeath(r).withDefault(true));
        EXPECT_EQ(base, r->weak());
        EXPECT_FALSE(proxy->unlinkToDeath(r).withDefault(true));
    });
    EXPECT_TRUE(r->deaths().empty());
}

}  // namespace
}  // namespace proxytest
