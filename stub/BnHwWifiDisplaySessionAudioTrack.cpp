#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrack.h>

#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>

#include "interfaces/WifiDisplaySessionAudioTrackMethods.h"
#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionAudioTrack::BnHwWifiDisplaySessionAudioTrack(const sp<IWifiDisplaySessionAudioTrack>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionAudioTrack"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionAudioTrack::~BnHwWifiDisplaySessionAudioTrack() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionAudioTrack::_hidl_createMediaTrack,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_getTrackInfo,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyInvalid,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyAvailability,
    &BnHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionAudioTrack::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionAudioTrack::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_createMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::createMediaTrack>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_getTrackInfo(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::getTrackInfo>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyInvalid(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::setProxyInvalid>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_setProxyAvailability(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::setProxyAvailability>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrack::_hidl_destroyMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrack::destroyMediaTrack>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionAudioTrack::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionAudioTrack::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
