#pragma once

#include <string>

#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlInternal.h>
#include <hwbinder/Binder.h>

#pragma GCC visibility push(default)

namespace android {
namespace hidl {
namespace base {
namespace V1_0 {

// The base of every stub: a local binder and an instrumentor around an implementation. Its
// onTransact serves the base interface's transactions and answers any other code with
// UNKNOWN_TRANSACTION.
class BnHwBase : public ::android::hardware::BHwBinder, public ::android::hardware::details::HidlInstrumentor {
  public:
    explicit BnHwBase(const sp<IBase>& _hidl_impl);
    BnHwBase(const sp<IBase>& _hidl_impl, const std::string& HidlInstrumentor_package,
             const std::string& HidlInstrumentor_interface);
    ~BnHwBase() override;

    ::android::status_t onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                   ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags = 0,
                                   TransactCallback _hidl_cb = nullptr) override;

    sp<IBase> getImpl() const { return _hidl_mImpl; }

  private:
    const sp<IBase> _hidl_mImpl;
};

}  // namespace V1_0
}  // namespace base
}  // namespace hidl
}  // namespace android

#pragma GCC visibility pop
