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
// when the block is freed, whoever holds it then. Small: a parcel holds one.
class WireBuffer {
  public:
    WireBuffer() = default;
    ~WireBuffer() { release(); }
    // A moved-from buffer is empty: no bytes, size 0 and no charge.
    WireBuffer(WireBuffer&& other) noexcept : mData(other.mData), mSize(other.mSize), mCharge(other.mCharge) {
        other.mData = nullptr;
        other.mSize = 0;
        other.mCharge = Charge{};
    }
    WireBuffer& operator=(WireBuffer&& other) noexcept {
        if (&other == this) return *this;
        release();
        mData = other.mData;
        mSize = other.mSize;
        mCharge = other.mCharge;
        other.mData = nullptr;
        other.mSize = 0;
        other.mCharge = Charge{};
        return *this;
    }
    WireBuffer(const WireBuffer&) = delete;
    WireBuffer& operator=(const WireBuffer&) = delete;

    static WireBuffer allocate(size_t size);
    static WireBuffer copyOf(const void* data, size_t size);

    uint8_t* data() { return mData; }
    const uint8_t* data() const { return mData; }
    size_t size() const { return mSize; }

    // What this block holds of a buffer space: bytes and descriptors, one-way or not.
    struct Charge {
        BufferSpace* space = nullptr;
        uint32_t bytes = 0;
        uint32_t fds : 31;
        uint32_t oneway : 1;
        Charge() : fds(0), oneway(0) {}
    };
    const Charge& charge() const { return mCharge; }
    void setCharge(const Charge& charge) {
        if (mCharge.space != nullptr) uncharge();
        mCharge = charge;
    }

  private:
    void release() {
        if (mCharge.space != nullptr) uncharge();
        if (mData != nullptr) freeBlock();
    }
    void uncharge();
    void freeBlock();

    uint8_t* mData = nullptr;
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
