#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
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
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_setFreeBuffer,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackInfoUpdated,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackPause,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackResume,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStart,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStop,
};
// A handler added without its method table row, or a row without its handler, stops the build
// here. With six entries, code 6 takes kHandlers[5], _hidl_trackStop, and code 7 falls through to
// the base interface.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionImageTrackCb::All::size, "one handler per method");
}  // namespace

// The destructor made here removes the binder-cache entry for the implementation only if that
// entry still belongs to this stub, so a replacement stub stays cached.
WFD_STUB_FRAME(WifiDisplaySessionImageTrackCb)

::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_setFreeBuffer(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::setFreeBuffer>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackInfoUpdated(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackInfoUpdated>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackPause(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackPause>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackResume(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackResume>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStart(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackStart>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStop(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackStop>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
