#include <hidl/HidlBinderSupport.h>
#include <hidl/Static.h>
#include <host/Seams.h>
#include <hwbinder/Binder.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace android {
namespace hardware {

using ::android::hidl::base::V1_0::IBase;

hidl_binder_death_recipient::hidl_binder_death_recipient(const sp<hidl_death_recipient>& recipient, uint64_t cookie,
                                                         const sp<IBase>& base)
    : mRecipient(recipient), mCookie(cookie), mBase(base) {}

hidl_binder_death_recipient::~hidl_binder_death_recipient() { host::deathAdapterReleased(mRecipient.unsafe_get()); }

void hidl_binder_death_recipient::binderDied(const wp<IBinder>& /*who*/) {
    sp<hidl_death_recipient> recipient = mRecipient.promote();
    if (recipient != nullptr) recipient->serviceDied(mCookie, mBase);
}

wp<hidl_death_recipient> hidl_binder_death_recipient::getRecipient() { return mRecipient; }

namespace {

// The descriptor of a local object, asked of the object itself; empty if it does not answer.
std::string localDescriptor(IBase* iface) {
    std::string descriptor;
    Return<void> ret = iface->interfaceDescriptor([&](const hidl_string& d) { descriptor = d; });
    if (!ret.isOk()) descriptor.clear();
    return descriptor;
}

}  // namespace

sp<IBinder> getOrCreateCachedBinder(IBase* ifacePtr) {
    host::Seams& s = host::seams();
    s.binderCacheCalls.fetch_add(1, std::memory_order_relaxed);
    if (ifacePtr == nullptr) return nullptr;
    if (s.binderCacheAnswersNull.load(std::memory_order_relaxed)) return nullptr;

    if (ifacePtr->isRemote()) {
        auto* proxy = dynamic_cast<BpHwRefBase*>(ifacePtr);
        return proxy != nullptr ? sp<IBinder>(proxy->remote()) : nullptr;
    }

    auto cachedStub = [ifacePtr]() -> sp<IBinder> {
        const wp<BHwBinder>* cached = details::gBnMap.getLocked(ifacePtr);
        return cached != nullptr ? sp<IBinder>(cached->promote()) : nullptr;
    };
    {
        auto guard = details::gBnMap.lock();
        if (sp<IBinder> stub = cachedStub()) return stub;
    }

    // The object is asked for its descriptor outside the cache's lock: it may run code of its
    // own (a passthrough wrapper reports to instrumentation callbacks).
    const std::string descriptor = localDescriptor(ifacePtr);
    std::function<sp<IBinder>(void*)> factory;
    {
        auto& map = details::getBnConstructorMap();
        auto mapGuard = map.lock();
        if (const auto* f = map.getLocked(descriptor)) factory = *f;
    }
    if (!factory) return nullptr;

    // Creation and entry under one lock, so that an object never gets two live stubs. A stub's
    // destructor takes the same lock; none can die here: the one made is returned, and a
    // promoted one is held by the caller.
    auto guard = details::gBnMap.lock();
    if (sp<IBinder> stub = cachedStub()) return stub;
    sp<IBinder> binder = factory(static_cast<void*>(ifacePtr));
    BHwBinder* local = binder != nullptr ? binder->localBinder() : nullptr;
    if (local != nullptr) details::gBnMap.setLocked(static_cast<const IBase*>(ifacePtr), wp<BHwBinder>(local));
    return binder;
}

namespace details {

Return<bool> canCastInterface(IBase* interface, const char* castTo, bool emitError) {
    host::Seams& s = host::seams();
    s.canCastInterfaceCalls.fetch_add(1, std::memory_order_relaxed);
    if (interface == nullptr || castTo == nullptr) return false;
    const int32_t injected = s.canCastInterfaceFails.load(std::memory_order_relaxed);
    if (injected != OK) return Status::fromStatusT(injected);
    if (std::strcmp(castTo, IBase::descriptor) == 0) return true;

    bool found = false;
    Return<void> ret = interface->interfaceChain([&](const hidl_vec<hidl_string>& chain) {
        for (const hidl_string& d : chain) {
            if (d == castTo) {
                found = true;
                break;
            }
        }
    });
    if (!ret.isOk()) {
        const Status& status = statusOf(ret);
        if (emitError) {
            std::fprintf(stderr, "canCastInterface: could not ask the interface chain for %s: %s\n", castTo,
                         status.description().c_str());
        }
        return status;
    }
    return found;
}

}  // namespace details
}  // namespace hardware
}  // namespace android
