/*
 * Forwards session calls to an implementation living in the same process. Each method names its
 * row in the method table as a template argument, then hands PassthroughCall the wrapper itself,
 * the raw pointer from impl and its own arguments in declared order. The wrapper retains impl
 * throughout; get() transfers no ownership. No session ids are checked and no session state is
 * tracked here, so the validity of an id and the order of calls are matters for the
 * implementation.
 */
#include <vendor/zol/hardware/wifidisplaysession/1.0/BsWifiDisplaySession.h>

#include "interfaces/WifiDisplaySessionMethods.h"
#include "passthrough/PassthroughCall.h"
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

WFD_PASSTHROUGH_FRAME(WifiDisplaySession)

Return<void> BsWifiDisplaySession::createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId,
                                                 const deviceInfo& localDevice, const deviceInfo& peerDevice,
                                                 createSession_cb _hidl_cb) {
    // The one method here without a sessionId. Results come back through _hidl_cb, which is a
    // by-value parameter and can therefore be moved on; it must not be used after this statement.
    // localDevice and peerDevice share a type, so swapping them would compile unnoticed.
    return details::PassthroughCall<methods::WifiDisplaySession::createSession>::call(
        *this, impl.get(), cb, instanceId, localDevice, peerDevice, std::move(_hidl_cb));
}
// The int32_t inside Return is the method's own result, while Return itself also carries the
// transport status. A caller has to look at both, since a call that went through can still report
// a failure code.
Return<int32_t> BsWifiDisplaySession::start(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::start>::call(*this, impl.get(), sessionId);
}
Return<int32_t> BsWifiDisplaySession::stop(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::stop>::call(*this, impl.get(), sessionId);
}
// play, pause and standby have the same signature, so the row named in the template argument is
// what tells them apart. A wrong row with a matching signature could compile and run another
// operation.
Return<int32_t> BsWifiDisplaySession::play(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::play>::call(*this, impl.get(), sessionId);
}
Return<int32_t> BsWifiDisplaySession::pause(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::pause>::call(*this, impl.get(), sessionId);
}
Return<int32_t> BsWifiDisplaySession::standby(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::standby>::call(*this, impl.get(), sessionId);
}
// Separate from destroysession below: neither wrapper method calls the other, so a caller that
// needs both must make both calls.
Return<int32_t> BsWifiDisplaySession::teardown(int64_t sessionId, bool isTriggered) {
    return details::PassthroughCall<methods::WifiDisplaySession::teardown>::call(*this, impl.get(), sessionId,
                                                                                 isTriggered);
}
// Carries just the transport type. negotiateRtpTransportType is the variant that also takes a
// buffer length and a port.
Return<int32_t> BsWifiDisplaySession::setRtpTransportType(int64_t sessionId, int32_t transportType) {
    return details::PassthroughCall<methods::WifiDisplaySession::setRtpTransportType>::call(*this, impl.get(),
                                                                                            sessionId, transportType);
}
Return<int32_t> BsWifiDisplaySession::queryTCPSupport(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::queryTCPSupport>::call(*this, impl.get(), sessionId);
}
// The latency goes on as given; no range is enforced and no unit is implied by the signature.
Return<int32_t> BsWifiDisplaySession::setDecoderLatencyValue(int64_t sessionId, int32_t latency) {
    return details::PassthroughCall<methods::WifiDisplaySession::setDecoderLatencyValue>::call(*this, impl.get(),
                                                                                               sessionId, latency);
}
// cmdType and cmdValue are both int32_t, so their order is the sole thing separating the command
// from its operand.
Return<int32_t> BsWifiDisplaySession::tcpPlaybackControlCmd(int64_t sessionId, int32_t cmdType, int32_t cmdValue) {
    return details::PassthroughCall<methods::WifiDisplaySession::tcpPlaybackControlCmd>::call(
        *this, impl.get(), sessionId, cmdType, cmdValue);
}
// The last three parameters are plain int32_t values and must stay in this order, for the compiler
// cannot catch a swap. bufferLenMs is in milliseconds, so two seconds is passed as 2000.
Return<int32_t> BsWifiDisplaySession::negotiateRtpTransportType(int64_t sessionId, int32_t transportType,
                                                                int32_t bufferLenMs, int32_t portNum) {
    return details::PassthroughCall<methods::WifiDisplaySession::negotiateRtpTransportType>::call(
        *this, impl.get(), sessionId, transportType, bufferLenMs, portNum);
}
// Takes an enum where the neighbouring setters take int32_t, so a bare number does not convert
// implicitly and callers must name a command.
Return<int32_t> BsWifiDisplaySession::executeRuntimeCmd(int64_t sessionId, WFDRuntimeCommands cmd) {
    return details::PassthroughCall<methods::WifiDisplaySession::executeRuntimeCmd>::call(*this, impl.get(), sessionId,
                                                                                          cmd);
}
// Returns Return<void> because the items travel through the callback. Moving the callback spares a
// copy of the std::function and whatever it has captured.
Return<void> BsWifiDisplaySession::getConfigItems(int64_t sessionId, getConfigItems_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySession::getConfigItems>::call(*this, impl.get(), sessionId,
                                                                                       std::move(_hidl_cb));
}
// enableUIBCSession, disableUIBCSession and setUIBCSession each pass param on untouched. Its
// meaning is left to the implementation and need not be the same for the three.
Return<int32_t> BsWifiDisplaySession::enableUIBCSession(int64_t sessionId, int32_t param) {
    return details::PassthroughCall<methods::WifiDisplaySession::enableUIBCSession>::call(*this, impl.get(), sessionId,
                                                                                          param);
}
Return<int32_t> BsWifiDisplaySession::disableUIBCSession(int64_t sessionId, int32_t param) {
    return details::PassthroughCall<methods::WifiDisplaySession::disableUIBCSession>::call(*this, impl.get(), sessionId,
                                                                                           param);
}
Return<int32_t> BsWifiDisplaySession::setUIBCSession(int64_t sessionId, int32_t param) {
    return details::PassthroughCall<methods::WifiDisplaySession::setUIBCSession>::call(*this, impl.get(), sessionId,
                                                                                       param);
}
// The data path has its own start and stop, apart from enabling the UIBC session. Nothing here
// makes one imply the other.
Return<int32_t> BsWifiDisplaySession::startUIBCDataPath(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::startUIBCDataPath>::call(*this, impl.get(), sessionId);
}
Return<int32_t> BsWifiDisplaySession::stopUIBCDataPath(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::stopUIBCDataPath>::call(*this, impl.get(), sessionId);
}
Return<int32_t> BsWifiDisplaySession::setAVMode(int64_t sessionId, int32_t mode) {
    return details::PassthroughCall<methods::WifiDisplaySession::setAVMode>::call(*this, impl.get(), sessionId, mode);
}
Return<int32_t> BsWifiDisplaySession::sendAvFormatChange(int64_t sessionId, int32_t codec, int32_t profile,
                                                         int32_t level, int32_t formatType, uint64_t value,
                                                         const hidl_vec<int32_t>& resParams) {
    // Four int32_t values follow the session id: codec, profile, level and formatType. They would
    // convert silently if reordered. value is 64 bits wide and unsigned, so it must not be
    // narrowed on the way. resParams is passed by reference without a copy being made here.
    return details::PassthroughCall<methods::WifiDisplaySession::sendAvFormatChange>::call(
        *this, impl.get(), sessionId, codec, profile, level, formatType, value, resParams);
}
Return<int32_t> BsWifiDisplaySession::setBitrateValue(int64_t sessionId, int32_t bitrate) {
    return details::PassthroughCall<methods::WifiDisplaySession::setBitrateValue>::call(*this, impl.get(), sessionId,
                                                                                        bitrate);
}
Return<int32_t> BsWifiDisplaySession::setSessionResolution(int64_t sessionId, int32_t formatType, uint64_t value,
                                                           const hidl_vec<int32_t>& resParams) {
    // Takes the same formatType, value and resParams group as the tail of sendAvFormatChange, but
    // without codec, profile and level.
    return details::PassthroughCall<methods::WifiDisplaySession::setSessionResolution>::call(
        *this, impl.get(), sessionId, formatType, value, resParams);
}
// The reading counterpart of setSessionResolution. It uses a callback because HIDL returns a
// single primitive directly and hands other results to a callback.
Return<void> BsWifiDisplaySession::getSessionResolution(int64_t sessionId, getSessionResolution_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySession::getSessionResolution>::call(
        *this, impl.get(), sessionId, std::move(_hidl_cb));
}
// Has the same shape as the negotiated variant below but its own callback type and row; keep the
// two in step when editing.
Return<void> BsWifiDisplaySession::getCommonResolutionBitmap(int64_t sessionId, getCommonResolutionBitmap_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySession::getCommonResolutionBitmap>::call(
        *this, impl.get(), sessionId, std::move(_hidl_cb));
}
Return<void> BsWifiDisplaySession::getNegotiatedResolutionBitmap(int64_t sessionId,
                                                                 getNegotiatedResolutionBitmap_cb _hidl_cb) {
    return details::PassthroughCall<methods::WifiDisplaySession::getNegotiatedResolutionBitmap>::call(
        *this, impl.get(), sessionId, std::move(_hidl_cb));
}
Return<int32_t> BsWifiDisplaySession::sendIDRRequest(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::sendIDRRequest>::call(*this, impl.get(), sessionId);
}
// The lower-case s is part of the interface. The method, its table row and the template argument
// must share this spelling.
Return<int32_t> BsWifiDisplaySession::destroysession(int64_t sessionId) {
    return details::PassthroughCall<methods::WifiDisplaySession::destroysession>::call(*this, impl.get(), sessionId);
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
