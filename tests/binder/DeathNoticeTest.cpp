/*
 * Kills simulated processes that own or use binders and checks what the survivors see: death
 * recipients are called, and calls that are running, queued or made later fail with DEAD_OBJECT. A
 * binder is made in one process and translated into another to get a proxy, links are made on that
 * proxy, and kill() runs on the test's own thread. Where a call must be pending at the death, it
 * runs through std::async and two latches fix the order: entered shows that the handler is
 * running, kill() comes next, and only then does release let the handler finish.
 */
#include <vector>

#include "BinderTestSupport.h"

namespace binder_test {
namespace {

using android::DEAD_OBJECT;
using android::NAME_NOT_FOUND;

// Each notice adds one entry to both vectors, so entries at the same index belong together. The
// mutex is needed because the notice runs on whichever thread delivers it.
class Recipient : public IBinder::DeathRecipient {
  public:
    void binderDied(const wp<IBinder>& who) override {
        std::lock_guard<std::mutex> lk(mLock);
        // unsafe_get takes the address without promoting the weak pointer. The address is only
        // compared later, so no reference to the dead proxy is kept here.
        mWho.push_back(who.unsafe_get());
        mThreads.push_back(std::this_thread::get_id());
    }
    std::vector<IBinder*> who() const {
        std::lock_guard<std::mutex> lk(mLock);
        return mWho;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard<std::mutex> lk(mLock);
        return mThreads;
    }

  private:
    mutable std::mutex mLock;
    std::vector<IBinder*> mWho;
    std::vector<std::thread::id> mThreads;
};

// Only the service gets a thread pool, as it serves the calls. The client's threads just make
// them, which also means that no pool thread of the client can serve a call back.
class Death : public ::testing::Test {
  protected:
    void SetUp() override { service->state()->startThreadPool(); }

