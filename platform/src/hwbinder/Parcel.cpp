#include <fcntl.h>
#include <host/ParcelRecorder.h>
#include <hwbinder/IBinder.h>
#include <hwbinder/Parcel.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "hwbinder/ParcelRecorderState.h"

// Inline data. Every value takes a multiple of 4 bytes and every position is a multiple of 4:
//   int8/uint8/int16/uint16/bool  4 bytes: the value widened to 32 bits (sign-extended for the
//                                 signed types, bool as 0 or 1); a read takes the low bits
//                                 (a bool is true when the word is non-zero)
//   int32/uint32/float            4 bytes
//   int64/uint64/double           8 bytes (4-aligned, like every value)
//   C string, interface token     the characters and their 0, padded with zeros to 4
//   object marker                 8 bytes: uint32 tag (kMarkerTag | kind), uint32 object index
// Host byte order throughout: the wire form never leaves the machine.
//
// Wire block (host::WireBuffer, 16-aligned), in this order:
//   WireHeader                    32 bytes
//   data                          dataSize bytes (a multiple of 4), then zeros up to 8
//   object table                  objectCount WireObject entries of 56 bytes
//   payloads                      the bytes of each non-null buffer and native handle, in object
//                                 order, each at an 8-aligned offset, padded with zeros to 8
// A native handle's payload is the native_handle_t (header, descriptor slots, integers); the
// slots travel as -1 and its descriptors travel in WireParcel::fds, from WireObject::index on.
// A binder's WireObject::index is its place in WireParcel::binders.
//
// rebuild refuses with NOT_ENOUGH_DATA what extends past the end of the block (a truncated
// block), and with BAD_VALUE everything else that is malformed: a wrong magic or version, sums
// that overflow, markers or payloads out of order, overlapping or misplaced, bad parent links,
// inconsistent native handles, indexes outside fds or binders. A descriptor that cannot be
// duplicated gives BAD_VALUE (EBADF) or -errno.
//
// Reads: NOT_ENOUGH_DATA past the end of the data; BAD_VALUE when the object at the read position
// is not what the read asks for (kind, size, parent, offset, link); UNEXPECTED_NULL for a null
// object where the read does not accept one; INVALID_OPERATION for a read on a written parcel or
// a write on a received one. A failed read leaves the read position where it was.

namespace android {
namespace hardware {

using host::kNoHandle;
using host::ParcelOp;

namespace {

constexpr uint32_t kWireMagic = 0x43505748;  // "HWPC"
constexpr uint32_t kWireVersion = 1;
constexpr uint32_t kMarkerTag = 0x4a424f00;  // "\0OBJ"
constexpr size_t kMarkerSize = 8;
// A child's pointer takes 8 bytes in its parent, matching the uint64_t that adopt stores and
// linkedTo loads.
constexpr size_t kPointerSize = 8;

// These values travel in the object table and in the marker tags. adopt accepts the range from
// Buffer to Binder, so a new kind has to extend that range without a gap.
enum class Kind : uint8_t { Buffer = 1, NativeHandle = 2, Binder = 3 };

// Shared by Object and WireObject. adopt refuses bits outside kKnownFlags, so a new flag must join
// the mask too.
enum : uint8_t {
    kFlagHasParent = 1u << 0,
    kFlagNull = 1u << 1,
    kKnownFlags = kFlagHasParent | kFlagNull,
};

struct WireHeader {
    uint32_t magic;
    uint32_t version;
    uint64_t blockSize;
    uint64_t dataSize;
    uint64_t objectCount;
};
static_assert(sizeof(WireHeader) == 32, "wire header layout");

struct WireObject {
    uint32_t kind;
    uint32_t flags;
    uint64_t dataOffset;     // of the marker, in the data
    uint64_t length;         // payload bytes; 0 for binders and null objects
    uint64_t payloadOffset;  // in the block; 0 for binders and null objects
    uint64_t parent;         // with kFlagHasParent, else 0
    uint64_t parentOffset;   // with kFlagHasParent, else 0
    uint32_t index;          // binder: in binders; native handle: first in fds
    uint32_t count;          // native handle: descriptors

    bool is(Kind k) const { return kind == static_cast<uint32_t>(k); }
    bool isNull() const { return (flags & kFlagNull) != 0; }
    bool hasParent() const { return (flags & kFlagHasParent) != 0; }
    // A non-null buffer or native handle.
    bool hasPayload() const { return !isNull() && !is(Kind::Binder); }
};
static_assert(sizeof(WireObject) == 56, "wire object layout");
static_assert(std::is_trivially_copyable<WireObject>::value, "wire entries are copied as bytes");

constexpr size_t kHeaderSize = sizeof(WireHeader);
constexpr size_t kWireObjectSize = sizeof(WireObject);
constexpr size_t kNativeHandleHeader = sizeof(native_handle_t);

// Rounds up to a multiple of 4: 5 becomes 8 and 4 stays 4. Within 3 of SIZE_MAX the sum wraps to a
// small value, which writeString tests for.
constexpr size_t align4(size_t n) { return (n + 3) & ~size_t{3}; }
constexpr size_t align8(size_t n) { return (n + 7) & ~size_t{7}; }

uint32_t markerTag(Kind kind) { return kMarkerTag | static_cast<uint32_t>(kind); }

// The place of a pointer of kPointerSize bytes at offset within length bytes.
bool pointerFits(size_t length, size_t offset) { return !(offset > length || length - offset < kPointerSize); }

// A null pointer gives 0, so a null child is written into its parent as a zero slot.
uint64_t pointerValue(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); }

// The bytes of a handle whose header is sane, else 0; what the recorder is told before a write.
size_t nativeHandleBytes(const native_handle_t* h) {
    // The range checks come before the sum so that a negative or huge count never reaches the size
    // calculation. With 2 descriptors and 3 integers the result is the header plus 5 * 4 = 20
    // bytes.
    if (h == nullptr || h->numFds < 0 || h->numInts < 0 || h->numFds > NATIVE_HANDLE_MAX_FDS ||
        h->numInts > NATIVE_HANDLE_MAX_INTS) {
        return 0;
    }
    return sizeof(native_handle_t) + static_cast<size_t>(h->numFds + h->numInts) * sizeof(int);
}

// A parcel's object table is kept in the wire form itself. A written parcel's payload offsets
// count from the start of the payloads (flatten adds where they begin), and its payloads' bytes
// are the writer's, one pointer per entry beside the table; a received parcel reads the table of
// its block in place.
using Object = WireObject;

// Callers fill this by position, as in {length, kNoHandle, parentHandle, parentOffset}, so the
// order of the fields matters.
struct OpInfo {
    size_t size = 0;
    size_t handle = kNoHandle;
    size_t parent = kNoHandle;
    size_t parentOffset = 0;
};

// Runs fn, recording it when this thread has a recorder; a failure the recorder injects returns
// before fn runs. fn may fill in info (the handle or size found). The recording path is out of
// line so that fn is inlined into the common one.
template <typename Fn>
__attribute__((noinline)) status_t recordedSlow(host::ParcelRecorder* recorder, const Parcel* parcel, ParcelOp op,
                                                OpInfo info, Fn& fn) {
    status_t injected = OK;
    if (recorder->record({parcel, op, info.size, info.handle, info.parent, info.parentOffset, OK}, &injected)) {
        return injected;
    }
    const size_t index = recorder->ops().size() - 1;
    const status_t result = fn(info);
    recorder->complete(index, result, info.handle, info.size);
    return result;
}

inline bool recording() { return __builtin_expect(host::internal::tCurrentParcelRecorder != nullptr, 0); }

template <typename Fn>
__attribute__((always_inline)) inline status_t recorded(const Parcel* parcel, ParcelOp op, OpInfo info, Fn&& fn) {
    host::ParcelRecorder* recorder = host::internal::tCurrentParcelRecorder;
    if (__builtin_expect(recorder == nullptr, 1)) return fn(info);
    return recordedSlow(recorder, parcel, op, info, fn);
}

}  // namespace

struct Parcel::Impl {
    // Most parcels are a token and a few scalars and objects: their data and their object table
    // fit here, so that such a parcel allocates nothing of its own. The table has room for a
    // vector of 16 strings and a few more objects beside it.
    static constexpr size_t kInlineData = 256;
    static constexpr size_t kInlineObjects = 24;
    // A table that outgrows the inline room goes to the heap at once with room for a string vector
    // or two more, then doubles.
    static constexpr size_t kFirstHeapObjects = 64;

