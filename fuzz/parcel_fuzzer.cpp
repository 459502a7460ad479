// Received parcels from a hostile process: the input is a wire block and a script of reads.
//
// Input: [n][n ops of 3 bytes: op, a, b][objects][wire block]. The block is rebuilt with the
// descriptors and binders that the objects byte gives (bits 0-2: descriptors, 3-4: binders, 5:
// binders translated for the receiver, 6-7: which binders); the ops then read it as the
// package's stubs do: scalars, buffers, the package's
// structures with their embedded data, the embedded buffers
// of vectors and strings found in the buffers read so far (with the counts and lengths that those
// buffers hold), handles and binders. Every byte a read hands out is touched, so that a pointer
// or a length the parcel gets wrong shows as an out-of-bounds access. Every descriptor a native
// handle gives must be open and the parcel's own; the parcel must close them all when it goes.
//
// WFD_FUZZ_WRITE_SEEDS=DIR writes a few well-formed inputs into DIR and exits.

#include <fcntl.h>
#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlSupport.h>
#include <host/Wire.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>
#include <unistd.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using android::OK;
using android::sp;
using android::status_t;
using android::hardware::hidl_handle;
using android::hardware::hidl_string;
using android::hardware::IBinder;
using android::hardware::Parcel;

namespace {

// The target of the stores that end touch. Being volatile, it makes each store observable, so the
// compiler may not drop the loop that computed the value, nor the reads that loop makes.
volatile uint8_t gSink;

// Folds n bytes at p into one value, so that each of them is really loaded and a sanitizer can
// object to a bad address. With n equal to 0 nothing is loaded, and p may then be null.
void touch(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    uint8_t acc = 0;
    for (size_t i = 0; i < n; ++i) acc ^= b[i];
    gSink = acc;
}

// What the sender's descriptors are: duplicates of it.
int sentFd() {
    static const int fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    return fd;
}

void touchHandle(const native_handle_t* h) {
    if (h == nullptr) return;
    touch(h, sizeof(native_handle_t) + (static_cast<size_t>(h->numFds) + static_cast<size_t>(h->numInts)) * 4);
    for (int i = 0; i < h->numFds; ++i) {
        if (h->data[i] == sentFd() || fcntl(h->data[i], F_GETFD) == -1) std::abort();
    }
}

// The binders a sender may attach, and what a translation makes of them.
const sp<IBinder>& localBinder(size_t which) {
    static const sp<IBinder>* binders =
        new sp<IBinder>[3] { new android::hardware::BHwBinder, new android::hardware::BHwBinder, nullptr };
    return binders[which % 3];
}

// A buffer that an earlier op obtained, kept so that later ops can use it as a parent. The bytes
// are borrowed from the parcel, and size is the length that was asked for, which the offset checks
// in runOps rely on.
struct Buffer {
    // The parcel's own number for the buffer, passed back as the parent handle. It need not equal
    // the index in the buffers vector.
    size_t handle;
    const uint8_t* bytes;
    size_t size;
};

// Element sizes that the vector ops choose from with two bits of a. The index is taken modulo 4,
// so that modulus must change along with the number of entries.
constexpr size_t kElementSizes[] = {1, 8, 16, 24};

void runOps(const Parcel& parcel, const uint8_t* ops, size_t count) {
    std::vector<Buffer> buffers;
    auto pick = [&](uint8_t b) -> const Buffer* { return buffers.empty() ? nullptr : &buffers[b % buffers.size()]; };
    for (size_t i = 0; i < count; ++i) {
        const uint8_t op = ops[3 * i];
        const uint8_t a = ops[3 * i + 1];
        const uint8_t b = ops[3 * i + 2];
        switch (op % 17) {
            case 0: {
                int32_t v;
                parcel.readInt32(&v);
                break;
            }
            case 1: {
                uint64_t v;
                parcel.readUint64(&v);
                break;
            }
            case 2: {
                bool v;
                uint8_t u;
                parcel.readBool(&v);
                parcel.readUint8(&u);
                break;
            }
            case 3: {
                if (const char* s = parcel.readCString()) touch(s, std::strlen(s) + 1);
                break;
            }
            case 4:
                parcel.enforceInterface("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession");
                break;
            case 5: {
                size_t handle;
                const void* p = nullptr;
                const size_t size = static_cast<size_t>(a) | (static_cast<size_t>(b) << 8);
                if (parcel.readBuffer(size, &handle, &p) == OK && buffers.size() < 64) {
                    touch(p, size);
                    buffers.push_back({handle, static_cast<const uint8_t*>(p), size});
                }
                break;
            }
            case 6:
            case 7: {
                // A vector held in a buffer read before: its elements as the child at its offset.
                const Buffer* parent = pick(b);
                const size_t offset = static_cast<size_t>(a % 16) * 8;
                if (parent == nullptr || parent->size < 16 || offset > parent->size - 16) break;
                uint32_t count;
                std::memcpy(&count, parent->bytes + offset + 8, sizeof(count));
                const size_t size = count * kElementSizes[(a >> 4) % 4];
                size_t handle;
                const void* p = nullptr;
                const status_t st = op % 16 == 6
                                        ? parcel.readEmbeddedBuffer(size, &handle, parent->handle, offset, &p)
                                        : parcel.readNullableEmbeddedBuffer(size, &handle, parent->handle, offset, &p);
                if (st == OK && p != nullptr) {
                    touch(p, size);
                    // The vector's pointer must now be the child's.
                    const void* held;
                    std::memcpy(&held, parent->bytes + offset, sizeof(held));
                    if (held != p) std::abort();
                    if (buffers.size() < 64) buffers.push_back({handle, static_cast<const uint8_t*>(p), size});
                }
                break;
            }
            case 8: {
                const Buffer* parent = pick(b);
                const size_t offset = static_cast<size_t>(a % 16) * 8;
                if (parent == nullptr || parent->size < 16 || offset > parent->size - 16) break;
                if (reinterpret_cast<uintptr_t>(parent->bytes + offset) % alignof(hidl_string) != 0) break;
                const auto& str = *reinterpret_cast<const hidl_string*>(parent->bytes + offset);
                if (readEmbeddedFromParcel(str, parcel, parent->handle, offset) == OK) {
                    touch(str.c_str(), str.size() + 1);
                    if (str.c_str()[str.size()] != '\0') std::abort();
                }
                break;
            }
            case 9: {
                const Buffer* parent = pick(b);
                const size_t offset = static_cast<size_t>(a % 16) * 8;
                if (parent == nullptr || parent->size < 16 || offset > parent->size - 16) break;
                if (reinterpret_cast<uintptr_t>(parent->bytes + offset) % alignof(hidl_handle) != 0) break;
                const auto& handle = *reinterpret_cast<const hidl_handle*>(parent->bytes + offset);
                if (readEmbeddedFromParcel(handle, parcel, parent->handle, offset) == OK) {
                    touchHandle(handle.getNativeHandle());
                }
                break;
            }
            case 10: {
                const native_handle_t* h = nullptr;
                if ((a & 1 ? parcel.readNativeHandleNoDup(&h) : parcel.readNullableNativeHandleNoDup(&h)) == OK) {
                    touchHandle(h);
                }
                break;
            }
            case 11: {
                const Buffer* parent = pick(b);
                const native_handle_t* h = nullptr;
                const size_t parentHandle = parent != nullptr ? parent->handle : b;
                if ((a & 1 ? parcel.readEmbeddedNativeHandle(parentHandle, a >> 1, &h)
                           : parcel.readNullableEmbeddedNativeHandle(parentHandle, a >> 1, &h)) == OK) {
                    touchHandle(h);
                }
                break;
            }
            case 12: {
                sp<IBinder> binder;
                if (a & 1) {
                    parcel.readStrongBinder(&binder);
                } else {
                    parcel.readNullableStrongBinder(&binder);
                }
                break;
            }
            case 13:
                parcel.setDataPosition(static_cast<size_t>(a) * 4 + (b & 3));
                break;
            case 14: {
                // Arbitrary parent and offset.
                size_t handle;
                const void* p = nullptr;
                if (parcel.readNullableEmbeddedBuffer(a, &handle, b % 8, (b >> 3) * 4, &p) == OK && p != nullptr) {
                    touch(p, a);
                }
                break;
            }
            case 16: {
                // A package structure passed by itself, and its embedded data.
                namespace V = vendor::zol::hardware::wifidisplaysession::V1_0;
                size_t handle;
                const void* p = nullptr;
                switch (a % 3) {
                    case 0:
                        if (parcel.readBuffer(sizeof(V::deviceInfo), &handle, &p) != OK) break;
                        if (V::readEmbeddedFromParcel(*static_cast<const V::deviceInfo*>(p), parcel, handle, 0) == OK) {
                            const auto* d = static_cast<const V::deviceInfo*>(p);
                            touch(d->ipAddress.c_str(), d->ipAddress.size() + 1);
                            touch(d->macAddress.c_str(), d->macAddress.size() + 1);
                        }
                        break;
                    case 1:
                        if (parcel.readBuffer(sizeof(V::sampleInfo), &handle, &p) != OK) break;
                        if (V::readEmbeddedFromParcel(*static_cast<const V::sampleInfo*>(p), parcel, handle, 0) == OK) {
                            touchHandle(static_cast<const V::sampleInfo*>(p)->buffer.getNativeHandle());
                        }
                        break;
                    default:
                        if (parcel.readBuffer(sizeof(V::uibc_event_t), &handle, &p) != OK) break;
                        if (V::readEmbeddedFromParcel(*static_cast<const V::uibc_event_t*>(p), parcel, handle, 0) ==
                            OK) {
                            const auto& t = static_cast<const V::uibc_event_t*>(p)->parms.touch;
                            touch(t.pointerIds.data(), t.pointerIds.size());
                            touch(t.coordX.data(), t.coordX.size() * sizeof(double));
                            touch(t.coordY.data(), t.coordY.size() * sizeof(double));
                        }
                        break;
                }
                break;
            }
            case 15: {
                int64_t v;
                double d;
                uint16_t u;
                parcel.readInt64(&v);
                parcel.readDouble(&d);
                parcel.readUint16(&u);
                break;
            }
        }
    }
}

void writeSeed(const char* dir, const char* name, const std::vector<uint8_t>& ops, const Parcel& parcel) {
    host::WireParcel wire;
    if (parcel.flatten(&wire) != OK) std::abort();
    std::string path = std::string(dir) + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    const uint8_t n = static_cast<uint8_t>(ops.size() / 3);
    std::fwrite(&n, 1, 1, f);
    std::fwrite(ops.data(), 1, ops.size(), f);
    // The descriptors and binders as sent; the binders are the first local ones.
    const uint8_t objects = static_cast<uint8_t>(wire.fds.size() | (wire.binders.size() << 3));
    std::fwrite(&objects, 1, 1, f);
    std::fwrite(wire.bytes.data(), 1, wire.bytes.size(), f);
    std::fclose(f);
}

void writeSeeds(const char* dir) {
    {
        // A token and scalars.
        Parcel p;
        p.writeInterfaceToken("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession");
        p.writeInt32(1);
        p.writeUint64(2);
        p.writeBool(true);
        p.writeUint8(3);
        writeSeed(dir, "scalars", {4, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0}, p);
    }
    {
        // A hidl_vec<hidl_string>: header, elements, characters.
        const char* chars[] = {"alpha", "", "gamma delta"};
        struct Str {
            const char* p;
            uint32_t size;
            uint32_t owns;
        } strings[3];
        for (int i = 0; i < 3; ++i) strings[i] = {chars[i], static_cast<uint32_t>(std::strlen(chars[i])), 0};
        struct Vec {
            const void* p;
            uint32_t count;
            uint32_t owns;
        } vec{strings, 3, 0};
        Parcel p;
        size_t header, elements, child;
        p.writeBuffer(&vec, sizeof(vec), &header);
        p.writeEmbeddedBuffer(strings, sizeof(strings), &elements, header, 0);
        for (int i = 0; i < 3; ++i) p.writeEmbeddedBuffer(chars[i], strings[i].size + 1, &child, elements, i * 16);
        // readBuffer(16); vector of 16-byte elements at 0 of buffer 0; strings at 0, 16, 32 of buffer 1.
        writeSeed(dir, "strings", {5, 16, 0, 6, 0x20, 0, 8, 0, 1, 8, 2, 1, 8, 4, 1}, p);
    }
    {
        // A structure with vectors of 1- and 8-byte elements, one empty and null, and a handle.
        static const int handleWords[] = {static_cast<int>(sizeof(native_handle_t)), 0, 2, 10, 20};
        const auto* handle = reinterpret_cast<const native_handle_t*>(handleWords);
        static const uint8_t bytes[5] = {1, 2, 3, 4, 5};
        static const uint64_t words[2] = {6, 7};
        struct Vec {
            const void* p;
            uint32_t count;
            uint32_t owns;
        };
        struct Holder {
            uint64_t plain;
            Vec a;
            Vec b;
            Vec c;
            const native_handle_t* h;
            uint64_t owns;
        } holder{9, {bytes, 5, 0}, {words, 2, 0}, {nullptr, 0, 0}, handle, 0};
        Parcel p;
        size_t parent, child;
        p.writeBuffer(&holder, sizeof(holder), &parent);
        p.writeEmbeddedBuffer(bytes, sizeof(bytes), &child, parent, 8);
        p.writeEmbeddedBuffer(words, sizeof(words), &child, parent, 24);
        p.writeEmbeddedBuffer(nullptr, 0, &child, parent, 40);
        p.writeEmbeddedNativeHandle(handle, parent, 56);
        p.writeNativeHandleNoDup(handle);
        p.writeNativeHandleNoDup(nullptr);
        p.writeStrongBinder(nullptr);
        writeSeed(dir, "struct",
                  {5, sizeof(Holder), 0, 7, 0x01, 0, 7, 0x13, 0, 7, 0x15, 0, 9, 7, 0, 10, 1, 0, 10, 0, 0, 12, 0, 0}, p);
    }
    {
        // Descriptors and binders: a handle embedded in a buffer, one passed by itself, two binders.
        native_handle_t* one = native_handle_create(1, 1);
        native_handle_t* two = native_handle_create(2, 0);
        one->data[0] = two->data[0] = two->data[1] = sentFd();
        one->data[1] = 42;
        const hidl_handle holder(one);
        Parcel p;
        size_t parent;
        p.writeBuffer(&holder, sizeof(holder), &parent);
        p.writeEmbeddedNativeHandle(one, parent, 0);
        p.writeNativeHandleNoDup(two);
        p.writeStrongBinder(localBinder(0));
        p.writeStrongBinder(localBinder(1));
        // the buffer, the handle in it, the handle, both binders
        writeSeed(dir, "objects", {5, sizeof(hidl_handle), 0, 9, 0, 0, 10, 1, 0, 12, 1, 0, 12, 0, 0}, p);
        native_handle_delete(one);
        native_handle_delete(two);
    }
}

}  // namespace

