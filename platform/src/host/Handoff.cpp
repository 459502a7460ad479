/*
 * Hands transactions to the threads of a process's pool. handOff gives work to an idle thread or
 * queues it, and dispatchLocked adds a thread when the queue outgrows the free ones. Each pool
 * thread runs loop, sleeping on its own Wakeup until its hasWork flag is set. The pool's lock
 * guards the queue, the idle list and the counts, while a node's lock guards its one-way backlog.
 * Where both are held, the pool's lock is taken first.
 */
#include "host/Handoff.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "host/Transport.h"

namespace host {

using android::DEAD_OBJECT;
using android::OK;
using android::status_t;
using android::WOULD_BLOCK;

// ---- Wake-ups ---------------------------------------------------------------------------------

namespace {

// The result is ignored because wait checks the word again after every return.
void futex(std::atomic<int>* word, int op, int value) {
    ::syscall(SYS_futex, reinterpret_cast<int*>(word), op, value, nullptr, nullptr, 0);
}

}  // namespace

// The state is 0 for nothing pending, 1 for posted and 2 for a sleeping waiter. Only a 2 costs a
// system call. Posts do not add up: two before a wait release it once.
void Wakeup::post() {
    if (mState.exchange(1, std::memory_order_release) == 2) futex(&mState, FUTEX_WAKE_PRIVATE, 1);
}

void Wakeup::wait() {
    int expected = 1;
    if (mState.compare_exchange_strong(expected, 0, std::memory_order_acquire)) return;
    for (;;) {
        expected = 0;
        // Announces the sleeper by moving 0 to 2, or finds 2 still there after a spurious return.
        // If a post sets 1 before the kernel sleeps, the futex sees a value other than 2 and
        // returns at once, so no wake-up is lost.
        if (mState.compare_exchange_strong(expected, 2, std::memory_order_relaxed) || expected == 2) {
            futex(&mState, FUTEX_WAIT_PRIVATE, 2);
        }
        expected = 1;
        if (mState.compare_exchange_strong(expected, 0, std::memory_order_acquire)) return;
    }
}

// ---- Thread states ----------------------------------------------------------------------------

std::mutex& ThreadState::registryLock() {
    // Never freed, so threads that end during process exit can still lock it. The registry below
    // is kept for the same reason.
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::vector<ThreadState*>& ThreadState::registry() {
    static auto* all = new std::vector<ThreadState*>;
    return *all;
}

// Ties a thread's registry entry to the thread's life. The registry holds raw pointers, so the
// entry must go before the holder's reference to the state does.
struct ThreadStateHolder {
    ThreadStateHolder() {
        std::lock_guard<std::mutex> lk(ThreadState::registryLock());
        ThreadState::registry().push_back(state.get());
    }
    ~ThreadStateHolder() {
        std::lock_guard<std::mutex> lk(ThreadState::registryLock());
        auto& all = ThreadState::registry();
        all.erase(std::find(all.begin(), all.end(), state.get()));
    }
    std::shared_ptr<ThreadState> state = std::make_shared<ThreadState>();
};

const std::shared_ptr<ThreadState>& ThreadState::current() {
    thread_local ThreadStateHolder holder;
    return holder.state;
}

// ---- Pools ------------------------------------------------------------------------------------

status_t Pool::handOff(const TxnPtr& t) {
    // DEAD_OBJECT and WOULD_BLOCK leave the transaction with the caller; OK means it was
    // dispatched or put in its node's backlog.
    std::unique_lock<SpinLock> lk(mLock);
    if (mDead) return DEAD_OBJECT;
    if (!mStarted) return WOULD_BLOCK;
    // A node runs one such transaction at a time. Later ones wait in its backlog, in order, until
    // onewayDone passes them on.
    if (t->node != nullptr) {
        std::lock_guard<std::mutex> nl(t->node->lock);
        if (t->node->onewayActive) {
            t->node->onewayBacklog.push_back(t);
            return OK;
        }
        t->node->onewayActive = true;
    }
    dispatchLocked(t, lk);
    return OK;
}

// Expects lk to be held and releases it on every path, so that waking or creating a thread happens
// outside the spin lock.
void Pool::dispatchLocked(const TxnPtr& t, std::unique_lock<SpinLock>& lk) {
    if (!mIdle.empty()) {
        // The thread that served this caller last, when idle; else the one that went idle last.
        size_t pick = mIdle.size() - 1;
        const ThreadState* last = t->caller != nullptr ? t->caller->lastServer : nullptr;
        if (last != nullptr && mIdle[pick].get() != last) {
            for (size_t i = 0; i < pick; ++i) {
                if (mIdle[i].get() == last) {
                    pick = i;
                    break;
                }
            }
        }
        std::shared_ptr<ThreadState> ts = std::move(mIdle[pick]);
        mIdle.erase(mIdle.begin() + static_cast<std::ptrdiff_t>(pick));
        ++mBusy;
        // The work must be written before the flag: the release store pairs with the acquire
        // exchange in loop, which then sees the whole transaction.
        ts->work = t;
        ts->hasWork.store(true, std::memory_order_release);
        lk.unlock();
        ts->wake.post();
        return;
    }
    mQueue.push_back(t);
    // A thread starting up takes queued work too: grow only when every thread is busy.
    const bool grow = mQueue.size() > mThreads - mBusy && mThreads < mMaxThreads;
    // Counted before the thread exists, so the next dispatch sees it as free. With 2 threads, both
    // busy, and a maximum of 4, one queued item gives 1 > 0 and a third thread; a second item
    // before that one starts gives 2 > 1 and a fourth.
    if (grow) ++mThreads;
    lk.unlock();
    if (grow) spawn();
}

// onewayActive stays set while the next transaction is passed on, so a newcomer joins the backlog
// instead of overtaking it. The node's lock is dropped before the pool's is taken, keeping the
// lock order of handOff.
void Pool::onewayDone(Transaction& t) {
    Node& node = *t.node;
    TxnPtr next;
    {
        std::lock_guard<std::mutex> nl(node.lock);
        if (node.onewayBacklog.empty()) {
            node.onewayActive = false;
            return;
        }
        next = std::move(node.onewayBacklog.front());
        node.onewayBacklog.pop_front();
    }
    std::unique_lock<SpinLock> lk(mLock);
    if (mDead) return;  // next goes after the lock
    dispatchLocked(next, lk);
}

// Must run on the thread that ts belongs to, as it puts the current thread's state on the idle
// list. Queued work is taken first, without a wake-up, because loop checks hasWork before it
// sleeps.
void Pool::finished(ThreadState& ts) {
    std::lock_guard<SpinLock> lk(mLock);
    --mBusy;
    if (mDead) return;
    if (!mQueue.empty()) {
        ts.work = std::move(mQueue.front());
        mQueue.pop_front();
        ++mBusy;
        ts.hasWork.store(true, std::memory_order_relaxed);  // this thread's own
        return;
    }
    mIdle.push_back(ThreadState::current());
}

void Pool::loop() {
    ScopedProcess scope(mProcess);
    const std::shared_ptr<ThreadState>& me = ThreadState::current();
    ThreadState& ts = *me;
    {
        std::lock_guard<SpinLock> lk(mLock);
        if (mDead) {
            --mThreads;
            return;
        }
        mMembers.push_back(&ts);
        ++mBusy;
    }
    // Balances the count just raised: the new thread either takes queued work or goes idle.
    finished(ts);
    while (mProcess.isAlive()) {
        if (ts.hasWork.exchange(false, std::memory_order_acquire)) {
            Transport::serve(std::move(ts.work), this);
            continue;
        }
        ts.wake.wait();
    }
    std::lock_guard<SpinLock> lk(mLock);
    mMembers.erase(std::find(mMembers.begin(), mMembers.end(), &ts));
    mIdle.erase(std::remove(mIdle.begin(), mIdle.end(), me), mIdle.end());
    --mThreads;
}

void Pool::spawn() {
    try {
        std::thread([this] { loop(); }).detach();
    } catch (...) {
        // The threads already there serve the queue.
        std::lock_guard<SpinLock> lk(mLock);
        // Takes back the count raised before the call, or the pool would reckon with a thread that
        // never came.
        --mThreads;
    }
}

void Pool::start() {
    {
        std::lock_guard<SpinLock> lk(mLock);
        if (mStarted || mDead) return;
        mStarted = true;
        if (mThreads >= mMaxThreads) return;
        ++mThreads;
    }
    spawn();
}

void Pool::join() {
    {
        std::lock_guard<SpinLock> lk(mLock);
        if (mDead) return;
        // A joined thread serves the pool whether or not the pool was started.
        mStarted = true;
        ++mThreads;
    }
    loop();
}

// Collects the work no thread has begun, both queued and handed over, for the caller to deal with.
// The exchange on hasWork lets either the thread or this method take an item, never both.
void Pool::stop(std::vector<TxnPtr>& out) {
    std::lock_guard<SpinLock> lk(mLock);
    mDead = true;
    for (auto& t : mQueue) out.push_back(std::move(t));
    mQueue.clear();
    mIdle.clear();
    // Woken under the lock: a member leaves only under it, so none is gone yet.
    for (ThreadState* ts : mMembers) {
        if (ts->hasWork.exchange(false, std::memory_order_acquire)) out.push_back(std::move(ts->work));
        ts->wake.post();
    }
}

bool Pool::started() const {
    std::lock_guard<SpinLock> lk(mLock);
    return mStarted;
}

void Pool::setMaxThreads(size_t n) {
    std::lock_guard<SpinLock> lk(mLock);
    // Zero is raised to one, so that start can still create a thread.
    mMaxThreads = n == 0 ? 1 : n;
}

size_t Pool::maxThreads() const {
    std::lock_guard<SpinLock> lk(mLock);
    return mMaxThreads;
}

}  // namespace host