    // These handles keep both processes alive until a test kills them, since dropping the last
    // handle to a process kills it.
    std::shared_ptr<Process> service = Process::create("service");
    std::shared_ptr<Process> client = Process::create("client");
};

TEST_F(Death, TellsEveryLinkOnceOnTheKillingThread) {
    auto other = Process::create("other");
    sp<TestBinder> object = makeBinder(*service, adder(1));
    sp<IBinder> proxy = client->translate(object);
    sp<IBinder> otherProxy = other->translate(object);
    sp<Recipient> r1 = new Recipient;
    sp<Recipient> r2 = new Recipient;
    sp<Recipient> r3 = new Recipient;
    sp<Recipient> unlinked = new Recipient;
    // Only the addresses of the two ints matter: they tell apart links that share a recipient.
    int cookieA = 0;
    int cookieB = 0;
    ASSERT_EQ(proxy->linkToDeath(r1), OK);
    ASSERT_EQ(proxy->linkToDeath(r2, &cookieA), OK);
    ASSERT_EQ(proxy->linkToDeath(r2, &cookieB), OK);  // linked twice: told twice
    ASSERT_EQ(otherProxy->linkToDeath(r3), OK);
    ASSERT_EQ(proxy->linkToDeath(unlinked, &cookieA), OK);
    // Unlinking needs both the recipient and its cookie.
    EXPECT_EQ(proxy->unlinkToDeath(unlinked, &cookieB), NAME_NOT_FOUND);
    // r3 is linked on the other process's proxy. A link belongs to the proxy it was made on, so
    // this one does not know it.
    EXPECT_EQ(proxy->unlinkToDeath(r3), NAME_NOT_FOUND);
    wp<IBinder::DeathRecipient> removed;
    // The last argument receives the recipient that was removed. The cast below brings the
    // Recipient pointer to the base type before the addresses are compared.
    EXPECT_EQ(proxy->unlinkToDeath(unlinked, &cookieA, 0, &removed), OK);
    EXPECT_EQ(removed.unsafe_get(), static_cast<IBinder::DeathRecipient*>(unlinked.get()));
    EXPECT_EQ(proxy->unlinkToDeath(unlinked, &cookieA), NAME_NOT_FOUND);
    EXPECT_TRUE(proxy->remoteBinder()->isBinderAlive());

    // The checks that follow do not wait for anything, so they rely on kill() having told all
    // recipients by the time it returns.
    service->kill();
    const std::thread::id me = std::this_thread::get_id();
    EXPECT_FALSE(service->isAlive());
    // The recipient gets the proxy it was linked on, not the service's object, so r1 and r3 see
    // different addresses for the same binder.
    EXPECT_EQ(r1->who(), std::vector<IBinder*>{proxy.get()});
    EXPECT_EQ(r2->who(), (std::vector<IBinder*>{proxy.get(), proxy.get()}));
    EXPECT_EQ(r3->who(), std::vector<IBinder*>{otherProxy.get()});
    EXPECT_TRUE(unlinked->who().empty());
    for (const auto& r : {r1, r2, r3}) {
        for (auto id : r->threads()) EXPECT_EQ(id, me);
    }

    // A second kill, or a second obituary, tells nobody again.
    service->kill();
    proxy->remoteBinder()->sendObituary();
    EXPECT_EQ(r1->who().size(), 1u);
    EXPECT_EQ(r2->who().size(), 2u);

    EXPECT_FALSE(proxy->remoteBinder()->isBinderAlive());
    client->run([&] {
        int32_t out = 0;
        EXPECT_EQ(callInt(proxy, 1, &out), DEAD_OBJECT);
        Parcel data;
        // A one-way call has no reply to wait for, yet its sender still learns of the death from
        // the returned status.
        EXPECT_EQ(proxy->transact(1, data, nullptr, IBinder::FLAG_ONEWAY), DEAD_OBJECT);
    });
    // Once the proxy is dead, death takes precedence over the lookup: unlinking gives DEAD_OBJECT
    // here, not NAME_NOT_FOUND.
    EXPECT_EQ(proxy->linkToDeath(r1), DEAD_OBJECT);
    EXPECT_EQ(proxy->unlinkToDeath(r1), DEAD_OBJECT);
    // A proxy made after the death is dead from the start.
    auto late = Process::create("late");
    sp<IBinder> lateProxy = late->translate(proxy);
    ASSERT_NE(lateProxy->remoteBinder(), nullptr);
    EXPECT_FALSE(lateProxy->remoteBinder()->isBinderAlive());
    EXPECT_EQ(lateProxy->linkToDeath(r1), DEAD_OBJECT);
    // Neither the plain nor the one-way call above reached the handler.
    EXPECT_EQ(object->calls.load(), 0);
}

TEST_F(Death, RecipientGoneBeforeTheDeathIsSkipped) {
    sp<TestBinder> object = makeBinder(*service, adder(1));
    sp<IBinder> proxy = client->translate(object);
    sp<Recipient> gone = new Recipient;
    ASSERT_EQ(proxy->linkToDeath(gone), OK);
    EXPECT_EQ(proxy->linkToDeath(nullptr), android::BAD_VALUE);
    // Drops the test's only strong reference while the link is still registered, so the kill meets
    // a link whose recipient no longer exists.
    gone.clear();
    service->kill();  // nothing to tell, nothing to crash on
    EXPECT_FALSE(proxy->remoteBinder()->isBinderAlive());
}

// A call being served when the service dies returns at once; the late reply goes nowhere.
// A call still queued behind it fails too.
TEST_F(Death, PendingCallsFailWithDeadObject) {
    // SetUp has already started the pool, so this changes the limit of a running pool. With one
    // thread, the blocked first call leaves nobody to take the second.
    ASSERT_EQ(service->state()->setThreadPoolConfiguration(1, false), OK);
    // The handler holds the latches by shared_ptr because it can still be running on a pool thread
    // after the caller has returned, and even after this test body has ended.
    auto entered = std::make_shared<Latch>();
    auto release = std::make_shared<Latch>();
    sp<TestBinder> object = makeBinder(*service,
                                       [entered, release](TestBinder&, uint32_t code, const Parcel&, Parcel* reply,
                                                          uint32_t, const IBinder::TransactCallback& cb) -> status_t {
                                           // Only code 1 blocks. The second call uses code 2 and
                                           // would be answered at once if it were ever served, so
                                           // its DEAD_OBJECT cannot come from a stuck handler.
                                           if (code == 1) {
                                               entered->open();
                                               EXPECT_TRUE(release->wait());
                                           }
                                           reply->writeInt32(1);
                                           cb(*reply);
                                           return OK;
                                       });
    sp<IBinder> proxy = client->translate(object);
    auto served = std::async(std::launch::async, [&] {
        // A new thread starts in the default process, so it has to enter the client before it uses
        // the client's proxy.
        host::ScopedProcess as(*client);
        int32_t out = 0;
        return callInt(proxy, 0, &out, 1);
    });
    ASSERT_TRUE(entered->wait());
    auto queued = std::async(std::launch::async, [&] {
        host::ScopedProcess as(*client);
        int32_t out = 0;
        return callInt(proxy, 0, &out, 2);
    });
    // Let the second call reach the queue (the pool's only thread is busy with the first); if it
    // comes later, the dead process refuses it all the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    service->kill();
    // release is still closed at this point, so the first call can only have returned because of
    // the kill and not because its handler finished.
    ASSERT_EQ(served.wait_for(kBound), std::future_status::ready);
    ASSERT_EQ(queued.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(served.get(), DEAD_OBJECT);
    EXPECT_EQ(queued.get(), DEAD_OBJECT);
    release->open();
    EXPECT_EQ(object->calls.load(), 1);
}

// The caller's own process dying ends its wait too.
TEST_F(Death, CallerKilledWhileWaiting) {
    auto entered = std::make_shared<Latch>();
    auto release = std::make_shared<Latch>();
    sp<TestBinder> object = makeBinder(*service,
                                       [entered, release](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t,
                                                          const IBinder::TransactCallback&) -> status_t {
                                           entered->open();
                                           EXPECT_TRUE(release->wait());
                                           return reply->writeInt32(1);
                                       });
    sp<IBinder> proxy = client->translate(object);
    auto call = std::async(std::launch::async, [&] {
        host::ScopedProcess as(*client);
        int32_t out = 0;
        return callInt(proxy, 0, &out);
    });
    ASSERT_TRUE(entered->wait());
    // This time the waiting side dies: the service and its handler are untouched, and the caller
    // must be woken although its target is alive.
    client->kill();
    ASSERT_EQ(call.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(call.get(), DEAD_OBJECT);
    release->open();
    // The service lives on, and a dead process makes no more calls.
    EXPECT_TRUE(service->isAlive());
    // run() still executes the function for a dead process; it is the call inside that is refused.
    client->run([&] {
        int32_t out = 0;
        EXPECT_EQ(callInt(proxy, 0, &out), DEAD_OBJECT);
    });
}

// A nested call waiting in a thread of the dying process is failed with the rest.
TEST_F(Death, KillDuringANestedCall) {
    // Process a gets no pool, so its calling thread serves the call back into aObject while it
    // waits for bObject's reply. One thread of a is then inside both the outer call and the
    // blocked handler, and the kill has to fail the outer call and the service's nested call
    // alike.
    auto a = Process::create("a");
    auto entered = std::make_shared<Latch>();
    auto release = std::make_shared<Latch>();
    sp<TestBinder> aObject = makeBinder(*a,
                                        [entered, release](TestBinder&, uint32_t, const Parcel&, Parcel* reply,
                                                           uint32_t, const IBinder::TransactCallback&) -> status_t {
                                            entered->open();
                                            EXPECT_TRUE(release->wait());
                                            return reply->writeInt32(1);
                                        });
    // Starts as OK so that a result that was never stored fails the final check. The service's
    // pool thread writes it and the test thread reads it, hence the atomic.
    auto nestedResult = std::make_shared<std::atomic<status_t>>(OK);
    auto nestedDone = std::make_shared<Latch>();
    sp<TestBinder> bObject =
        makeBinder(*service,
                   [nestedResult, nestedDone](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                                              const IBinder::TransactCallback&) -> status_t {
                       sp<IBinder> back;
                       status_t st = data.readStrongBinder(&back);
                       if (st != OK) return st;
                       int32_t v = 0;
                       *nestedResult = callInt(back, 0, &v);
                       // Opened after the result is stored, so whoever passes the latch reads the
                       // final value.
                       nestedDone->open();
                       return reply->writeInt32(v);
                   });
    sp<IBinder> bFromA = a->translate(bObject);
    auto call = std::async(std::launch::async, [&] {
        host::ScopedProcess as(*a);
        Parcel data;
        Parcel reply;
        data.writeStrongBinder(aObject);
        return bFromA->transact(1, data, &reply);
    });
    ASSERT_TRUE(entered->wait());
    a->kill();
    // Unlike in the tests above, release must open before the outer call is waited for: the
    // calling thread itself sits in the aObject handler and cannot return from transact until that
    // handler ends.
    release->open();
    ASSERT_EQ(call.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(call.get(), DEAD_OBJECT);
    // The service's call into A learnt of A's death as well.
    ASSERT_TRUE(nestedDone->wait());
    EXPECT_EQ(nestedResult->load(), DEAD_OBJECT);
}

// Does without the fixture, because the test must own every handle to the service. With two
// handles the first reset leaves the process alive, and the second kills it and tells r once.
TEST(ProcessHandle, DroppingTheLastHandleKillsTheProcess) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    service->state()->startThreadPool();
    Process* raw = service.get();
    sp<IBinder> proxy = client->translate(makeBinder(*service, adder(1)));
    sp<Recipient> r = new Recipient;
    ASSERT_EQ(proxy->linkToDeath(r), OK);
    auto copy = service;
    service.reset();
    EXPECT_TRUE(raw->isAlive());
    copy.reset();
    EXPECT_FALSE(raw->isAlive());
    EXPECT_EQ(r->who().size(), 1u);
    EXPECT_EQ(raw->name(), "service");  // the object itself stays valid
}

}  // namespace
}  // namespace binder_test
