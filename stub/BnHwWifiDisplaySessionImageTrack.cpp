#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrack.h>

#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>

#include "interfaces/WifiDisplaySessionImageTrackMethods.h"
#include "interfaces/WifiDisplaySessionImageTrackCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionImageTrack::BnHwWifiDisplaySessionImageTrack(const sp<IWifiDisplaySessionImageTrack>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionImageTrack"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionImageTrack::~BnHwWifiDisplaySessionImageTrack() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionImageTrack::_hidl_createMediaTrack,
    &BnHwWifiDisplaySessionImageTrack::_hidl_encode,
    &BnHwWifiDisplaySessionImageTrack::_hidl_getTrackInfo,
    &BnHwWifiDisplaySessionImageTrack::_hidl_clearOverlays,
    &BnHwWifiDisplaySessionImageTrack::_hidl_destroyMediaTrack,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionImageTrack::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionImageTrack::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_createMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::createMediaTrack>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_encode(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::encode>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_getTrackInfo(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::getTrackInfo>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_clearOverlays(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::clearOverlays>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionImageTrack::_hidl_destroyMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionImageTrack::destroyMediaTrack>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionImageTrack::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionImageTrack::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
