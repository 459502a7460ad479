#pragma once

#include <android/hidl/base/1.0/IBase.h>

#pragma GCC visibility push(default)

namespace android {
namespace hidl {
namespace manager {
namespace V1_0 {

struct IServiceNotification : public ::android::hidl::base::V1_0::IBase {
    // "android.hidl.manager@1.0::IServiceNotification"
    static const char* descriptor;

    // A service of fqName was registered under name; preexisting when it was already there at
    // the time of the notification's registration.
    virtual ::android::hardware::Return<void> onRegistration(const ::android::hardware::hidl_string& fqName,
                                                             const ::android::hardware::hidl_string& name,
                                                             bool preexisting) = 0;

    ::android::hardware::Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    ::android::hardware::Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
};

}  // namespace V1_0
}  // namespace manager
}  // namespace hidl
}  // namespace android

#pragma GCC visibility pop
