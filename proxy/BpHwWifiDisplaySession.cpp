#include <android/hidl/base/1.0/BpHwBase.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>

#include "interfaces/WifiDisplaySessionMethods.h"
#include "proxy/ProxyCall.h"
#include "proxy/ProxyFrame.h"
#include "proxy/ServiceAccess.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Takes the bare interface stem, the same token that follows BpHw in the class name and that names
// the descriptor scope under methods. A rename has to change all of them together.
WFD_PROXY_FRAME(WifiDisplaySession)

Return<void> BpHwWifiDisplaySession::_hidl_createSession(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, const sp<IWifiDisplaySessionCb>& cb,
    int64_t instanceId, const deviceInfo& localDevice, const deviceInfo& peerDevice,
    createSession_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::createSession>::call(
        _hidl_this, _hidl_this_instrumentor, cb, instanceId, localDevice, peerDevice, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_start(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::start>::call(_hidl_this, _hidl_this_instrumentor, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_stop(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::stop>::call(_hidl_this, _hidl_this_instrumentor, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_play(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::play>::call(_hidl_this, _hidl_this_instrumentor, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_pause(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::pause>::call(_hidl_this, _hidl_this_instrumentor, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_standby(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::standby>::call(_hidl_this, _hidl_this_instrumentor,
                                                                          sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_teardown(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    bool isTriggered) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::teardown>::call(_hidl_this, _hidl_this_instrumentor,
                                                                           sessionId, isTriggered);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_setRtpTransportType(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    int32_t transportType) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::setRtpTransportType>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, transportType);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_queryTCPSupport(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::queryTCPSupport>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                  sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_setDecoderLatencyValue(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    int32_t latency) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::setDecoderLatencyValue>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, latency);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_tcpPlaybackControlCmd(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t cmdType,
    int32_t cmdValue) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::tcpPlaybackControlCmd>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, cmdType, cmdValue);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_negotiateRtpTransportType(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t transportType,
    int32_t bufferLenMs, int32_t portNum) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::negotiateRtpTransportType>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, transportType, bufferLenMs, portNum);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_executeRuntimeCmd(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    WFDRuntimeCommands cmd) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::executeRuntimeCmd>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                    sessionId, cmd);
}
Return<void> BpHwWifiDisplaySession::_hidl_getConfigItems(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    getConfigItems_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::getConfigItems>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                 sessionId, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_enableUIBCSession(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    int32_t param) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::enableUIBCSession>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                    sessionId, param);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_disableUIBCSession(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    int32_t param) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::disableUIBCSession>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, param);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_setUIBCSession(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    int32_t param) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::setUIBCSession>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                 sessionId, param);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_startUIBCDataPath(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::startUIBCDataPath>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                    sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_stopUIBCDataPath(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::stopUIBCDataPath>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                   sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_setAVMode(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t mode) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::setAVMode>::call(_hidl_this, _hidl_this_instrumentor,
                                                                            sessionId, mode);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_sendAvFormatChange(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t codec,
    int32_t profile, int32_t level, int32_t formatType, uint64_t value, const hidl_vec<int32_t>& resParams) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::sendAvFormatChange>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, codec, profile, level, formatType, value, resParams);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_setBitrateValue(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    int32_t bitrate) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::setBitrateValue>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                  sessionId, bitrate);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_setSessionResolution(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t formatType,
    uint64_t value, const hidl_vec<int32_t>& resParams) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::setSessionResolution>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, formatType, value, resParams);
}
Return<void> BpHwWifiDisplaySession::_hidl_getSessionResolution(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    getSessionResolution_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::getSessionResolution>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySession::_hidl_getCommonResolutionBitmap(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    getCommonResolutionBitmap_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::getCommonResolutionBitmap>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySession::_hidl_getNegotiatedResolutionBitmap(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
    getNegotiatedResolutionBitmap_cb _hidl_cb) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::getNegotiatedResolutionBitmap>::call(
        _hidl_this, _hidl_this_instrumentor, sessionId, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_sendIDRRequest(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::sendIDRRequest>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                 sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::_hidl_destroysession(
    ::android::hardware::IInterface* _hidl_this,
    ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept {
    return details::ProxyCall<methods::WifiDisplaySession::destroysession>::call(_hidl_this, _hidl_this_instrumentor,
                                                                                 sessionId);
}
Return<void> BpHwWifiDisplaySession::createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId,
                                                   const deviceInfo& localDevice, const deviceInfo& peerDevice,
                                                   createSession_cb _hidl_cb) {
    return _hidl_createSession(this, this, cb, instanceId, localDevice, peerDevice, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySession::start(int64_t sessionId) { return _hidl_start(this, this, sessionId); }
Return<int32_t> BpHwWifiDisplaySession::stop(int64_t sessionId) { return _hidl_stop(this, this, sessionId); }
Return<int32_t> BpHwWifiDisplaySession::play(int64_t sessionId) { return _hidl_play(this, this, sessionId); }
Return<int32_t> BpHwWifiDisplaySession::pause(int64_t sessionId) { return _hidl_pause(this, this, sessionId); }
Return<int32_t> BpHwWifiDisplaySession::standby(int64_t sessionId) { return _hidl_standby(this, this, sessionId); }
Return<int32_t> BpHwWifiDisplaySession::teardown(int64_t sessionId, bool isTriggered) {
    return _hidl_teardown(this, this, sessionId, isTriggered);
}
Return<int32_t> BpHwWifiDisplaySession::setRtpTransportType(int64_t sessionId, int32_t transportType) {
    return _hidl_setRtpTransportType(this, this, sessionId, transportType);
}
Return<int32_t> BpHwWifiDisplaySession::queryTCPSupport(int64_t sessionId) {
    return _hidl_queryTCPSupport(this, this, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::setDecoderLatencyValue(int64_t sessionId, int32_t latency) {
    return _hidl_setDecoderLatencyValue(this, this, sessionId, latency);
}
Return<int32_t> BpHwWifiDisplaySession::tcpPlaybackControlCmd(int64_t sessionId, int32_t cmdType, int32_t cmdValue) {
    return _hidl_tcpPlaybackControlCmd(this, this, sessionId, cmdType, cmdValue);
}
Return<int32_t> BpHwWifiDisplaySession::negotiateRtpTransportType(int64_t sessionId, int32_t transportType,
                                                                  int32_t bufferLenMs, int32_t portNum) {
    return _hidl_negotiateRtpTransportType(this, this, sessionId, transportType, bufferLenMs, portNum);
}
Return<int32_t> BpHwWifiDisplaySession::executeRuntimeCmd(int64_t sessionId, WFDRuntimeCommands cmd) {
    return _hidl_executeRuntimeCmd(this, this, sessionId, cmd);
}
Return<void> BpHwWifiDisplaySession::getConfigItems(int64_t sessionId, getConfigItems_cb _hidl_cb) {
    return _hidl_getConfigItems(this, this, sessionId, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySession::enableUIBCSession(int64_t sessionId, int32_t param) {
    return _hidl_enableUIBCSession(this, this, sessionId, param);
}
Return<int32_t> BpHwWifiDisplaySession::disableUIBCSession(int64_t sessionId, int32_t param) {
    return _hidl_disableUIBCSession(this, this, sessionId, param);
}
Return<int32_t> BpHwWifiDisplaySession::setUIBCSession(int64_t sessionId, int32_t param) {
    return _hidl_setUIBCSession(this, this, sessionId, param);
}
Return<int32_t> BpHwWifiDisplaySession::startUIBCDataPath(int64_t sessionId) {
    return _hidl_startUIBCDataPath(this, this, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::stopUIBCDataPath(int64_t sessionId) {
    return _hidl_stopUIBCDataPath(this, this, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::setAVMode(int64_t sessionId, int32_t mode) {
    return _hidl_setAVMode(this, this, sessionId, mode);
}
Return<int32_t> BpHwWifiDisplaySession::sendAvFormatChange(int64_t sessionId, int32_t codec, int32_t profile,
                                                           int32_t level, int32_t formatType, uint64_t value,
                                                           const hidl_vec<int32_t>& resParams) {
    return _hidl_sendAvFormatChange(this, this, sessionId, codec, profile, level, formatType, value, resParams);
}
Return<int32_t> BpHwWifiDisplaySession::setBitrateValue(int64_t sessionId, int32_t bitrate) {
    return _hidl_setBitrateValue(this, this, sessionId, bitrate);
}
Return<int32_t> BpHwWifiDisplaySession::setSessionResolution(int64_t sessionId, int32_t formatType, uint64_t value,
                                                             const hidl_vec<int32_t>& resParams) {
    return _hidl_setSessionResolution(this, this, sessionId, formatType, value, resParams);
}
Return<void> BpHwWifiDisplaySession::getSessionResolution(int64_t sessionId, getSessionResolution_cb _hidl_cb) {
    return _hidl_getSessionResolution(this, this, sessionId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySession::getCommonResolutionBitmap(int64_t sessionId,
                                                               getCommonResolutionBitmap_cb _hidl_cb) {
    return _hidl_getCommonResolutionBitmap(this, this, sessionId, std::move(_hidl_cb));
}
Return<void> BpHwWifiDisplaySession::getNegotiatedResolutionBitmap(int64_t sessionId,
                                                                   getNegotiatedResolutionBitmap_cb _hidl_cb) {
    return _hidl_getNegotiatedResolutionBitmap(this, this, sessionId, std::move(_hidl_cb));
}
Return<int32_t> BpHwWifiDisplaySession::sendIDRRequest(int64_t sessionId) {
    return _hidl_sendIDRRequest(this, this, sessionId);
}
Return<int32_t> BpHwWifiDisplaySession::destroysession(int64_t sessionId) {
    return _hidl_destroysession(this, this, sessionId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
