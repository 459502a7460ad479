/*
 * Gives IWifiDisplaySessionAudioTrackCb its descriptor string and the default bodies of the calls
 * HIDL expects of every interface. Calls that need facts about the interface go to
 * details::Defaults, instantiated for this type, while debug, setHALInstrumentation and ping
 * report success at once. Nothing is stored here, so these calls need no setup or order among
 * themselves.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// A pointer to a string literal is set at load time, so other static initialisers can already read
// it. Clients and servers must agree on this exact text, package version included.
const char* IWifiDisplaySessionAudioTrackCb::descriptor(
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionAudioTrackCb");

using Base = details::Defaults<IWifiDisplaySessionAudioTrackCb>;

Return<void> IWifiDisplaySessionAudioTrackCb::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
// Both parameters are unnamed because they are ignored: nothing is written to the handle, yet the
// caller gets a success status. An implementation that wants dump output overrides this.
Return<void> IWifiDisplaySessionAudioTrackCb::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionAudioTrackCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
Return<void> IWifiDisplaySessionAudioTrackCb::getHashChain(getHashChain_cb _hidl_cb) {
    return Base::getHashChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionAudioTrackCb::setHALInstrumentation() { return ::android::hardware::Void(); }
// The unnamed uint64_t is the cookie; it stops here and only the recipient is passed on.
Return<bool> IWifiDisplaySessionAudioTrackCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
Return<void> IWifiDisplaySessionAudioTrackCb::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionAudioTrackCb::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return Base::getDebugInfo(_hidl_cb);
}
Return<void> IWifiDisplaySessionAudioTrackCb::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySessionAudioTrackCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

Return<sp<IWifiDisplaySessionAudioTrackCb>> IWifiDisplaySessionAudioTrackCb::castFrom(
    const sp<IWifiDisplaySessionAudioTrackCb>& parent, bool) {
    return Base::castFrom(parent);
}

status_t IWifiDisplaySessionAudioTrackCb::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

bool IWifiDisplaySessionAudioTrackCb::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