    bool received = false;
    bool objectsOnHeap = false;
    // Written: what flatten will need beyond the data and the table, kept as objects are added.
    bool payloadOverflow = false;
    uint8_t* data;
    size_t dataSize = 0;
    size_t dataCapacity = kInlineData;
    mutable size_t pos = 0;
    // Written: the inline table or a heap one, and each entry's payload in the writer's memory
    // (null for binders and null objects). Received: the table of the block.
    Object* objects;
    const uint8_t** sources;
    size_t objectCount = 0;
    size_t objectCapacity = kInlineObjects;
    size_t payloadBytes = 0;
    size_t fdCount = 0;
    std::vector<sp<IBinder>> binders;
    host::WireBuffer block;     // received: data, objects and payloads live here
    std::vector<int> ownedFds;  // received: the duplicated descriptors, closed on release
    alignas(16) uint8_t inlineData[kInlineData];
    Object inlineObjects[kInlineObjects];
    const uint8_t* inlineSources[kInlineObjects];

    Impl() : data(inlineData), objects(inlineObjects), sources(inlineSources) {}
    // Only what the members do not free themselves.
    ~Impl() {
        for (int fd : ownedFds) ::close(fd);
        if (!received && data != inlineData) std::free(data);
        if (objectsOnHeap) std::free(objects);
    }

    void release() {
        for (int fd : ownedFds) ::close(fd);
        ownedFds.clear();
        binders.clear();
        if (!received && data != inlineData) std::free(data);
        if (objectsOnHeap) std::free(objects);
        block = host::WireBuffer();
        data = inlineData;
        dataSize = 0;
        dataCapacity = kInlineData;
        pos = 0;
        objects = inlineObjects;
        sources = inlineSources;
        objectCount = 0;
        objectCapacity = kInlineObjects;
        objectsOnHeap = false;
        payloadBytes = 0;
        payloadOverflow = false;
        fdCount = 0;
        received = false;
    }

    // n more bytes at the end of the data, or null.
    uint8_t* grow(size_t n) {
        if (__builtin_expect(dataCapacity - dataSize < n, 0)) return growSlow(n);
        uint8_t* out = data + dataSize;
        dataSize += n;
        return out;
    }

    __attribute__((noinline)) uint8_t* growSlow(size_t n) {
        size_t needed;
        if (__builtin_add_overflow(dataSize, n, &needed)) return nullptr;
        size_t capacity = dataCapacity > SIZE_MAX / 2 ? needed : dataCapacity * 2;
        if (capacity < needed) capacity = needed;
        uint8_t* bigger;
        if (data == inlineData) {
            bigger = static_cast<uint8_t*>(std::malloc(capacity));
            if (bigger != nullptr) std::memcpy(bigger, data, dataSize);
        } else {
            bigger = static_cast<uint8_t*>(std::realloc(data, capacity));
        }
        if (bigger == nullptr) return nullptr;
        data = bigger;
        dataCapacity = capacity;
        uint8_t* out = data + dataSize;
        dataSize += n;
        return out;
    }

    // Room for one more written object, or false.
    bool reserveObject() {
        if (__builtin_expect(objectCount < objectCapacity, 1)) return true;
        return growObjects();
    }

    // One heap block holds the entries and, after them, their sources.
    __attribute__((noinline)) bool growObjects() {
        if (objectCount >= UINT32_MAX) return false;
        const size_t capacity = objectsOnHeap ? objectCapacity * 2 : kFirstHeapObjects;
        auto* bigger = static_cast<uint8_t*>(std::malloc(capacity * (sizeof(Object) + sizeof(const uint8_t*))));
        if (bigger == nullptr) return false;
        auto* biggerSources = reinterpret_cast<const uint8_t**>(bigger + capacity * sizeof(Object));
        std::memcpy(bigger, objects, objectCount * sizeof(Object));
        std::memcpy(biggerSources, sources, objectCount * sizeof(const uint8_t*));
        if (objectsOnHeap) std::free(objects);
        objects = reinterpret_cast<Object*>(bigger);
        sources = biggerSources;
        objectCapacity = capacity;
        objectsOnHeap = true;
        return true;
    }

    template <typename T>
    status_t writeRaw(T value) {
        static_assert(sizeof(T) == 4 || sizeof(T) == 8, "values take 4 or 8 bytes");
        if (received) return INVALID_OPERATION;
        uint8_t* p = grow(sizeof(T));
        if (p == nullptr) return NO_MEMORY;
        // Copied with memcpy because an 8-byte value may sit at an address that is only 4-aligned.
        std::memcpy(p, &value, sizeof(T));
        return OK;
    }

    template <typename T>
    status_t readRaw(T* out) const {
        static_assert(sizeof(T) == 4 || sizeof(T) == 8, "values take 4 or 8 bytes");
        if (!received) return INVALID_OPERATION;
        if (out == nullptr) return BAD_VALUE;
        // The first test is needed because setDataPosition can put pos past the end, where the
        // subtraction would wrap to a huge value.
        if (pos > dataSize || dataSize - pos < sizeof(T)) return NOT_ENOUGH_DATA;
        std::memcpy(out, data + pos, sizeof(T));
        pos += sizeof(T);
        return OK;
    }

