/*
 * Serves image track calls that arrive over hwbinder by handing them to a local
 * IWifiDisplaySessionImageTrack. onTransact is the way in, and the static handlers work on the
 * implementation held in impl. The class adds no field for created tracks, so whether encode or
 * clearOverlays is valid at a given moment is for the implementation to decide.
 */
#pragma once

#include <android/hidl/base/1.0/BnHwBase.h>
#include <hwbinder/Parcel.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionImageTrack.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Server stub of IWifiDisplaySessionImageTrack: serves the transactions for one implementation object.
class WFD_EXPORT BnHwWifiDisplaySessionImageTrack : public ::android::hidl::base::V1_0::BnHwBase {
  public:
    // The parameter is the interface type, so the stub can serve whichever class implements it,
    // without knowing that class.
    explicit BnHwWifiDisplaySessionImageTrack(const sp<IWifiDisplaySessionImageTrack>& _hidl_impl);
    ~BnHwWifiDisplaySessionImageTrack() override;

    ::android::status_t onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                   ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags = 0,
                                   TransactCallback _hidl_cb = nullptr) override;

    // The returned status_t concerns the transaction; what the implementation reports about the
    // track itself belongs in the reply parcel.
    static ::android::status_t _hidl_createMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                      const ::android::hardware::Parcel& _hidl_data,
                                                      ::android::hardware::Parcel* _hidl_reply,
                                                      TransactCallback _hidl_cb) noexcept;
    // Static, so it can be called with a plain base pointer and needs no virtual slot; the stub it
    // works for comes in as _hidl_this.
    static ::android::status_t _hidl_encode(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                            const ::android::hardware::Parcel& _hidl_data,
                                            ::android::hardware::Parcel* _hidl_reply,
                                            TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_getTrackInfo(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                  const ::android::hardware::Parcel& _hidl_data,
                                                  ::android::hardware::Parcel* _hidl_reply,
                                                  TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_clearOverlays(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                   const ::android::hardware::Parcel& _hidl_data,
                                                   ::android::hardware::Parcel* _hidl_reply,
                                                   TransactCallback _hidl_cb) noexcept;
    // Destroying a track does not touch the life of this stub, which ends when the last reference
    // to the binder goes.
    static ::android::status_t _hidl_destroyMediaTrack(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                       const ::android::hardware::Parcel& _hidl_data,
                                                       ::android::hardware::Parcel* _hidl_reply,
                                                       TransactCallback _hidl_cb) noexcept;

    // The stub's own answers, not reached by transactions.
    Return<void> ping();
    Return<void> getDebugInfo(IBase::getDebugInfo_cb _hidl_cb);

  private:
    // The strong reference has no path back from the implementation in this class. An
    // implementation that held an sp to its own stub would form a cycle, and neither object would
    // be freed.
    const sp<IWifiDisplaySessionImageTrack> impl;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
