/*
 * Serves the audio track callbacks that arrive over hwbinder by passing them to a local
 * IWifiDisplaySessionAudioTrackCb. A transaction enters at onTransact, runs one of the static
 * handlers, and reaches the implementation through impl, which is the one field this class adds.
 * The stub does not record whether the track is started or paused, so rules about the order of
 * those calls belong to the implementation.
 */
#pragma once

#include <android/hidl/base/1.0/BnHwBase.h>
#include <hwbinder/Parcel.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionAudioTrackCb.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Server stub of IWifiDisplaySessionAudioTrackCb: serves the transactions for one implementation object.
class WFD_EXPORT BnHwWifiDisplaySessionAudioTrackCb : public ::android::hidl::base::V1_0::BnHwBase {
  public:
    // A const member must be set in the constructor's initializer list, so one stub is tied to one
    // implementation. Serving a second object takes a second stub.
    explicit BnHwWifiDisplaySessionAudioTrackCb(const sp<IWifiDisplaySessionAudioTrackCb>& _hidl_impl);
    ~BnHwWifiDisplaySessionAudioTrackCb() override;

    ::android::status_t onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                   ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags = 0,
                                   TransactCallback _hidl_cb = nullptr) override;

    // The parameter type BnHwBase fits stubs of other interfaces too. The caller must pass a stub
    // of this very class, since the compiler cannot notice a wrong one and impl would be read from
    // an unrelated object.
    static ::android::status_t _hidl_trackInfoUpdated(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                      const ::android::hardware::Parcel& _hidl_data,
                                                      ::android::hardware::Parcel* _hidl_reply,
                                                      TransactCallback _hidl_cb) noexcept;
    // The handlers are noexcept: an exception that escapes from the implementation ends the
    // process through std::terminate and is not turned into an error status.
    static ::android::status_t _hidl_pause(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                           const ::android::hardware::Parcel& _hidl_data,
                                           ::android::hardware::Parcel* _hidl_reply,
                                           TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_resume(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                            const ::android::hardware::Parcel& _hidl_data,
                                            ::android::hardware::Parcel* _hidl_reply,
                                            TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_start(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                           const ::android::hardware::Parcel& _hidl_data,
                                           ::android::hardware::Parcel* _hidl_reply,
                                           TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_stop(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                          const ::android::hardware::Parcel& _hidl_data,
                                          ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_audioProxyClosed(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                      const ::android::hardware::Parcel& _hidl_data,
                                                      ::android::hardware::Parcel* _hidl_reply,
                                                      TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_isProxyAvailable(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                      const ::android::hardware::Parcel& _hidl_data,
                                                      ::android::hardware::Parcel* _hidl_reply,
                                                      TransactCallback _hidl_cb) noexcept;

    // The stub's own answers, not reached by transactions.
    Return<void> ping();
    // Called on the stub directly, this delivers the debug record through the callback, so the
    // caller must copy what it wants to keep beyond that call.
    Return<void> getDebugInfo(IBase::getDebugInfo_cb _hidl_cb);

  private:
    // Held by sp, so the callback object outlives the local variable that the client created it
    // in.
    const sp<IWifiDisplaySessionAudioTrackCb> impl;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
