/*
 * Covers what the call tests build on: the current process of a thread, the one ProcessState of
 * each process, the thread pool, objects attached to binders, and asBinder. The current process is
 * a property of the thread; run() and ScopedProcess switch it and switch it back, and
 * ProcessState::self() follows it. The pool tests configure a limit first, then start the pool or
 * join it, and call in from a second process to see which threads serve and how many. The attached
 * object checks run the same steps on a local and on a remote binder.
 */
#include <hidl/HidlTransportSupport.h>
#include <hwbinder/IInterface.h>

#include <set>
#include <vector>

#include "BinderTestSupport.h"

namespace binder_test {
namespace {

using android::hardware::ProcessState;

TEST(Process, IdentityAndCurrent) {
    Process& fallback = Process::defaultProcess();
    EXPECT_EQ(&Process::current(), &fallback);
    EXPECT_GE(fallback.pid(), 1000);
    auto a = Process::create("a");
    auto b = Process::create("b");
    // The set drops duplicates, so a size of 3 proves that the three pids differ.
    std::set<int32_t> pids{fallback.pid(), a->pid(), b->pid()};
    EXPECT_EQ(pids.size(), 3u);
    EXPECT_GE(a->pid(), 1000);
    EXPECT_EQ(a->name(), "a");
    EXPECT_TRUE(a->isAlive());

    a->run([&] {
        EXPECT_EQ(&Process::current(), a.get());
        {
            // Scopes nest: at the closing brace the thread goes back to a, the process it was in
            // before, and not to the default one.
            host::ScopedProcess inner(*b);
            EXPECT_EQ(&Process::current(), b.get());
            EXPECT_EQ(&ProcessState::self()->process(), b.get());
        }
        EXPECT_EQ(&Process::current(), a.get());
        // A thread of its own starts in the default process.
        std::thread([&] { EXPECT_EQ(&Process::current(), &fallback); }).join();
    });
    EXPECT_EQ(&Process::current(), &fallback);
    EXPECT_EQ(a->run([] { return 42; }), 42);
}

TEST(Process, OneStatePerProcess) {
    auto a = Process::create("a");
    auto b = Process::create("b");
    EXPECT_EQ(a->state(), a->state());
    EXPECT_NE(a->state(), b->state());
    EXPECT_EQ(&a->state()->process(), a.get());
    // Inside run(), self() gives the state of a; outside, as in the next line, that of the default
    // process.
    EXPECT_EQ(a->run([] { return ProcessState::self(); }), a->state());
    EXPECT_EQ(ProcessState::self(), Process::defaultProcess().state());
}

TEST(ThreadPool, Configuration) {
    auto a = Process::create("a");
    sp<ProcessState> state = a->state();
    EXPECT_EQ(state->getMaxThreads(), 8u);
    EXPECT_FALSE(state->isThreadPoolStarted());
    EXPECT_EQ(state->setThreadPoolConfiguration(3, false), OK);
    EXPECT_EQ(state->getMaxThreads(), 3u);
    // A limit of 0 is accepted but raised to 1.
    EXPECT_EQ(state->setThreadPoolConfiguration(0, false), OK);
    EXPECT_EQ(state->getMaxThreads(), 1u);
    // Acts on the current process, so it has to run inside a. It only sets the limit: the pool is
    // still not started afterwards, and the default process keeps its own 8.
    a->run([] { android::hardware::configureRpcThreadpool(5, true); });
    EXPECT_EQ(state->getMaxThreads(), 5u);
    EXPECT_FALSE(state->isThreadPoolStarted());
    EXPECT_EQ(Process::defaultProcess().state()->getMaxThreads(), 8u);
}

TEST(ThreadPool, PoolThreadsRunAsTheirProcess) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    service->state()->startThreadPool();
    sp<TestBinder> object = makeBinder(*service, adder(2));
    sp<IBinder> proxy = client->translate(object);
    client->run([&] {
        int32_t out = 0;
        ASSERT_EQ(callInt(proxy, 40, &out), OK);
        EXPECT_EQ(out, 42);
    });
    EXPECT_EQ(object->lastProcess.load(), service.get());
    EXPECT_NE(object->lastThread(), std::this_thread::get_id());
}

// Threads are added while all are busy, up to the limit; beyond it calls wait in the queue.
TEST(ThreadPool, GrowsOnDemandUpToItsLimit) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    ASSERT_EQ(service->state()->setThreadPoolConfiguration(3, false), OK);
    service->state()->startThreadPool();
    // Held by shared_ptr and copied into the handler, so it stays valid for pool threads still
    // inside if the test leaves early.
    struct Shared {
        std::mutex m;
        std::condition_variable cv;
        int inside = 0;
        Latch release;
    };
    auto shared = std::make_shared<Shared>();
    sp<TestBinder> object = makeBinder(*service, [shared](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t,
                                                          const IBinder::TransactCallback&) {
        {
            // The count changes under the mutex that the waiting test holds while it checks its
            // condition, so no wake-up is lost.
            std::lock_guard<std::mutex> lk(shared->m);
            ++shared->inside;
        }
        shared->cv.notify_all();
        EXPECT_TRUE(shared->release.wait());
        return reply->writeInt32(1);
    });
    sp<IBinder> proxy = client->translate(object);
    std::vector<std::future<status_t>> calls;
    for (int i = 0; i < 4; ++i) {
        // The function refers to client and proxy, which are declared before the vector. The
        // futures are thus destroyed first, and a future from std::async waits for its thread when
        // destroyed.
        calls.push_back(std::async(std::launch::async, [&] {
            host::ScopedProcess as(*client);
            int32_t out = 0;
            return callInt(proxy, 0, &out);
        }));
    }
    {
        std::unique_lock<std::mutex> lk(shared->m);
        // Three at once can only be inside if the pool grew to three threads.
        EXPECT_TRUE(shared->cv.wait_for(lk, kBound, [&] { return shared->inside == 3; }));
        // The fourth stays queued: give it a moment to show that it does not get in.
        EXPECT_FALSE(shared->cv.wait_for(lk, std::chrono::milliseconds(20), [&] { return shared->inside > 3; }));
    }
    // Frees the three threads inside. The queued fourth call then gets a thread, finds the latch
    // already open and passes, which makes the total 4.
    shared->release.open();
    for (auto& call : calls) {
        ASSERT_EQ(call.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(call.get(), OK);
    }
    EXPECT_EQ(object->calls.load(), 4);
}

// A thread that joins the pool serves calls until its process is killed.
TEST(ThreadPool, JoinServesUntilKilled) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    sp<TestBinder> object = makeBinder(*service, adder(1));
    sp<IBinder> proxy = client->translate(object);
    // The service's pool is never started, so the joining thread is the only one that can serve
    // the call.
    Latch joined;
    std::thread::id joiner;
    auto done = std::async(std::launch::async, [&] {
        service->run([&] {
            android::hardware::configureRpcThreadpool(1, true);
            // Written before the latch opens, so it can be read once the latch has been passed.
            joiner = std::this_thread::get_id();
            joined.open();
            android::hardware::joinRpcThreadpool();
        });
    });
    EXPECT_TRUE(joined.wait());
    // The joiner may not have reached the queue yet: a refusal is retried until it has.
    status_t st = android::WOULD_BLOCK;
    int32_t out = 0;
    // Tries up to 1000 times, 1 ms apart. WOULD_BLOCK as the starting value lets the first round
    // run, and any other status ends the loop, so a real error is not retried.
    for (int i = 0; i < 1000 && st == android::WOULD_BLOCK; ++i) {
        st = client->run([&] { return callInt(proxy, 1, &out); });
        if (st == android::WOULD_BLOCK) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(st, OK);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(object->lastThread(), joiner);
    // Lets joinRpcThreadpool return. Without it the joiner would keep serving, and the destructor
    // of its future would wait for it.
    service->kill();
    EXPECT_EQ(done.wait_for(kBound), std::future_status::ready);
}

// Attached objects: replaced, detached and destroyed objects are cleaned up, once each.
struct Cleanups {
    // Static so that it can be passed as a plain function pointer; the cookie carries the instance
    // that collects the records.
    static void record(const void* id, void* object, void* cookie) {
        auto* self = static_cast<Cleanups*>(cookie);
        self->ids.push_back(id);
        self->objects.push_back(object);
    }
    std::vector<const void*> ids;
    std::vector<void*> objects;
};

// The factory must return a binder that nobody else holds, because the last step expects it to be
// destroyed at the end of the inner block. The cleanups outlive that block, since the binder's
// destruction still writes to them.
template <typename Factory>
void checkAttachedObjects(Factory make) {
    Cleanups cleanups;
    int id1 = 0;
    int id2 = 0;
    int o1 = 0;
    int o2 = 0;
    int o3 = 0;
    {
        sp<IBinder> binder = make();
        EXPECT_EQ(binder->findObject(&id1), nullptr);
        binder->attachObject(&id1, &o1, &cleanups, &Cleanups::record);
        binder->attachObject(&id2, &o2, &cleanups, &Cleanups::record);
        EXPECT_EQ(binder->findObject(&id1), &o1);
        EXPECT_EQ(binder->findObject(&id2), &o2);
        binder->attachObject(&id1, &o3, &cleanups, &Cleanups::record);  // replaces o1
        EXPECT_EQ(binder->findObject(&id1), &o3);
        ASSERT_EQ(cleanups.objects, std::vector<void*>{&o1});
        // Detaching runs the cleanup as well, just as replacing did for o1.
        binder->detachObject(&id2);
        EXPECT_EQ(binder->findObject(&id2), nullptr);
        binder->detachObject(&id2);  // nothing left to detach
        ASSERT_EQ(cleanups.objects, (std::vector<void*>{&o1, &o2}));
        // Attached again without a function, so the binder's destruction adds only o3 and the list
        // ends at three entries instead of four.
        binder->attachObject(&id2, &o2, nullptr, nullptr);  // no cleanup asked for
    }
    EXPECT_EQ(cleanups.objects, (std::vector<void*>{&o1, &o2, &o3}));
    EXPECT_EQ(cleanups.ids, (std::vector<const void*>{&id1, &id2, &id1}));
}

TEST(AttachedObjects, LocalBinder) {
    checkAttachedObjects([] { return sp<IBinder>(new BHwBinder); });
}

TEST(AttachedObjects, RemoteBinder) {
    auto service = Process::create("service");
    auto client = Process::create("client");
    // Each call builds a new binder and proxy, and only the proxy is returned. Its attached
    // objects therefore go when the proxy goes.
    checkAttachedObjects([&] {
        sp<IBinder> proxy = client->translate(makeBinder(*service, adder(0)));
        EXPECT_NE(proxy->remoteBinder(), nullptr);
        EXPECT_EQ(proxy->remoteBinder()->remoteBinder(), proxy->remoteBinder());
        EXPECT_EQ(proxy->localBinder(), nullptr);
        EXPECT_FALSE(proxy->checkSubclass(nullptr));
        return proxy;
    });
}

// The virtual base leaves a class that also inherits RefBase through its proxy part with a single
// reference count.
class IThing : public virtual android::RefBase {};

class BpThing : public android::hardware::BpInterface<IThing> {
  public:
    using BpInterface::BpInterface;
};

TEST(IInterface, AsBinderGivesTheRemote) {
    using android::hardware::IInterface;
    // The typed null picks the raw pointer overload and the next line the sp one; both give null.
    EXPECT_EQ(IInterface::asBinder(static_cast<const IInterface*>(nullptr)), nullptr);
    EXPECT_EQ(IInterface::asBinder(sp<IInterface>()), nullptr);
    // A local binder serves as the remote here: asBinder hands back whatever binder the proxy was
    // built on, so no second process is needed.
    sp<IBinder> binder = new BHwBinder;
    sp<BpThing> thing = new BpThing(binder);
    EXPECT_EQ(thing->remote(), binder.get());
    EXPECT_EQ(IInterface::asBinder(thing.get()), binder);
    EXPECT_EQ(IInterface::asBinder(sp<IInterface>(thing)), binder);
}

}  // namespace
}  // namespace binder_test
