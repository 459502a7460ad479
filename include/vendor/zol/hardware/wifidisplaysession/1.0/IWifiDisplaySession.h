/*
 * Defines the contract for controlling display sessions, shared by implementations, the in-process
 * wrapper and remote proxies. A client obtains an object through getService or tryGetService,
 * calls createSession with a callback object, and passes the session id it receives to the other
 * session methods. Each result has two layers: Return carries the transport status, while an
 * int32_t value or a callback argument carries the operation's own status. A server derives from
 * the struct, implements the pure virtual methods and publishes itself with registerAsService.
 */
#pragma once

#include <android/hidl/base/1.0/IBase.h>
#include <android/hidl/manager/1.0/IServiceNotification.h>
#include <hidl/HidlSupport.h>
#include <hidl/Status.h>
#include <utils/RefBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>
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

// The order of the virtual methods fixes the vtable layout. Inserting or moving one breaks
// passthrough implementations and callers built against the earlier header until they are rebuilt.
struct WFD_EXPORT IWifiDisplaySession : public IBase {
    // "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession"
    static const char* descriptor;

    // Holds for implementations and also for BsWifiDisplaySession, which does not override it; a
    // proxy has to.
    bool isRemote() const override { return false; }

    using createSession_cb = std::function<void(int32_t status, int64_t sessionId)>;
    // The new session id arrives only through _hidl_cb, next to a status to check first. An
    // implementation has to call _hidl_cb exactly once before returning, as HIDL requires for
    // synchronous callbacks.
    virtual Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId,
                                       const deviceInfo& localDevice, const deviceInfo& peerDevice,
                                       createSession_cb _hidl_cb) = 0;
    virtual Return<int32_t> start(int64_t sessionId) = 0;
    virtual Return<int32_t> stop(int64_t sessionId) = 0;
    virtual Return<int32_t> play(int64_t sessionId) = 0;
    virtual Return<int32_t> pause(int64_t sessionId) = 0;
    virtual Return<int32_t> standby(int64_t sessionId) = 0;
    virtual Return<int32_t> teardown(int64_t sessionId, bool isTriggered) = 0;
    virtual Return<int32_t> setRtpTransportType(int64_t sessionId, int32_t transportType) = 0;
    virtual Return<int32_t> queryTCPSupport(int64_t sessionId) = 0;
    virtual Return<int32_t> setDecoderLatencyValue(int64_t sessionId, int32_t latency) = 0;
    // Command type and value are plain integers, so the compiler accepts any pair; an
    // implementation has to check them itself.
    virtual Return<int32_t> tcpPlaybackControlCmd(int64_t sessionId, int32_t cmdType, int32_t cmdValue) = 0;
    virtual Return<int32_t> negotiateRtpTransportType(int64_t sessionId, int32_t transportType, int32_t bufferLenMs,
                                                      int32_t portNum) = 0;
    // Takes an enum type, unlike tcpPlaybackControlCmd, so a bare integer needs a cast if the enum
    // is scoped, as HIDL enums are.
    virtual Return<int32_t> executeRuntimeCmd(int64_t sessionId, WFDRuntimeCommands cmd) = 0;
    using getConfigItems_cb = std::function<void(int32_t status, const hidl_vec<hidl_string>& configItems)>;
    virtual Return<void> getConfigItems(int64_t sessionId, getConfigItems_cb _hidl_cb) = 0;
    virtual Return<int32_t> enableUIBCSession(int64_t sessionId, int32_t param) = 0;
    virtual Return<int32_t> disableUIBCSession(int64_t sessionId, int32_t param) = 0;
    virtual Return<int32_t> setUIBCSession(int64_t sessionId, int32_t param) = 0;
    virtual Return<int32_t> startUIBCDataPath(int64_t sessionId) = 0;
    virtual Return<int32_t> stopUIBCDataPath(int64_t sessionId) = 0;
    virtual Return<int32_t> setAVMode(int64_t sessionId, int32_t mode) = 0;
    // Ends with the same three arguments as setSessionResolution: formatType, value and resParams.
    // The vector brings its own length and may be empty, so check its size before indexing.
    virtual Return<int32_t> sendAvFormatChange(int64_t sessionId, int32_t codec, int32_t profile, int32_t level,
                                               int32_t formatType, uint64_t value,
                                               const hidl_vec<int32_t>& resParams) = 0;
    virtual Return<int32_t> setBitrateValue(int64_t sessionId, int32_t bitrate) = 0;
    virtual Return<int32_t> setSessionResolution(int64_t sessionId, int32_t formatType, uint64_t value,
                                                 const hidl_vec<int32_t>& resParams) = 0;
    using getSessionResolution_cb = std::function<void(int32_t status, int32_t width, int32_t height)>;
    // Width and height are both int32_t and follow the status: a callback receiving (0, 1280, 720)
    // has status 0, width 1280 and height 720.
    virtual Return<void> getSessionResolution(int64_t sessionId, getSessionResolution_cb _hidl_cb) = 0;
    using getCommonResolutionBitmap_cb = std::function<void(int32_t status, const hidl_vec<uint64_t>& bitmap)>;
    // Has the same callback signature as getNegotiatedResolutionBitmap, so one lambda fits both
    // and the compiler won't notice if the two calls are mixed up.
    virtual Return<void> getCommonResolutionBitmap(int64_t sessionId, getCommonResolutionBitmap_cb _hidl_cb) = 0;
    using getNegotiatedResolutionBitmap_cb = std::function<void(int32_t status, const hidl_vec<uint64_t>& bitmap)>;
    virtual Return<void> getNegotiatedResolutionBitmap(int64_t sessionId,
                                                       getNegotiatedResolutionBitmap_cb _hidl_cb) = 0;
    virtual Return<int32_t> sendIDRRequest(int64_t sessionId) = 0;
    // The s in session is lower case. An implementation that spells it destroySession leaves this
    // one pure virtual; marking it override turns that slip into a direct compile error.
    virtual Return<int32_t> destroysession(int64_t sessionId) = 0;

    // From here on the methods are not pure: IBase's calls get a default body for this interface,
    // so an implementation need only write the session methods above.
    Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
    Return<void> getHashChain(getHashChain_cb _hidl_cb) override;
    Return<void> setHALInstrumentation() override;
    // Keep your own strong reference to the recipient, as it is also the key for unlinkToDeath.
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

    // The object itself; no check is made.
    static Return<sp<IWifiDisplaySession>> castFrom(const sp<IWifiDisplaySession>& parent, bool emitError = false);
    // Null for null; otherwise the object if it implements IWifiDisplaySession (a new proxy for a remote one),
    // null if it does not. A failed check is a failed status only with emitError.
    static Return<sp<IWifiDisplaySession>> castFrom(const sp<IBase>& parent, bool emitError = false);

    // The service registered under serviceName: a proxy for a remote one, the object itself for
    // one in this process; null when there is none. getService waits for a registration,
    // tryGetService does not. getStub asks for a passthrough implementation unwrapped.
    static sp<IWifiDisplaySession> tryGetService(const std::string& serviceName = "default", bool getStub = false);
    // Needed for string literals: without this overload, tryGetService("wfd") would pick the bool
    // one, since pointer to bool is a built-in conversion and beats the one to std::string. It
    // would then look up "default" with getStub true.
    static sp<IWifiDisplaySession> tryGetService(const char serviceName[], bool getStub = false) {
        // Building the std::string selects the overload above instead of recursing here;
        // serviceName must not be null, as std::string can't be built from a null pointer.
        return tryGetService(std::string(serviceName), getStub);
    }
    static sp<IWifiDisplaySession> getService(const std::string& serviceName = "default", bool getStub = false);
    // Guards against the same pointer to bool conversion as in tryGetService.
    static sp<IWifiDisplaySession> getService(const char serviceName[], bool getStub = false) {
        return getService(std::string(serviceName), getStub);
    }
    // The bool has no default value, so a call with no arguments stays unambiguous and goes to the
    // std::string overload. For example, tryGetService(true) becomes tryGetService("default",
    // true).
    static sp<IWifiDisplaySession> tryGetService(bool getStub) { return tryGetService("default", getStub); }
    // Can block like the other getService forms, as it only fills in the name "default".
    static sp<IWifiDisplaySession> getService(bool getStub) { return getService("default", getStub); }

    // Publishes this object under serviceName; the platform's status.
    status_t registerAsService(const std::string& serviceName = "default");
    // Asks the service manager to tell notification about registrations of IWifiDisplaySession under
    // serviceName. False without a service manager or when it refuses.
    static bool registerForNotifications(const std::string& serviceName,
                                         const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification);
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
