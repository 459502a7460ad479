#pragma once

// What every interface class answers for the base-interface queries, and its service functions.
// An interface differs from another only in its descriptor and its digest.

#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceManager.h>
#include <hidl/HidlSupport.h>
#include <hidl/ServiceManagement.h>
#include <hidl/Status.h>
#include <log/log.h>
#include <utils/misc.h>

#include <string>
#include <utility>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

using ::android::sp;
using ::android::hardware::hidl_array;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hidl::base::V1_0::DebugInfo;
using ::android::hidl::base::V1_0::IBase;

template <typename I>
struct Defaults {
    static Return<void> interfaceChain(const IBase::interfaceChain_cb& cb) {
        return answer(cb, "interfaceChain", hidl_vec<hidl_string>{I::descriptor, IBase::descriptor});
    }
    static Return<void> interfaceDescriptor(const IBase::interfaceDescriptor_cb& cb) {
        return answer(cb, "interfaceDescriptor", hidl_string(I::descriptor));
    }
    static Return<void> getHashChain(const IBase::getHashChain_cb& cb) {
        return answer(cb, "getHashChain", hidl_vec<hidl_array<uint8_t, 32>>{InterfaceInfo<I>::hash(), IBase::hash()});
    }
    static Return<void> getDebugInfo(const IBase::getDebugInfo_cb& cb) {
        DebugInfo info;
        info.pid = -1;
        info.ptr = 0;
        info.arch = DebugInfo::Architecture::IS_64BIT;
        return answer(cb, "getDebugInfo", info);
    }
    static Return<bool> linkToDeath(const sp<::android::hardware::hidl_death_recipient>& recipient) {
        return recipient != nullptr;
    }
    static Return<void> notifySyspropsChanged() {
        ::android::report_sysprop_change();
        return ::android::hardware::Void();
    }

    // The type is already the wanted one, so no check of the chain is needed. A null pointer comes
    // back as null, and otherwise the result shares ownership of the same object.
    static Return<sp<I>> castFrom(const sp<I>& parent) { return parent; }

    static ::android::status_t registerAsService(I* self, const std::string& name) {
        // Makes a strong reference from the raw pointer, so the object must be on the heap and
        // should already be held by an sp. If this were the only reference and registration kept
        // none, the object would be destroyed when this function returns.
        sp<IBase> object(self);
        return ::android::hardware::details::registerAsServiceInternal(object, name);
    }

    // Calls a query's callback once; an empty one ends the process.
    template <typename Cb, typename V>
    static Return<void> answer(const Cb& cb, const char* method, const V& value) noexcept {
        if (!cb) {
            __android_log_assert(nullptr, InterfaceInfo<I>::logTag, "%s::%s: _hidl_cb is empty, but must be callable.",
                                 InterfaceInfo<I>::name, method);
        }
        cb(value);
        return ::android::hardware::Void();
    }

    static bool registerForNotifications(const std::string& name,
                                         const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
        sp<::android::hidl::manager::V1_0::IServiceManager> manager = ::android::hardware::defaultServiceManager();
        // Without a service manager there is nobody to ask, so the result is the same false as for
        // a refused request.
        if (manager == nullptr) return false;
        Return<bool> registered = manager->registerForNotifications(I::descriptor, name, notification);
        // isOk() must come first: converting a failed Return to bool ends the process. A transport
        // error thus gives false without touching the value, while a completed call gives the
        // manager's own reply. Callers can't tell the two kinds of false apart.
        return registered.isOk() && static_cast<bool>(registered);
    }
};

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

// The members that every interface class I<N> defines alike: its descriptor, the base-interface
// answers, the cast from its own type and its two service functions.
#define WFD_INTERFACE(N)                                                                                               \
    const char* I##N::descriptor("vendor.zol.hardware.wifidisplaysession@1.0::I" #N);                                  \
    Return<void> I##N::interfaceChain(interfaceChain_cb _hidl_cb) {                                                    \
        return details::Defaults<I##N>::interfaceChain(_hidl_cb);                                                      \
    }                                                                                                                  \
    Return<void> I##N::debug(const hidl_handle&, const hidl_vec<hidl_string>&) { return ::android::hardware::Void(); } \
    Return<void> I##N::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {                                          \
        return details::Defaults<I##N>::interfaceDescriptor(_hidl_cb);                                                 \
    }                                                                                                                  \
    Return<void> I##N::getHashChain(getHashChain_cb _hidl_cb) {                                                        \
        return details::Defaults<I##N>::getHashChain(_hidl_cb);                                                        \
    }                                                                                                                  \
    Return<void> I##N::setHALInstrumentation() { return ::android::hardware::Void(); }                                 \
    Return<bool> I##N::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {                              \
        return details::Defaults<I##N>::linkToDeath(recipient);                                                        \
    }                                                                                                                  \
    Return<void> I##N::ping() { return ::android::hardware::Void(); }                                                  \
    Return<void> I##N::getDebugInfo(getDebugInfo_cb _hidl_cb) {                                                        \
        return details::Defaults<I##N>::getDebugInfo(_hidl_cb);                                                        \
    }                                                                                                                  \
    Return<void> I##N::notifySyspropsChanged() { return details::Defaults<I##N>::notifySyspropsChanged(); }            \
    Return<bool> I##N::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {                                      \
        return details::Defaults<I##N>::linkToDeath(recipient);                                                        \
    }                                                                                                                  \
    Return<sp<I##N>> I##N::castFrom(const sp<I##N>& parent, bool) {                                                    \
        return details::Defaults<I##N>::castFrom(parent);                                                              \
    }                                                                                                                  \
    status_t I##N::registerAsService(const std::string& serviceName) {                                                 \
        return details::Defaults<I##N>::registerAsService(this, serviceName);                                          \
    }                                                                                                                  \
    bool I##N::registerForNotifications(const std::string& serviceName,                                                \
                                        const sp<::android::hidl::manager::V1_0::IServiceNotification>& n) {           \
        return details::Defaults<I##N>::registerForNotifications(serviceName, n);                                      \
    }
