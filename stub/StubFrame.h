#pragma once

// What the stub classes share beyond dispatch: the binder-cache entry rule and the stub's own
// ping and getDebugInfo.

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/Status.h>
#include <hwbinder/Binder.h>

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
                                               const ::android::hidl::base::V1_0::IBase::getDebugInfo_cb& cb);

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
