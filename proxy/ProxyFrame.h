#pragma once

// The death links of a proxy, the same for every proxy class.

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlBinderSupport.h>
#include <hwbinder/IBinder.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using DeathLinks = std::vector<::android::sp<::android::hardware::hidl_binder_death_recipient>>;

// Appends a new link and asks the binder to make it; the entry stays when the binder refuses.
::android::hardware::Return<bool> linkDeath(std::mutex& mutex, DeathLinks& links, ::android::hardware::IBinder* remote,
                                            ::android::hidl::base::V1_0::IBase* proxy,
                                            const ::android::sp<::android::hardware::hidl_death_recipient>& recipient,
                                            uint64_t cookie);
// Removes the most recent link of the recipient (a null recipient matches a link made with null).
::android::hardware::Return<bool> unlinkDeath(
    std::mutex& mutex, DeathLinks& links, ::android::hardware::IBinder* remote,
    const ::android::sp<::android::hardware::hidl_death_recipient>& recipient);
void clearDeathLinks(std::mutex& mutex, DeathLinks& links);
// At destruction: releases whatever links are left, the most recent first, without a lock.
void releaseDeathLinks(DeathLinks& links) noexcept;

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

// The members that every proxy class BpHw<N> defines alike: construction, the base operations
// carried to the remote object, the death links, and the interface's service access.
#define WFD_PROXY_FRAME(N)                                                                                 \
    BpHw##N::BpHw##N(const sp<::android::hardware::IBinder>& _hidl_impl)                                   \
        : BpInterface<I##N>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "I" #N) {}         \
    BpHw##N::~BpHw##N() { details::releaseDeathLinks(deathLinks); }                                        \
    bool BpHw##N::isRemote() const { return true; }                                                        \
    Return<void> BpHw##N::interfaceChain(interfaceChain_cb _hidl_cb) {                                     \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb);          \
    }                                                                                                      \
    Return<void> BpHw##N::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {             \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_debug(this, this, fd, options);                \
    }                                                                                                      \
    Return<void> BpHw##N::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {                           \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);     \
    }                                                                                                      \
    Return<void> BpHw##N::getHashChain(getHashChain_cb _hidl_cb) {                                         \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_getHashChain(this, this, _hidl_cb);            \
    }                                                                                                      \
    Return<void> BpHw##N::setHALInstrumentation() {                                                        \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_setHALInstrumentation(this, this);             \
    }                                                                                                      \
    Return<void> BpHw##N::ping() { return ::android::hidl::base::V1_0::BpHwBase::_hidl_ping(this, this); } \
    Return<void> BpHw##N::getDebugInfo(getDebugInfo_cb _hidl_cb) {                                         \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb);            \
    }                                                                                                      \
    Return<void> BpHw##N::notifySyspropsChanged() {                                                        \
        return ::android::hidl::base::V1_0::BpHwBase::_hidl_notifySyspropsChanged(this, this);             \
    }                                                                                                      \
    Return<bool> BpHw##N::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {        \
        return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);         \
    }                                                                                                      \
    Return<bool> BpHw##N::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {                       \
        return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);                     \
    }                                                                                                      \
    void BpHw##N::onLastStrongRef(const void* id) {                                                        \
        details::clearDeathLinks(deathLinksMutex, deathLinks);                                             \
        BpHwRefBase::onLastStrongRef(id);                                                                  \
    }                                                                                                      \
    Return<sp<I##N>> I##N::castFrom(const sp<IBase>& parent, bool emitError) {                             \
        return details::castFromBase<I##N>(parent, emitError);                                             \
    }                                                                                                      \
    sp<I##N> I##N::getService(const std::string& serviceName, bool getStub) {                              \
        return details::getServiceOf<I##N>(serviceName, true, getStub);                                    \
    }                                                                                                      \
    sp<I##N> I##N::tryGetService(const std::string& serviceName, bool getStub) {                           \
        return details::getServiceOf<I##N>(serviceName, false, getStub);                                   \
    }
