#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>

#include <hidl/HidlTransportSupport.h>

#include "interfaces/WifiDisplaySessionCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionCb::BnHwWifiDisplaySessionCb(const sp<IWifiDisplaySessionCb>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionCb"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionCb::~BnHwWifiDisplaySessionCb() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionCb::_hidl_notify,
    &BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackCreated,
    &BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted,
    &BnHwWifiDisplaySessionCb::_hidl_notifyUIBCGenericEvent,
    &BnHwWifiDisplaySessionCb::_hidl_notifyUIBCHIDEvent,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionCb::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionCb::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionCb::_hidl_notify(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionCb::notify>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackCreated(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyMediaTrackCreated>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyMediaTrackDeleted(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyMediaTrackDeleted>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyUIBCGenericEvent(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyUIBCGenericEvent>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionCb::_hidl_notifyUIBCHIDEvent(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionCb::notifyUIBCHIDEvent>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionCb::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionCb::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
