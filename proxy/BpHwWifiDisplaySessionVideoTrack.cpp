#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>

#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PROXY_FRAME(WifiDisplaySessionVideoTrack)

Return<void> BpHwWifiDisplaySessionVideoTrack::_hidl_createMediaTrack(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, uint64_t sessionId, uint64_t trackId,
    const sp<IWifiDisplaySessionVideoTrackCb>& cb, createMediaTrack_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::createMediaTrack>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrack::_hidl_encode(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    const hidl_handle& buffer, const sampleInfo& sample) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::encode>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                   mediaTrackId, buffer, sample);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::_hidl_getTrackInfo(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    getTrackInfo_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::getTrackInfo>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionVideoTrack::_hidl_destroyMediaTrack(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrack::destroyMediaTrack>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::createMediaTrack(uint64_t sessionId, uint64_t trackId,
                                                                const sp<IWifiDisplaySessionVideoTrackCb>& cb,
                                                                createMediaTrack_cb _hidl_cb) {
    return _hidl_createMediaTrack(this, this, sessionId, trackId, cb, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrack::encode(int64_t mediaTrackId, const hidl_handle& buffer,
                                                         const sampleInfo& sample) {
    return _hidl_encode(this, this, mediaTrackId, buffer, sample);
}
Return<void> BpHwWifiDisplaySessionVideoTrack::getTrackInfo(int64_t mediaTrackId, getTrackInfo_cb _hidl_cb) {
    return _hidl_getTrackInfo(this, this, mediaTrackId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySessionVideoTrack::destroyMediaTrack(int64_t mediaTrackId) {
    return _hidl_destroyMediaTrack(this, this, mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