    // Reads a value written widened to 32 bits.
    template <typename Narrow, typename Wide>
    status_t readNarrow(Narrow* out) const {
        // Checked here because readRaw sees the address of the local word, not out. The order of
        // the errors matches readRaw: the wrong kind of parcel comes before a null out.
        if (out == nullptr) return received ? BAD_VALUE : INVALID_OPERATION;
        Wide wide;
        status_t st = readRaw(&wide);
        // Keeps the low bits: an int8 of -1 travels as 0xFFFFFFFF and comes back as -1.
        if (st == OK) *out = static_cast<Narrow>(wide);
        return st;
    }

    status_t writeString(const char* str, OpInfo& info) {
        if (str == nullptr) return BAD_VALUE;
        const size_t length = std::strlen(str) + 1;
        // Set before the refusals below, so the recorder learns the length even when the write
        // fails.
        info.size = length;
        if (received) return INVALID_OPERATION;
        const size_t padded = align4(length);
        if (padded < length) return NO_MEMORY;
        uint8_t* p = grow(padded);
        if (p == nullptr) return NO_MEMORY;
        std::memcpy(p, str, length);
        // "abc" takes 4 bytes with its 0 and needs no padding; "abcd" takes 5 and gets 3 more
        // zeros.
        std::memset(p + length, 0, padded - length);
        return OK;
    }

    // The terminated string at the read position and the position after it, or null.
    const char* peekString(size_t* next) const {
        if (!received || pos >= dataSize) return nullptr;
        const char* start = reinterpret_cast<const char*>(data + pos);
        // Bounded by the data, so a string without its 0 yields null and is not read past the end.
        const void* nul = std::memchr(start, 0, dataSize - pos);
        if (nul == nullptr) return nullptr;
        const size_t length = static_cast<size_t>(static_cast<const char*>(nul) - start) + 1;
        // Caps the padded length. With the position set to 6 in 8 bytes of data, a one-character
        // string takes 2 bytes, which would round to 4; the next position becomes 8, the end, and
        // not 10.
        const size_t avail = dataSize - pos;
        *next = pos + (align4(length) <= avail ? align4(length) : avail);
        return start;
    }

    bool parentAccepts(size_t parent, size_t parentOffset) const {
        if (parent >= objectCount) return false;
        const Object& p = objects[parent];
        return p.is(Kind::Buffer) && !p.isNull() && pointerFits(p.length, parentOffset);
    }

    // Appends an object's marker and its entry, of which it fills in all but the length, bytes,
    // index and count; null with *st set when the object cannot be added.
    __attribute__((always_inline)) Object* append(Kind kind, uint8_t flags, size_t parent, size_t parentOffset,
                                                  size_t* handle, status_t* st) {
        if (received) {
            *st = INVALID_OPERATION;
            return nullptr;
        }
        if (!reserveObject()) {
            *st = NO_MEMORY;
            return nullptr;
        }
        if ((flags & kFlagHasParent) && !parentAccepts(parent, parentOffset)) {
            *st = BAD_VALUE;
            return nullptr;
        }
        const size_t index = objectCount;
        const size_t dataOffset = dataSize;
        uint8_t* marker = grow(kMarkerSize);
        if (marker == nullptr) {
            *st = NO_MEMORY;
            return nullptr;
        }
        const uint32_t words[2] = {markerTag(kind), static_cast<uint32_t>(index)};
        std::memcpy(marker, words, sizeof(words));
        Object* o = objects + index;
        o->kind = static_cast<uint32_t>(kind);
        o->flags = flags;
        o->dataOffset = dataOffset;
        o->length = 0;
        o->payloadOffset = 0;
        o->parent = parent;
        o->parentOffset = parentOffset;
        o->index = 0;
        o->count = 0;
        sources[index] = nullptr;
        objectCount = index + 1;
        if (handle != nullptr) *handle = index;
        *st = OK;
        return o;
    }

    // A buffer or native handle: null when bytes is null, else a payload of length bytes, laid
    // out after the payloads before it. What flatten will need is counted here, so that it needs
    // no pass of its own over the table; a length past SIZE_MAX - 7 cannot be laid out, and
    // flatten then refuses the parcel.
    __attribute__((always_inline)) status_t addPayloadObject(Kind kind, const void* bytes, size_t length,
                                                             uint32_t descriptors, bool embedded, size_t parent,
                                                             size_t parentOffset, size_t* handle) {
        const uint8_t flags =
            static_cast<uint8_t>((bytes == nullptr ? kFlagNull : 0) | (embedded ? kFlagHasParent : 0));
        status_t st;
        Object* o = append(kind, flags, embedded ? parent : 0, embedded ? parentOffset : 0, handle, &st);
        if (o == nullptr) return st;
        if (bytes == nullptr) return OK;
        o->length = length;
        o->payloadOffset = payloadBytes;
        if (kind == Kind::NativeHandle) {
            // Its first descriptor's place among all the parcel's, even when it has none.
            o->index = static_cast<uint32_t>(fdCount);
            o->count = descriptors;
            fdCount += descriptors;
        }
        sources[o - objects] = static_cast<const uint8_t*>(bytes);
        payloadOverflow |= length > SIZE_MAX - 7 || __builtin_add_overflow(payloadBytes, align8(length), &payloadBytes);
        return OK;
    }

    __attribute__((always_inline)) status_t addBuffer(const void* buffer, size_t length, bool embedded, size_t parent,
                                                      size_t parentOffset, size_t* handle) {
        if (buffer == nullptr && length != 0) return BAD_VALUE;
        return addPayloadObject(Kind::Buffer, buffer, length, 0, embedded, parent, parentOffset, handle);
    }

    status_t addNativeHandle(const native_handle_t* handle, bool embedded, size_t parent, size_t parentOffset,
                             OpInfo& info) {
        if (handle != nullptr) {
            if (handle->version != static_cast<int>(kNativeHandleHeader) || handle->numFds < 0 || handle->numInts < 0 ||
                handle->numFds > NATIVE_HANDLE_MAX_FDS || handle->numInts > NATIVE_HANDLE_MAX_INTS) {
                return BAD_VALUE;
            }
            for (int i = 0; i < handle->numFds; ++i) {
                if (handle->data[i] < 0) return BAD_VALUE;
            }
        }
        const size_t length = nativeHandleBytes(handle);
        info.size = length;
        const uint32_t descriptors = handle != nullptr ? static_cast<uint32_t>(handle->numFds) : 0;
        return addPayloadObject(Kind::NativeHandle, handle, length, descriptors, embedded, parent, parentOffset,
                                nullptr);
    }

