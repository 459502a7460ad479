#pragma once

// The transport between simulated processes: nodes (what a local binder is known by in other
// processes), transactions in flight, the per-process state behind host::Process, and the
// thread pools that serve them (host/Handoff.h), with the buffer space of each process
// (host/BufferSpace.h).

#include <host/Process.h>
#include <host/Wire.h>
#include <hwbinder/Binder.h>
#include <hwbinder/BpHwBinder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/BufferSpace.h"
#include "host/Handoff.h"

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
    std::shared_ptr<ThreadState> caller;
    TxnPtr callerServing;

    // Guarded by caller->m.
    bool done = false;
    status_t status = android::OK;
    InTransit reply;
    Transaction* outerCall = nullptr;       // the caller's call that this one was made inside
    const ThreadState* servedBy = nullptr;  // the thread that gave the outcome

    // Guarded by the serving thread's lock: what that thread served before this one.
    Transaction* outerServed = nullptr;
};

}  // namespace host

struct host::Process::Impl {
    explicit Impl(Process& self) : self(self), pool(self) {}

    Process& self;
    std::atomic<bool> alive{true};
    android::sp<android::hardware::ProcessState> state;
    BufferSpace space;
    Pool pool;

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

    // Serves one transaction as its target process, on the calling thread; pool: the pool of
    // the thread, which is told once the thread is free again, before the caller is woken.
    static void serve(TxnPtr t, Pool* pool);
    static void kill(Process& process);

    static std::vector<Process*> allProcesses();
};

}  // namespace host
