#pragma once

// The host wire form of a parcel: what crosses from one simulated process to another.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <hwbinder/IBinder.h>
#include <utils/RefBase.h>

#pragma GCC visibility push(default)

namespace host {

// One heap block, aligned to 16 bytes, not zeroed on allocation.
class WireBuffer {
  public:
    WireBuffer() = default;
    // A moved-from buffer is empty: no bytes and size 0.
    WireBuffer(WireBuffer&& other) noexcept : mData(std::move(other.mData)), mSize(other.mSize) { other.mSize = 0; }
    WireBuffer& operator=(WireBuffer&& other) noexcept {
        mData = std::move(other.mData);
        mSize = other.mSize;
        if (&other != this) other.mSize = 0;
        return *this;
    }
    static WireBuffer allocate(size_t size);
    static WireBuffer copyOf(const void* data, size_t size);

    uint8_t* data() { return mData.get(); }
    const uint8_t* data() const { return mData.get(); }
    size_t size() const { return mSize; }

  private:
    struct Free {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, Free> mData;
    size_t mSize = 0;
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
