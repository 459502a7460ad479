#pragma once

// A process's transaction buffer space, as a device's kernel keeps one per process: the wire
// blocks delivered to the process (requests it serves, replies to its calls) that are not yet
// released, and the descriptors they carry. One-way requests together hold at most half of
// it. Lock-free: every call to the process charges it, so it must not serialize them.

#include <host/Wire.h>

#include <atomic>
#include <cstddef>

namespace host {

class BufferSpace {
  public:
    static constexpr size_t kDefaultSize = (size_t{1} << 20) - 2 * 4096;
    static constexpr size_t kDefaultDescriptors = 1024;

    // Counts block, which carries fds descriptors, against this space until the block is freed.
    // False, with nothing counted, when it does not fit.
    bool charge(WireBuffer& block, size_t fds, bool oneway);
    // Called by the block when it is freed.
    void release(const WireBuffer::Charge& charge);

    void setSize(size_t bytes) { mSize.store(bytes, std::memory_order_relaxed); }
    size_t size() const { return mSize.load(std::memory_order_relaxed); }
    void setDescriptorLimit(size_t count) { mDescriptorLimit.store(count, std::memory_order_relaxed); }
    size_t descriptorLimit() const { return mDescriptorLimit.load(std::memory_order_relaxed); }

  private:
    std::atomic<size_t> mSize{kDefaultSize};
    std::atomic<size_t> mDescriptorLimit{kDefaultDescriptors};
    std::atomic<size_t> mUsed{0};
    std::atomic<size_t> mOnewayUsed{0};
    std::atomic<size_t> mDescriptors{0};
};

}  // namespace host
