#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "interfaces/WifiDisplaySessionImageTrackMethods.h"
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
    &BnHwWifiDisplaySessionImageTrack::_hidl_createMediaTrack,  &BnHwWifiDisplaySessionImageTrack::_hidl_encode,
    &BnHwWifiDisplaySessionImageTrack::_hidl_getTrackInfo,      &BnHwWifiDisplaySessionImageTrack::_hidl_clearOverlays,
    &BnHwWifiDisplaySessionImageTrack::_hidl_destroyMediaTrack,
};
// The position in the table is the wire code, so a new method belongs at the end; inserting one
// earlier would renumber those after it. Here code 4 takes kHandlers[3], _hidl_clearOverlays, and
// code 5 takes kHandlers[4], _hidl_destroyMediaTrack.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionImageTrack::All::size, "one handler per method");
}  // namespace

// The constructor made here copies scheduling policy, priority and the SID request from the
// implementation, so these have to be set on the implementation before the stub is built.
WFD_STUB_FRAME(WifiDisplaySessionImageTrack)

::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_createMediaTrack(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::createMediaTrack>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_encode(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                   const ::android::hardware::Parcel& _hidl_data,
                                                                   ::android::hardware::Parcel* _hidl_reply,
                                                                   TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::encode>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                    std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_getTrackInfo(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::getTrackInfo>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_clearOverlays(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::clearOverlays>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_destroyMediaTrack(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::destroyMediaTrack>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
