#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>

#include <hidl/HidlTransportSupport.h>

#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionVideoTrackCb::BnHwWifiDisplaySessionVideoTrackCb(const sp<IWifiDisplaySessionVideoTrackCb>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionVideoTrackCb"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionVideoTrackCb::~BnHwWifiDisplaySessionVideoTrackCb() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_setFreeBuffer,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackInfoUpdated,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackPause,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackResume,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStart,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStop,
    &BnHwWifiDisplaySessionVideoTrackCb::_hidl_resetFrameSkip,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionVideoTrackCb::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionVideoTrackCb::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_setFreeBuffer(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::setFreeBuffer>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackInfoUpdated(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackInfoUpdated>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackPause(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackPause>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackResume(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackResume>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStart(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackStart>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_trackStop(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::trackStop>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrackCb::_hidl_resetFrameSkip(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrackCb::resetFrameSkip>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionVideoTrackCb::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionVideoTrackCb::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
