#include "host/Transport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>
#include <utility>

#include "host/ThreadCache.h"

namespace host {

using android::BAD_VALUE;
using android::DEAD_OBJECT;
using android::FAILED_TRANSACTION;
using android::OK;
using android::WOULD_BLOCK;

namespace {

// The reply callback handed to onTransact: takes the reply at its first call only. Held by
// pointer so that the callback object needs no allocation.
struct ReplyCatcher {
    InTransit* out;
    bool called = false;
    status_t status = OK;
};

}  // namespace

// ---- Nodes -------------------------------------------------------------------------------------

Node::Node(Process* owner, sp<BHwBinder> binder) : owner(owner), binder(std::move(binder)) {}

Node::~Node() {
    Process::Impl& im = owner->impl();
    std::lock_guard<std::mutex> lk(im.nodesMutex);
    im.nodes.erase(this);
}

sp<BHwBinder> Node::target() {
    std::lock_guard<std::mutex> lk(lock);
    return binder;
}

std::shared_ptr<Node> Transport::nodeOf(BHwBinder* binder) {
    Process::Impl& im = binder->owner()->impl();
    std::lock_guard<std::mutex> lk(im.nodesMutex);
    if (auto node = binder->mNode.lock()) return node;
    auto node = std::make_shared<Node>(binder->owner(), sp<BHwBinder>(binder));
    // A binder of a process already killed travels as a dead node; the kill has marked the rest.
    if (!im.alive.load()) {
        node->dead.store(true);
        node->binder.clear();
    }
    im.nodes.insert(node.get());
    binder->mNode = node;
    return node;
}

sp<BpHwBinder> Transport::proxyFor(Process& holder, const std::shared_ptr<Node>& node) {
    Process::Impl& im = holder.impl();
    std::lock_guard<std::mutex> lk(im.cacheMutex);
    auto it = im.proxies.find(node.get());
    if (it != im.proxies.end()) {
        if (sp<BpHwBinder> proxy = it->second.promote()) return proxy;
    }
    // None yet, or the cached one is on its way out: it removes only its own entry.
    sp<BpHwBinder> proxy = new BpHwBinder(node, &holder);
    im.proxies[node.get()] = proxy;
    return proxy;
}

void Transport::forgetProxy(BpHwBinder* proxy) {
    Process::Impl& im = proxy->holder()->impl();
    std::lock_guard<std::mutex> lk(im.cacheMutex);
    auto it = im.proxies.find(proxy->node().get());
    if (it != im.proxies.end() && it->second.unsafe_get() == proxy) im.proxies.erase(it);
}

sp<IBinder> Transport::translate(Process& receiver, const sp<IBinder>& binder) {
    if (binder == nullptr) return binder;
    if (BHwBinder* local = binder->localBinder()) {
        if (local->owner() == &receiver) return binder;
        return proxyFor(receiver, nodeOf(local));
    }
    if (BpHwBinder* remote = binder->remoteBinder()) {
        const std::shared_ptr<Node>& node = remote->node();
        if (node->owner == &receiver) {
            // Home again: the receiver sees its own object.
            if (sp<BHwBinder> home = node->target()) return home;
        }
        return proxyFor(receiver, node);
    }
    return binder;
}

BinderTranslator Transport::translatorFor(Process& receiver) {
    Process* r = &receiver;
    return [r](const sp<IBinder>& binder) { return translate(*r, binder); };
}

sp<IBinder> Process::translate(const sp<IBinder>& binder) { return Transport::translate(*this, binder); }

// ---- Parcels in transit -----------------------------------------------------------------------

InTransit::~InTransit() {
    for (int fd : ownedFds) ::close(fd);
}

void InTransit::clear() {
    for (int fd : ownedFds) ::close(fd);
    ownedFds.clear();
    wire = WireParcel{};
}

status_t InTransit::take(const Parcel& parcel) {
    status_t status = parcel.flatten(&wire);
    if (status != OK) return status;
    ownedFds.reserve(wire.fds.size());
    for (int& fd : wire.fds) {
        const int dup = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (dup < 0) {
            const int err = errno;
            wire = WireParcel{};
            return err == EBADF ? BAD_VALUE : -err;
        }
        ownedFds.push_back(dup);
        fd = dup;
    }
    return OK;
}

status_t InTransit::deliver(Parcel* out, Process& receiver) {
    const status_t status = out->rebuild(std::move(wire), Transport::translatorFor(receiver));
    for (int fd : ownedFds) ::close(fd);
    ownedFds.clear();
    return status;
}

// ---- Serving ----------------------------------------------------------------------------------

status_t Transport::invoke(BHwBinder& binder, uint32_t code, const Parcel& data, uint32_t flags, InTransit* out) {
    Parcel reply;
    ReplyCatcher catcher{out};
    ReplyCatcher* c = &catcher;
    const status_t result = binder.onTransact(code, data, &reply, flags, [c](Parcel& handed) {
        if (c->called || c->out == nullptr) return;
        c->called = true;
        c->status = c->out->take(handed);
    });
    if (out == nullptr) return result;
    if (catcher.called) return catcher.status;
    if (result != OK) return result;
    return out->take(reply);
}

namespace {

// Gives a two-way transaction its outcome unless it already has one (a death got there first:
// a late reply is dropped). True when the caller is to be woken.
bool settle(Transaction& t, status_t status, InTransit* reply, const ThreadState* by = nullptr) {
    std::lock_guard<std::mutex> lk(t.caller->m);
    if (t.done) return false;
    t.done = true;
    t.status = status;
    t.servedBy = by;
    if (reply != nullptr && status == OK) {
        t.reply.wire = std::move(reply->wire);
        t.reply.ownedFds = std::move(reply->ownedFds);
        reply->ownedFds.clear();
    }
    return true;
}

// Settles t and wakes its caller. Drops this thread's reference first, so that the caller is
// normally the last to hold the transaction and its thread gets the memory back for its next.
void complete(TxnPtr t, status_t status, InTransit* reply, const ThreadState& by) {
    // Held across the wake: once settled, the caller may return and its thread end.
    std::shared_ptr<ThreadState> caller = t->caller;
    const bool wake = settle(*t, status, reply, &by);
    t.reset();
    if (wake) caller->wake.post();
}

}  // namespace

void Transport::serve(TxnPtr t, Pool* pool) {
    ThreadState& ts = *ThreadState::current();
    {
        // Known as served here before the liveness check: a kill after it finds it.
        std::lock_guard<std::mutex> lk(ts.m);
        t->outerServed = ts.serving;
        ts.serving = t.get();
    }
    const bool oneway = (t->flags & IBinder::FLAG_ONEWAY) != 0;
    status_t status = DEAD_OBJECT;
    InTransit reply;
    {
        ScopedProcess scope(*t->to);
        if (t->to->isAlive()) {
            if (t->received != nullptr) {
                status = invoke(*t->target, t->code, *t->received, t->flags, nullptr);
            } else {
                Parcel data;
                status = data.rebuild(std::move(t->data), translatorFor(*t->to));
                if (status == OK) status = invoke(*t->target, t->code, data, t->flags, oneway ? nullptr : &reply);
            }
        }
    }
    {
        std::lock_guard<std::mutex> lk(ts.m);
        ts.serving = t->outerServed;
        t->outerServed = nullptr;
    }
    // The reply is the caller's from here: it counts against the caller's space. One that does
    // not fit is dropped (its duplicates closed with it) and the call fails.
    if (!oneway && status == OK && !t->from->impl().space.charge(reply.wire.bytes, reply.wire.fds.size(), false)) {
        status = FAILED_TRANSACTION;
        reply.clear();  // before the caller learns of it
    }
    // Nothing of the call may outlive its reply here: once the caller has it, only the caller's
    // references to the target remain.
    t->target.clear();
    t->received.reset();
    // Before the caller wakes (and perhaps calls again at once), this thread is idle again: the
    // next call finds it on top of the stack instead of making the pool grow.
    if (pool != nullptr) pool->finished(ts);
    if (oneway) {
        // Its request released, the node's next one-way request may go.
        t->to->impl().pool.onewayDone(*t);
    } else {
        complete(std::move(t), status, &reply, ts);
    }
}

// ---- Calls ------------------------------------------------------------------------------------

namespace {

// Hands a transaction to its target: to a thread of the target that waits for its own call
// further up this chain of calls, else to the target's pool.
status_t deliver(const TxnPtr& t) {
    if (t->caller != nullptr) {
        for (Transaction* link = t->callerServing.get(); link != nullptr; link = link->callerServing.get()) {
            if (link->from != t->to || link->caller == nullptr) continue;
            ThreadState& w = *link->caller;
            bool routed = false;
            {
                std::lock_guard<std::mutex> wl(w.m);
                // Checked under the lock that a kill takes too: either it sees this call, or
                // this call sees the death.
                if (!t->to->isAlive()) return DEAD_OBJECT;
                // Once its call is done that thread may have left its wait: do not strand work there.
                if (!link->done) {
                    w.nested.push_back(t);
                    routed = true;
                }
            }
            if (routed) {
                w.wake.post();
                return OK;
            }
        }
    }
    return t->to->impl().pool.handOff(t);
}

// Waits for the transaction's outcome, serving the nested calls routed here meanwhile.
void awaitOutcome(ThreadState& ts, Transaction& t, status_t* status, InTransit* reply) {
    std::unique_lock<std::mutex> lk(ts.m);
    for (;;) {
        if (!ts.nested.empty()) {
            TxnPtr nested = std::move(ts.nested.front());
            ts.nested.pop_front();
            lk.unlock();
            Transport::serve(std::move(nested), nullptr);
            lk.lock();
            continue;
        }
        if (t.done) break;
        lk.unlock();
        ts.wake.wait();
        lk.lock();
    }
    *status = t.status;
    ts.lastServer = t.servedBy;
    reply->wire = std::move(t.reply.wire);
    reply->ownedFds = std::move(t.reply.ownedFds);
    t.reply.ownedFds.clear();
}

}  // namespace

status_t Transport::remoteTransact(BpHwBinder& proxy, uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                                   const IBinder::TransactCallback& callback) {
    Node& node = *proxy.node();
    Process& from = Process::current();
    if (node.dead.load()) return DEAD_OBJECT;
    sp<BHwBinder> target = node.target();
    if (target == nullptr) return DEAD_OBJECT;
    if (node.owner == &from) return target->transact(code, data, reply, flags, callback);
    if (!from.isAlive()) return DEAD_OBJECT;

    TxnPtr t = std::allocate_shared<Transaction>(ThreadCachedAllocator<Transaction>());
    t->code = code;
    t->flags = flags;
    t->target = std::move(target);
    t->to = node.owner;
    t->from = &from;
    const bool oneway = (flags & IBinder::FLAG_ONEWAY) != 0;
    status_t status;
    if (oneway) {
        // The sender may close its descriptors once transact returns: rebuild (and so duplicate
        // them) in the receiver before that.
        WireParcel wire;
        status = data.flatten(&wire);
        if (status != OK) return status;
        // Counted before anything is duplicated: a refusal leaves nothing behind.
        if (!t->to->impl().space.charge(wire.bytes, wire.fds.size(), true)) return FAILED_TRANSACTION;
        t->node = proxy.node();
        t->received = std::make_unique<Parcel>();
        status = t->received->rebuild(std::move(wire), translatorFor(*t->to));
        if (status != OK) return status;
        return deliver(t);
    }

    status = data.flatten(&t->data);
    if (status != OK) return status;
    if (!t->to->impl().space.charge(t->data.bytes, t->data.fds.size(), false)) return FAILED_TRANSACTION;
    const std::shared_ptr<ThreadState>& self = ThreadState::current();
    ThreadState& ts = *self;
    t->caller = self;
    if (ts.serving != nullptr) t->callerServing = ts.serving->shared_from_this();
    {
        // Checked under the lock that a kill takes too: either it sees this call and ends its
        // wait, or this call sees the death.
        std::lock_guard<std::mutex> lk(ts.m);
        if (!from.isAlive()) return DEAD_OBJECT;
        t->outerCall = ts.calling;
        ts.calling = t.get();
    }
    status = deliver(t);
    InTransit answer;
    if (status == OK) awaitOutcome(ts, *t, &status, &answer);
    {
        std::lock_guard<std::mutex> lk(ts.m);
        ts.calling = t->outerCall;
    }
    if (status != OK) return status;

    std::optional<Parcel> scratch;
    Parcel* out = reply != nullptr ? reply : &scratch.emplace();
    status = answer.deliver(out, from);
    if (status != OK) return status;
    if (callback) callback(*out);
    return OK;
}

status_t Transport::localTransact(BHwBinder& binder, uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                                  const IBinder::TransactCallback& callback) {
    Process& caller = Process::current();
    Process& owner = *binder.owner();
    if (!owner.isAlive()) return DEAD_OBJECT;
    const bool oneway = (flags & IBinder::FLAG_ONEWAY) != 0;

    // Read from the start, and with the binders as the owner sees them, as if received.
    Parcel in;
    {
        WireParcel wire;
        status_t status = data.flatten(&wire);
        if (status != OK) return status;
        status = in.rebuild(std::move(wire), translatorFor(owner));
        if (status != OK) return status;
    }
    InTransit answer;
    status_t status;
    {
        ScopedProcess scope(owner);
        status = invoke(binder, code, in, flags, oneway ? nullptr : &answer);
    }
    if (oneway || status != OK) return status;

    std::optional<Parcel> scratch;
    Parcel* out = reply != nullptr ? reply : &scratch.emplace();
    status = answer.deliver(out, caller);
    if (status != OK) return status;
    if (callback) callback(*out);
    return OK;
}

// ---- Death ------------------------------------------------------------------------------------

void Transport::kill(Process& process) {
    Process::Impl& im = process.impl();
    if (!im.alive.exchange(false)) return;
    // Callers of work it will never finish, and its own threads waiting in calls, learn now.
    std::vector<TxnPtr> doomed;
    im.pool.stop(doomed);
    ThreadState::forEach([&](ThreadState& ts) {
        for (Transaction* c = ts.calling; c != nullptr; c = c->outerCall) {
            if (c->from == &process) doomed.push_back(c->shared_from_this());
        }
        for (Transaction* s = ts.serving; s != nullptr; s = s->outerServed) {
            if (s->to == &process && s->caller != nullptr) doomed.push_back(s->shared_from_this());
        }
        for (const TxnPtr& n : ts.nested) {
            if (n->to == &process) doomed.push_back(n);
        }
    });
    // All are settled before any is woken: a woken thread could otherwise finish one of the
    // others with a reply of its own (a call it serves, or one that serves it).
    std::vector<std::shared_ptr<ThreadState>> woken;
    for (const auto& t : doomed) {
        if (t->caller != nullptr && settle(*t, DEAD_OBJECT, nullptr)) woken.push_back(t->caller);
    }
    for (const auto& w : woken) w->wake.post();

    std::vector<sp<BHwBinder>> released;
    {
        std::lock_guard<std::mutex> lk(im.nodesMutex);
        for (Node* node : im.nodes) {
            std::lock_guard<std::mutex> nl(node->lock);
            node->dead.store(true);
            if (node->binder != nullptr) released.push_back(std::move(node->binder));
            node->binder.clear();
            for (auto& t : node->onewayBacklog) doomed.push_back(std::move(t));
            node->onewayBacklog.clear();
        }
    }
    std::vector<sp<BpHwBinder>> orphans;
    for (Process* holder : allProcesses()) {
        Process::Impl& h = holder->impl();
        std::lock_guard<std::mutex> lk(h.cacheMutex);
        for (auto& entry : h.proxies) {
            if (entry.first->owner != &process) continue;
            if (sp<BpHwBinder> proxy = entry.second.promote()) orphans.push_back(std::move(proxy));
        }
    }
    for (const auto& proxy : orphans) proxy->sendObituary();
    // What the dead process served goes now, outside every lock, on this thread.
    orphans.clear();
    released.clear();
    doomed.clear();
}

}  // namespace host
