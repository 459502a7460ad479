#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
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
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_trackInfoUpdated,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_pause,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_resume,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_start,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_stop,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_audioProxyClosed,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_isProxyAvailable,
};
// Seven entries are needed for the seven listed methods. Since the handlers have one common
// signature, this count and the compiler accept any order, and the match between position and code
// rests on the table being written in the order of the method list.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionAudioTrackCb::All::size, "one handler per method");
}  // namespace

// Expanded after the table so that the file-local kHandlers is already declared; the other stub
// files have their own table of the same name, which internal linkage keeps separate.
WFD_STUB_FRAME(WifiDisplaySessionAudioTrackCb)

::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_trackInfoUpdated(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::trackInfoUpdated>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_pause(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                    const ::android::hardware::Parcel& _hidl_data,
                                                                    ::android::hardware::Parcel* _hidl_reply,
                                                                    TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::pause>::handle(_hidl_this, _hidl_data,
                                                                                     _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_resume(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                     const ::android::hardware::Parcel& _hidl_data,
                                                                     ::android::hardware::Parcel* _hidl_reply,
                                                                     TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::resume>::handle(_hidl_this, _hidl_data,
                                                                                      _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_start(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                    const ::android::hardware::Parcel& _hidl_data,
                                                                    ::android::hardware::Parcel* _hidl_reply,
                                                                    TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::start>::handle(_hidl_this, _hidl_data,
                                                                                     _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_stop(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                   const ::android::hardware::Parcel& _hidl_data,
                                                                   ::android::hardware::Parcel* _hidl_reply,
                                                                   TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::stop>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                    std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_audioProxyClosed(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::audioProxyClosed>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_isProxyAvailable(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::isProxyAvailable>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
