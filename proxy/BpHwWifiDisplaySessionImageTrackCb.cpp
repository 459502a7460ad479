#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// The argument is pasted into BpHwWifiDisplaySessionImageTrackCb and
// IWifiDisplaySessionImageTrackCb and also becomes part of the instrumentor's name string, so it
// must be the bare name without either prefix. The expansion uses Return, sp and details
// unqualified, so it has to stay inside namespace V1_0.
WFD_PROXY_FRAME(WifiDisplaySessionImageTrackCb)

Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_setFreeBuffer(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    int64_t bufferId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::setFreeBuffer>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, bufferId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackInfoUpdated(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    const imageInfo& info) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackInfoUpdated>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackPause(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackPause>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackResume(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackResume>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackStart(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackStart>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::_hidl_trackStop(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionImageTrackCb::trackStop>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) {
    return _hidl_setFreeBuffer(this, this, mediaTrackId, bufferId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackInfoUpdated(int64_t mediaTrackId, const imageInfo& info) {
    return _hidl_trackInfoUpdated(this, this, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackPause(int64_t mediaTrackId) {
    return _hidl_trackPause(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackResume(int64_t mediaTrackId) {
    return _hidl_trackResume(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackStart(int64_t mediaTrackId) {
    return _hidl_trackStart(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionImageTrackCb::trackStop(int64_t mediaTrackId) {
    return _hidl_trackStop(this, this, mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
