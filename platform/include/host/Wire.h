#pragma once

// The host wire form of a parcel: what crosses from one simulated process to another.

#include <hwbinder/IBinder.h>
#include <utils/RefBase.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The transport's own, private to the platform: declared outside the exported region.
namespace host {
class BufferSpace;
}  // namespace host

#pragma GCC visibility push(default)

namespace host {

// One heap block, aligned to 16 bytes, not zeroed on allocation. The transport may count a block
// against a process's buffer space (host/Process.h); the count moves with the block and ends
// when the block is freed, whoever holds it then.
class WireBuffer {
  public:
    WireBuffer() = default;
    ~WireBuffer() {
        if (mCharge.space != nullptr) uncharge();
    }
    // A moved-from buffer is empty: no bytes, size 0 and no charge.
    WireBuffer(WireBuffer&& other) noexcept
        : mData(std::move(other.mData)), mSize(other.mSize), mCharge(other.mCharge) {
        other.mSize = 0;
        other.mCharge = Charge{};
    }
    WireBuffer& operator=(WireBuffer&& other) noexcept {
        if (&other == this) return *this;
        if (mCharge.space != nullptr) uncharge();
        mData = std::move(other.mData);
        mSize = other.mSize;
        mCharge = other.mCharge;
        other.mSize = 0;
        other.mCharge = Charge{};
        return *this;
    }
    static WireBuffer allocate(size_t size);
    static WireBuffer copyOf(const void* data, size_t size);

    uint8_t* data() { return mData.get(); }
    const uint8_t* data() const { return mData.get(); }
    size_t size() const { return mSize; }

    // What this block holds of a buffer space: bytes and descriptors, one-way or not.
    struct Charge {
        BufferSpace* space = nullptr;
        size_t bytes = 0;
        size_t fds = 0;
        bool oneway = false;
    };
    const Charge& charge() const { return mCharge; }
    void setCharge(const Charge& charge) {
        if (mCharge.space != nullptr) uncharge();
        mCharge = charge;
    }

  private:
    struct Free {
        bool reusable;  // a small block, which the freeing thread keeps for its next one (value-initialized: false)
        void operator()(uint8_t* p) const;
    };
    void uncharge();

    std::unique_ptr<uint8_t, Free> mData;
    size_t mSize = 0;
    Charge mCharge;
};

// A flattened parcel: its bytes (data, object table and every buffer's payload, in one block),
// the descriptors of its native handles and its binders, each in object order. Descriptors
// are not owned here; binders are held strongly while in transit.
struct WireParcel {
    WireBuffer bytes;
    std::vector<int> fds;
    std::vector<android::sp<android::hardware::IBinder>> binders;
};

// Maps a binder as the sender held it to the binder the receiver is to see (the transport's
// handle translation). An empty translator keeps binders as they are.
using BinderTranslator =
    std::function<android::sp<android::hardware::IBinder>(const android::sp<android::hardware::IBinder>&)>;

}  // namespace host

#pragma GCC visibility pop
