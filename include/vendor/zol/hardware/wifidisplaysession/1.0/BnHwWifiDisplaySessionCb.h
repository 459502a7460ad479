/*
 * Serves session notifications in the process that owns the IWifiDisplaySessionCb object. That
 * object is the kind which createSession takes as its cb argument, so calls here run in the
 * opposite direction to those on the session interface. onTransact takes the request, a static
 * handler unpacks it, and the object in impl gets the call.
 */
#pragma once

#include <android/hidl/base/1.0/BnHwBase.h>
#include <hwbinder/Parcel.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySessionCb.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Server stub of IWifiDisplaySessionCb: serves the transactions for one implementation object.
class WFD_EXPORT BnHwWifiDisplaySessionCb : public ::android::hidl::base::V1_0::BnHwBase {
  public:
    // The stub takes a share in the callback object, so a client that drops its own sp does not
    // destroy the object while the remote side still holds the binder.
    explicit BnHwWifiDisplaySessionCb(const sp<IWifiDisplaySessionCb>& _hidl_impl);
    ~BnHwWifiDisplaySessionCb() override;

    ::android::status_t onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                   ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags = 0,
                                   TransactCallback _hidl_cb = nullptr) override;

    // Runs on a thread that hwbinder uses for incoming calls, not on a thread chosen by the
    // client. An implementation that touches state shared with other threads has to synchronise
    // it.
    static ::android::status_t _hidl_notify(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                            const ::android::hardware::Parcel& _hidl_data,
                                            ::android::hardware::Parcel* _hidl_reply,
                                            TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_notifyMediaTrackCreated(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                             const ::android::hardware::Parcel& _hidl_data,
                                                             ::android::hardware::Parcel* _hidl_reply,
                                                             TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_notifyMediaTrackDeleted(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                             const ::android::hardware::Parcel& _hidl_data,
                                                             ::android::hardware::Parcel* _hidl_reply,
                                                             TransactCallback _hidl_cb) noexcept;
    // Generic and HID input events have separate transactions with handlers of their own, so a
    // change to the arguments of one leaves the other's parcel layout alone.
    static ::android::status_t _hidl_notifyUIBCGenericEvent(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                            const ::android::hardware::Parcel& _hidl_data,
                                                            ::android::hardware::Parcel* _hidl_reply,
                                                            TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_notifyUIBCHIDEvent(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                        const ::android::hardware::Parcel& _hidl_data,
                                                        ::android::hardware::Parcel* _hidl_reply,
                                                        TransactCallback _hidl_cb) noexcept;

    // The stub's own answers, not reached by transactions.
    Return<void> ping();
    // IBase is named explicitly because this class inherits from BnHwBase and not from the
    // callback interface.
    Return<void> getDebugInfo(IBase::getDebugInfo_cb _hidl_cb);

  private:
    // Fixed at construction, so handlers on different threads can read the pointer without a lock.
    const sp<IWifiDisplaySessionCb> impl;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor
