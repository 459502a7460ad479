#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "interfaces/WifiDisplaySessionMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

namespace {
// The handlers by code: code k is entry k - 1.
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySession::_hidl_createSession,
    &BnHwWifiDisplaySession::_hidl_start,
    &BnHwWifiDisplaySession::_hidl_stop,
    &BnHwWifiDisplaySession::_hidl_play,
    &BnHwWifiDisplaySession::_hidl_pause,
    &BnHwWifiDisplaySession::_hidl_standby,
    &BnHwWifiDisplaySession::_hidl_teardown,
    &BnHwWifiDisplaySession::_hidl_setRtpTransportType,
    &BnHwWifiDisplaySession::_hidl_queryTCPSupport,
    &BnHwWifiDisplaySession::_hidl_setDecoderLatencyValue,
    &BnHwWifiDisplaySession::_hidl_tcpPlaybackControlCmd,
    &BnHwWifiDisplaySession::_hidl_negotiateRtpTransportType,
    &BnHwWifiDisplaySession::_hidl_executeRuntimeCmd,
    &BnHwWifiDisplaySession::_hidl_getConfigItems,
    &BnHwWifiDisplaySession::_hidl_enableUIBCSession,
    &BnHwWifiDisplaySession::_hidl_disableUIBCSession,
    &BnHwWifiDisplaySession::_hidl_setUIBCSession,
    &BnHwWifiDisplaySession::_hidl_startUIBCDataPath,
    &BnHwWifiDisplaySession::_hidl_stopUIBCDataPath,
    &BnHwWifiDisplaySession::_hidl_setAVMode,
    &BnHwWifiDisplaySession::_hidl_sendAvFormatChange,
    &BnHwWifiDisplaySession::_hidl_setBitrateValue,
    &BnHwWifiDisplaySession::_hidl_setSessionResolution,
    &BnHwWifiDisplaySession::_hidl_getSessionResolution,
    &BnHwWifiDisplaySession::_hidl_getCommonResolutionBitmap,
    &BnHwWifiDisplaySession::_hidl_getNegotiatedResolutionBitmap,
    &BnHwWifiDisplaySession::_hidl_sendIDRRequest,
    &BnHwWifiDisplaySession::_hidl_destroysession,
};
// The array takes its length from its initialisers, 28 here, so a method added to the list without
// a handler, or a handler without a method, stops the build. Only the count is compared: two
// swapped entries still give 28 and compile, yet each of the two codes would then reach the
// other's method. The order therefore has to be checked by hand against the method list whenever
// the table is edited.
static_assert(std::size(kHandlers) == methods::WifiDisplaySession::All::size, "one handler per method");
}  // namespace

// The argument is the interface name without the BnHw prefix. The macro is expanded here, below
// the table, because kHandlers sits in an unnamed namespace and is visible in this source file
// alone; no handler reads it, so its name and its place before this line should both be kept.
WFD_STUB_FRAME(WifiDisplaySession)

