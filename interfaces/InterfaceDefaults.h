#pragma once

// What every interface class answers for the base-interface queries, and its service functions.
// An interface differs from another only in its descriptor and its digest.

#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceManager.h>
#include <hidl/HidlSupport.h>
#include <hidl/ServiceManagement.h>
#include <hidl/Status.h>
#include <utils/misc.h>

#include <cstdlib>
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

// Calls a query's callback once; an empty one ends the process.
template <typename Cb, typename... V>
Return<void> answer(const Cb& cb, V&&... values) {
    if (!cb) abort();
    cb(std::forward<V>(values)...);
    return ::android::hardware::Void();
}

template <typename I>
struct Defaults {
    static Return<void> interfaceChain(const IBase::interfaceChain_cb& cb) {
        return answer(cb, hidl_vec<hidl_string>{I::descriptor, IBase::descriptor});
    }
    static Return<void> interfaceDescriptor(const IBase::interfaceDescriptor_cb& cb) {
        return answer(cb, hidl_string(I::descriptor));
    }
    static Return<void> getHashChain(const IBase::getHashChain_cb& cb) {
        return answer(cb, hidl_vec<hidl_array<uint8_t, 32>>{InterfaceInfo<I>::hash(), IBase::hash()});
    }
    static Return<void> getDebugInfo(const IBase::getDebugInfo_cb& cb) {
        DebugInfo info;
        info.pid = -1;
        info.ptr = 0;
        info.arch = DebugInfo::Architecture::IS_64BIT;
        return answer(cb, info);
    }
    static Return<bool> linkToDeath(const sp<::android::hardware::hidl_death_recipient>& recipient) {
        return recipient != nullptr;
    }
    static Return<void> notifySyspropsChanged() {
        ::android::report_sysprop_change();
        return ::android::hardware::Void();
    }

    static Return<sp<I>> castFrom(const sp<I>& parent) { return parent; }

    static ::android::status_t registerAsService(I* self, const std::string& name) {
        sp<IBase> object(self);
        return ::android::hardware::details::registerAsServiceInternal(object, name);
    }

    static bool registerForNotifications(const std::string& name,
                                         const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
        sp<::android::hidl::manager::V1_0::IServiceManager> manager = ::android::hardware::defaultServiceManager();
        if (manager == nullptr) return false;
        Return<bool> registered = manager->registerForNotifications(I::descriptor, name, notification);
        return registered.isOk() && static_cast<bool>(registered);
    }
};

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
