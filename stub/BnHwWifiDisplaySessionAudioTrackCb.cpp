#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionAudioTrackCb.h>

#include <hidl/HidlTransportSupport.h>

#include "interfaces/WifiDisplaySessionAudioTrackCbMethods.h"
#include "stub/StubCall.h"
#include "stub/StubFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using TransactCallback = ::android::hardware::IBinder::TransactCallback;

BnHwWifiDisplaySessionAudioTrackCb::BnHwWifiDisplaySessionAudioTrackCb(const sp<IWifiDisplaySessionAudioTrackCb>& _hidl_impl)
    : BnHwBase(_hidl_impl, details::kPackageWithVersion, "IWifiDisplaySessionAudioTrackCb"), impl(_hidl_impl) {
    const auto prio = ::android::hardware::getMinSchedulerPolicy(_hidl_impl);
    mSchedPolicy = prio.sched_policy;
    mSchedPriority = prio.prio;
    setRequestingSid(::android::hardware::getRequestingSid(_hidl_impl));
}

BnHwWifiDisplaySessionAudioTrackCb::~BnHwWifiDisplaySessionAudioTrackCb() { details::forgetCachedStub(impl.get(), this); }

namespace {
constexpr details::StubHandler kHandlers[] = {
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_trackInfoUpdated,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_pause,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_resume,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_start,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_stop,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_audioProxyClosed,
    &BnHwWifiDisplaySessionAudioTrackCb::_hidl_isProxyAvailable,
};
static_assert(std::size(kHandlers) == methods::WifiDisplaySessionAudioTrackCb::All::size, "one handler per method");
}  // namespace

::android::status_t BnHwWifiDisplaySessionAudioTrackCb::onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                      ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags,
                                      TransactCallback _hidl_cb) {
    return details::dispatch(this, kHandlers, _hidl_code, _hidl_data, _hidl_reply, _hidl_flags, std::move(_hidl_cb));
}

::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_trackInfoUpdated(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::trackInfoUpdated>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_pause(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::pause>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_resume(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::resume>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_start(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::start>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_stop(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::stop>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_audioProxyClosed(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::audioProxyClosed>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}
::android::status_t BnHwWifiDisplaySessionAudioTrackCb::_hidl_isProxyAvailable(::android::hidl::base::V1_0::BnHwBase* _hidl_this, const ::android::hardware::Parcel& _hidl_data, ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) {
    return details::StubCall<methods::WifiDisplaySessionAudioTrackCb::isProxyAvailable>::handle(_hidl_this, _hidl_data, _hidl_reply, std::move(_hidl_cb));
}

Return<void> BnHwWifiDisplaySessionAudioTrackCb::ping() { return ::android::hardware::Void(); }
Return<void> BnHwWifiDisplaySessionAudioTrackCb::getDebugInfo(IBase::getDebugInfo_cb _hidl_cb) { return details::stubDebugInfo(this, _hidl_cb); }

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
