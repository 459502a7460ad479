#pragma once

#include <map>
#include <memory>
#include <mutex>

#include <hwbinder/IBinder.h>

// The transport's own types, private to the platform: declared outside the exported region so
// that they and their members stay hidden.
namespace host {
struct Node;
struct Transport;
}  // namespace host

#pragma GCC visibility push(default)

namespace host {
class Process;
}  // namespace host

namespace android {
namespace hardware {

// A local binder: the object that a process serves. Transactions from other processes reach
// onTransact on a thread of the serving process's thread pool; a transaction from its own
// process runs onTransact on the calling thread, with the request rebuilt as if received.
class BHwBinder : public IBinder {
  public:
    BHwBinder();

    status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0,
                      TransactCallback callback = nullptr) final;

    // A local binder has no death to report: both answer INVALID_OPERATION.
    status_t linkToDeath(const sp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0) override;
    status_t unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0,
                           wp<DeathRecipient>* outRecipient = nullptr) override;

    void attachObject(const void* objectID, void* object, void* cleanupCookie, object_cleanup_func func) override;
    void* findObject(const void* objectID) const override;
    void detachObject(const void* objectID) override;

    BHwBinder* localBinder() override;

    int getMinSchedulingPolicy() const { return mSchedPolicy; }
    int getMinSchedulingPriority() const { return mSchedPriority; }
    bool isRequestingSid() const { return mRequestingSid; }
    void setRequestingSid(bool requestingSid) { mRequestingSid = requestingSid; }

    // The simulated process that created this binder and serves it. A transaction on a binder
    // whose owner has been killed fails with DEAD_OBJECT.
    host::Process* owner() const { return mOwner; }

  protected:
    ~BHwBinder() override;

    virtual status_t onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0,
                                TransactCallback callback = nullptr);

    int mSchedPolicy;
    int mSchedPriority;
    bool mRequestingSid;

  private:
    friend class host::Process;
    friend struct host::Transport;

    struct Entry {
        void* object;
        void* cleanupCookie;
        object_cleanup_func func;
    };

    host::Process* const mOwner;
    mutable std::mutex mLock;
    std::map<const void*, Entry> mObjects;
    // What other processes know this binder by; guarded by the owner's node table. Weak, so
    // that the same binder always travels as the same node while anyone refers to it.
    std::weak_ptr<host::Node> mNode;
};

// Holds the remote binder of a proxy.
class BpHwRefBase : public virtual RefBase {
  protected:
    explicit BpHwRefBase(const sp<IBinder>& o);
    ~BpHwRefBase() override;
    void onFirstRef() override;
    void onLastStrongRef(const void* id) override;
    bool onIncStrongAttempted(uint32_t flags, const void* id) override;

  public:
    IBinder* remote() const { return mRemote.get(); }

  private:
    BpHwRefBase(const BpHwRefBase&) = delete;
    BpHwRefBase& operator=(const BpHwRefBase&) = delete;

    const sp<IBinder> mRemote;
};

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
