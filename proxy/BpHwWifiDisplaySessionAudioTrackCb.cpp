#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PROXY_FRAME(WifiDisplaySessionAudioTrackCb)

Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_trackInfoUpdated(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId,
    const mediaInfo& info) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::trackInfoUpdated>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_pause(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::pause>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                    mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_resume(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::resume>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_start(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::start>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                    mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_stop(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::stop>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                   mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_audioProxyClosed(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::audioProxyClosed>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::_hidl_isProxyAvailable(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t mediaTrackId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySessionAudioTrackCb::isProxyAvailable>::call(
        _hidl_this, _hidl_this_instrumentor, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::trackInfoUpdated(int64_t mediaTrackId, const mediaInfo& info) {
    return _hidl_trackInfoUpdated(this, this, mediaTrackId, info);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::pause(int64_t mediaTrackId) {
    return _hidl_pause(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::resume(int64_t mediaTrackId) {
    return _hidl_resume(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::start(int64_t mediaTrackId) {
    return _hidl_start(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::stop(int64_t mediaTrackId) {
    return _hidl_stop(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::audioProxyClosed(int64_t mediaTrackId) {
    return _hidl_audioProxyClosed(this, this, mediaTrackId);
}
Return<int32_t> BpHwWifiDisplaySessionAudioTrackCb::isProxyAvailable(int64_t mediaTrackId) {
    return _hidl_isProxyAvailable(this, this, mediaTrackId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
