/*
 * Stands in for a binder owned by another process: calls go to host::Transport::remoteTransact,
 * and liveness is read from the dead flag of the shared node. Death links and attached objects are
 * both guarded by mLock, and recipients and replaced objects' cleanups are called after it is
 * released. Links are accepted until the node is dead or sendObituary has run; from then on
 * linking and unlinking give DEAD_OBJECT.
 */
#include <hwbinder/BpHwBinder.h>

#include <utility>

#include "host/Transport.h"

namespace android {
namespace hardware {

BpHwBinder::BpHwBinder(std::shared_ptr<host::Node> node, host::Process* holder)
    : mNode(std::move(node)), mHolder(holder) {}

BpHwBinder::~BpHwBinder() {
    // Comes before the cleanups, while the node and the holder are still valid members of this
    // proxy.
    host::Transport::forgetProxy(this);
    for (auto& [id, entry] : mObjects) {
        if (entry.func != nullptr) entry.func(id, entry.object, entry.cleanupCookie);
    }
}

status_t BpHwBinder::transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                              TransactCallback callback) {
    return host::Transport::remoteTransact(*this, code, data, reply, flags, callback);
}

bool BpHwBinder::isBinderAlive() const { return !mNode->dead.load(); }

status_t BpHwBinder::linkToDeath(const sp<DeathRecipient>& recipient, void* cookie, uint32_t flags) {
    if (recipient == nullptr) return BAD_VALUE;
    std::lock_guard<std::mutex> lk(mLock);
    // A death marks the node before it sends obituaries, which take this lock: a link made here
    // is either told or refused, never lost.
    if (mObitsSent || mNode->dead.load()) return DEAD_OBJECT;
    mObituaries.push_back(Obituary{recipient, cookie, flags});
    return OK;
}

status_t BpHwBinder::unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie, uint32_t /*flags*/,
                                   wp<DeathRecipient>* outRecipient) {
    std::lock_guard<std::mutex> lk(mLock);
    if (mObitsSent || mNode->dead.load()) return DEAD_OBJECT;
    // Searches from the newest link: if the same recipient and cookie were linked twice, one call
    // removes the later link and leaves the earlier one.
    for (size_t i = mObituaries.size(); i-- > 0;) {
        const Obituary& o = mObituaries[i];
        if (o.recipient == recipient && o.cookie == cookie) {
            if (outRecipient != nullptr) *outRecipient = o.recipient;
            mObituaries.erase(mObituaries.begin() + static_cast<std::ptrdiff_t>(i));
            return OK;
        }
    }
    return NAME_NOT_FOUND;
}

// Marks the proxy and takes the list in one locked step, so a second call finds mObitsSent set and
// no recipient is told twice.
void BpHwBinder::sendObituary() {
    std::vector<Obituary> obituaries;
    {
        std::lock_guard<std::mutex> lk(mLock);
        if (mObitsSent) return;
        mObitsSent = true;
        obituaries.swap(mObituaries);
    }
    const wp<IBinder> who(this);
    for (const Obituary& o : obituaries) {
        // Recipients are held weakly; one that has gone away fails to promote and is skipped.
        if (sp<DeathRecipient> recipient = o.recipient.promote()) recipient->binderDied(who);
    }
}

void BpHwBinder::attachObject(const void* objectID, void* object, void* cleanupCookie, object_cleanup_func func) {
    Entry previous{nullptr, nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lk(mLock);
        bool found = false;
        // Replacing in place keeps one entry per ID, which findObject and detachObject rely on
        // when they stop at the first match.
        for (auto& [id, entry] : mObjects) {
            if (id != objectID) continue;
            previous = entry;
            entry = Entry{object, cleanupCookie, func};
            found = true;
            break;
        }
        if (!found) mObjects.emplace_back(objectID, Entry{object, cleanupCookie, func});
    }
    if (previous.func != nullptr) previous.func(objectID, previous.object, previous.cleanupCookie);
}

void* BpHwBinder::findObject(const void* objectID) const {
    std::lock_guard<std::mutex> lk(mLock);
    for (const auto& [id, entry] : mObjects) {
        if (id == objectID) return entry.object;
    }
    return nullptr;
}

void BpHwBinder::detachObject(const void* objectID) {
    Entry previous{nullptr, nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lk(mLock);
        for (auto it = mObjects.begin(); it != mObjects.end(); ++it) {
            if (it->first != objectID) continue;
            previous = it->second;
            mObjects.erase(it);
            break;
        }
        // Covers an unknown ID and an entry attached without a cleanup; the latter has already
        // been erased above.
        if (previous.func == nullptr) return;
    }
    previous.func(objectID, previous.object, previous.cleanupCookie);
}

BpHwBinder* BpHwBinder::remoteBinder() { return this; }

}  // namespace hardware
}  // namespace android
