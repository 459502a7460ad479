/*
 * Gives IWifiDisplaySession its descriptor, its base-interface answers and its service functions.
 * Most members only pass their arguments to Defaults, bound to this class by the alias Base; the
 * debug, instrumentation and ping members do nothing and report success.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Set from a literal during static initialisation, so it is valid even for code that runs in other
// files' initialisers. Both the chain query and the notification request send this text.
const char* IWifiDisplaySession::descriptor("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession");

using Base = details::Defaults<IWifiDisplaySession>;

Return<void> IWifiDisplaySession::interfaceChain(interfaceChain_cb _hidl_cb) { return Base::interfaceChain(_hidl_cb); }
// Writes nothing to the handle and ignores the options, yet returns success.
Return<void> IWifiDisplaySession::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySession::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
Return<void> IWifiDisplaySession::getHashChain(getHashChain_cb _hidl_cb) { return Base::getHashChain(_hidl_cb); }
Return<void> IWifiDisplaySession::setHALInstrumentation() { return ::android::hardware::Void(); }
// The cookie is dropped, since no death notice will ever be delivered from here.
Return<bool> IWifiDisplaySession::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
Return<void> IWifiDisplaySession::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySession::getDebugInfo(getDebugInfo_cb _hidl_cb) { return Base::getDebugInfo(_hidl_cb); }
Return<void> IWifiDisplaySession::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySession::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

Return<sp<IWifiDisplaySession>> IWifiDisplaySession::castFrom(const sp<IWifiDisplaySession>& parent, bool) {
    return Base::castFrom(parent);
}

// Passes a raw this, so call it on an object already owned by an sp, not from its constructor.
status_t IWifiDisplaySession::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

bool IWifiDisplaySession::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
