#include <host/Wire.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "host/BufferSpace.h"

namespace host {

namespace {

constexpr size_t kWireAlignment = 16;
constexpr bool kMallocAligns = alignof(std::max_align_t) >= kWireAlignment;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WFD_WIRE_NO_REUSE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WFD_WIRE_NO_REUSE 1
#endif
#endif

// Small blocks are kept by the thread that frees them, for the next one it allocates. A call's
// request is freed by the thread that serves it, which then writes its reply, and the reply is
// freed by the caller, which writes the next request: each thread finds its next block in its
// own cache, and an empty call allocates none. Sanitizer builds free every block, so that a use
// after free is still seen.
#ifndef WFD_WIRE_NO_REUSE
constexpr int kKeptBlocks = 8;
constexpr size_t kReusableBlock = 2048;

struct BlockCache {
    uint8_t* blocks[kKeptBlocks];
    int count;
    bool closed;  // the thread is ending: free from now on
};
thread_local BlockCache tBlocks{};  // trivially destructible: usable until the thread's very end

struct BlockCacheCloser {
    ~BlockCacheCloser() {
        while (tBlocks.count > 0) std::free(tBlocks.blocks[--tBlocks.count]);
        tBlocks.closed = true;
    }
};
thread_local BlockCacheCloser tBlocksCloser;

uint8_t* takeKept() {
    (void)&tBlocksCloser;  // frees what is kept when the thread ends
    BlockCache& c = tBlocks;
    if (c.count == 0 || c.closed) {
        return static_cast<uint8_t*>(kMallocAligns ? std::malloc(kReusableBlock)
                                                   : std::aligned_alloc(kWireAlignment, kReusableBlock));
    }
    return c.blocks[--c.count];
}
#endif

}  // namespace

// A block's size tells how it was allocated: small ones are kept for reuse, others freed.
void WireBuffer::freeBlock() {
#ifndef WFD_WIRE_NO_REUSE
    BlockCache& c = tBlocks;
    if (mSize <= kReusableBlock && !c.closed && c.count < kKeptBlocks) {
        // A thread may only ever free blocks (one that serves one-way requests alone): what it
        // keeps must still be freed when it ends.
        (void)&tBlocksCloser;
        c.blocks[c.count++] = mData;
        mData = nullptr;
        return;
    }
#endif
    std::free(mData);
    mData = nullptr;
}

void WireBuffer::uncharge() {
    Charge charge = mCharge;
    mCharge = Charge{};
    charge.space->release(charge);
}

// An allocation failure gives an empty buffer; callers that asked for bytes check data().
WireBuffer WireBuffer::allocate(size_t size) {
    WireBuffer buffer;
    if (size == 0) return buffer;
#ifndef WFD_WIRE_NO_REUSE
    if (size <= kReusableBlock) {
        uint8_t* p = takeKept();
        if (p == nullptr) return buffer;
        buffer.mData = p;
        buffer.mSize = size;
        return buffer;
    }
#endif
    size_t rounded;
    if (__builtin_add_overflow(size, kWireAlignment - 1, &rounded)) return buffer;
    rounded &= ~(kWireAlignment - 1);
    // Where malloc aligns to 16 already, it is the cheaper path (aligned_alloc goes through the
    // allocator's general alignment search); else aligned_alloc, which wants a multiple of the
    // alignment. Both serve large blocks from the heap once the mmap threshold has adapted.
    auto* p = static_cast<uint8_t*>(kMallocAligns ? std::malloc(rounded) : std::aligned_alloc(kWireAlignment, rounded));
    if (p == nullptr) return buffer;
    buffer.mData = p;
    buffer.mSize = size;
    return buffer;
}

WireBuffer WireBuffer::copyOf(const void* data, size_t size) {
    WireBuffer buffer = allocate(size);
    if (buffer.data() != nullptr) std::memcpy(buffer.data(), data, size);
    return buffer;
}

}  // namespace host