    // The object whose marker lies at the read position.
    __attribute__((always_inline)) status_t objectAt(Kind kind, size_t* index) const {
        if (!received) return INVALID_OPERATION;
        if (pos > dataSize || dataSize - pos < kMarkerSize) return NOT_ENOUGH_DATA;
        uint32_t words[2];
        std::memcpy(words, data + pos, sizeof(words));
        const size_t i = words[1];
        if (i >= objectCount || objects[i].dataOffset != pos || words[0] != markerTag(kind) || !objects[i].is(kind)) {
            return BAD_VALUE;
        }
        *index = i;
        return OK;
    }

    // True when the object is the child at parentOffset of parent and the parent's pointer there
    // leads to it (null for a null child).
    bool linkedTo(const Object& o, size_t parent, size_t parentOffset) const {
        if (!o.hasParent() || o.parent != parent || o.parentOffset != parentOffset) return false;
        uint64_t pointer;
        std::memcpy(&pointer, payloadOf(objects[o.parent]) + o.parentOffset, sizeof(pointer));
        return pointer == pointerValue(payloadOf(o));
    }

    // Received: the object's payload in the block, or null.
    const uint8_t* payloadOf(const Object& o) const {
        return o.hasPayload() ? block.data() + o.payloadOffset : nullptr;
    }

    __attribute__((always_inline)) status_t readBufferObject(size_t size, bool embedded, bool nullable, size_t parent,
                                                             size_t parentOffset, OpInfo& info, size_t* handle,
                                                             const void** out) const {
        size_t i;
        status_t st = objectAt(Kind::Buffer, &i);
        if (st != OK) return st;
        const Object& o = objects[i];
        if (embedded ? !linkedTo(o, parent, parentOffset) : o.hasParent()) return BAD_VALUE;
        if (o.isNull()) {
            if (!nullable) return UNEXPECTED_NULL;
            if (size != 0) return BAD_VALUE;
        } else if (o.length != size) {
            return BAD_VALUE;
        }
        info.handle = i;
        if (handle != nullptr) *handle = i;
        if (out != nullptr) *out = payloadOf(o);
        pos += kMarkerSize;
        return OK;
    }

    // As many children of parent as can be added without any of the single write's failures or
    // growth; the rest, from the first that cannot, go the single way, which gives the same result.
    size_t addChildBuffers(const EmbeddedBuffer* children, size_t count, size_t parent) {
        if (received || parent >= objectCount) return 0;
        const Object& p = objects[parent];
        if (!p.is(Kind::Buffer) || p.isNull()) return 0;
        const size_t parentLength = p.length;
        const size_t first = objectCount;
        size_t n = count;
        if (n > objectCapacity - first) n = objectCapacity - first;
        if (n > (dataCapacity - dataSize) / kMarkerSize) n = (dataCapacity - dataSize) / kMarkerSize;
        size_t payload = payloadBytes;
        bool overflow = payloadOverflow;
        size_t i = 0;
        for (; i < n; ++i) {
            const EmbeddedBuffer& c = children[i];
            if ((c.buffer == nullptr && c.length != 0) || !pointerFits(parentLength, c.parentOffset)) break;
            const size_t index = first + i;
            const size_t dataOffset = dataSize + i * kMarkerSize;
            const uint32_t words[2] = {markerTag(Kind::Buffer), static_cast<uint32_t>(index)};
            std::memcpy(data + dataOffset, words, sizeof(words));
            Object* o = objects + index;
            o->kind = static_cast<uint32_t>(Kind::Buffer);
            o->dataOffset = dataOffset;
            o->parent = parent;
            o->parentOffset = c.parentOffset;
            o->index = 0;
            o->count = 0;
            sources[index] = static_cast<const uint8_t*>(c.buffer);
            if (c.buffer == nullptr) {
                o->flags = kFlagHasParent | kFlagNull;
                o->length = 0;
                o->payloadOffset = 0;
                continue;
            }
            o->flags = kFlagHasParent;
            o->length = c.length;
            o->payloadOffset = payload;
            overflow |= c.length > SIZE_MAX - 7 || __builtin_add_overflow(payload, align8(c.length), &payload);
        }
        objectCount = first + i;
        dataSize += i * kMarkerSize;
        payloadBytes = payload;
        payloadOverflow = overflow;
        return i;
    }

    // As many children of parent as read without any of the single read's failures; the rest,
    // from the first that does not, go the single way, which gives the same result or error.
    size_t readChildBuffers(EmbeddedBuffer* children, size_t count, size_t parent, bool terminated) const {
        if (!received || parent >= objectCount) return 0;
        const uint8_t* parentBytes = payloadOf(objects[parent]);
        if (parentBytes == nullptr) return 0;
        const uint32_t tag = markerTag(Kind::Buffer);
        size_t at = pos;
        size_t i = 0;
        for (; i < count; ++i) {
            EmbeddedBuffer& c = children[i];
            if (at > dataSize || dataSize - at < kMarkerSize) break;
            uint32_t words[2];
            std::memcpy(words, data + at, sizeof(words));
            const size_t index = words[1];
            if (index >= objectCount || words[0] != tag) break;
            const Object& o = objects[index];
            if (o.dataOffset != at || !o.is(Kind::Buffer) || o.flags != kFlagHasParent || o.parent != parent ||
                o.parentOffset != c.parentOffset || o.length != c.length) {
                break;
            }
            const uint8_t* bytes = block.data() + o.payloadOffset;
            uint64_t pointer;
            std::memcpy(&pointer, parentBytes + o.parentOffset, sizeof(pointer));
            if (pointer != pointerValue(bytes) || (terminated && (c.length == 0 || bytes[c.length - 1] != 0))) break;
            c.buffer = bytes;
            at += kMarkerSize;
        }
        pos = at;
        return i;
    }

    status_t readNativeHandleObject(bool embedded, bool nullable, size_t parent, size_t parentOffset, OpInfo& info,
                                    const native_handle_t** out) const {
        size_t i;
        status_t st = objectAt(Kind::NativeHandle, &i);
        if (st != OK) return st;
        const Object& o = objects[i];
        if (embedded ? !linkedTo(o, parent, parentOffset) : o.hasParent()) return BAD_VALUE;
        if (o.isNull() && !nullable) return UNEXPECTED_NULL;
        info.size = o.length;
        if (out != nullptr) *out = reinterpret_cast<const native_handle_t*>(payloadOf(o));
        pos += kMarkerSize;
        return OK;
    }

    // Gives the caller its own strong reference, so the binder may outlive the parcel.
    status_t readBinderObject(bool nullable, sp<IBinder>* out) const {
        if (out == nullptr) return received ? BAD_VALUE : INVALID_OPERATION;
        size_t i;
        status_t st = objectAt(Kind::Binder, &i);
        if (st != OK) return st;
        const Object& o = objects[i];
        // A binder the translator could not map is null too.
        if (o.isNull() || binders[o.index] == nullptr) {
            if (!nullable) return UNEXPECTED_NULL;
            *out = nullptr;
        } else {
            *out = binders[o.index];
        }
        pos += kMarkerSize;
        return OK;
    }

