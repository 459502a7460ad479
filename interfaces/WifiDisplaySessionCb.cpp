/*
 * Holds the descriptor and the default HIDL base calls of IWifiDisplaySessionCb, the session's
 * callback interface. Each body either returns success directly or hands over to details::Defaults
 * for this type, and the method table header is included first so that its InterfaceInfo
 * specialisation is visible to that template. No state is kept between calls.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionCbMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

const char* IWifiDisplaySessionCb::descriptor("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionCb");

using Base = details::Defaults<IWifiDisplaySessionCb>;

// HIDL runs _hidl_cb before the call returns, so a caller may capture its own locals by reference
// and read the result straight afterwards.
Return<void> IWifiDisplaySessionCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionCb::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
Return<void> IWifiDisplaySessionCb::getHashChain(getHashChain_cb _hidl_cb) { return Base::getHashChain(_hidl_cb); }
Return<void> IWifiDisplaySessionCb::setHALInstrumentation() { return ::android::hardware::Void(); }
Return<bool> IWifiDisplaySessionCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
// An empty success is the whole answer: for a remote object, the caller learns from the returned
// status whether the call got through.
Return<void> IWifiDisplaySessionCb::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionCb::getDebugInfo(getDebugInfo_cb _hidl_cb) { return Base::getDebugInfo(_hidl_cb); }
Return<void> IWifiDisplaySessionCb::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySessionCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

Return<sp<IWifiDisplaySessionCb>> IWifiDisplaySessionCb::castFrom(const sp<IWifiDisplaySessionCb>& parent, bool) {
    return Base::castFrom(parent);
}

// Passes this object itself for registration under serviceName. Failure comes back as a status_t,
// so callers have to check the value.
status_t IWifiDisplaySessionCb::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

bool IWifiDisplaySessionCb::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
