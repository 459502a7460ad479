#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Defines the constructor, the destructor and the other shared members, so defining one of them
// again in this file would be a duplicate definition. The macro's last member ends with its own
// brace, which is why no semicolon follows.
WFD_PROXY_FRAME(WifiDisplaySessionVideoTrackCb)

Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_setFreeBuffer(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    int64_t bufferId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::setFreeBuffer>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, bufferId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackInfoUpdated(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    const videoInfo& info) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackInfoUpdated>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackPause(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackPause>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackResume(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackResume>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackStart(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackStart>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_trackStop(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::trackStop>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::_hidl_resetFrameSkip(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionVideoTrackCb::resetFrameSkip>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::setFreeBuffer(int64_t mediaTrackId, int64_t bufferId) {
    return _hidl_setFreeBuffer(this, this, mediaTrackId, bufferId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackInfoUpdated(int64_t mediaTrackId, const videoInfo& info) {
    return _hidl_trackInfoUpdated(this, this, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackPause(int64_t mediaTrackId) {
    return _hidl_trackPause(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackResume(int64_t mediaTrackId) {
    return _hidl_trackResume(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackStart(int64_t mediaTrackId) {
    return _hidl_trackStart(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::trackStop(int64_t mediaTrackId) {
    return _hidl_trackStop(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionVideoTrackCb::resetFrameSkip(int64_t mediaTrackId) {
    return _hidl_resetFrameSkip(this, this, mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
