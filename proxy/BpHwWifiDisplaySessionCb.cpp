#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

#include <android/hidl/base/1.0/BpHwBase.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::hidl::base::V1_0::BpHwBase;

BpHwWifiDisplaySessionCb::BpHwWifiDisplaySessionCb(const sp<::android::hardware::IBinder>& _hidl_impl)
    : BpInterface<IWifiDisplaySessionCb>(_hidl_impl), HidlInstrumentor(details::kPackageWithVersion, "IWifiDisplaySessionCb") {}

BpHwWifiDisplaySessionCb::~BpHwWifiDisplaySessionCb() = default;

bool BpHwWifiDisplaySessionCb::isRemote() const { return true; }

Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notify(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, const hidl_string& eventName, const hidl_vec<hidl_string>& eventParams) {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notify>::call(_hidl_this, _hidl_this_instrumentor, sessionId, eventName, eventParams);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyMediaTrackCreated(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId, WFDMediaTrackType trackType) {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyMediaTrackCreated>::call(_hidl_this, _hidl_this_instrumentor, sessionId, trackId, trackType);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId) {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyMediaTrackDeleted>::call(_hidl_this, _hidl_this_instrumentor, sessionId, trackId);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyUIBCGenericEvent(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const uibc_event_t& event, int64_t sessionId) {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyUIBCGenericEvent>::call(_hidl_this, _hidl_this_instrumentor, event, sessionId);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyUIBCHIDEvent(::android::hardware::IInterface* _hidl_this, ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const hidl_vec<uint8_t>& report, uint8_t reportType, uint8_t hidType) {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyUIBCHIDEvent>::call(_hidl_this, _hidl_this_instrumentor, report, reportType, hidType);
}
Return<int32_t> BpHwWifiDisplaySessionCb::notify(int64_t sessionId, const hidl_string& eventName, const hidl_vec<hidl_string>& eventParams) { return _hidl_notify(this, this, sessionId, eventName, eventParams); }
Return<int32_t> BpHwWifiDisplaySessionCb::notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId, WFDMediaTrackType trackType) { return _hidl_notifyMediaTrackCreated(this, this, sessionId, trackId, trackType); }
Return<int32_t> BpHwWifiDisplaySessionCb::notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) { return _hidl_notifyMediaTrackDeleted(this, this, sessionId, trackId); }
Return<int32_t> BpHwWifiDisplaySessionCb::notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) { return _hidl_notifyUIBCGenericEvent(this, this, event, sessionId); }
Return<int32_t> BpHwWifiDisplaySessionCb::notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType, uint8_t hidType) { return _hidl_notifyUIBCHIDEvent(this, this, report, reportType, hidType); }

Return<void> BpHwWifiDisplaySessionCb::interfaceChain(interfaceChain_cb _hidl_cb) { return BpHwBase::_hidl_interfaceChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionCb::debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) {
    return BpHwBase::_hidl_debug(this, this, fd, options);
}
Return<void> BpHwWifiDisplaySessionCb::interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) {
    return BpHwBase::_hidl_interfaceDescriptor(this, this, _hidl_cb);
}
Return<void> BpHwWifiDisplaySessionCb::getHashChain(getHashChain_cb _hidl_cb) { return BpHwBase::_hidl_getHashChain(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionCb::setHALInstrumentation() { return BpHwBase::_hidl_setHALInstrumentation(this, this); }
Return<void> BpHwWifiDisplaySessionCb::ping() { return BpHwBase::_hidl_ping(this, this); }
Return<void> BpHwWifiDisplaySessionCb::getDebugInfo(getDebugInfo_cb _hidl_cb) { return BpHwBase::_hidl_getDebugInfo(this, this, _hidl_cb); }
Return<void> BpHwWifiDisplaySessionCb::notifySyspropsChanged() { return BpHwBase::_hidl_notifySyspropsChanged(this, this); }

Return<bool> BpHwWifiDisplaySessionCb::linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) {
    return details::linkDeath(deathLinksMutex, deathLinks, remote(), this, recipient, cookie);
}
Return<bool> BpHwWifiDisplaySessionCb::unlinkToDeath(const sp<hidl_death_recipient>& recipient) {
    return details::unlinkDeath(deathLinksMutex, deathLinks, remote(), recipient);
}
void BpHwWifiDisplaySessionCb::onLastStrongRef(const void* id) {
    details::clearDeathLinks(deathLinksMutex, deathLinks);
    BpHwRefBase::onLastStrongRef(id);
}

// Service access.
Return<sp<IWifiDisplaySessionCb>> IWifiDisplaySessionCb::castFrom(const sp<IBase>& parent, bool emitError) {
    return details::castFromBase<IWifiDisplaySessionCb>(parent, emitError);
}
sp<IWifiDisplaySessionCb> IWifiDisplaySessionCb::getService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionCb>(serviceName, true, getStub);
}
sp<IWifiDisplaySessionCb> IWifiDisplaySessionCb::tryGetService(const std::string& serviceName, bool getStub) {
    return details::getServiceOf<IWifiDisplaySessionCb>(serviceName, false, getStub);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
