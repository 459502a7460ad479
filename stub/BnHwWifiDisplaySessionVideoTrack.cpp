#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"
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
    &BnHwWifiDisplaySessionVideoTrack::_hidl_createMediaTrack,
    &BnHwWifiDisplaySessionVideoTrack::_hidl_encode,
    &BnHwWifiDisplaySessionVideoTrack::_hidl_getTrackInfo,
    &BnHwWifiDisplaySessionVideoTrack::_hidl_destroyMediaTrack,
};
// The codes belong to this interface alone: code 4 takes kHandlers[3], _hidl_destroyMediaTrack,
// whereas in the image track table code 4 is _hidl_clearOverlays. Tables must not be copied
// between the two stubs.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionVideoTrack::All::size, "one handler per method");
}  // namespace

// The ping defined here answers from the stub itself and does not reach the implementation.
WFD_STUB_FRAME(WifiDisplaySessionVideoTrack)

::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_createMediaTrack(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::createMediaTrack>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_encode(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                   const ::android::hardware::Parcel& _hidl_data,
                                                                   ::android::hardware::Parcel* _hidl_reply,
                                                                   TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::encode>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                                    std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_getTrackInfo(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::getTrackInfo>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_destroyMediaTrack(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::destroyMediaTrack>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
