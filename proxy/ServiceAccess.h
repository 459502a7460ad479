#pragma once

// getService, tryGetService and castFrom from the base interface, for every interface.

#include <hidl/HidlBinderSupport.h>
#include <hidl/ServiceManagement.h>
#include <hidl/Status.h>

#include <string>

#include "interfaces/MethodTable.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

// A new proxy for every remote object: each has its own death links.
template <typename I>
sp<I> newProxy(::android::hidl::base::V1_0::IBase* remote) {
    return new typename InterfaceInfo<I>::Proxy(::android::hardware::getOrCreateCachedBinder(remote));
}

template <typename I>
::android::hardware::Return<sp<I>> castFromBase(const sp<::android::hidl::base::V1_0::IBase>& parent, bool emitError) {
    const sp<::android::hidl::base::V1_0::IBase> object = parent;
    if (object == nullptr) return sp<I>();
    ::android::hardware::Return<bool> check =
        ::android::hardware::details::canCastInterface(object.get(), I::descriptor, emitError);
    if (!check.isOk()) {
        if (emitError) return ::android::hardware::Return<sp<I>>(::android::hardware::details::statusOf(check));
        return sp<I>();
    }
    if (!static_cast<bool>(check)) return sp<I>();
    if (object->isRemote()) return newProxy<I>(object.get());
    return sp<I>(static_cast<I*>(object.get()));
}

template <typename I>
sp<I> getServiceOf(const std::string& name, bool retry, bool getStub) {
    const sp<::android::hidl::base::V1_0::IBase> object =
        ::android::hardware::details::getRawServiceInternal(I::descriptor, name, retry, getStub);
    if (object == nullptr) return nullptr;
    // The look-up answers only with objects registered under this descriptor.
    if (object->isRemote()) return newProxy<I>(object.get());
    return castFromBase<I>(object, false);
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
