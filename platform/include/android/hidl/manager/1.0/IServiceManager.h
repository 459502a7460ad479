#pragma once

#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceNotification.h>

#pragma GCC visibility push(default)

namespace android {
namespace hidl {
namespace manager {
namespace V1_0 {

// The registry of binderized services: binders by interface descriptor and instance name.
struct IServiceManager : public ::android::hidl::base::V1_0::IBase {
    enum class Transport : uint8_t {
        EMPTY = 0,
        HWBINDER = 1,
        PASSTHROUGH = 2,
    };

    using list_cb = std::function<void(const ::android::hardware::hidl_vec<::android::hardware::hidl_string>& fqInstanceNames)>;

    // "android.hidl.manager@1.0::IServiceManager"
    static const char* descriptor;

    // The service registered under fqName and name, for the calling process (a proxy for another
    // process's object, the object itself for its own), or null.
    virtual ::android::hardware::Return<sp<::android::hidl::base::V1_0::IBase>> get(
        const ::android::hardware::hidl_string& fqName, const ::android::hardware::hidl_string& name) = 0;
    // Registers the service under name for every interface of its chain.
    virtual ::android::hardware::Return<bool> add(const ::android::hardware::hidl_string& name,
                                                  const sp<::android::hidl::base::V1_0::IBase>& service) = 0;
    virtual ::android::hardware::Return<Transport> getTransport(const ::android::hardware::hidl_string& fqName,
                                                                const ::android::hardware::hidl_string& name) = 0;
    // "fqName/name" of every registration.
    virtual ::android::hardware::Return<void> list(list_cb _hidl_cb) = 0;
    virtual ::android::hardware::Return<bool> registerForNotifications(
        const ::android::hardware::hidl_string& fqName, const ::android::hardware::hidl_string& name,
        const sp<IServiceNotification>& callback) = 0;
    virtual ::android::hardware::Return<bool> unregisterForNotifications(
        const ::android::hardware::hidl_string& fqName, const ::android::hardware::hidl_string& name,
        const sp<IServiceNotification>& callback) = 0;

    ::android::hardware::Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    ::android::hardware::Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
};

}  // namespace V1_0
}  // namespace manager
}  // namespace hidl
}  // namespace android

#pragma GCC visibility pop
