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
    // Registers the service, a local object of the calling process, under name for every
    // interface of its chain, replacing earlier registrations; false if it cannot be (a proxy, no
    // stub for it, its stub served by another process). Registrations of an ended process are
    // dropped.
    virtual ::android::hardware::Return<bool> add(const ::android::hardware::hidl_string& name,
                                                  const sp<::android::hidl::base::V1_0::IBase>& service) = 0;
    // HWBINDER for a registration, PASSTHROUGH for a passthrough implementation available in the
    // calling process, EMPTY otherwise.
    virtual ::android::hardware::Return<Transport> getTransport(const ::android::hardware::hidl_string& fqName,
                                                                const ::android::hardware::hidl_string& name) = 0;
    // "fqName/name" of every registration.
    virtual ::android::hardware::Return<void> list(list_cb _hidl_cb) = 0;
    // Tells callback of every later registration under fqName and name (an empty name: any
    // name), and at once of the existing ones (preexisting). Notifications run as the process
    // that asked for them, on the registering thread; those of an ended process are skipped.
    // False for a null callback.
    virtual ::android::hardware::Return<bool> registerForNotifications(
        const ::android::hardware::hidl_string& fqName, const ::android::hardware::hidl_string& name,
        const sp<IServiceNotification>& callback) = 0;
    // False when callback was not registered for fqName and name.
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
