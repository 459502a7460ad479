/*
 * Gives IWifiDisplaySessionAudioTrack its identity, its base-interface answers and its service
 * functions, mostly by forwarding to Defaults. The alias Base sits at namespace scope and names
 * this interface's instantiation, so this source can't share a translation unit with another that
 * binds Base to a different class.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrack.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// The text must match on both sides of a connection, as it is the key under which the interface is
// looked up and checked.
const char* IWifiDisplaySessionAudioTrack::descriptor(
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionAudioTrack");

using Base = details::Defaults<IWifiDisplaySessionAudioTrack>;

Return<void> IWifiDisplaySessionAudioTrack::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionAudioTrack::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionAudioTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
// The first digest comes from the InterfaceInfo specialisation for the audio track, the second
// from IBase.
Return<void> IWifiDisplaySessionAudioTrack::getHashChain(getHashChain_cb _hidl_cb) {
    return Base::getHashChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionAudioTrack::setHALInstrumentation() { return ::android::hardware::Void(); }
Return<bool> IWifiDisplaySessionAudioTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
// An immediate success shows only that the object could be called.
Return<void> IWifiDisplaySessionAudioTrack::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionAudioTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return Base::getDebugInfo(_hidl_cb);
}
Return<void> IWifiDisplaySessionAudioTrack::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
// Shares the link check: a non-null recipient gives true, null gives false, and nothing is
// removed.
Return<bool> IWifiDisplaySessionAudioTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

// The unnamed flag has no effect, because this cast can't fail.
Return<sp<IWifiDisplaySessionAudioTrack>> IWifiDisplaySessionAudioTrack::castFrom(
    const sp<IWifiDisplaySessionAudioTrack>& parent, bool) {
    return Base::castFrom(parent);
}

status_t IWifiDisplaySessionAudioTrack::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

// A true result means the manager accepted the request, not that a service of this name exists
// yet.
bool IWifiDisplaySessionAudioTrack::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