    status_t flatten(host::WireParcel* out) const;
    status_t adopt(host::WireBuffer&& in, const std::vector<int>& fds, const std::vector<sp<IBinder>>& sent,
                   const host::BinderTranslator& translate);
};

status_t Parcel::Impl::flatten(host::WireParcel* out) const {
    if (received) return BAD_VALUE;
    const size_t tableOffset = kHeaderSize + align8(dataSize);
    size_t tableBytes;
    size_t payloadStart;
    size_t total;
    if (payloadOverflow || __builtin_mul_overflow(objectCount, kWireObjectSize, &tableBytes) ||
        __builtin_add_overflow(tableOffset, tableBytes, &payloadStart) ||
        __builtin_add_overflow(payloadStart, payloadBytes, &total)) {
        return BAD_VALUE;
    }

    host::WireBuffer block = host::WireBuffer::allocate(total);
    if (block.data() == nullptr) return NO_MEMORY;
    uint8_t* base = block.data();

    const WireHeader header{kWireMagic, kWireVersion, total, dataSize, objectCount};
    std::memcpy(base, &header, sizeof(header));
    if (dataSize != 0) std::memcpy(base + kHeaderSize, data, dataSize);
    std::memset(base + kHeaderSize + dataSize, 0, tableOffset - kHeaderSize - dataSize);

    // The entries are already in wire form, binders and descriptors numbered in object order.
    out->fds.clear();
    out->binders.assign(binders.begin(), binders.end());
    out->fds.reserve(fdCount);
    // The table goes over whole; only the payload offsets then move to where the payloads begin.
    uint8_t* table = base + tableOffset;
    if (objectCount != 0) std::memcpy(table, objects, objectCount * kWireObjectSize);
    for (size_t i = 0; i < objectCount; ++i) {
        const uint8_t* source = sources[i];
        if (source == nullptr) continue;
        const Object& o = objects[i];
        // The single copy of the payload, over a zeroed last word that pads it to 8.
        const uint64_t payloadOffset = o.payloadOffset + payloadStart;
        std::memcpy(table + i * kWireObjectSize + offsetof(Object, payloadOffset), &payloadOffset,
                    sizeof(payloadOffset));
        uint8_t* dst = base + payloadOffset;
        const size_t padded = align8(o.length);
        if (padded != 0) {
            std::memset(dst + padded - 8, 0, 8);
            std::memcpy(dst, source, o.length);
        }
        if (o.count != 0) {
            // The slots travel as -1: a descriptor number means nothing to the receiver.
            int* slots = reinterpret_cast<native_handle_t*>(dst)->data;
            for (uint32_t k = 0; k < o.count; ++k) {
                out->fds.push_back(slots[k]);
                slots[k] = -1;
            }
        }
    }
    out->bytes = std::move(block);
    return OK;
}

status_t Parcel::Impl::adopt(host::WireBuffer&& in, const std::vector<int>& fds, const std::vector<sp<IBinder>>& sent,
                             const host::BinderTranslator& translate) {
    const size_t size = in.size();
    uint8_t* base = in.data();
    if (base == nullptr || size < kHeaderSize) return NOT_ENOUGH_DATA;
    WireHeader header;
    std::memcpy(&header, base, sizeof(header));
    if (header.magic != kWireMagic || header.version != kWireVersion) return BAD_VALUE;
    if (header.blockSize > size) return NOT_ENOUGH_DATA;
    if (header.blockSize != size) return BAD_VALUE;

    size_t dataEnd;
    if (__builtin_add_overflow(kHeaderSize, header.dataSize, &dataEnd)) return BAD_VALUE;
    if (dataEnd > size) return NOT_ENOUGH_DATA;
    if (header.dataSize % 4 != 0) return BAD_VALUE;
    const size_t wireDataSize = header.dataSize;
    const uint8_t* wireData = base + kHeaderSize;
    size_t tableOffset;
    size_t tableBytes;
    size_t tableEnd;
    if (__builtin_add_overflow(dataEnd, 7, &tableOffset)) return BAD_VALUE;
    tableOffset &= ~size_t{7};
    if (__builtin_mul_overflow(header.objectCount, kWireObjectSize, &tableBytes) ||
        __builtin_add_overflow(tableOffset, tableBytes, &tableEnd)) {
        return BAD_VALUE;
    }
    if (tableEnd > size) return NOT_ENOUGH_DATA;

    // The reads use the table in place. Each entry is checked, and a child's pointer in its parent
    // (an earlier, checked entry) is made to lead to the child's bytes in this block; a refused
    // block is freed by the caller, so its half-fixed state is never seen. Descriptors and
    // binders are taken only once every entry has passed.
    const size_t count = header.objectCount;  // bounded by the block: at most size / 56
    Object* table = reinterpret_cast<Object*>(base + tableOffset);
    size_t markerEnd = 0;
    size_t payloadEnd = tableEnd;
    size_t fdTotal = 0;
    size_t binderTotal = 0;
    for (size_t i = 0; i < count; ++i) {
        const Object& w = table[i];
        if (w.kind < static_cast<uint32_t>(Kind::Buffer) || w.kind > static_cast<uint32_t>(Kind::Binder) ||
            (w.flags & ~uint32_t{kKnownFlags}) != 0) {
            return BAD_VALUE;
        }
        const Kind kind = static_cast<Kind>(w.kind);
        const bool isNull = w.isNull();
        const bool hasParent = w.hasParent();

        // The marker: in the data, after the previous one, and naming this object.
        if (w.dataOffset % 4 != 0 || w.dataOffset < markerEnd || w.dataOffset > wireDataSize ||
            wireDataSize - w.dataOffset < kMarkerSize) {
            return BAD_VALUE;
        }
        uint32_t words[2];
        std::memcpy(words, wireData + w.dataOffset, sizeof(words));
        if (words[0] != markerTag(kind) || words[1] != i) return BAD_VALUE;
        markerEnd = w.dataOffset + kMarkerSize;

        if (hasParent) {
            if (kind == Kind::Binder || w.parent >= i) return BAD_VALUE;
            const Object& parent = table[w.parent];
            if (!parent.is(Kind::Buffer) || !pointerFits(parent.length, w.parentOffset)) return BAD_VALUE;
        } else if (w.parent != 0 || w.parentOffset != 0) {
            return BAD_VALUE;
        }

        if (kind == Kind::Binder || isNull) {
            if (w.length != 0 || w.payloadOffset != 0 || w.count != 0) return BAD_VALUE;
            if (kind == Kind::Binder) {
                if (isNull ? w.index != 0 : w.index >= sent.size()) return BAD_VALUE;
                if (!isNull) ++binderTotal;
            } else if (w.index != 0) {
                return BAD_VALUE;
            }
        } else {
            // A payload: 8-aligned, after the previous one, inside the block.
            size_t end;
            if (w.payloadOffset % 8 != 0 || w.payloadOffset < payloadEnd) return BAD_VALUE;
            if (__builtin_add_overflow(w.payloadOffset, w.length, &end)) return BAD_VALUE;
            if (end > size) return NOT_ENOUGH_DATA;
            payloadEnd = end;

            if (kind == Kind::Buffer) {
                if (w.index != 0 || w.count != 0) return BAD_VALUE;
            } else {
                if (w.length < kNativeHandleHeader) return BAD_VALUE;
                native_handle_t h;
                std::memcpy(&h, base + w.payloadOffset, sizeof(h));
                if (h.version != static_cast<int>(kNativeHandleHeader) || h.numFds < 0 || h.numInts < 0 ||
                    h.numFds > NATIVE_HANDLE_MAX_FDS || h.numInts > NATIVE_HANDLE_MAX_INTS ||
                    w.length != kNativeHandleHeader + static_cast<size_t>(h.numFds + h.numInts) * sizeof(int) ||
                    w.count != static_cast<uint32_t>(h.numFds)) {
                    return BAD_VALUE;
                }
                size_t fdEnd;
                if (__builtin_add_overflow(size_t{w.index}, size_t{w.count}, &fdEnd) || fdEnd > fds.size()) {
                    return BAD_VALUE;
                }
                fdTotal += w.count;
            }
        }
        if (hasParent) {
            // Payloads never overlap and lie after the table, and only buffers are parents: this
            // writes into no entry and no payload that is still to be checked.
            const uint64_t pointer = pointerValue(isNull ? nullptr : base + w.payloadOffset);
            std::memcpy(base + table[w.parent].payloadOffset + w.parentOffset, &pointer, sizeof(pointer));
        }
    }
    objects = table;
    objectCount = count;

    // Duplicates owned by this parcel; on failure release() closes those made so far.
    if (fdTotal != 0) {
        ownedFds.reserve(fdTotal);
        for (size_t i = 0; i < count; ++i) {
            const Object& o = table[i];
            if (!o.is(Kind::NativeHandle) || o.isNull()) continue;
            int* slots = reinterpret_cast<native_handle_t*>(base + o.payloadOffset)->data;
            for (uint32_t k = 0; k < o.count; ++k) {
                const int fd = ::fcntl(fds[o.index + k], F_DUPFD_CLOEXEC, 0);
                if (fd < 0) return errno == EBADF ? BAD_VALUE : -errno;
                ownedFds.push_back(fd);
                slots[k] = fd;
            }
        }
    }

    // Last, since a translation may have effects in the receiving process and cannot fail.
    if (binderTotal != 0) {
        binders.reserve(binderTotal);
        for (size_t i = 0; i < count; ++i) {
            Object& o = table[i];
            if (!o.is(Kind::Binder) || o.isNull()) continue;
            binders.push_back(translate ? translate(sent[o.index]) : sent[o.index]);
            o.index = static_cast<uint32_t>(binders.size() - 1);
        }
    }

    received = true;
    data = base + kHeaderSize;
    dataSize = wireDataSize;
    dataCapacity = wireDataSize;
    pos = 0;
    block = std::move(in);
    return OK;
}

inline Parcel::Impl* Parcel::impl() const {
    return std::launder(reinterpret_cast<Impl*>(const_cast<unsigned char*>(mStorage)));
}

Parcel::Parcel() {
    static_assert(sizeof(Impl) <= kImplStorage && alignof(Impl) <= 16, "the parcel's state fits its inline storage");
    new (mStorage) Impl;
}

Parcel::~Parcel() { impl()->~Impl(); }

size_t Parcel::dataSize() const { return impl()->dataSize; }

size_t Parcel::dataPosition() const { return impl()->received ? impl()->pos : impl()->dataSize; }

// Only a received parcel has a read position; a written parcel always appends.
void Parcel::setDataPosition(size_t pos) const {
    if (impl()->received) impl()->pos = pos;
}

size_t Parcel::dataAvail() const {
    const Impl& m = *impl();
    return m.received && m.pos < m.dataSize ? m.dataSize - m.pos : 0;
}

size_t Parcel::objectsCount() const { return impl()->objectCount; }

bool Parcel::isReceived() const { return impl()->received; }

void Parcel::freeData() { impl()->release(); }

status_t Parcel::writeInterfaceToken(const char* interface) {
    OpInfo info;
    info.size = interface != nullptr ? std::strlen(interface) + 1 : 0;
    return recorded(this, ParcelOp::WriteInterfaceToken, info,
                    [&](OpInfo& i) { return impl()->writeString(interface, i); });
}

bool Parcel::enforceInterface(const char* interface) const {
    OpInfo info;
    info.size = interface != nullptr ? std::strlen(interface) + 1 : 0;
    const status_t st = recorded(this, ParcelOp::EnforceInterface, info, [&](OpInfo&) -> status_t {
        if (!impl()->received) return INVALID_OPERATION;
        if (interface == nullptr) return BAD_VALUE;
        size_t next;
        const char* token = impl()->peekString(&next);
        if (token == nullptr) return NOT_ENOUGH_DATA;
        if (std::strcmp(token, interface) != 0) return BAD_TYPE;
        impl()->pos = next;
        return OK;
    });
    return st == OK;
}

status_t Parcel::writeInt8(int8_t value) {
    return recorded(this, ParcelOp::WriteInt8, {1}, [&](OpInfo&) { return impl()->writeRaw<int32_t>(value); });
}
status_t Parcel::writeUint8(uint8_t value) {
    return recorded(this, ParcelOp::WriteUint8, {1}, [&](OpInfo&) { return impl()->writeRaw<uint32_t>(value); });
}
status_t Parcel::writeInt16(int16_t value) {
    return recorded(this, ParcelOp::WriteInt16, {2}, [&](OpInfo&) { return impl()->writeRaw<int32_t>(value); });
}
status_t Parcel::writeUint16(uint16_t value) {
    return recorded(this, ParcelOp::WriteUint16, {2}, [&](OpInfo&) { return impl()->writeRaw<uint32_t>(value); });
}
status_t Parcel::writeInt32(int32_t value) {
    return recorded(this, ParcelOp::WriteInt32, {4}, [&](OpInfo&) { return impl()->writeRaw(value); });
}
status_t Parcel::writeUint32(uint32_t value) {
    return recorded(this, ParcelOp::WriteUint32, {4}, [&](OpInfo&) { return impl()->writeRaw(value); });
}
status_t Parcel::writeInt64(int64_t value) {
    return recorded(this, ParcelOp::WriteInt64, {8}, [&](OpInfo&) { return impl()->writeRaw(value); });
}
status_t Parcel::writeUint64(uint64_t value) {
    return recorded(this, ParcelOp::WriteUint64, {8}, [&](OpInfo&) { return impl()->writeRaw(value); });
}
status_t Parcel::writeFloat(float value) {
    return recorded(this, ParcelOp::WriteFloat, {4}, [&](OpInfo&) { return impl()->writeRaw(value); });
}
status_t Parcel::writeDouble(double value) {
    return recorded(this, ParcelOp::WriteDouble, {8}, [&](OpInfo&) { return impl()->writeRaw(value); });
}
status_t Parcel::writeBool(bool value) {
    return recorded(this, ParcelOp::WriteBool, {1},
                    [&](OpInfo&) { return impl()->writeRaw<uint32_t>(value ? 1u : 0u); });
}
status_t Parcel::writeCString(const char* str) {
    OpInfo info;
    info.size = str != nullptr ? std::strlen(str) + 1 : 0;
    return recorded(this, ParcelOp::WriteCString, info, [&](OpInfo& i) { return impl()->writeString(str, i); });
}

status_t Parcel::readInt8(int8_t* out) const {
    return recorded(this, ParcelOp::ReadInt8, {1}, [&](OpInfo&) { return impl()->readNarrow<int8_t, int32_t>(out); });
}
status_t Parcel::readUint8(uint8_t* out) const {
    return recorded(this, ParcelOp::ReadUint8, {1},
                    [&](OpInfo&) { return impl()->readNarrow<uint8_t, uint32_t>(out); });
}
status_t Parcel::readInt16(int16_t* out) const {
    return recorded(this, ParcelOp::ReadInt16, {2}, [&](OpInfo&) { return impl()->readNarrow<int16_t, int32_t>(out); });
}
status_t Parcel::readUint16(uint16_t* out) const {
    return recorded(this, ParcelOp::ReadUint16, {2},
                    [&](OpInfo&) { return impl()->readNarrow<uint16_t, uint32_t>(out); });
}
status_t Parcel::readInt32(int32_t* out) const {
    return recorded(this, ParcelOp::ReadInt32, {4}, [&](OpInfo&) { return impl()->readRaw(out); });
}
status_t Parcel::readUint32(uint32_t* out) const {
    return recorded(this, ParcelOp::ReadUint32, {4}, [&](OpInfo&) { return impl()->readRaw(out); });
}
status_t Parcel::readInt64(int64_t* out) const {
    return recorded(this, ParcelOp::ReadInt64, {8}, [&](OpInfo&) { return impl()->readRaw(out); });
}
status_t Parcel::readUint64(uint64_t* out) const {
    return recorded(this, ParcelOp::ReadUint64, {8}, [&](OpInfo&) { return impl()->readRaw(out); });
}
status_t Parcel::readFloat(float* out) const {
    return recorded(this, ParcelOp::ReadFloat, {4}, [&](OpInfo&) { return impl()->readRaw(out); });
}
status_t Parcel::readDouble(double* out) const {
    return recorded(this, ParcelOp::ReadDouble, {8}, [&](OpInfo&) { return impl()->readRaw(out); });
}
status_t Parcel::readBool(bool* out) const {
    return recorded(this, ParcelOp::ReadBool, {1}, [&](OpInfo&) -> status_t {
        if (out == nullptr) return impl()->received ? BAD_VALUE : INVALID_OPERATION;
        uint32_t word;
        status_t st = impl()->readRaw(&word);
        if (st == OK) *out = word != 0;
        return st;
    });
}

const char* Parcel::readCString() const {
    const char* result = nullptr;
    recorded(this, ParcelOp::ReadCString, {0}, [&](OpInfo& info) -> status_t {
        if (!impl()->received) return INVALID_OPERATION;
        size_t next;
        const char* str = impl()->peekString(&next);
        if (str == nullptr) return NOT_ENOUGH_DATA;
        info.size = std::strlen(str) + 1;
        impl()->pos = next;
        result = str;
        return OK;
    });
    return result;
}

// Buffers are most of a call's objects: with no recorder on this thread, their writes and reads
// go straight to the work.
status_t Parcel::writeBuffer(const void* buffer, size_t length, size_t* handle) {
    if (!recording()) return impl()->addBuffer(buffer, length, false, 0, 0, handle);
    return recorded(this, ParcelOp::WriteBuffer, {length}, [=](OpInfo& info) {
        status_t st = impl()->addBuffer(buffer, length, false, 0, 0, &info.handle);
        if (st == OK && handle != nullptr) *handle = info.handle;
        return st;
    });
}

status_t Parcel::writeEmbeddedBuffer(const void* buffer, size_t length, size_t* handle, size_t parentHandle,
                                     size_t parentOffset) {
    if (!recording()) return impl()->addBuffer(buffer, length, true, parentHandle, parentOffset, handle);
    return recorded(this, ParcelOp::WriteEmbeddedBuffer, {length, kNoHandle, parentHandle, parentOffset},
                    [=](OpInfo& info) {
                        status_t st = impl()->addBuffer(buffer, length, true, parentHandle, parentOffset, &info.handle);
                        if (st == OK && handle != nullptr) *handle = info.handle;
                        return st;
                    });
}

status_t Parcel::readBuffer(size_t bufferSize, size_t* bufferHandle, const void** bufferOut) const {
    if (!recording()) {
        OpInfo info;
        return impl()->readBufferObject(bufferSize, false, false, 0, 0, info, bufferHandle, bufferOut);
    }
    return recorded(this, ParcelOp::ReadBuffer, {bufferSize}, [=](OpInfo& info) {
        return impl()->readBufferObject(bufferSize, false, false, 0, 0, info, bufferHandle, bufferOut);
    });
}

status_t Parcel::readEmbeddedBuffer(size_t bufferSize, size_t* bufferHandle, size_t parentHandle, size_t parentOffset,
                                    const void** bufferOut) const {
    if (!recording()) {
        OpInfo info;
        return impl()->readBufferObject(bufferSize, true, false, parentHandle, parentOffset, info, bufferHandle,
                                        bufferOut);
    }
    return recorded(this, ParcelOp::ReadEmbeddedBuffer, {bufferSize, kNoHandle, parentHandle, parentOffset},
                    [=](OpInfo& info) {
                        return impl()->readBufferObject(bufferSize, true, false, parentHandle, parentOffset, info,
                                                        bufferHandle, bufferOut);
                    });
}

status_t Parcel::readNullableEmbeddedBuffer(size_t bufferSize, size_t* bufferHandle, size_t parentHandle,
                                            size_t parentOffset, const void** bufferOut) const {
    if (!recording()) {
        OpInfo info;
        return impl()->readBufferObject(bufferSize, true, true, parentHandle, parentOffset, info, bufferHandle,
                                        bufferOut);
    }
    return recorded(this, ParcelOp::ReadNullableEmbeddedBuffer, {bufferSize, kNoHandle, parentHandle, parentOffset},
                    [=](OpInfo& info) {
                        return impl()->readBufferObject(bufferSize, true, true, parentHandle, parentOffset, info,
                                                        bufferHandle, bufferOut);
                    });
}

// With a recorder, each child is recorded as its own write or read.
status_t Parcel::writeEmbeddedBuffers(const EmbeddedBuffer* children, size_t count, size_t parentHandle) {
    size_t i = recording() ? 0 : impl()->addChildBuffers(children, count, parentHandle);
    for (; i < count; ++i) {
        size_t handle;
        const status_t st = writeEmbeddedBuffer(children[i].buffer, children[i].length, &handle, parentHandle,
                                                children[i].parentOffset);
        if (st != OK) return st;
    }
    return OK;
}

status_t Parcel::readEmbeddedBuffers(EmbeddedBuffer* children, size_t count, size_t parentHandle,
                                     bool terminated) const {
    size_t i = recording() ? 0 : impl()->readChildBuffers(children, count, parentHandle, terminated);
    for (; i < count; ++i) {
        EmbeddedBuffer& c = children[i];
        size_t handle;
        const status_t st = readEmbeddedBuffer(c.length, &handle, parentHandle, c.parentOffset, &c.buffer);
        if (st != OK) return st;
        if (terminated && (c.length == 0 || static_cast<const char*>(c.buffer)[c.length - 1] != '\0')) {
            return BAD_VALUE;
        }
    }
    return OK;
}

status_t Parcel::writeNativeHandleNoDup(const native_handle_t* handle) {
    return recorded(this, ParcelOp::WriteNativeHandle, {nativeHandleBytes(handle)},
                    [&](OpInfo& info) { return impl()->addNativeHandle(handle, false, 0, 0, info); });
}

status_t Parcel::writeEmbeddedNativeHandle(const native_handle_t* handle, size_t parentHandle, size_t parentOffset) {
    return recorded(
        this, ParcelOp::WriteEmbeddedNativeHandle, {nativeHandleBytes(handle), kNoHandle, parentHandle, parentOffset},
        [&](OpInfo& info) { return impl()->addNativeHandle(handle, true, parentHandle, parentOffset, info); });
}

status_t Parcel::readNullableNativeHandleNoDup(const native_handle_t** handle) const {
    return recorded(this, ParcelOp::ReadNullableNativeHandle, {0},
                    [&](OpInfo& info) { return impl()->readNativeHandleObject(false, true, 0, 0, info, handle); });
}

status_t Parcel::readNativeHandleNoDup(const native_handle_t** handle) const {
    return recorded(this, ParcelOp::ReadNativeHandle, {0},
                    [&](OpInfo& info) { return impl()->readNativeHandleObject(false, false, 0, 0, info, handle); });
}

status_t Parcel::readNullableEmbeddedNativeHandle(size_t parentHandle, size_t parentOffset,
                                                  const native_handle_t** handle) const {
    return recorded(this, ParcelOp::ReadNullableEmbeddedNativeHandle, {0, kNoHandle, parentHandle, parentOffset},
                    [&](OpInfo& info) {
                        return impl()->readNativeHandleObject(true, true, parentHandle, parentOffset, info, handle);
                    });
}

status_t Parcel::readEmbeddedNativeHandle(size_t parentHandle, size_t parentOffset,
                                          const native_handle_t** handle) const {
    return recorded(this, ParcelOp::ReadEmbeddedNativeHandle, {0, kNoHandle, parentHandle, parentOffset},
                    [&](OpInfo& info) {
                        return impl()->readNativeHandleObject(true, false, parentHandle, parentOffset, info, handle);
                    });
}

status_t Parcel::writeStrongBinder(const sp<IBinder>& val) {
    return recorded(this, ParcelOp::WriteStrongBinder, {0}, [&](OpInfo&) -> status_t {
        Impl& m = *impl();
        status_t st;
        Object* o = m.append(Kind::Binder, val == nullptr ? kFlagNull : 0, 0, 0, nullptr, &st);
        if (o == nullptr) return st;
        if (val != nullptr) {
            o->index = static_cast<uint32_t>(m.binders.size());
            m.binders.push_back(val);
        }
        return OK;
    });
}

status_t Parcel::readNullableStrongBinder(sp<IBinder>* val) const {
    return recorded(this, ParcelOp::ReadNullableStrongBinder, {0},
                    [&](OpInfo&) { return impl()->readBinderObject(true, val); });
}

status_t Parcel::readStrongBinder(sp<IBinder>* val) const {
    return recorded(this, ParcelOp::ReadStrongBinder, {0},
                    [&](OpInfo&) { return impl()->readBinderObject(false, val); });
}

status_t Parcel::flatten(host::WireParcel* out) const {
    if (out == nullptr) return BAD_VALUE;
    return impl()->flatten(out);
}

status_t Parcel::rebuild(host::WireParcel&& in, const host::BinderTranslator& translate) {
    impl()->release();
    // Taken out of `in` whatever the outcome: the block is this parcel's or freed, the binders in
    // transit are dropped once translated.
    host::WireBuffer block = std::move(in.bytes);
    const std::vector<int> fds = std::move(in.fds);
    const std::vector<sp<IBinder>> sent = std::move(in.binders);
    in.fds.clear();
    in.binders.clear();
    const status_t st = impl()->adopt(std::move(block), fds, sent, translate);
    if (st != OK) impl()->release();
    return st;
}

}  // namespace hardware
}  // namespace android

namespace host {

std::vector<ParcelObjectInfo> describeObjects(const android::hardware::Parcel& parcel) {
    using android::hardware::Kind;
    std::vector<ParcelObjectInfo> out;
    const auto& impl = *parcel.impl();
    out.reserve(impl.objectCount);
    for (size_t i = 0; i < impl.objectCount; ++i) {
        const auto& o = impl.objects[i];
        ParcelObjectInfo info{};
        info.kind = o.is(Kind::Buffer)         ? ParcelObjectInfo::Kind::Buffer
                    : o.is(Kind::NativeHandle) ? ParcelObjectInfo::Kind::NativeHandle
                                               : ParcelObjectInfo::Kind::Binder;
        info.size = o.length;
        info.hasParent = o.hasParent();
        info.parent = o.hasParent() ? o.parent : kNoHandle;
        info.parentOffset = o.parentOffset;
        info.isNull = o.isNull();
        out.push_back(info);
    }
    return out;
}

}  // namespace host
