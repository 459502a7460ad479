#pragma once

// What the stub classes share beyond dispatch: the binder-cache entry rule and the stub's own
// ping and getDebugInfo.

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/Status.h>
#include <hwbinder/Binder.h>

#include "interfaces/Fatal.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

// Removes the implementation's binder-cache entry only while it still refers to this stub: a
// newer stub for the same implementation keeps its entry.
void forgetCachedStub(const ::android::hidl::base::V1_0::IBase* impl, ::android::hardware::BHwBinder* stub);

::android::hardware::Return<void> stubDebugInfo(const void* stub,
                                                const ::android::hidl::base::V1_0::IBase::getDebugInfo_cb& cb,
                                                const char* tag);

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

// The members that every stub class BnHw<N> defines alike: construction with the settings the
// implementation asks for, the binder-cache rule of destruction, dispatch over the handler table
// kHandlers (defined before the macro), and the stub's own ping and getDebugInfo.
#define WFD_STUB_FRAME(N)                                                                                       \
    BnHw##N::BnHw##N(const sp<I##N>& _hidl_impl)                                                                \
        : BnHwBase(details::requireImpl(_hidl_impl, details::InterfaceInfo<I##N>::logTag, "BnHw" #N),           \
                   details::kPackageWithVersion, "I" #N),                                                       \
          impl(_hidl_impl) {                                                                                    \
        const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);                               \
        mSchedPolicy = prio.sched_policy;                                                                       \
        mSchedPriority = prio.prio;                                                                             \
        setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));                                    \
    }                                                                                                           \
    BnHw##N::~BnHw##N() { details::forgetCachedStub(impl.get(), this); }                                        \
    ::android::status_t BnHw##N::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data, \
                                            ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,     \
                                            TransactCallback _hidl_cb) {                                        \
        return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags,             \
                                 std::move(_hidl_cb));                                                          \
    }                                                                                                           \
    Return<void> BnHw##N::ping() { return ::android::hardware::Void(); }                                        \
    Return<void> BnHw##N::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) {                                       \
        return details::stubDebugInfo(this, _hidl_cb, details::InterfaceInfo<I##N>::logTag);                    \
    }
