#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PROXY_FRAME(WifiDisplaySessionCb)

Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notify(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    const hidl_string& eventName, const hidl_vec<hidl_string>& eventParams) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notify>::call(_hidl_this, _hidl_this_instrumentor,
                                                                           sessionId, eventName, eventParams);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyMediaTrackCreated(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId,
    WFDMediaTrackType trackType) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyMediaTrackCreated>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, trackId, trackType);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId,
    uint64_t trackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyMediaTrackDeleted>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, trackId);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyUIBCGenericEvent(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const uibc_event_t& event,
    int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyUIBCGenericEvent>::call(
        _hidl_this, _hidl_this_instrumentor, event, sessionId);
}
Return<int32_t> BpHwWifiDisplaySessionCb::_hidl_notifyUIBCHIDEvent(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const hidl_vec<uint8_t>& report,
    uint8_t reportType, uint8_t hidType) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionCb::notifyUIBCHIDEvent>::call(
        _hidl_this, _hidl_this_instrumentor, report, reportType, hidType);
}
Return<int32_t> BpHwWifiDisplaySessionCb::notify(int64_t sessionId, const hidl_string& eventName,
                                                 const hidl_vec<hidl_string>& eventParams) {
    return _hidl_notify(this, this, sessionId, eventName, eventParams);
}
Return<int32_t> BpHwWifiDisplaySessionCb::notifyMediaTrackCreated(uint64_t sessionId, uint64_t trackId,
                                                                  WFDMediaTrackType trackType) {
    return _hidl_notifyMediaTrackCreated(this, this, sessionId, trackId, trackType);
}
Return<int32_t> BpHwWifiDisplaySessionCb::notifyMediaTrackDeleted(uint64_t sessionId, uint64_t trackId) {
    return _hidl_notifyMediaTrackDeleted(this, this, sessionId, trackId);
}
Return<int32_t> BpHwWifiDisplaySessionCb::notifyUIBCGenericEvent(const uibc_event_t& event, int64_t sessionId) {
    return _hidl_notifyUIBCGenericEvent(this, this, event, sessionId);
}
Return<int32_t> BpHwWifiDisplaySessionCb::notifyUIBCHIDEvent(const hidl_vec<uint8_t>& report, uint8_t reportType,
                                                             uint8_t hidType) {
    return _hidl_notifyUIBCHIDEvent(this, this, report, reportType, hidType);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
