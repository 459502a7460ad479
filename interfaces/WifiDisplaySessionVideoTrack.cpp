/*
 * Defines the descriptor, the default HIDL base calls and the static helpers of the video track
 * interface. Where a call depends on the interface, the body selects details::Defaults for this
 * type and passes the arguments on; otherwise it returns an empty success. The code holds no data
 * of its own apart from the descriptor.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrack.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

const char* IWifiDisplaySessionVideoTrack::descriptor(
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrack");

using Base = details::Defaults<IWifiDisplaySessionVideoTrack>;

Return<void> IWifiDisplaySessionVideoTrack::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionVideoTrack::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionVideoTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
// The method itself returns only a status; the hashes reach the caller as arguments of _hidl_cb.
Return<void> IWifiDisplaySessionVideoTrack::getHashChain(getHashChain_cb _hidl_cb) {
    return Base::getHashChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionVideoTrack::setHALInstrumentation() { return ::android::hardware::Void(); }
// The cookie is left unnamed and goes no further, so Base cannot tell two links of the same
// recipient apart by it.
Return<bool> IWifiDisplaySessionVideoTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
Return<void> IWifiDisplaySessionVideoTrack::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionVideoTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return Base::getDebugInfo(_hidl_cb);
}
Return<void> IWifiDisplaySessionVideoTrack::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySessionVideoTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

// Takes and returns the same interface type. The flag is ignored, so it cannot influence the
// outcome.
Return<sp<IWifiDisplaySessionVideoTrack>> IWifiDisplaySessionVideoTrack::castFrom(
    const sp<IWifiDisplaySessionVideoTrack>& parent, bool) {
    return Base::castFrom(parent);
}

status_t IWifiDisplaySessionVideoTrack::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

// Takes no object, unlike registerAsService: the name and the notification are all that Base
// receives.
bool IWifiDisplaySessionVideoTrack::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
