#pragma once

#include <cutils/native_handle.h>
#include <host/Wire.h>
#include <utils/Errors.h>
#include <utils/RefBase.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {
class Parcel;
}  // namespace hardware
}  // namespace android

namespace host {
struct ParcelObjectInfo;
std::vector<ParcelObjectInfo> describeObjects(const android::hardware::Parcel& parcel);
}  // namespace host

namespace android {
namespace hardware {

class IBinder;

// A hwbinder parcel. It is either written (by the sender: scalars inline, buffers referring to
// the writer's own memory, which must stay valid and unchanged until the parcel has been sent)
// or received (rebuilt from the wire form in the receiver's own memory: reads return pointers
// into it, valid while the parcel lives). Every read checks what it finds against what the
// reader asks for, since a received parcel comes from another process; a mismatch is an error
// status, never a crash or a read outside the parcel.
//
// Objects (buffers, native handles, binders) are numbered in writing order; a buffer's number is
// its handle. A child buffer names its parent's handle and the offset in the parent where the
// pointer to the child lies; on receipt that pointer is made to point at the child's copy.
class Parcel {
  public:
    Parcel();
    ~Parcel();
    Parcel(const Parcel&) = delete;
    Parcel& operator=(const Parcel&) = delete;

    size_t dataSize() const;
    size_t dataPosition() const;
    void setDataPosition(size_t pos) const;
    size_t dataAvail() const;
    size_t objectsCount() const;
    bool isReceived() const;
    // Back to an empty written parcel.
    void freeData();

    status_t writeInterfaceToken(const char* interface);
    // True when the next data is the interface token given.
    bool enforceInterface(const char* interface) const;

    status_t writeInt8(int8_t value);
    status_t writeUint8(uint8_t value);
    status_t writeInt16(int16_t value);
    status_t writeUint16(uint16_t value);
    status_t writeInt32(int32_t value);
    status_t writeUint32(uint32_t value);
    status_t writeInt64(int64_t value);
    status_t writeUint64(uint64_t value);
    status_t writeFloat(float value);
    status_t writeDouble(double value);
    status_t writeBool(bool value);
    status_t writeCString(const char* str);

    status_t readInt8(int8_t* out) const;
    status_t readUint8(uint8_t* out) const;
    status_t readInt16(int16_t* out) const;
    status_t readUint16(uint16_t* out) const;
    status_t readInt32(int32_t* out) const;
    status_t readUint32(uint32_t* out) const;
    status_t readInt64(int64_t* out) const;
    status_t readUint64(uint64_t* out) const;
    status_t readFloat(float* out) const;
    status_t readDouble(double* out) const;
    status_t readBool(bool* out) const;
    // Null when no terminated string lies at the read position.
    const char* readCString() const;

    // A top-level buffer; gives its handle.
    status_t writeBuffer(const void* buffer, size_t length, size_t* handle);
    // A child buffer whose pointer lies at parentOffset of the parent buffer. A null buffer is
    // allowed only with length 0.
    status_t writeEmbeddedBuffer(const void* buffer, size_t length, size_t* handle, size_t parentHandle,
                                 size_t parentOffset);

    // The top-level buffer at the read position, which must have exactly bufferSize bytes.
    status_t readBuffer(size_t bufferSize, size_t* bufferHandle, const void** bufferOut) const;
    // The child at the read position, which must be of bufferSize bytes and tied to the parent
    // and offset given; the parent's pointer there must point at it. The nullable form accepts
    // a null child (of 0 bytes) and gives a null pointer for it.
    status_t readEmbeddedBuffer(size_t bufferSize, size_t* bufferHandle, size_t parentHandle, size_t parentOffset,
                                const void** bufferOut) const;
    status_t readNullableEmbeddedBuffer(size_t bufferSize, size_t* bufferHandle, size_t parentHandle,
                                        size_t parentOffset, const void** bufferOut) const;

    // Several children of one parent buffer, written or read as writeEmbeddedBuffer or
    // readEmbeddedBuffer would do each in turn: the first failure stops there, the children
    // before it stay written or read. For a read, length is the size asked for and buffer is
    // filled in; with terminated, a child whose last byte is not 0 is BAD_VALUE, the read
    // position just after it, as when each is read and checked in turn (a C string's characters).
    struct EmbeddedBuffer {
        const void* buffer;
        size_t length;
        size_t parentOffset;
    };
    status_t writeEmbeddedBuffers(const EmbeddedBuffer* children, size_t count, size_t parentHandle);
    status_t readEmbeddedBuffers(EmbeddedBuffer* children, size_t count, size_t parentHandle, bool terminated) const;

    // Native handles travel as one object: the handle's own bytes and its descriptors, which the
    // receiver gets as duplicates that its parcel owns. The writer's descriptors are not
    // duplicated (NoDup) and must stay open until the parcel has been sent.
    status_t writeNativeHandleNoDup(const native_handle_t* handle);
    status_t writeEmbeddedNativeHandle(const native_handle_t* handle, size_t parentHandle, size_t parentOffset);
    status_t readNullableNativeHandleNoDup(const native_handle_t** handle) const;
    status_t readNativeHandleNoDup(const native_handle_t** handle) const;
    status_t readNullableEmbeddedNativeHandle(size_t parentHandle, size_t parentOffset,
                                              const native_handle_t** handle) const;
    status_t readEmbeddedNativeHandle(size_t parentHandle, size_t parentOffset, const native_handle_t** handle) const;

    status_t writeStrongBinder(const sp<IBinder>& val);
    status_t readNullableStrongBinder(sp<IBinder>* val) const;
    // Like the nullable read, but a null binder is UNEXPECTED_NULL.
    status_t readStrongBinder(sp<IBinder>* val) const;

    // Host wire form. flatten copies every buffer's bytes once into out->bytes; rebuild turns
    // this parcel into a received one that owns those bytes, after checking every offset,
    // length, parent link and handle, fixing every buffer pointer, duplicating the descriptors
    // and translating the binders. On failure the parcel is left empty.
    status_t flatten(host::WireParcel* out) const;
    status_t rebuild(host::WireParcel&& in, const host::BinderTranslator& translate = {});

    struct Impl;

  private:
    friend std::vector<host::ParcelObjectInfo> host::describeObjects(const Parcel& parcel);
    // The parcel's state lives in the object itself: a parcel allocates nothing until its data
    // or its object table outgrows the room kept inline.
    static constexpr size_t kImplStorage = 1968;
    Impl* impl() const;
    alignas(16) unsigned char mStorage[kImplStorage];
};

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop
