#include <host/Wire.h>

#include <cstdlib>
#include <cstring>

namespace host {

namespace {
constexpr size_t kWireAlignment = 16;
}  // namespace

void WireBuffer::Free::operator()(uint8_t* p) const { std::free(p); }

// An allocation failure gives an empty buffer; callers that asked for bytes check data().
WireBuffer WireBuffer::allocate(size_t size) {
    WireBuffer buffer;
    if (size == 0) return buffer;
    size_t rounded;
    if (__builtin_add_overflow(size, kWireAlignment - 1, &rounded)) return buffer;
    rounded &= ~(kWireAlignment - 1);
    // aligned_alloc wants a multiple of the alignment; with 16 glibc serves it from malloc, so
    // large blocks stay on the heap once the mmap threshold has adapted.
    auto* p = static_cast<uint8_t*>(std::aligned_alloc(kWireAlignment, rounded));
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
