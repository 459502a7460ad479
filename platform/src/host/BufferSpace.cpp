#include "host/BufferSpace.h"

#include <cstdint>

namespace host {

namespace {

// Adds n to counter unless the sum would pass limit.
bool tryAdd(std::atomic<size_t>& counter, size_t n, size_t limit) {
    size_t current = counter.load(std::memory_order_relaxed);
    do {
        if (n > limit || current > limit - n) return false;
    } while (!counter.compare_exchange_weak(current, current + n, std::memory_order_relaxed));
    return true;
}

// A block takes its size rounded up to 8, as the kernel's allocator does.
size_t chargedBytes(size_t size) { return size > SIZE_MAX - 7 ? SIZE_MAX : (size + 7) & ~size_t{7}; }

}  // namespace

bool BufferSpace::charge(WireBuffer& block, size_t fds, bool oneway) {
    const size_t bytes = chargedBytes(block.size());
    // A block counts at most 4 GiB and 2^31 descriptors, more than any process is given.
    if (bytes > UINT32_MAX || fds > INT32_MAX) return false;
    const size_t size = mSize.load(std::memory_order_relaxed);
    if (oneway && !tryAdd(mOnewayUsed, bytes, size / 2)) return false;
    if (!tryAdd(mUsed, bytes, size)) {
        if (oneway) mOnewayUsed.fetch_sub(bytes, std::memory_order_relaxed);
        return false;
    }
    if (!tryAdd(mDescriptors, fds, mDescriptorLimit.load(std::memory_order_relaxed))) {
        mUsed.fetch_sub(bytes, std::memory_order_relaxed);
        if (oneway) mOnewayUsed.fetch_sub(bytes, std::memory_order_relaxed);
        return false;
    }
    WireBuffer::Charge charge;
    charge.space = this;
    charge.bytes = static_cast<uint32_t>(bytes);
    charge.fds = static_cast<uint32_t>(fds);
    charge.oneway = oneway ? 1 : 0;
    block.setCharge(charge);
    return true;
}

void BufferSpace::release(const WireBuffer::Charge& charge) {
    mDescriptors.fetch_sub(charge.fds, std::memory_order_relaxed);
    mUsed.fetch_sub(charge.bytes, std::memory_order_relaxed);
    if (charge.oneway) mOnewayUsed.fetch_sub(charge.bytes, std::memory_order_relaxed);
}

}  // namespace host
