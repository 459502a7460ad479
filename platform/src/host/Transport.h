#pragma once

// The transport between simulated processes: nodes (what a local binder is known by in other
// processes), transactions in flight, the per-process state behind host::Process, and the
// thread pools that serve them.

#include <host/Process.h>
#include <host/Wire.h>
#include <hwbinder/Binder.h>
#include <hwbinder/BpHwBinder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/BufferSpace.h"

namespace host {

using android::sp;
using android::status_t;
using android::wp;
using android::hardware::BHwBinder;
using android::hardware::BpHwBinder;
using android::hardware::IBinder;
using android::hardware::Parcel;

struct Transaction;

// One local binder as other processes know it. Proxies (and parcels in transit through them)
// hold the node, and the node holds the binder, so the binder lives while anyone outside its
// process refers to it.
struct Node {
    Node(Process* owner, sp<BHwBinder> binder);
    ~Node();

    // The binder, or null once the owner has died (then nothing can reach it any more).
    sp<BHwBinder> target();

    Process* const owner;
    std::atomic<bool> dead{false};
    std::mutex lock;
    sp<BHwBinder> binder;  // guarded by lock

    // One-way requests to this node are served one at a time, in the order sent: while one is
    // queued or served, the later ones wait here (guarded by lock). They hold the node; the
    // cycle ends as they are served, or at the owner's death.
    bool onewayActive = false;
    std::deque<std::shared_ptr<Transaction>> onewayBacklog;
};

// A parcel's wire form that owns duplicates of its descriptors, for a parcel whose writer may
// close its own descriptors before the receiver has rebuilt it (a reply written from objects
// that die with the handler).
struct InTransit {
    InTransit() = default;
    InTransit(const InTransit&) = delete;
    InTransit& operator=(const InTransit&) = delete;
    ~InTransit();

    status_t take(const Parcel& parcel);
    // Drops the block and closes the duplicates.
    void clear();
    // Rebuilds into out and closes the transport's duplicates.
    status_t deliver(Parcel* out, Process& receiver);

    WireParcel wire;
    std::vector<int> ownedFds;
};

struct Waiter;

struct TxnHook {
    Transaction* prev = nullptr;
    Transaction* next = nullptr;
    bool linked = false;
};

struct Transaction : std::enable_shared_from_this<Transaction> {
    uint32_t code = 0;
    uint32_t flags = 0;
    WireParcel data;                   // two-way: rebuilt by the serving thread
    std::unique_ptr<Parcel> received;  // one-way: rebuilt before the sender returns
    sp<BHwBinder> target;
    std::shared_ptr<Node> node;  // one-way only: its order is kept per node
    Process* to = nullptr;
    Process* from = nullptr;
    // Two-way only: the calling thread, and what it was serving when it called (the chain that
    // nested calls back into a waiting thread are routed along).
    std::shared_ptr<Waiter> caller;
    std::shared_ptr<Transaction> callerServing;

    // Guarded by caller->m.
    bool done = false;
    status_t status = android::OK;
    InTransit reply;

    TxnHook inbound;   // guarded by to's lock: queued, routed or being served
    TxnHook outbound;  // guarded by from's lock: its caller waits for it
};

template <TxnHook Transaction::*H>
struct TxnList {
    Transaction* head = nullptr;

    void push(Transaction* t) {
        TxnHook& h = t->*H;
        h.prev = nullptr;
        h.next = head;
        if (head != nullptr) (head->*H).prev = t;
        head = t;
        h.linked = true;
    }
    void erase(Transaction* t) {
        TxnHook& h = t->*H;
        if (!h.linked) return;
        if (h.prev != nullptr)
            (h.prev->*H).next = h.next;
        else
            head = h.next;
        if (h.next != nullptr) (h.next->*H).prev = h.prev;
        h = TxnHook{};
    }
    // Unlinks everything; gives what is still alive.
    std::vector<std::shared_ptr<Transaction>> drain() {
        std::vector<std::shared_ptr<Transaction>> out;
        while (head != nullptr) {
            Transaction* t = head;
            if (auto s = t->weak_from_this().lock()) out.push_back(std::move(s));
            erase(t);
        }
        return out;
    }
};

// A thread's mailbox: the reply to its own call, and nested calls routed to it while it waits.
struct Waiter {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::shared_ptr<Transaction>> nested;
};

}  // namespace host

struct host::Process::Impl {
    explicit Impl(Process& self) : self(self) {}

    Process& self;
    std::atomic<bool> alive{true};
    android::sp<android::hardware::ProcessState> state;
    BufferSpace space;

    // Pool and transactions.
    std::mutex m;
    std::condition_variable poolCv;
    std::deque<std::shared_ptr<Transaction>> queue;
    TxnList<&Transaction::inbound> inbound;
    TxnList<&Transaction::outbound> outbound;
    bool poolStarted = false;
    size_t maxThreads = 8;
    size_t threads = 0;  // started and not yet gone, joined threads included
    size_t idle = 0;     // waiting for work
    size_t busy = 0;     // inside a call taken from the queue

    // This process's local binders that other processes know.
    std::mutex nodesMutex;
    std::unordered_set<Node*> nodes;

    // Proxies held by this process, one per remote node.
    std::mutex cacheMutex;
    std::unordered_map<Node*, wp<BpHwBinder>> proxies;
};

namespace host {

struct Transport {
    static BinderTranslator translatorFor(Process& receiver);
    static sp<IBinder> translate(Process& receiver, const sp<IBinder>& binder);
    static std::shared_ptr<Node> nodeOf(BHwBinder* binder);
    static sp<BpHwBinder> proxyFor(Process& holder, const std::shared_ptr<Node>& node);
    static void forgetProxy(BpHwBinder* proxy);

    // A call on a proxy, and one on a local binder, from the calling thread.
    static status_t remoteTransact(BpHwBinder& proxy, uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                                   const IBinder::TransactCallback& callback);
    static status_t localTransact(BHwBinder& binder, uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                                  const IBinder::TransactCallback& callback);

    // Runs onTransact and takes the reply that it hands over or leaves written (out null: none).
    static status_t invoke(BHwBinder& binder, uint32_t code, const Parcel& data, uint32_t flags, InTransit* out);

    // Serves one transaction as its target process, on the calling thread (fromPool: a pool
    // thread that took it from the queue).
    static void serve(const std::shared_ptr<Transaction>& t, bool fromPool);

    // After a one-way request has been served: the next one to its node goes to the pool.
    static void onewayDone(Transaction& t);

    static void startPool(Process& process);
    static void joinPool(Process& process);
    static void kill(Process& process);

    static std::vector<Process*> allProcesses();
};

}  // namespace host
