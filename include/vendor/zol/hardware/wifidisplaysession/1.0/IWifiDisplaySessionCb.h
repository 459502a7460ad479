#pragma once

#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceNotification.h>
#include <hidl/HidlSupport.h>
#include <hidl/Status.h>
#include <utils/RefBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::sp;
using ::android::hardware::hidl_array;
using ::android::hardware::hidl_death_recipient;
using ::android::hardware::Return;
using ::android::hidl::base::V1_0::DebugInfo;
using ::android::hidl::base::V1_0::IBase;

struct WFD_EXPORT IWifiDisplaySessionCb : public IBase {
    // "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionCb"
    static const char* descriptor;

    bool isRemote() const override { return false; }

    virtual Return<int32_t> notify(int64_t sessionId, const hidl_string& eventName,
                                   const hidl_vec<hidl_string>& eventParams) = 0;
    virtual Return<int32_t> notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId,
                                                    WFDMediaTrackType trackType) = 0;
    virtual Return<int32_t> notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) = 0;
    virtual Return<int32_t> notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) = 0;
    virtual Return<int32_t> notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType,
                                               uint8_t hidType) = 0;

    Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
    Return<void> getHashChain(getHashChain_cb _hidl_cb) override;
    Return<void> setHALInstrumentation() override;
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

    // The object itself; no check is made.
    static Return<sp<IWifiDisplaySessionCb>> castFrom(const sp<IWifiDisplaySessionCb>& parent, bool emitError = false);
    // Null for null; otherwise the object if it implements IWifiDisplaySessionCb (a new proxy for a remote one),
    // null if it does not. A failed check is a failed status only with emitError.
    static Return<sp<IWifiDisplaySessionCb>> castFrom(const sp<IBase>& parent, bool emitError = false);

    // The service registered under serviceName: a proxy for a remote one, the object itself for
    // one in this process; null when there is none. getService waits for a registration,
    // tryGetService does not. getStub asks for a passthrough implementation unwrapped.
    static sp<IWifiDisplaySessionCb> tryGetService(const std::string& serviceName = "default", bool getStub = false);
    static sp<IWifiDisplaySessionCb> tryGetService(const char serviceName[], bool getStub = false) {
        return tryGetService(std::string(serviceName), getStub);
    }
    static sp<IWifiDisplaySessionCb> getService(const std::string& serviceName = "default", bool getStub = false);
    static sp<IWifiDisplaySessionCb> getService(const char serviceName[], bool getStub = false) {
        return getService(std::string(serviceName), getStub);
    }
    static sp<IWifiDisplaySessionCb> tryGetService(bool getStub) { return tryGetService("default", getStub); }
    static sp<IWifiDisplaySessionCb> getService(bool getStub) { return getService("default", getStub); }

    // Publishes this object under serviceName; the platform's status.
    status_t registerAsService(const std::string& serviceName = "default");
    // Asks the service manager to tell notification about registrations of IWifiDisplaySessionCb under
    // serviceName. False without a service manager or when it refuses.
    static bool registerForNotifications(const std::string& serviceName,
                                         const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification);
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
