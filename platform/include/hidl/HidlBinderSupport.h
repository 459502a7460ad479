#pragma once

#include <android/hidl/base/1.0/BnHwBase.h>
#include <android/hidl/base/1.0/IBase.h>
#include <hidl/HidlSupport.h>
#include <hidl/Status.h>
#include <hwbinder/IBinder.h>
#include <hwbinder/Parcel.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {

// Adapts a hidl_death_recipient to the binder's death notice: serviceDied(cookie, base) when the
// binder it is linked to dies, if the recipient still lives.
class hidl_binder_death_recipient : public IBinder::DeathRecipient {
  public:
    hidl_binder_death_recipient(const sp<hidl_death_recipient>& recipient, uint64_t cookie,
                                const sp<::android::hidl::base::V1_0::IBase>& base);
    ~hidl_binder_death_recipient() override;
    void binderDied(const wp<IBinder>& who) override;
    wp<hidl_death_recipient> getRecipient();

  private:
    wp<hidl_death_recipient> mRecipient;
    uint64_t mCookie;
    wp<::android::hidl::base::V1_0::IBase> mBase;
};

// The characters of a string held in a buffer: a child of that buffer at the string's offset,
// of its length plus the terminator.
status_t readEmbeddedFromParcel(const hidl_string& string, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset);
status_t writeEmbeddedToParcel(const hidl_string& string, Parcel* parcel, size_t parentHandle, size_t parentOffset);

// The characters of count strings held in one buffer (a vector's elements), each a child of it at
// its element's offset, as the single calls above in turn would write or read them.
status_t writeEmbeddedStringsToParcel(const hidl_string* strings, size_t count, Parcel* parcel, size_t parentHandle);
status_t readEmbeddedStringsFromParcel(const hidl_string* strings, size_t count, const Parcel& parcel,
                                       size_t parentHandle);

// The native handle of a hidl_handle held in a buffer (null allowed).
status_t readEmbeddedFromParcel(const hidl_handle& handle, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset);
status_t writeEmbeddedToParcel(const hidl_handle& handle, Parcel* parcel, size_t parentHandle, size_t parentOffset);

// The binder that stands for an interface object: a proxy's remote binder, or for a local object
// its stub, made through the stub-constructor map and kept in the binder cache. Null when the
// object is null or no stub can be made.
sp<IBinder> getOrCreateCachedBinder(::android::hidl::base::V1_0::IBase* ifacePtr);

// The interface object for a received binder: null for null; a new proxy for a remote binder; for
// a local stub, the implementation it holds if it implements IType, else null.
template <typename IType, typename ProxyType, typename StubType>
sp<IType> fromBinder(const sp<IBinder>& binderIface);

namespace details {
// True when the object implements the interface that castTo names; a failed status when the
// question cannot be answered (a remote object that does not reply).
Return<bool> canCastInterface(::android::hidl::base::V1_0::IBase* interface, const char* castTo,
                              bool emitError = false);
}  // namespace details

template <typename IType, typename ProxyType, typename StubType>
sp<IType> fromBinder(const sp<IBinder>& binderIface) {
    using ::android::hidl::base::V1_0::BnHwBase;
    using ::android::hidl::base::V1_0::IBase;
    if (binderIface.get() == nullptr) return nullptr;
    if (binderIface->localBinder() == nullptr) return new ProxyType(binderIface);
    // A binder that comes home may be any local binder of this process, not only a stub.
    auto* stub = dynamic_cast<BnHwBase*>(binderIface.get());
    if (stub == nullptr) return nullptr;
    sp<IBase> base = stub->getImpl();
    if (base == nullptr || !details::canCastInterface(base.get(), IType::descriptor).withDefault(false)) {
        return nullptr;
    }
    return static_cast<IType*>(base.get());
}

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
