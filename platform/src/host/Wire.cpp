#include <host/Wire.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "host/BufferSpace.h"

namespace host {

namespace {
constexpr size_t kWireAlignment = 16;
constexpr bool kMallocAligns = alignof(std::max_align_t) >= kWireAlignment;
}  // namespace

void WireBuffer::Free::operator()(uint8_t* p) const { std::free(p); }

void WireBuffer::uncharge() {
    Charge charge = mCharge;
    mCharge = Charge{};
    charge.space->release(charge);
}

// An allocation failure gives an empty buffer; callers that asked for bytes check data().
WireBuffer WireBuffer::allocate(size_t size) {
    WireBuffer buffer;
    if (size == 0) return buffer;
    size_t rounded;
    if (__builtin_add_overflow(size, kWireAlignment - 1, &rounded)) return buffer;
    rounded &= ~(kWireAlignment - 1);
    // Where malloc aligns to 16 already, it is the cheaper path (aligned_alloc goes through the
    // allocator's general alignment search); else aligned_alloc, which wants a multiple of the
    // alignment. Both serve large blocks from the heap once the mmap threshold has adapted.
    auto* p = static_cast<uint8_t*>(kMallocAligns ? std::malloc(rounded) : std::aligned_alloc(kWireAlignment, rounded));
    if (p == nullptr) return buffer;
    buffer.mData.reset(p);
    buffer.mSize = size;
    return buffer;
}

WireBuffer WireBuffer::copyOf(const void* data, size_t size) {
    WireBuffer buffer = allocate(size);
    if (buffer.data() != nullptr) std::memcpy(buffer.data(), data, size);
    return buffer;
}

}  // namespace host
