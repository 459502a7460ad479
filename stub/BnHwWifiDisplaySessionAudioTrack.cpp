#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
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
    &BnHwWifiDisplaySessionAudioTrack::_hidl_createMediaTrack,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_getTrackInfo,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyInvalid,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyAvailability,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack,
};
// Five handlers must face five listed methods. The check catches a missing or extra entry, but not
// two entries in the wrong order.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionAudioTrack::All::size, "one handler per method");
}  // namespace

// Has to follow kHandlers, which has internal linkage and is read by no other code in this source
// file.
WFD_STUB_FRAME(WifiDisplaySessionAudioTrack)

::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_createMediaTrack(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::createMediaTrack>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_getTrackInfo(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::getTrackInfo>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyInvalid(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::setProxyInvalid>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyAvailability(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::setProxyAvailability>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::destroyMediaTrack>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
