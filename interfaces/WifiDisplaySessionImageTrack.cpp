/*
 * Provides what IWifiDisplaySessionImageTrack needs as a HIDL interface apart from its own track
 * methods: the descriptor, default base calls, casting and service registration. The bodies are
 * thin: they return success themselves or forward to details::Defaults for this type, so a change
 * in that template reaches every interface built on it.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrack.h>

#include "interfaces/InterfaceDefaults.h"
#include "interfaces/WifiDisplaySessionImageTrackMethods.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

const char* IWifiDisplaySessionImageTrack::descriptor(
    "vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionImageTrack");

using Base = details::Defaults<IWifiDisplaySessionImageTrack>;

// Base is an alias at V1_0 scope with a different target in each sibling source. Two of those
// sources in one translation unit would therefore conflict and not compile.
Return<void> IWifiDisplaySessionImageTrack::interfaceChain(interfaceChain_cb _hidl_cb) {
    return Base::interfaceChain(_hidl_cb);
}
Return<void> IWifiDisplaySessionImageTrack::debug(const hidl_handle&, const hidl_vec<hidl_string>&) {
    return ::android::hardware::Void();
}
Return<void> IWifiDisplaySessionImageTrack::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return Base::interfaceDescriptor(_hidl_cb);
}
Return<void> IWifiDisplaySessionImageTrack::getHashChain(getHashChain_cb _hidl_cb) {
    return Base::getHashChain(_hidl_cb);
}
// Accepts the request and changes nothing at this level.
Return<void> IWifiDisplaySessionImageTrack::setHALInstrumentation() { return ::android::hardware::Void(); }
Return<bool> IWifiDisplaySessionImageTrack::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t) {
    return Base::linkToDeath(recipient);
}
Return<void> IWifiDisplaySessionImageTrack::ping() { return ::android::hardware::Void(); }
Return<void> IWifiDisplaySessionImageTrack::getDebugInfo(getDebugInfo_cb _hidl_cb) {
    return Base::getDebugInfo(_hidl_cb);
}
Return<void> IWifiDisplaySessionImageTrack::notifySyspropsChanged() { return Base::notifySyspropsChanged(); }
Return<bool> IWifiDisplaySessionImageTrack::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return Base::linkToDeath(recipient);
}

// The unnamed bool is not used, so passing true or false gives the same result.
Return<sp<IWifiDisplaySessionImageTrack>> IWifiDisplaySessionImageTrack::castFrom(
    const sp<IWifiDisplaySessionImageTrack>& parent, bool) {
    return Base::castFrom(parent);
}

status_t IWifiDisplaySessionImageTrack::registerAsService(const std::string& serviceName) {
    return Base::registerAsService(this, serviceName);
}

// The bool result is the only sign of whether the request was accepted; no status code explains a
// false.
bool IWifiDisplaySessionImageTrack::registerForNotifications(
    const std::string& serviceName, const sp<::android::hidl::manager::V1_0::IServiceNotification>& notification) {
    return Base::registerForNotifications(serviceName, notification);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
