#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>

#include <hidl/HidlTransportSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>

#include "interfaces/WifiDisplaySessionVideoTrackMethods.h"
#include "interfaces/WifiDisplaySessionVideoTrackCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionVideoTrack::BnHwWifiDisplaySessionVideoTrack(const sp<IWifiDisplaySessionVideoTrack>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionVideoTrack"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionVideoTrack::~BnHwWifiDisplaySessionVideoTrack() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionVideoTrack::_hidl_createMediaTrack,
    &BnHwWifiDisplaySessionVideoTrack::_hidl_encode,
    &BnHwWifiDisplaySessionVideoTrack::_hidl_getTrackInfo,
    &BnHwWifiDisplaySessionVideoTrack::_hidl_destroyMediaTrack,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionVideoTrack::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionVideoTrack::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_createMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::createMediaTrack>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_encode(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::encode>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_getTrackInfo(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::getTrackInfo>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionVideoTrack::_hidl_destroyMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionVideoTrack::destroyMediaTrack>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionVideoTrack::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionVideoTrack::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
