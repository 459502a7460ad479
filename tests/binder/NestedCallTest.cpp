/*
 * Checks that a thread waiting for the reply to its own call also serves calls that come back into
 * its process in the meantime. Each test puts binders into the request so that the callee has
 * something to call back, and the handlers record the threads they run on. Pools are missing or
 * limited to one thread, so that the waiting thread is the only one left to serve the call back.
 * If it did not, the chain would hang, and for that case runBounded is given a second function
 * that kills the processes, which fails their pending calls. The thread records are shared between
 * processes and guarded by one mutex, which no handler may hold across a nested call.
 */
#include <set>
#include <vector>

#include "BinderTestSupport.h"

namespace binder_test {
namespace {

// Forwards the request's int32 to the binder that follows it, and replies with its answer + 1.
// A null next binder ends the chain: the reply is the value itself.
TestBinder::Handler forwarder(std::vector<std::thread::id>* threads, std::mutex* lock) {
    // The handler keeps the raw pointers, so the vector and the mutex must outlive the binder's
    // last call. With 10 and A's binder as input, B sends 10 and a null binder to A, A replies 10,
    // and B replies 11.
    return [threads, lock](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                           const IBinder::TransactCallback&) -> status_t {
        {
            // The block ends the lock before the nested call. The next handler takes the same
            // mutex on another thread, and holding it here would leave both waiting for each
            // other.
            std::lock_guard<std::mutex> lk(*lock);
            threads->push_back(std::this_thread::get_id());
        }
        int32_t v = 0;
        sp<IBinder> next;
        status_t st = data.readInt32(&v);
        // The nullable read accepts the null that marks the end of the chain as a valid value.
        if (st == OK) st = data.readNullableStrongBinder(&next);
        if (st != OK) return st;
        if (next == nullptr) return reply->writeInt32(v);
        Parcel out;
        Parcel answer;
        out.writeInt32(v);
        // The next handler gets no binder to forward to, so a chain started from outside is at
        // most two handlers long.
        out.writeStrongBinder(nullptr);
        st = next->transact(1, out, &answer);
        int32_t r = 0;
        if (st == OK) st = answer.readInt32(&r);
        if (st != OK) return st;
        return reply->writeInt32(r + 1);
    };
}

// A calls B; B's handler calls back into A. A has no pool: only the thread of A that waits for
// its own call can serve the call back, and it does, inside its wait.
TEST(NestedCall, IsServedByTheWaitingThread) {
    auto a = Process::create("a");
    auto b = Process::create("b");
    b->state()->startThreadPool();
    std::mutex lock;
    std::vector<std::thread::id> aThreads;
    std::vector<std::thread::id> bThreads;
    sp<TestBinder> aObject = makeBinder(*a, forwarder(&aThreads, &lock));
    sp<TestBinder> bObject = makeBinder(*b, forwarder(&bThreads, &lock));
    sp<IBinder> bFromA = a->translate(bObject);

    std::thread::id caller;
    const int32_t result = runBounded(
        *a,
        [&] {
            // Taken inside the function rather than in the test body, because what counts is the
            // thread that makes the call, wherever runBounded runs it.
            caller = std::this_thread::get_id();
            Parcel data;
            Parcel reply;
            data.writeInt32(10);
            data.writeStrongBinder(aObject);
            // Stays -1 if the call or the read fails, which cannot be taken for the expected 11.
            int32_t r = -1;
            if (bFromA->transact(1, data, &reply) == OK) reply.readInt32(&r);
            return r;
        },
        [&] { a->kill(); });
    EXPECT_EQ(result, 11);
    // The waiting thread serves the call back as process A.
    EXPECT_EQ(aObject->lastProcess.load(), a.get());
    std::lock_guard<std::mutex> lk(lock);
    ASSERT_EQ(aThreads.size(), 1u);
    EXPECT_EQ(aThreads[0], caller);
    EXPECT_EQ(bThreads.size(), 1u);
}

// Ping-pong between two processes, each side calling the other from inside the other's call:
// A's side always on A's calling thread, B's always on B's only pool thread.
TEST(NestedCall, RecursesBackAndForth) {
    auto a = Process::create("a");
    auto b = Process::create("b");
    // With a single pool thread in B, each call into B after the first must be served by that same
    // thread while it waits for A.
    ASSERT_EQ(b->state()->setThreadPoolConfiguration(1, false), OK);
    b->state()->startThreadPool();
    std::mutex lock;
    // A set merges repeated ids, so a size of 1 at the end means that one thread served all the
    // calls of that side.
    std::set<std::thread::id> aThreads;
    std::set<std::thread::id> bThreads;
    // Request: n and the peer to call with n - 1 (and this object as the next peer).
    auto bouncer = [&lock](std::set<std::thread::id>* threads) -> TestBinder::Handler {
        // The handler refers to the test's mutex and set, so both are declared before the binders
        // that use them.
        return [&lock, threads](TestBinder& self, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                                const IBinder::TransactCallback& cb) -> status_t {
            {
                // Released before going deeper: the same thread comes back into this handler while
                // its outer call is still open, and std::mutex must not be locked twice by one
                // thread.
                std::lock_guard<std::mutex> lk(lock);
                threads->insert(std::this_thread::get_id());
            }
            int32_t n = 0;
            sp<IBinder> peer;
            status_t st = data.readInt32(&n);
            if (st == OK) st = data.readStrongBinder(&peer);
            if (st != OK) return st;
            // The call with n = 0 replies 0 and each level above adds 1, so the depth that comes
            // back equals the n that was sent first.
            int32_t depth = 0;
            if (n > 0) {
                Parcel out;
                out.writeInt32(n - 1);
                // Sends this object as the next peer, so the callee's own nested call returns here
                // and the two sides alternate.
                out.writeStrongBinder(&self);
                Parcel answer;
                st = peer->transact(1, out, &answer);
                if (st == OK) st = answer.readInt32(&depth);
                if (st != OK) return st;
                ++depth;
            }
            reply->writeInt32(depth);
            cb(*reply);
            return OK;
        };
    };
    sp<TestBinder> aObject = makeBinder(*a, bouncer(&aThreads));
    sp<TestBinder> bObject = makeBinder(*b, bouncer(&bThreads));
    sp<IBinder> bFromA = a->translate(bObject);

    // B is called with 20, 18, ..., 0, which makes 11 calls, and A with 19, 17, ..., 1, which
    // makes 10. Hence kDepth / 2 + 1 for B and kDepth / 2 for A; an odd depth would need other
    // formulas.
    constexpr int32_t kDepth = 20;
    const int32_t depth = runBounded(
        *a,
        [&] {
            Parcel data;
            Parcel reply;
            data.writeInt32(kDepth);
            data.writeStrongBinder(aObject);
            int32_t r = -1;
            if (bFromA->transact(1, data, &reply) == OK) reply.readInt32(&r);
            return r;
        },
        [&] {
            a->kill();
            b->kill();
        });
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(aObject->calls.load(), kDepth / 2);
    EXPECT_EQ(bObject->calls.load(), kDepth / 2 + 1);
    std::lock_guard<std::mutex> lk(lock);
    EXPECT_EQ(aThreads.size(), 1u);
    EXPECT_EQ(bThreads.size(), 1u);
}

// Two levels: A calls B, B calls C, and C calls back into both B and A. Only the threads
// waiting up the chain can serve those: A has no pool, and B's single pool thread is busy
// waiting for C.
TEST(NestedCall, ReachesTwoLevelsUpTheChain) {
    // The request travels from A to B to C, and C then calls A's and B's back binders in turn. C
    // adds 1 + 100 + 10, and B passes the 111 on unchanged.
    auto a = Process::create("a");
    auto b = Process::create("b");
    auto c = Process::create("c");
    ASSERT_EQ(b->state()->setThreadPoolConfiguration(1, false), OK);
    b->state()->startThreadPool();
    c->state()->startThreadPool();

    std::atomic<int> aCalls{0};
    std::atomic<int> bBackCalls{0};
    std::thread::id aThread;
    // Set by B's main handler before it calls C, so it is known by the time bBack compares against
    // it.
    std::thread::id bThread;
    std::mutex lock;
    sp<TestBinder> aBack = makeBinder(
        *a, [&](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t, const IBinder::TransactCallback&) {
            ++aCalls;
            std::lock_guard<std::mutex> lk(lock);
            aThread = std::this_thread::get_id();
            return reply->writeInt32(100);
        });
    sp<TestBinder> bBack = makeBinder(
        *b, [&](TestBinder&, uint32_t, const Parcel&, Parcel* reply, uint32_t, const IBinder::TransactCallback&) {
            ++bBackCalls;
            std::lock_guard<std::mutex> lk(lock);
            // Must be the thread that is blocked in bObject's call to C, since B has no other.
            EXPECT_EQ(std::this_thread::get_id(), bThread);
            return reply->writeInt32(10);
        });
    // C: calls both binders of its request and sums their answers, + 1.
    sp<TestBinder> cObject = makeBinder(*c,
                                        [](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                                           const IBinder::TransactCallback&) -> status_t {
                                            sp<IBinder> first;
                                            sp<IBinder> second;
                                            status_t st = data.readStrongBinder(&first);
                                            if (st == OK) st = data.readStrongBinder(&second);
                                            if (st != OK) return st;
                                            int32_t sum = 1;
                                            // The calls are made one after the other, A's binder
                                            // first. A failure ends the loop and travels back as
                                            // the status of C's reply.
                                            for (const sp<IBinder>& target : {first, second}) {
                                                int32_t v = 0;
                                                st = callInt(target, 0, &v);
                                                if (st != OK) return st;
                                                sum += v;
                                            }
                                            return reply->writeInt32(sum);
                                        });
    // B: passes A's binder and its own back binder on to C.
    sp<IBinder> cFromB = b->translate(cObject);
    sp<TestBinder> bObject = makeBinder(*b,
                                        [&](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                                            const IBinder::TransactCallback&) -> status_t {
                                            {
                                                // The lock must end before transact: bBack runs on
                                                // this very thread during that wait and takes the
                                                // same mutex.
                                                std::lock_guard<std::mutex> lk(lock);
                                                bThread = std::this_thread::get_id();
                                            }
                                            sp<IBinder> fromA;
                                            status_t st = data.readStrongBinder(&fromA);
                                            if (st != OK) return st;
                                            Parcel out;
                                            Parcel answer;
                                            // Passes on the binder received from A, so C can call
                                            // A without B's handler taking part.
                                            out.writeStrongBinder(fromA);
                                            out.writeStrongBinder(bBack);
                                            st = cFromB->transact(1, out, &answer);
                                            int32_t v = 0;
                                            if (st == OK) st = answer.readInt32(&v);
                                            if (st != OK) return st;
                                            return reply->writeInt32(v);
                                        });
    sp<IBinder> bFromA = a->translate(bObject);

    std::thread::id caller;
    const int32_t result = runBounded(
        *a,
        [&] {
            caller = std::this_thread::get_id();
            Parcel data;
            Parcel reply;
            data.writeStrongBinder(aBack);
            int32_t r = -1;
            if (bFromA->transact(1, data, &reply) == OK) reply.readInt32(&r);
            return r;
        },
        [&] {
            // All three are killed because any of them may hold a thread that is still waiting in
            // the chain.
            a->kill();
            b->kill();
            c->kill();
        });
    EXPECT_EQ(result, 111);
    EXPECT_EQ(aCalls.load(), 1);
    EXPECT_EQ(bBackCalls.load(), 1);
    std::lock_guard<std::mutex> lk(lock);
    // A's back binder was served by the thread that started the chain, two calls further up.
    EXPECT_EQ(aThread, caller);
}

}  // namespace
}  // namespace binder_test
