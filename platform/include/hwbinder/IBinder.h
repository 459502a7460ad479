#pragma once

#include <cstdint>
#include <functional>

#include <utils/Errors.h>
#include <utils/RefBase.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {

class BHwBinder;
class BpHwBinder;
class Parcel;

// A hwbinder object: a local one (BHwBinder) in the process that implements it, a remote one
// (BpHwBinder) in every other process that holds it.
class IBinder : public virtual RefBase {
  public:
    using TransactCallback = std::function<void(Parcel&)>;

    enum {
        FIRST_CALL_TRANSACTION = 0x00000001,
        LAST_CALL_TRANSACTION = 0x0effffff,
        FLAG_ONEWAY = 0x00000001,
    };

    class DeathRecipient : public virtual RefBase {
      public:
        virtual void binderDied(const wp<IBinder>& who) = 0;
    };

    // Runs the transaction. A two-way call (flags without FLAG_ONEWAY) returns once the reply
    // has arrived in *reply or the call has failed; on OK a non-empty callback has been called
    // once with the reply, on the calling thread, before transact returns.
    virtual status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0,
                              TransactCallback callback = nullptr) = 0;

    // Death links: a remote binder tells every linked recipient, once, when its process ends.
    virtual status_t linkToDeath(const sp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0) = 0;
    virtual status_t unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0,
                                   wp<DeathRecipient>* outRecipient = nullptr) = 0;

    virtual bool checkSubclass(const void* subclassID) const;

    typedef void (*object_cleanup_func)(const void* id, void* obj, void* cleanupCookie);
    virtual void attachObject(const void* objectID, void* object, void* cleanupCookie, object_cleanup_func func) = 0;
    virtual void* findObject(const void* objectID) const = 0;
    virtual void detachObject(const void* objectID) = 0;

    virtual BHwBinder* localBinder();
    virtual BpHwBinder* remoteBinder();

  protected:
    IBinder();
    ~IBinder() override;
};

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