// libFuzzer calls this once before the first input, so with the variable set the process exits
// without fuzzing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("WFD_FUZZ_WRITE_SEEDS")) {
        writeSeeds(dir);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t opCount = data[0];
    if (size < 2 + 3 * opCount) return 0;
    const uint8_t* ops = data + 1;
    const uint8_t objects = data[1 + 3 * opCount];
    const size_t blockSize = size - 2 - 3 * opCount;

    host::WireParcel wire;
    wire.bytes = host::WireBuffer::copyOf(data + 2 + 3 * opCount, blockSize);
    wire.fds.assign(objects & 7, sentFd());
    for (size_t i = 0; i < ((objects >> 3) & 3u); ++i) wire.binders.push_back(localBinder((objects >> 6) + i));
    host::BinderTranslator translate;
    if (objects & 0x20) {
        translate = [](const sp<IBinder>& b) { return b == localBinder(0) ? localBinder(1) : b; };
    }
    {
        Parcel parcel;
        if (parcel.rebuild(std::move(wire), translate) != OK) {
            if (parcel.isReceived() || parcel.dataSize() != 0 || parcel.objectsCount() != 0) std::abort();
        } else {
            runOps(parcel, ops, opCount);
        }
    }
    // The parcel closed every duplicate it made: the lowest free descriptor does not climb.
    const int probe = fcntl(sentFd(), F_DUPFD_CLOEXEC, 0);
    if (probe >= 0) close(probe);
    if (probe > 256) std::abort();
    return 0;
}
