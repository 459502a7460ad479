/*
 * Implements the HIDL base calls and static helpers of the image track callback interface by
 * forwarding them to details::Defaults, with the interface type as the template argument. Debug,
 * ping and setHALInstrumentation need no facts about the interface and answer with an empty
 * success. An implementation inherits these defaults and overrides just those it wants to change.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrackCb.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// This defines a static data member, not a function; the parentheses hold its initial value. The
// text must stay in step with the package name, the version and the interface name.
const char* IWifiDisplaySessionImageTrackCb::descriptor(
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionImageTrackCb");

using Base = details::Defaults<IWifiDisplaySessionImageTrackCb>;

Return<void> IWifiDisplaySessionImageTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
// Handle and options are ignored, so a dump request succeeds with empty output unless an
// implementation overrides this.
Return<void> IWifiDisplaySessionImageTrackCb::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionImageTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
Return<void> IWifiDisplaySessionImageTrackCb::getHashChain(getHashChain_cb _hidl_cb) {
    return Base::getHashChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionImageTrackCb::setHALInstrumentation() { return ::android::hardware::Void(); }
Return<bool> IWifiDisplaySessionImageTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
Return<void> IWifiDisplaySessionImageTrackCb::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionImageTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return Base::getDebugInfo(_hidl_cb);
}
Return<void> IWifiDisplaySessionImageTrackCb::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySessionImageTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

Return<sp<IWifiDisplaySessionImageTrackCb>> IWifiDisplaySessionImageTrackCb::castFrom(
    const sp<IWifiDisplaySessionImageTrackCb>& parent, bool) {
    return Base::castFrom(parent);
}

// Forwards the raw this pointer, so the object should already be owned by an sp before it is
// registered.
status_t IWifiDisplaySessionImageTrackCb::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

bool IWifiDisplaySessionImageTrackCb::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
