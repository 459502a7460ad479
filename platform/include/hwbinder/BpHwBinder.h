#pragma once

#include <memory>
#include <mutex>
#include <vector>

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

// A remote binder: stands, in one process, for a local binder of another. Built only by the
// transport, one per process and remote object, so that an object received twice is the same
// proxy binder both times.
class BpHwBinder : public IBinder {
  public:
    // Two-way: the request is rebuilt in the owner's process and served there by a thread of
    // its pool, or by one of its threads that is waiting for its own call into this chain of
    // calls (a nested call back); WOULD_BLOCK at once when neither can serve it, DEAD_OBJECT
    // when the owner is dead or dies before replying. FLAG_ONEWAY queues the request on the
    // owner's pool and returns without waiting.
    status_t transact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags = 0,
                      TransactCallback callback = nullptr) final;

    // BAD_VALUE for a null recipient; DEAD_OBJECT once the remote process has ended.
    status_t linkToDeath(const sp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0) override;
    // Removes the most recent link that matches both recipient and cookie; NAME_NOT_FOUND when
    // none does, DEAD_OBJECT once the remote process has ended.
    status_t unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie = nullptr, uint32_t flags = 0,
                           wp<DeathRecipient>* outRecipient = nullptr) override;

    void attachObject(const void* objectID, void* object, void* cleanupCookie, object_cleanup_func func) override;
    void* findObject(const void* objectID) const override;
    void detachObject(const void* objectID) override;

    BpHwBinder* remoteBinder() override;

    bool isBinderAlive() const;
    const std::shared_ptr<host::Node>& node() const { return mNode; }
    host::Process* holder() const { return mHolder; }

    // Tells every linked recipient, once, that the remote object has died.
    void sendObituary();

    // Made by the transport alone, so not exported.
    __attribute__((visibility("hidden"))) BpHwBinder(std::shared_ptr<host::Node> node, host::Process* holder);
    ~BpHwBinder() override;

  private:
    friend struct host::Transport;

    struct Obituary {
        wp<DeathRecipient> recipient;
        void* cookie;
        uint32_t flags;
    };
    struct Entry {
        void* object;
        void* cleanupCookie;
        object_cleanup_func func;
    };

    const std::shared_ptr<host::Node> mNode;
    host::Process* const mHolder;
    mutable std::mutex mLock;
    std::vector<Obituary> mObituaries;
    bool mObitsSent = false;
    std::vector<std::pair<const void*, Entry>> mObjects;
};

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
