#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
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
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_setFreeBuffer,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackInfoUpdated,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackPause,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackResume,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStart,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStop,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_resetFrameSkip,
};
// The first six entries stand in the same order as in the image track callback stub, and
// _hidl_resetFrameSkip follows as code 7, kHandlers[6]. Keeping it last leaves codes 1 to 6 alike
// in both interfaces.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionVideoTrackCb::All::size, "one handler per method");
}  // namespace

// Dispatch takes the table size from the array type of kHandlers, so a longer table widens the
// accepted code range without a change here.
WFD_STUB_FRAME(WifiDisplaySessionVideoTrackCb)

::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_setFreeBuffer(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::setFreeBuffer>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackInfoUpdated(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackInfoUpdated>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackPause(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackPause>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackResume(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackResume>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStart(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackStart>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStop(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackStop>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_resetFrameSkip(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::resetFrameSkip>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