::android::status_t BnHwWifiDisplaySession::_hidl_createSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                const ::android::hardware::Parcel& _hidl_data,
                                                                ::android::hardware::Parcel* _hidl_reply,
                                                                TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::createSession>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                 std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_start(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                        const ::android::hardware::Parcel& _hidl_data,
                                                        ::android::hardware::Parcel* _hidl_reply,
                                                        TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::start>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                         std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_stop(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                       const ::android::hardware::Parcel& _hidl_data,
                                                       ::android::hardware::Parcel* _hidl_reply,
                                                       TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::stop>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                        std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_play(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                       const ::android::hardware::Parcel& _hidl_data,
                                                       ::android::hardware::Parcel* _hidl_reply,
                                                       TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::play>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                        std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_pause(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                        const ::android::hardware::Parcel& _hidl_data,
                                                        ::android::hardware::Parcel* _hidl_reply,
                                                        TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::pause>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                         std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_standby(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                          const ::android::hardware::Parcel& _hidl_data,
                                                          ::android::hardware::Parcel* _hidl_reply,
                                                          TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::standby>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                           std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_teardown(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                           const ::android::hardware::Parcel& _hidl_data,
                                                           ::android::hardware::Parcel* _hidl_reply,
                                                           TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::teardown>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                            std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_setRtpTransportType(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                      const ::android::hardware::Parcel& _hidl_data,
                                                                      ::android::hardware::Parcel* _hidl_reply,
                                                                      TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::setRtpTransportType>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_queryTCPSupport(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                  const ::android::hardware::Parcel& _hidl_data,
                                                                  ::android::hardware::Parcel* _hidl_reply,
                                                                  TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::queryTCPSupport>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                   std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_setDecoderLatencyValue(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::setDecoderLatencyValue>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_tcpPlaybackControlCmd(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::tcpPlaybackControlCmd>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_negotiateRtpTransportType(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::negotiateRtpTransportType>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_executeRuntimeCmd(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                    const ::android::hardware::Parcel& _hidl_data,
                                                                    ::android::hardware::Parcel* _hidl_reply,
                                                                    TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::executeRuntimeCmd>::handle(_hidl_this, _hidl_data,
                                                                                     _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_getConfigItems(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                 const ::android::hardware::Parcel& _hidl_data,
                                                                 ::android::hardware::Parcel* _hidl_reply,
                                                                 TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::getConfigItems>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                  std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_enableUIBCSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                    const ::android::hardware::Parcel& _hidl_data,
                                                                    ::android::hardware::Parcel* _hidl_reply,
                                                                    TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::enableUIBCSession>::handle(_hidl_this, _hidl_data,
                                                                                     _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_disableUIBCSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                     const ::android::hardware::Parcel& _hidl_data,
                                                                     ::android::hardware::Parcel* _hidl_reply,
                                                                     TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::disableUIBCSession>::handle(_hidl_this, _hidl_data,
                                                                                      _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_setUIBCSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                 const ::android::hardware::Parcel& _hidl_data,
                                                                 ::android::hardware::Parcel* _hidl_reply,
                                                                 TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::setUIBCSession>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                  std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_startUIBCDataPath(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                    const ::android::hardware::Parcel& _hidl_data,
                                                                    ::android::hardware::Parcel* _hidl_reply,
                                                                    TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::startUIBCDataPath>::handle(_hidl_this, _hidl_data,
                                                                                     _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_stopUIBCDataPath(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                   const ::android::hardware::Parcel& _hidl_data,
                                                                   ::android::hardware::Parcel* _hidl_reply,
                                                                   TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::stopUIBCDataPath>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                    std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_setAVMode(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                            const ::android::hardware::Parcel& _hidl_data,
                                                            ::android::hardware::Parcel* _hidl_reply,
                                                            TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::setAVMode>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                             std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_sendAvFormatChange(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                     const ::android::hardware::Parcel& _hidl_data,
                                                                     ::android::hardware::Parcel* _hidl_reply,
                                                                     TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::sendAvFormatChange>::handle(_hidl_this, _hidl_data,
                                                                                      _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_setBitrateValue(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                  const ::android::hardware::Parcel& _hidl_data,
                                                                  ::android::hardware::Parcel* _hidl_reply,
                                                                  TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::setBitrateValue>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                   std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_setSessionResolution(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::setSessionResolution>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_getSessionResolution(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::getSessionResolution>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_getCommonResolutionBitmap(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::getCommonResolutionBitmap>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_getNegotiatedResolutionBitmap(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::getNegotiatedResolutionBitmap>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_sendIDRRequest(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                 const ::android::hardware::Parcel& _hidl_data,
                                                                 ::android::hardware::Parcel* _hidl_reply,
                                                                 TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::sendIDRRequest>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                  std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySession::_hidl_destroysession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                 const ::android::hardware::Parcel& _hidl_data,
                                                                 ::android::hardware::Parcel* _hidl_reply,
                                                                 TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySession::destroysession>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                  std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
