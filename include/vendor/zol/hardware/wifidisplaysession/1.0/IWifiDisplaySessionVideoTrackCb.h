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

struct WFD_EXPORT IWifiDisplaySessionVideoTrackCb : public IBase {
    // "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrackCb"
    static const char* descriptor;

    bool isRemote() const override { return false; }

    virtual Return<int32_t> setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) = 0;
    virtual Return<int32_t> trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) = 0;
    virtual Return<int32_t> trackPause(int64_t mediaTrackId) = 0;
    virtual Return<int32_t> trackResume(int64_t mediaTrackId) = 0;
    virtual Return<int32_t> trackStart(int64_t mediaTrackId) = 0;
    virtual Return<int32_t> trackStop(int64_t mediaTrackId) = 0;
    virtual Return<int32_t> resetFrameSkip(int64_t mediaTrackId) = 0;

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
    static Return<sp<IWifiDisplaySessionVideoTrackCb>> castFrom(const sp<IWifiDisplaySessionVideoTrackCb>& parent,
                                                                bool emitError = false);
    // Null for null; otherwise the object if it implements IWifiDisplaySessionVideoTrackCb (a new proxy for a remote
    // one), null if it does not. A failed check is a failed status only with emitError.
    static Return<sp<IWifiDisplaySessionVideoTrackCb>> castFrom(const sp<IBase>& parent, bool emitError = false);

    // The service registered under serviceName: a proxy for a remote one, the object itself for
    // one in this process; null when there is none. getService waits for a registration,
    // tryGetService does not. getStub asks for a passthrough implementation unwrapped.
    static sp<IWifiDisplaySessionVideoTrackCb> tryGetService(const std::string& serviceName = "default",
                                                             bool getStub = false);
    static sp<IWifiDisplaySessionVideoTrackCb> tryGetService(const char serviceName[], bool getStub = false) {
        return tryGetService(std::string(serviceName), getStub);
    }
    static sp<IWifiDisplaySessionVideoTrackCb> getService(const std::string& serviceName = "default",
                                                          bool getStub = false);
    static sp<IWifiDisplaySessionVideoTrackCb> getService(const char serviceName[], bool getStub = false) {
        return getService(std::string(serviceName), getStub);
    }
    static sp<IWifiDisplaySessionVideoTrackCb> tryGetService(bool getStub) { return tryGetService("default", getStub); }
    static sp<IWifiDisplaySessionVideoTrackCb> getService(bool getStub) { return getService("default", getStub); }

    // Publishes this object under serviceName; the platform's status.
    status_t registerAsService(const std::string& serviceName = "default");
    // Asks the service manager to tell notification about registrations of IWifiDisplaySessionVideoTrackCb under
    // serviceName. False without a service manager or when it refuses.
    static bool registerForNotifications(const std::string& serviceName,
                                         const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification);
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
