#pragma once

// Handing work to a thread. Every thread that serves or waits for a reply has a state of its own
// with a wake-up that only it waits on; a pool keeps its idle threads on a stack, the one that
// went idle last on top (its core and caches are the warmest), and a deliverer hands a
// transaction to that one thread and wakes it alone. An idle thread costs nothing: no one scans,
// signals or wakes it until it is handed work.

#include <utils/Errors.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

class Process;
struct Transaction;
using TxnPtr = std::shared_ptr<Transaction>;

// A binary semaphore on a futex, for one waiting thread. Posts that meet no sleeper collapse
// into one, so the waiter checks what it waits for after every wake.
class Wakeup {
  public:
    void post();
    void wait();

  private:
    std::atomic<int> mState{0};  // 0: nothing; 1: posted; 2: the thread sleeps
};

// A lock for sections of a few instructions that many threads enter at once (a pool's stack of
// idle threads): it spins briefly and yields instead of putting the thread to sleep, since a
// sleeping waiter costs a wake-up far longer than the section it waits for.
class SpinLock {
  public:
    void lock() {
        for (int spins = 0; mLocked.exchange(true, std::memory_order_acquire); ++spins) {
            while (mLocked.load(std::memory_order_relaxed)) {
                if (spins < 64) {
                    relax();
                } else {
                    std::this_thread::yield();
                }
                ++spins;
            }
        }
    }
    void unlock() { mLocked.store(false, std::memory_order_release); }

  private:
    static void relax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    std::atomic<bool> mLocked{false};
};

// What the transport keeps per thread. Lives while the thread does and while a transaction that
// waits to wake it refers to it.
struct ThreadState {
    Wakeup wake;

    // Guards the fields below. Taken by this thread, by whoever routes a call to it or settles
    // its call, and by a kill; never by every call of a process.
    std::mutex m;
    std::deque<TxnPtr> nested;       // calls routed here while this thread waits for its own
    Transaction* calling = nullptr;  // innermost own call waiting for its reply
    Transaction* serving = nullptr;  // innermost transaction served here

    // This thread's own: the thread that served its last call. A call goes to that one when it
    // is idle, so that a client and a server thread stay paired as long as they can, as two
    // threads that always talk to each other do (the scheduler then keeps them close).
    const ThreadState* lastServer = nullptr;

    // Work handed by a pool's deliverer: whoever turns hasWork from true to false owns work.
    TxnPtr work;
    std::atomic<bool> hasWork{false};

    // The calling thread's state.
    static const std::shared_ptr<ThreadState>& current();
    // Runs fn on every thread state there is, each under its lock.
    template <typename Fn>
    static void forEach(Fn fn);

  private:
    static std::mutex& registryLock();
    static std::vector<ThreadState*>& registry();
    friend struct ThreadStateHolder;
};

template <typename Fn>
void ThreadState::forEach(Fn fn) {
    std::lock_guard<std::mutex> lk(registryLock());
    for (ThreadState* ts : registry()) {
        std::lock_guard<std::mutex> tl(ts->m);
        fn(*ts);
    }
}

// A process's thread pool: its threads, the idle ones on a stack, and the work that found no
// idle thread, in arrival order. One lock, held for a few instructions: once by a deliverer per
// hand-off and once by a thread going idle again.
class Pool {
  public:
    explicit Pool(Process& process) : mProcess(process) {}

    // Gives t to the thread that went idle last, or queues it; one-way requests wait behind the
    // one their node is serving. spawn: a thread is to be added (the caller starts it). Fails with
    // DEAD_OBJECT once the process is dead and WOULD_BLOCK before the pool is started. Adds a
    // thread when every thread is busy and the pool may grow.
    android::status_t handOff(const TxnPtr& t);
    // After a one-way request has been served: the next one to its node goes.
    void onewayDone(Transaction& t);

    // The pool thread ts has finished its work: it takes the oldest queued work, or goes idle.
    void finished(ThreadState& ts);

    // Starts the pool (later calls do nothing). join: the calling thread joins the pool and
    // serves until the process dies.
    void start();
    void join();
    // Stops the pool: the queued work, and work handed but not yet taken, go to out.
    void stop(std::vector<TxnPtr>& out);

    bool started() const;
    void setMaxThreads(size_t n);
    size_t maxThreads() const;

  private:
    // With mLock held, which it releases.
    void dispatchLocked(const TxnPtr& t, std::unique_lock<SpinLock>& lk);
    void spawn();
    void loop();

    Process& mProcess;
    mutable SpinLock mLock;
    bool mStarted = false;
    bool mDead = false;
    size_t mMaxThreads = 8;
    size_t mThreads = 0;                              // started and not yet gone, joined threads included
    size_t mBusy = 0;                                 // handed work and not yet idle again
    std::vector<std::shared_ptr<ThreadState>> mIdle;  // the top is the one that went idle last
    std::vector<ThreadState*> mMembers;
    std::deque<TxnPtr> mQueue;
};

}  // namespace host
