#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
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
    &BnHwWifiDisplaySessionCb::_hidl_notify,
    &BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackCreated,
    &BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted,
    &BnHwWifiDisplaySessionCb::_hidl_notifyUIBCGenericEvent,
    &BnHwWifiDisplaySessionCb::_hidl_notifyUIBCHIDEvent,
};
// Only the count is checked, not the order: two swapped entries would still compile and send calls
// to the wrong method. With five entries, code 3 takes kHandlers[2],
// _hidl_notifyMediaTrackDeleted, while codes 0 and 6 go to the base interface.
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionCb::All::size, "one handler per method");
}  // namespace

// The expansion uses TransactCallback and kHandlers by their bare names, so both have to be
// declared above it.
WFD_STUB_FRAME(WifiDisplaySessionCb)

::android::status_t BnHwWifiDisplaySessionCb::_hidl_notify(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                           const ::android::hardware::Parcel& _hidl_data,
                                                           ::android::hardware::Parcel* _hidl_reply,
                                                           TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionCb::notify>::handle(_hidl_this, _hidl_data, _hidl_reply,
                                                                            std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackCreated(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyMediaTrackCreated>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyMediaTrackDeleted>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyUIBCGenericEvent(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyUIBCGenericEvent>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyUIBCHIDEvent(
    ::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data,
    ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyUIBCHIDEvent>::handle(
        _hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
