/*
 * Supplies the default bodies of the interface's base methods, along with its cast and service
 * registration helpers. Work that depends on the interface type goes to details::Defaults,
 * instantiated once as Base, which gets its per-interface facts from the type argument. The calls
 * that need no such facts answer on the spot with Void(). None of the bodies keeps state or
 * requires an earlier call.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Fully qualified name with package and version. It identifies the interface between processes, so
// both sides must hold the same text.
const char* IWifiDisplaySessionVideoTrackCb::descriptor(
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrackCb");

using Base = details::Defaults<IWifiDisplaySessionVideoTrackCb>;

Return<void> IWifiDisplaySessionVideoTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
// The handle and the options are unnamed because nothing is written; an implementation with
// something to dump overrides this.
Return<void> IWifiDisplaySessionVideoTrackCb::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionVideoTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
Return<void> IWifiDisplaySessionVideoTrackCb::getHashChain(getHashChain_cb _hidl_cb) {
    return Base::getHashChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionVideoTrackCb::setHALInstrumentation() { return ::android::hardware::Void(); }
// The uint64_t cookie is dropped here, so Base sees the recipient alone.
Return<bool> IWifiDisplaySessionVideoTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
// Has no work to do: a successful return already shows the object can be reached.
Return<void> IWifiDisplaySessionVideoTrackCb::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionVideoTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return Base::getDebugInfo(_hidl_cb);
}
Return<void> IWifiDisplaySessionVideoTrackCb::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySessionVideoTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

// The bool is ignored, so both of its values give the same result.
Return<sp<IWifiDisplaySessionVideoTrackCb>> IWifiDisplaySessionVideoTrackCb::castFrom(
    const sp<IWifiDisplaySessionVideoTrackCb>& parent, bool) {
    return Base::castFrom(parent);
}

// Passes this object as the service to publish, whereas registerForNotifications below needs just
// a name and a listener.
status_t IWifiDisplaySessionVideoTrackCb::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

bool IWifiDisplaySessionVideoTrackCb::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
