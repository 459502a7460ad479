#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>

#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PROXY_FRAME(WifiDisplaySessionAudioTrack)

Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_createMediaTrack(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId,
    const sp<IWifiDisplaySessionAudioTrackCb>& cb, createMediaTrack_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::createMediaTrack>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_getTrackInfo(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    getTrackInfo_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::getTrackInfo>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_setProxyInvalid(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::setProxyInvalid>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_setProxyAvailability(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    bool available) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::setProxyAvailability>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, available);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrack::destroyMediaTrack>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId,
                                                                const sp<IWifiDisplaySessionAudioTrackCb>& cb,
                                                                createMediaTrack_cb _hidl_cb) {
    return _hidl_createMediaTrack(this, this, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionAudioTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return _hidl_getTrackInfo(this, this, mediaTrackId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionAudioTrack::setProxyInvalid(int64_t mediaTrackId) {
    return _hidl_setProxyInvalid(this, this, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::setProxyAvailability(int64_t mediaTrackId, bool available) {
    return _hidl_setProxyAvailability(this, this, mediaTrackId, available);
}
Return<void> BpHwWifiDisplaySessionAudioTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return _hidl_destroyMediaTrack(this, this, mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
