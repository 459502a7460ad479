#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>

#include <hidl/HidlTransportSupport.h>

#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionImageTrackCb::BnHwWifiDisplaySessionImageTrackCb(const sp<IWifiDisplaySessionImageTrackCb>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionImageTrackCb"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionImageTrackCb::~BnHwWifiDisplaySessionImageTrackCb() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_setFreeBuffer,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackInfoUpdated,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackPause,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackResume,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStart,
    &BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStop,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionImageTrackCb::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionImageTrackCb::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_setFreeBuffer(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::setFreeBuffer>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackInfoUpdated(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackInfoUpdated>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackPause(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackPause>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackResume(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackResume>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStart(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackStart>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrackCb::_hidl_trackStop(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrackCb::trackStop>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionImageTrackCb::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionImageTrackCb::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
