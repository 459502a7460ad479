#pragma once

#include <android/hidl/base/1.0/IBase.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {
namespace details {

// The passthrough wrapper of a local object, made through the passthrough-constructor map under
// the object's descriptor; a null or remote object comes back as it is. Null when no wrapper can
// be made.
sp<::android::hidl::base::V1_0::IBase> wrapPassthroughInternal(sp<::android::hidl::base::V1_0::IBase> iface);

template <typename IType>
sp<IType> wrapPassthrough(sp<IType> iface) {
    return static_cast<IType*>(wrapPassthroughInternal(iface).get());
}

}  // namespace details
}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
