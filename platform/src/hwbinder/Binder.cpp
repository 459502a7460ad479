/*
 * Gives a local binder its behaviour: a call on it goes to host::Transport::localTransact, and
 * onTransact refuses the code unless a subclass overrides it. The IBinder defaults answer null to
 * both localBinder and remoteBinder, and BHwBinder overrides the former, which is how callers tell
 * a local binder from a proxy. Objects attached under an ID share one map guarded by mLock; a
 * cleanup function runs when its entry is replaced or detached, or when the binder is destroyed.
 */
#include <hwbinder/Binder.h>

#include <utility>
#include <vector>

#include "host/Transport.h"

namespace android {
namespace hardware {

// ---- IBinder ----------------------------------------------------------------------------------

IBinder::IBinder() = default;

IBinder::~IBinder() = default;

bool IBinder::checkSubclass(const void* /*subclassID*/) const { return false; }

BHwBinder* IBinder::localBinder() { return nullptr; }

BpHwBinder* IBinder::remoteBinder() { return nullptr; }

// ---- BHwBinder --------------------------------------------------------------------------------

BHwBinder::BHwBinder() : mSchedPolicy(0), mSchedPriority(0), mRequestingSid(false), mOwner(&host::Process::current()) {}

// Runs the cleanups of entries still attached. Replaced and detached entries have already left the
// map, so none is cleaned up twice.
BHwBinder::~BHwBinder() {
    for (auto& [id, entry] : mObjects) {
        if (entry.func != nullptr) entry.func(id, entry.object, entry.cleanupCookie);
    }
}

status_t BHwBinder::transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                             TransactCallback callback) {
    return host::Transport::localTransact(*this, code, data, reply, flags, callback);
}

status_t BHwBinder::onTransact(uint32_t /*code*/, const Parcel& /*data*/, Parcel* /*reply*/, uint32_t /*flags*/,
                               TransactCallback /*callback*/) {
    return UNKNOWN_TRANSACTION;
}

// Refused on a local binder; death links are kept by the proxy, in BpHwBinder.
status_t BHwBinder::linkToDeath(const sp<DeathRecipient>& /*recipient*/, void* /*cookie*/, uint32_t /*flags*/) {
    return INVALID_OPERATION;
}

status_t BHwBinder::unlinkToDeath(const wp<DeathRecipient>& /*recipient*/, void* /*cookie*/, uint32_t /*flags*/,
                                  wp<DeathRecipient>* /*outRecipient*/) {
    return INVALID_OPERATION;
}

void BHwBinder::attachObject(const void* objectID, void* object, void* cleanupCookie, object_cleanup_func func) {
    // Keeps its null func when the ID is new, so the test after the lock then does nothing.
    Entry previous{nullptr, nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lk(mLock);
        auto it = mObjects.find(objectID);
        if (it != mObjects.end()) {
            previous = it->second;
            it->second = Entry{object, cleanupCookie, func};
        } else {
            mObjects.emplace(objectID, Entry{object, cleanupCookie, func});
        }
    }
    // Outside the lock: a cleanup may well use this binder.
    if (previous.func != nullptr) previous.func(objectID, previous.object, previous.cleanupCookie);
}

// Null means either an unknown ID or an object attached as null; the two cannot be told apart
// here.
void* BHwBinder::findObject(const void* objectID) const {
    std::lock_guard<std::mutex> lk(mLock);
    auto it = mObjects.find(objectID);
    return it != mObjects.end() ? it->second.object : nullptr;
}

void BHwBinder::detachObject(const void* objectID) {
    Entry previous{nullptr, nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lk(mLock);
        auto it = mObjects.find(objectID);
        // Detaching an unknown ID does nothing, so a second detach does not repeat the cleanup.
        if (it == mObjects.end()) return;
        previous = it->second;
        mObjects.erase(it);
    }
    if (previous.func != nullptr) previous.func(objectID, previous.object, previous.cleanupCookie);
}

BHwBinder* BHwBinder::localBinder() { return this; }

// ---- BpHwRefBase ------------------------------------------------------------------------------

BpHwRefBase::BpHwRefBase(const sp<IBinder>& o) : mRemote(o) {}

BpHwRefBase::~BpHwRefBase() = default;

void BpHwRefBase::onFirstRef() {}

void BpHwRefBase::onLastStrongRef(const void* /*id*/) {}

bool BpHwRefBase::onIncStrongAttempted(uint32_t /*flags*/, const void* /*id*/) { return false; }

}  // namespace hardware
}  // namespace android
